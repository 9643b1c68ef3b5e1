/*
 * Builds the burning eye's whole arena as one tree of objects under a single root. The static
 * scenery comes from solids that are shaped, painted and weathered in code, then placed through
 * `parca` in the root's own frame, so the root's pose alone moves and turns everything. Positions
 * on the wall and the column ring come from `cemberde`, whose angle also serves as the piece's
 * yaw. The boss is cloned from its template before the encounter is made, because the encounter
 * takes its AI and health components from that clone.
 */
#include "content/bosses/eye_boss_arena.h"

#include "campaign/chapter1_2/boss_ai.h"
#include "campaign/chapter1_2/boss_fight.h"
#include "content/kit/kit.h"
#include "feedback/ambient/duvar_tile.h"
#include "feedback/effects/efektler.h"
#include "feedback/sound/boss_muzik.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"
#include "player/health_system.h"

using namespace kit;
using namespace eyeArena;

namespace {

constexpr float duvarKalinligi = 1.6f;
constexpr float duvarAraligi = 4.5f;  ///< The longest stretch of wall between two buttresses.
// The radius of the circle the columns stand on, not of a column.
constexpr float kolonYaricapi = 11;
// `kolonlar` spaces the columns by a fixed 60 degrees, so another count needs another step there
// too.
constexpr int kolonAdedi = 6;
constexpr float kolonBoyu = 6.5f;
// In the arena's frame, 3 m past the centre towards the way on. `bossIsigi` repeats the x and z by
// hand, so move both together.
constexpr Vec3 bossYeri{0, 1, 3};

constexpr Color kizilTas = Color::hex(0x6e3a30);
constexpr Color koyuTas = Color::hex(0x3a2624);
constexpr Color demir = Color::hex(0x2c2a2e);
const Paint korPaint{Color::hex(0xff5a14), 2.6f};

Shared<Material> tasMat(const char* doku, Color ton)
{
    const Shared<Material> mat = Material::lit(ton);
    mat->setTexture(resources::load<Texture>(doku));
    mat->setFinish(0, 0.1f);
    return mat;
}

/// Rune stone whose carvings glow.
Shared<Material> runMat()
{
    const Shared<Material> mat = tasMat("PikselDoku/PD_Run", koyuTas);
    // Embers rather than flames: the eye is to burn brighter than anything round it.
    mat->setEmission(Color{1, 0.3f, 0.08f} * 0.4f);
    mat->set(Property::emissionMap, resources::load<Texture>("PikselDoku/PD_Run_E"));
    return mat;
}

/// A piece of the arena from a mesh in metres that may be shared by the pieces of a ring. Its
/// texture repeats every `doku` metres.
Ref<Object> parca(Ref<Object> arena, std::string ad, Shared<Mesh> mesh, Shared<Material> mat,
                  Vec3 yer, float yaw, float doku = 2)
{
    const Ref<Object> nesne = createModel(std::move(mesh), ad, arena, std::move(mat));
    nesne->setLocalPose(yer, euler(0, yaw, 0));
    DuvarTile::Ekle(*nesne, doku);
    return nesne;
}

// As above, for a shape used once: it is weathered and meshed on each call, under the object's own
// name.
Ref<Object> parca(Ref<Object> arena, std::string ad, const Solid& sekil, Shared<Material> mat,
                  Vec3 yer, float yaw, float doku = 2)
{
    // The mesh must be made before the call below, which moves `ad` away.
    Shared<Mesh> mesh = sekil.weathered().mesh(ad);
    return parca(arena, std::move(ad), std::move(mesh), std::move(mat), yer, yaw, doku);
}

// Size and centre are in the piece's own frame. Pieces that stand on the floor have their origin
// at their foot, so callers raise the centre by half the height.
void kutuCarpisma(Ref<Object> nesne, Vec3 boyut, Vec3 merkez)
{
    const Ref<BoxCollider> kutu = nesne->add<BoxCollider>();
    kutu->setSize(boyut);
    kutu->setCenter(merkez);
}

/// A point on the wall's circle, `aci` degrees from +z towards +x.
Vec3 cemberde(float aci, float yaricap)
{
    // With 0 degrees at the way on and 180 at the entrance, 90 gives {yaricap, 0, 0}. A piece
    // turned by the same angle has its local z pointing outwards and its local x along the wall.
    return {std::sin(aci * degToRad) * yaricap, 0, std::cos(aci * degToRad) * yaricap};
}

void zemin(Ref<Object> arena)
{
    // The floor runs on under the wall, which stands between 20 and 21.6 m from the centre.
    const float r = floorRadius + duvarKalinligi;
    const Solid disk = lathe({{r, -0.6f}, {r, 0}, {0, 0}}, 32);
    const Ref<Object> yer =
        parca(arena, "ArenaZemin", disk, resources::load<Material>("Zemin/Cehennem"), {}, 0, 6);
    yer->isStatic = true;
    // A slab 43.2 m square and 1 m thick whose top lies at height 0, level with the disk. Its
    // corners reach beyond the round floor, but only outside the wall.
    kutuCarpisma(yer, {2 * r, 1, 2 * r}, {0, -0.5f, 0});

    // A ring of molten runes round the middle, flush with the floor.
    const Solid oluk = ring(8, 0.5f, 32).scaled({1, 0.02f, 1}).at(0, 0.012f, 0);
    // It gets no collider, so nothing trips on it.
    parca(arena, "ArenaRunHalkasi", oluk, runMat(), {}, 0, 1)->isStatic = true;
}

Solid duvarParcasi(float boy)
{
    // The wall's body with one raised block half its length on top, 0.8 m high, which brings the
    // stretch to 7.8 m.
    const Solid govde = box({boy, wallHeight, duvarKalinligi}).at(0, wallHeight / 2, 0);
    const Solid dis = box({boy * 0.5f, 0.8f, duvarKalinligi * 0.9f}, 0.05f);
    return govde.painted(kizilTas) + dis.at(0, wallHeight + 0.4f, 0).painted(koyuTas);
}

/// Buttresses between the stretches, each crowned with a brazier.
Solid payanda()
{
    const Solid ayak =
        box({1.4f, wallHeight + 1.2f, duvarKalinligi + 1}).at(0, wallHeight / 2 + 0.6f, 0);
    const Solid mangal = lathe({{0.25f, 0}, {0.7f, 0.45f}, {0.8f, 0.6f}, {0.6f, 0.6f}}, 8)
                             .painted(demir)
                             .at(0, wallHeight + 1.2f, 0);
    const Solid korlar = ball(0.55f, 6).scaled({1, 0.35f, 1}).at(0, wallHeight + 1.75f, 0);
    return ayak.painted(koyuTas) + mangal + korlar.painted(korPaint);
}

/// Every other brazier lights the wall round it; all of them burn.
void mangalAtesi(Ref<Object> payandaNesnesi, bool isikli)
{
    const Ref<Object> ates = Object::create("MangalAtesi", payandaNesnesi);
    ates->setLocalPosition({0, wallHeight + 1.9f, 0});
    if (isikli)
        addPointLight(ates, {1, 0.45f, 0.15f}, 2.6f, 14);
    // At most 34 × 0.7, about 24, flames are alive at once, so the cap of 40 is not reached. The
    // negative gravity lifts them as they shrink to a tenth of their size.
    createParticles("Alev", ates, Efektler::YumusakMat(true),
                    {.worldSpace = true,
                     .maxParticles = 40,
                     .lifetime = {0.35f, 0.7f},
                     .speed = {0.8f, 1.8f},
                     .size = {0.25f, 0.5f},
                     .color = {1, 0.55f, 0.2f, 0.9f},
                     .gravity = -0.6f,
                     .rate = 34,
                     .shape = EmitterShape::sphere(0.4f),
                     .sizeOverLife = {{0, 1}, {1, 0.1f}}});
}

void duvarlar(Ref<Object> arena)
{
    // The circle through the middle of the wall's thickness, 20.8 m.
    const float r = floorRadius + duvarKalinligi / 2;
    // Half of each gate's gap as an angle: asin(3.3 / 20.8) is about 9.1 degrees. The extra 0.3 m
    // on each side is hidden behind the gate's pylons.
    const float bosluk = std::asin((gateWidth / 2 + 0.3f) / r) * radToDeg;
    const Shared<Material> mat = tasMat("PikselDoku/PD_Tas", Color::grey(0.9f));
    const float acik = 180 - 2 * bosluk;
    // One side's arc between the two gaps is about 161.7 degrees or 58.7 m. Divided by 4.5 that is
    // 13.05, rounded up to 14 stretches of about 11.6 degrees, so none is longer than the limit.
    const int adet = ceilToInt(acik * degToRad * r / duvarAraligi);
    const float adim = acik / float(adet);
    // The straight chord of one step, about 4.19 m, plus an overlap. Straight pieces meeting at an
    // angle would leave a wedge of some 0.16 m open at the outer face, which the 0.2 m closes.
    const float boy = 2 * r * std::sin(adim / 2 * degToRad) + 0.2f;
    // Every piece of the ring is alike, so each shape is weathered once.
    const Shared<Mesh> duvarMesh = duvarParcasi(boy).weathered().mesh("ArenaDuvar");
    const Shared<Mesh> payandaMesh = payanda().weathered().mesh("ArenaPayanda");
    // The +x side first, then its mirror image; both run from the way on round to the entrance.
    for (const float yan : {1.0f, -1.0f}) {
        for (int i = 0; i < adet; ++i) {
            // The half step puts a stretch midway between two buttresses.
            const float aci = yan * (bosluk + adim * (float(i) + 0.5f));
            const Ref<Object> duvar =
                parca(arena, "ArenaDuvar", duvarMesh, mat, cemberde(aci, r), aci);
            duvar->isStatic = true;
            kutuCarpisma(duvar, {boy, wallHeight + 0.8f, duvarKalinligi},
                         {0, (wallHeight + 0.8f) / 2, 0});
        }
        // One more buttress than stretches, so that both ends of the side, at the gates, are
        // closed by one.
        for (int i = 0; i <= adet; ++i) {
            const float aci = yan * (bosluk + adim * float(i));
            const Ref<Object> ayak =
                parca(arena, "ArenaPayanda", payandaMesh, mat, cemberde(aci, r + 0.3f), aci);
            ayak->isStatic = true;
            kutuCarpisma(ayak, {1.4f, wallHeight + 1.2f, duvarKalinligi + 1},
                         {0, (wallHeight + 1.2f) / 2, 0});
            // Of a side's 15 buttresses the 8 even ones are lit, among them the two at the gates:
            // 16 lights in all.
            mangalAtesi(ayak, i % 2 == 0);
        }
    }
}

/// A portcullis of iron bars that fills a gap of the wall. It blocks paths while active.
Ref<Object> kapi(Ref<Object> arena, std::string ad, Vec3 yer, bool muhurlu)
{
    Solid izgara;
    for (int i = 0; i < 9; ++i) {
        // Nine bars centred in equal ninths of the gap, from −2.67 to 2.67 m, 0.67 m apart.
        const float x = -gateWidth / 2 + gateWidth * (float(i) + 0.5f) / 9;
        izgara += rod({x, 0, 0}, {x, gateHeight, 0}, 0.07f, 6).painted(demir);
        izgara += spike({x, 0, 0}, {x, -0.15f, 0}, 0.08f).painted(demir);
    }
    for (const float y : {0.9f, 2.6f, 4.3f})
        izgara += box({gateWidth, 0.18f, 0.16f}).at(0, y, 0).painted(demir);
    // The glowing seal hangs on the −z face, which for the way on is the side seen from inside the
    // arena.
    if (muhurlu)
        izgara += ring(0.9f, 0.14f, 16).turned(90, 0, 0).at(0, 2.6f, -0.12f).painted(korPaint);
    const Ref<Object> nesne = parca(arena, std::move(ad), izgara, Material::lit(), yer, 0);
    // Wider and higher than the bars, so that no slit is left beside the pylons. Unlike the walls,
    // a gate is not marked static, since it is switched on and off.
    kutuCarpisma(nesne, {gateWidth + 0.6f, gateHeight + 1, 0.6f}, {0, (gateHeight + 1) / 2, 0});
    const Ref<NavObstacle> engel = nesne->add<NavObstacle>();
    engel->size = {gateWidth + 0.6f, gateHeight, 1.2f};
    engel->center = {0, gateHeight / 2, 0};
    return nesne;
}

/// The pylons and lintel round each gap, so that the way in and the way on read from afar.
void kapiCercevesi(Ref<Object> arena, Vec3 yer)
{
    const Shared<Material> mat = runMat();
    const float dikme = gateHeight + 3.5f;
    const Solid kule = box({1.6f, dikme, 2.2f}).at(0, dikme / 2, 0).painted(koyuTas) +
                       spike({0, dikme, 0}, {0, dikme + 1.6f, 0}, 0.7f, 4).painted(koyuTas);
    for (const float yan : {1.0f, -1.0f}) {
        // Pylons 1.6 m wide, centred 3.8 m from the middle, leave exactly the gate's 6 m between
        // them.
        const Vec3 nokta = yer + Vec3(yan * (gateWidth / 2 + 0.8f), 0, 0);
        const Ref<Object> pylon = parca(arena, "ArenaKapiKulesi", kule, mat, nokta, 0);
        pylon->isStatic = true;
        kutuCarpisma(pylon, {1.6f, dikme, 2.2f}, {0, dikme / 2, 0});
    }
    // As long as the pylons' outer faces are apart, 9.2 m; its underside is at 5.5 m, half a metre
    // above the gate.
    const Solid lento = box({gateWidth + 3.2f, 1.2f, 2}).painted(koyuTas);
    parca(arena, "ArenaKapiLentosu", lento, mat, yer + Vec3(0, gateHeight + 1.1f, 0), 0)->isStatic =
        true;
}

void kolonlar(Ref<Object> arena)
{
    const Shared<Material> mat = runMat();
    const Solid sekil = lathe({{1.05f, 0},
                               {1.05f, 0.5f},
                               {0.8f, 0.7f},
                               {0.7f, kolonBoyu - 0.7f},
                               {0.9f, kolonBoyu - 0.45f},
                               {1.05f, kolonBoyu}},
                              10)
                            .painted(Color::grey(0.85f)) +
                        ring(0.82f, 0.12f, 10).at(0, 2.2f, 0).painted(korPaint);
    for (int i = 0; i < kolonAdedi; ++i) {
        // 30, 90, 150 and so on to 330 degrees: none falls on 0 or 180, so the line from the
        // entrance past the boss to the way on stays clear.
        const float aci = 30 + 60 * float(i);
        const Ref<Object> kolon = parca(arena, fmt::format("ArenaKolon{}", i + 1), sekil, mat,
                                        cemberde(aci, kolonYaricapi), aci, 1.5f);
        const Ref<CapsuleCollider> carpisma = kolon->add<CapsuleCollider>();
        carpisma->setRadius(1);
        carpisma->setHeight(kolonBoyu);
        carpisma->setCenter({0, kolonBoyu / 2, 0});
        const Ref<NavObstacle> engel = kolon->add<NavObstacle>();
        // As wide as the column's foot, twice 1.05 m, so that paths go round it.
        engel->size = {2.1f, kolonBoyu, 2.1f};
        engel->center = {0, kolonBoyu / 2, 0};
    }
}

void bossIsigi(Ref<Object> arena)
{
    const Ref<Object> isik = Object::create("ArenaIsik_Boss", arena);
    isik->setLocalPosition({0, 12, 3});
    const Ref<Light> lamba = addPointLight(isik, {1, 0.32f, 0.14f}, 3.5f, 42);
    lamba->important = true;
}

/// Starts making the theme on another thread once the player comes within `distance` of the eye,
/// far enough out that it is ready long before the fight begins, and then rests. A load costs none
/// of it, and a player who never comes this way never makes it.
class ThemeAhead : public Component {
    static constexpr float distance = 60;

    void onUpdate() override
    {
        // Looked up again on each update until a player exists, as the scene may bring one after
        // the arena.
        if (!player)
            player = findByTag("Player");
        if (player && length(player->position() - position()) <= distance) {
            BossMuzik::Hazirla(BossMuzik::Tema::InfernalGoz);
            // Switched off after one request, so the theme is asked for once and the distance is
            // no longer measured.
            setEnabled(false);
        }
    }

    Ref<Object> player;
};

Ref<Object> boss(Ref<Object> arena)
{
    const Ref<Object> goz =
        clone(resources::loadTemplate("Bosses/IronMaw_InfernalGoz"), {}, Quat(), arena);
    goz->name = "IronMaw_InfernalGoz";
    // Turned to face −z, towards the entrance.
    goz->setLocalPose(bossYeri, euler(0, 180, 0));
    goz->add<ThemeAhead>();
    return goz;
}

void karsilasma(Ref<Object> arena, Ref<Object> goz)
{
    const Ref<BossFight> savas = Object::create("BossFight", arena)->add<BossFight>();
    savas->bossAI = goz->get<BossAI>();
    savas->bossHealth = goz->get<HealthSystem>();
}

}  // namespace

Ref<Object> addEyeBossArena(Vec3 origin, float yaw)
{
    const Ref<Object> arena = Object::create("BossArena");
    arena->setPose(origin, euler(0, yaw, 0));
    zemin(arena);
    duvarlar(arena);
    kapiCercevesi(arena, entrance);
    kapiCercevesi(arena, northExit);
    // Both gates are built shut. Deactivating this one opens the way in and lifts its path
    // obstacle too, until it is activated again.
    kapi(arena, "ArenaKapi_Giris", entrance, false)->setActive(false);
    kapi(arena, "ArenaKapi_Kuzey", northExit, true);
    kolonlar(arena);
    bossIsigi(arena);
    // The boss is made first, as the argument, so its components are there for the encounter to
    // take.
    karsilasma(arena, boss(arena));
    return arena;
}

#include "endless/loot/sonsuz_sunak.h"

#include "endless/arenas/arena_uretici.h"
#include "endless/arenas/oto_mat.h"
#include "endless/arenas/oto_mesh.h"
#include "endless/arenas/prop_birlestir.h"
#include "endless/autoweapons/oto_kit.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/loot/loot_kit.h"
#include "feedback/sound/ses_karisimi.h"
#include "feedback/sound/sonsuz_ses.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"

namespace {

constexpr float SARJ_SURESI = 420;
constexpr float GORSEL_MENZIL = 70;
constexpr float ALAN = 5.2f;
constexpr float DOLUM_SURESI = 3.2f;
constexpr float KESIF_MESAFE = 26;

constexpr float readySpin = 42;
constexpr float rechargingSpin = 12;
constexpr float emptyRingRadius = 0.15f;
/// The filling ring lies this far above the ground, over the altar's own ring.
constexpr float fillingRingLift = 0.2f;
constexpr float ringGrowth = 4.738f;
constexpr Vec3 kristalOlcek{0.46f, 0.72f, 0.46f};
constexpr float spentCrystalShare = 0.62f;
constexpr float crystalHeight = 1.75f;
/// The crystal's farthest corner from its middle, as it spins.
constexpr float crystalReach = 0.49f;
/// How far the foundation of an altar on a slope goes into the ground below its lowest point.
constexpr float foundationSink = 0.05f;

struct Look {
    Shared<Material> ring;
    Shared<Material> crystal;

    Look(Color ringColor, Color crystalColor, float glow)
        : ring(OtoMat::Toplayici(ringColor, 0)), crystal(Material::lit(crystalColor, glow))
    {
    }
};

struct AltarMaterials {
    Shared<Material> stone = Material::lit({0.18f, 0.2f, 0.24f}, 0.15f);
    Look ready{{0.16f, 0.42f, 0.2f}, {0.22f, 0.8f, 0.34f}, 1.1f};
    Look cursed{{0.34f, 0.12f, 0.46f}, {0.62f, 0.24f, 0.92f}, 1.3f};
    Look used{{0.46f, 0.09f, 0.06f}, {0.88f, 0.17f, 0.11f}, 1.1f};
};

Ref<Renderer> Kutu(Ref<Object> altar, std::string name, Vec3 position, Vec3 scale)
{
    const Ref<Renderer> box =
        loot::part(altar, std::move(name), position, scale, immortal<AltarMaterials>().stone);
    box->receivesShadows = false;
    return box;
}

struct Stone {
    const char* name;
    Vec3 position;
    Vec3 scale;
};

/// The bottom step first.
constexpr std::array stones{
    Stone{"Kaide1", {0, 0.1f, 0}, {2.3f, 0.2f, 2.3f}},
    Stone{"Kaide2", {0, 0.3f, 0}, {1.85f, 0.2f, 1.85f}},
    Stone{"Kaide3", {0, 0.48f, 0}, {1.45f, 0.18f, 1.45f}},
    Stone{"SutunSol", {-0.62f, 1.55f, 0}, {0.4f, 2, 0.4f}},
    Stone{"SutunSag", {0.62f, 1.55f, 0}, {0.4f, 2, 0.4f}},
    Stone{"Lento", {0, 2.72f, 0}, {1.85f, 0.34f, 0.5f}},
    Stone{"LentoTepe", {0, 2.98f, 0}, {1.35f, 0.2f, 0.42f}},
};
constexpr float baseHalf = stones.front().scale.x / 2;

/// How far the ground under the bottom step falls below, and rises above, the altar's own point.
struct Footing {
    float below = 0;
    float above = 0;
};

Footing footingOf(Vec3 foot)
{
    // The drawn ground is flat between its corners, a few metres apart: samples a few
    // centimetres apart find its lowest and highest points under the step within a centimetre.
    constexpr int samples = 13;
    Footing footing;
    for (int i = 0; i < samples; ++i) {
        for (int j = 0; j < samples; ++j) {
            const Vec3 under = foot + baseHalf * Vec3(2 * float(i) / (samples - 1) - 1, 0,
                                                      2 * float(j) / (samples - 1) - 1);
            const float rise = ArenaUretici::Yerde(under).y - foot.y;
            footing.below = std::min(footing.below, rise);
            footing.above = std::max(footing.above, rise);
        }
    }
    return footing;
}

/// Solid stone for what walks into it: the steps, climbable one by one, the pillars and the lintel,
/// and the crystal that spins between them. `lift` raises it all above the altar's own point, and
/// the bottom step goes down to `bottom`.
void addColliders(Object& altar, float lift, float bottom)
{
    for (int i = 0; i < countOf(stones); ++i) {
        const auto& [name, position, scale] = stones[i];
        const float high = position.y + scale.y / 2 + lift;
        const float low = i == 0 ? bottom : high - scale.y;
        const Ref<BoxCollider> box = altar.add<BoxCollider>();
        box->setCenter(withY(position, (low + high) / 2));
        box->setSize(withY(scale, high - low));
    }
    const Ref<SphereCollider> crystal = altar.add<SphereCollider>();
    crystal->setCenter(axis::up * (crystalHeight + lift));
    crystal->setRadius(crystalReach);
}

Ref<Renderer> addGate(Ref<Object> altar)
{
    std::vector<Ref<Renderer>> parts;
    for (const auto& [name, position, scale] : stones)
        parts.push_back(Kutu(altar, name, position, scale));
    return PropBirlestir::Birlestir(altar, parts, "SunakGovde", "sunak_taban");
}

Ref<Renderer> addRunes(Ref<Object> altar)
{
    constexpr Vec3 size{0.16f, 0.16f, 0.04f};
    std::vector<Ref<Renderer>> runes;
    for (const float y : {0.95f, 1.5f, 2.05f}) {
        runes.push_back(Kutu(altar, "RunSol", {-0.62f, y, 0.22f}, size));
        runes.push_back(Kutu(altar, "RunSag", {0.62f, y, 0.22f}, size));
    }
    return PropBirlestir::Birlestir(altar, runes, "SunakRun", "sunak_run");
}

Ref<Renderer> addRing(Ref<Object> altar, Shared<Mesh> mesh, std::string name)
{
    return OtoMesh::Obje(altar, std::move(mesh), nullptr, std::move(name))->get<Renderer>();
}

void setRadius(const Renderer& ring, float radius)
{
    if (ring.object()->localScale().x == radius)
        return;
    ring.object()->setLocalScale({radius, 1, radius});
    // It grows over ground that slopes and bends: it lies on it as the altar's own ring does.
    oto::layOnGround(*ring.object(), fillingRingLift);
}

}  // namespace

float SonsuzSunak::Egim(Vec3 ayak)
{
    const Footing footing = footingOf(ayak);
    return footing.above - footing.below;
}

void SonsuzSunak::GorseliKur()
{
    halkaRen = addRing(object(), OtoMesh::AraziHalkasi(position(), ALAN, 0.9f, 0.04f), "SunakAlan");
    dolumRen = addRing(object(), oto::bendable(OtoMesh::Halka(0.72f, 0.06f)), "SunakDolum");
    dolumRen->object()->setLocalPosition({0, fillingRingLift, 0});
    const Ref<Renderer> gate = addGate(object());
    yesilParcalar = {addRunes(object()),
                     Kutu(object(), "SunakKristal", {0, crystalHeight, 0}, kristalOlcek)};
    kristal = yesilParcalar.back()->object();
    kristal->setLocalRotation(euler(35, 45, 0));
    Boya();
    Oturt(gate);
    // Two seconds of sound: made here, while the arena is built, not in the frame a player steps
    // on.
    SonsuzSes::SunakDolumKlibi();
}

void SonsuzSunak::Oturt(Ref<Renderer> gate)
{
    // On a slope the altar stands on its highest ground, so that no step is buried, and its
    // foundation goes down to the lowest.
    const Footing footing = footingOf(position());
    const float lift = footing.above;
    for (const Ref<Renderer>& part : {gate, yesilParcalar.front(), yesilParcalar.back()}) {
        if (part)
            part->object()->setLocalPosition(part->object()->localPosition() + axis::up * lift);
    }
    const float bottom = footing.below - foundationSink;
    if (lift - bottom > foundationSink + 0.01f) {
        Kutu(object(), "SunakTemel", {0, (lift + bottom) / 2, 0},
             {2 * baseHalf, lift - bottom, 2 * baseHalf});
    }
    addColliders(*object(), lift, std::min(bottom, 0.0f));
}

void SonsuzSunak::Boya()
{
    const auto& [stone, ready, cursed, used] = immortal<AltarMaterials>();
    const Look& look = tamamlandi ? used : lanetli ? cursed : ready;
    for (const Ref<Renderer>& part : yesilParcalar)
        part->setMaterial(look.crystal);
    halkaRen->setMaterial(look.ring);
    dolumRen->setMaterial(look.ring);
    kristal->setLocalScale(kristalOlcek * (tamamlandi ? spentCrystalShare : 1));
    setRadius(*dolumRen, tamamlandi ? emptyRingRadius : 0.1f);
}

void SonsuzSunak::onUpdate()
{
    const Ref<Object> player = loot::player();
    if (!player || SonsuzMod::Instance->Bitti) {
        DolumSesi(false);
        return;
    }
    const float awaySquared = lengthSquared(flat(player->position() - position()));
    if (tamamlandi)
        SarjIlerlet(awaySquared);
    else
        Doldur(awaySquared);
}

void SonsuzSunak::Doldur(float mesafeKare)
{
    kesfedildi |= mesafeKare <= square(KESIF_MESAFE);
    const bool inside = mesafeKare <= square(ALAN);
    DolumSesi(inside);
    if (inside)
        dolum += clocks::delta() / DOLUM_SURESI;
    if (dolum >= 1)
        Tamamla();
    else if (mesafeKare <= square(GORSEL_MENZIL))
        Canlandir(dolum, readySpin);
}

void SonsuzSunak::SarjIlerlet(float mesafeKare)
{
    sarj += clocks::delta() / SARJ_SURESI;
    if (sarj >= 1)
        YesileGec();
    else if (mesafeKare <= square(GORSEL_MENZIL))
        Canlandir(sarj, rechargingSpin);
}

void SonsuzSunak::Canlandir(float oran, float donusHizi) const
{
    setRadius(*dolumRen, emptyRingRadius + oran * ringGrowth);
    kristal->rotateLocal(euler(0, donusHizi * clocks::delta(), 0));
}

void SonsuzSunak::Tamamla()
{
    tamamlandi = true;
    dolum = 0;
    sarj = 0;
    ++alinanSunak;
    DolumSesi(false);
    std::erase(Aktifler, this);
    SonsuzSes::SunakTamam();
    SonsuzSunakKartUI::Goster(SecenekUret());
    Boya();
}

void SonsuzSunak::YesileGec()
{
    tamamlandi = false;
    Aktifler.emplace_back(this);
    Boya();
}

void SonsuzSunak::DolumSesi(bool acik)
{
    if (acik && !dolumKaynak) {
        dolumKaynak = object()->add<AudioSource>([](AudioSource& source) {
            source.clip = SonsuzSes::SunakDolumKlibi();
            source.loop = true;
            source.volume = 0.45f;
            source.spatialBlend = 1;
            source.maxDistance = 22;
        });
        SesKarisimi::OyunlaDurur(dolumKaynak);
    }
    if (!dolumKaynak || !dolumKaynak->clip || std::exchange(dolumCaliyor, acik) == acik)
        return;
    if (acik)
        dolumKaynak->play();
    else
        dolumKaynak->stop();
}

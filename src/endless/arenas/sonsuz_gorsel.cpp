/*
 * Gives an endless run its look: the sky, the rim light, the enemies' materials and the blob
 * shadows under them. `Kur` waits for the run, loads the settings of the chosen map and raises
 * `hazir` last; until then `onUpdate` does nothing. After that, each frame tints the sky by the
 * fog and draws the blobs. An enemy met for the first time passes through `Isle`, which swaps its
 * materials and measures its blob. `onDestroy` resets the settings that lie outside this object.
 */
#include "endless/arenas/sonsuz_gorsel.h"

#include "endless/arenas/sonsuz_harita_veri.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "enemies/enemy_ai.h"
#include "online/analitik.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/render/environment.h"
#include "platform/render/render.h"
#include "platform/render/ribbon.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "shell/goruntu_ayarlari.h"
#include "shell/harita_paleti.h"

#include <cstdint>

namespace {

constexpr float RIM_YOGUNLUK = 0.55f;
constexpr std::string_view rimOzelligi = "_ZivoRimRenk";
constexpr int enCokLeke = 1023;
constexpr float enYuksekLekeli = 4;  ///< Enemies higher above the ground have no blob.
/// How many enemies ahead the blobs ask for the places that they will read.
constexpr std::size_t lekeOnceden = 8;

/// Colour multipliers, by material name.
constexpr std::pair<std::string_view, Color> RENK_DUZELT[] = {
    {"matZombieDeri", {0.52f, 0.58f, 0.48f}}};

/// The first row also serves every map that has none.
constexpr std::pair<std::string_view, SonsuzGorsel::HaritaAyar> ayarlar[] = {
    {"cehennem", {0.15f, 0.85f, {1, 0.9f, 0.9f}, {0.07f, 0.02f, 0.05f}, 0.5f, {0.55f, 0.85f, 1}}},
    {"col", {-0.8f, 0, {1, 1, 1}, {0.32f, 0.47f, 0.7f}, 0.85f, {0.45f, 0.72f, 1}}},
    {"volkan", {0, 0.65f, {0.95f, 0.75f, 0.7f}, {0.06f, 0.02f, 0.03f}, 0.6f, {0.55f, 0.85f, 1}}},
    {"bunker", {0, 0.2f, {0.55f, 0.55f, 0.6f}, {0.05f, 0.05f, 0.07f}, 0.6f, {1, 0.8f, 0.55f}}},
    {"sis", {0, 0.15f, {0.6f, 0.65f, 0.7f}, {0.1f, 0.12f, 0.15f}, 0.5f, {1, 0.8f, 0.55f}}},
};

template <class Deger>
std::optional<Deger> Ara(std::span<const std::pair<std::string_view, Deger>> tablo,
                         std::string_view anahtar)
{
    for (const auto& [ad, deger] : tablo) {
        if (ad == anahtar)
            return deger;
    }
    return std::nullopt;
}

// A flat square reaching 1 from its centre on each side, so the scale given to a blob is its
// radius.
Shared<Mesh> LekeMeshi()
{
    Shared<Mesh> mesh = Mesh::create("GolgeLeke");
    mesh->positions = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->triangles() = {0, 2, 1, 0, 3, 2};
    return mesh;
}

float LekeYaricapi(const Object& dusman)
{
    const Ref<Collider> govde = dusman.getInChildren<Collider>();
    if (!govde)
        return 0.6f;
    const Vec3 yarim = govde->bounds().extents;
    // Follows the wider horizontal half-extent: 0.4 gives 0.54, while 0.2 would give 0.27 and is
    // raised to 0.45.
    return clamp(1.35f * std::max(yarim.x, yarim.z), 0.45f, 3.5f);
}

}  // namespace

void SonsuzGorsel::OtomatikKur()
{
    scenes::followLoads(SahneYuklendi);
}

void SonsuzGorsel::SahneYuklendi(const std::string& sahne)
{
    // The search keeps a repeated load from adding a second one.
    if (sahne == "SonsuzMod" && !findFirst<SonsuzGorsel>())
        Object::create("SonsuzGorsel")->add<SonsuzGorsel>();
}

SonsuzGorsel::HaritaAyar SonsuzGorsel::Ayar(std::string_view id)
{
    return Ara<HaritaAyar>(ayarlar, id).value_or(ayarlar[0].second);
}

void SonsuzGorsel::onStart()
{
    start(Kur());
}

Sequence SonsuzGorsel::Kur()
{
    co_await until(SonsuzMod::Aktif);
    co_await nextFrame();
    co_await nextFrame();

    sp = findFirst<SonsuzSpawner>();
    const std::string id = SonsuzHaritaVeri::Secili().id;
    // Has to be set before the sky and the rim colour, which both read it.
    ayar = Ayar(id);
    GoruntuAyarlari::SahnePozOfsetAyarla(ayar.poz);
    HaritaPaleti::Uygula(id);
    GokKur();
    DusmanShaderiBul();
    RimRengiYaz();
    GoruntuAyarlari::SonsuzDusukAyarla(true);
    leke = resources::load<Material>("Gorsel/matGolgeLeke");
    lekeMesh = LekeMeshi();
    hazir = true;
}

// Works on a copy, so the loaded material keeps its values. Without that material `gok` stays
// null, and the later sky steps are skipped.
void SonsuzGorsel::GokKur()
{
    const Shared<Material> kaynak = resources::load<Material>("Gorsel/matSonsuzGok");
    if (!kaynak)
        return;
    gok = kaynak->copy();
    gok->set("_PanoAgirlik", ayar.pano);
    gok->set("_PanoTon", ayar.panoTon);
    eskiGok = std::exchange(environment().sky, gok);
}

void SonsuzGorsel::DusmanShaderiBul()
{
    dusmanLit = Shader::find("ZIVO/DusmanLit");
    if (dusmanLit && !dusmanLit->isSupported()) {
        // A null shader makes `Hazirla` leave the enemies' own shader in place.
        dusmanLit = nullptr;
        Analitik::Olay("dusman_shader_desteksiz");
    }
}

void SonsuzGorsel::RimRengiYaz()
{
    // Remembers what was written, so `onUpdate` writes the global again only when the switch
    // changes. Switching off keeps the colour and sets its alpha to 0.
    sonRimKapali = RimKapali;
    render::globals().set(rimOzelligi, ayar.rim.withAlpha(RimKapali ? 0 : RIM_YOGUNLUK));
}

void SonsuzGorsel::onUpdate()
{
    if (!hazir)
        return;
    if (gok) {
        static const Property ufuk("_Ufuk");
        static const Property ust("_Ust");
        // Read each frame, because the fog's colour shifts during the run and the horizon has to
        // match it.
        const Color sis = environment().fog.color;
        gok->set(ufuk, sis);
        // A weight of 0 gives the fog at 45%, and a weight of 1 the map's own top colour.
        gok->set(ust, lerp(sis * 0.45f, ayar.ust, ayar.ustAgirlik));
    }
    if (RimKapali != sonRimKapali)
        RimRengiYaz();
    if (sp && !LekeKapali)
        LekeleriCiz();
}

void SonsuzGorsel::LekeleriCiz()
{
    // Each blob is laid out where the frame keeps it, not first in a list of its own and then
    // copied there: a horde's would be written twice.
    render::Instances lekeler(lekeMesh, leke);
    int lekeSayisi = 0;
    const std::vector<Ref<Object>>& canlilar = sp->canlilar;
    for (std::size_t i = 0; i < canlilar.size(); ++i) {
        // Counts the blobs drawn, not the enemies looked at, so inactive ones use up no room.
        if (lekeSayisi == enCokLeke)
            break;
        // The enemies lie apart in memory: ask for the places of those ahead, so that the reads
        // wait together rather than one by one.
        if (i + lekeOnceden < canlilar.size()) {
            if (const Object* ilerideki = canlilar[i + lekeOnceden].get()) {
                const auto* ileride = reinterpret_cast<const char*>(ilerideki);
                __builtin_prefetch(ileride);
                __builtin_prefetch(ileride + 2 * cacheLineSize);
            }
        }
        const Ref<Object>& dusman = canlilar[i];
        if (!dusman || !dusman->isActive())
            continue;
        // `kayit` refers into the table and holds only until the next `Bul`, which may move the
        // entries. Nothing between here and its last use below may call `Bul`.
        const auto [kayit, yeni] = yaricap.Bul(dusman.id());
        if (yeni)
            kayit = Isle(*dusman);
        const Vec3 p = dusman->position();
        // Without the endless ground the enemy's own height stands in, so the difference is 0 and
        // the blob is drawn at its feet.
        const float zemin = EnemyAI::SonsuzZemin ? EnemyAI::ZeminYuksekligi(p.x, p.z) : p.y;
        if (p.y - zemin <= enYuksekLekeli) {
            // The 0.04 lift keeps the blob from flickering against the ground.
            lekeler.add(placement(withY(p, zemin + 0.04f), {}, {kayit, 1, kayit}));
            ++lekeSayisi;
        }
    }
}

// A hash table with linear probing: a taken slot sends the search to the next one, wrapping at the
// end. An id of 0 marks a free slot, so no enemy may have it. The caller must fill in the radius
// when the second value is true.
std::pair<float&, bool> SonsuzGorsel::Yaricaplar::Bul(int id)
{
    // Keeps at least half of the slots free, so the search below ends. It also gives an empty
    // table its first 256 slots before the mask is taken. With 256 slots, a call made when 128 are
    // taken doubles them, even for a known id.
    if (2 * (dolu + 1) > kayitlar.size())
        Buyut();
    // Works as a remainder only because the size is a power of two, which `Buyut` keeps by
    // starting at 256 and doubling.
    const std::size_t maske = kayitlar.size() - 1;
    for (std::size_t i = (static_cast<std::uint32_t>(id) * 0x9E3779B1u) & maske;;
         i = (i + 1) & maske) {
        Kayit& kayit = kayitlar[i];
        if (kayit.id == id)
            return {kayit.yaricap, false};
        if (kayit.id == 0) {
            kayit.id = id;
            ++dolu;
            return {kayit.yaricap, true};
        }
    }
}

// The slot depends on the table's size, so the entries are put in again rather than copied across.
// `dolu` restarts at 0 because `Bul` counts them anew, and the doubled table has room for them
// without growing again.
void SonsuzGorsel::Yaricaplar::Buyut()
{
    std::vector<Kayit> eski(std::max<std::size_t>(256, 2 * kayitlar.size()));
    eski.swap(kayitlar);
    dolu = 0;
    for (const Kayit& kayit : eski) {
        if (kayit.id != 0)
            Bul(kayit.id).first = kayit.yaricap;
    }
}

float SonsuzGorsel::Isle(Object& dusman)
{
    // Inactive children are included, so that parts shown later already have their materials.
    // Particles and ribbons keep theirs.
    for (const Ref<Renderer>& cizici : dusman.getAllInChildren<Renderer>(Search::IncludeInactive)) {
        if (cizici.as<ParticleEmitter>() || cizici.as<Ribbon>())
            continue;
        for (Shared<Material>& mat : cizici->materials) {
            if (mat)
                mat = Hazirla(mat);
        }
    }
    return LekeYaricapi(dusman);
}

// Gives back the source itself unless its colour goes over 1, it uses the standard lit shader
// while the enemy shader is at hand, or its name has a correction.
Shared<Material> SonsuzGorsel::Hazirla(const Shared<Material>& kaynak)
{
    const float tepe = kaynak->color().brightest();
    const bool tasiyor = tepe > 1.001f;
    const bool lit = dusmanLit && kaynak->shader() == Shader::lit();
    const std::optional<Color> duzeltme = Ara<Color>(RENK_DUZELT, kaynak->name);
    if (!tasiyor && !lit && !duzeltme)
        return kaynak;

    // Keyed by the source, so enemies that share a material go on sharing its copy.
    Shared<Material>& klon = normalKlon[kaynak];
    if (!klon) {
        klon = kaynak->copy();
        klon->name += "_N";
        if (lit)
            klon->setShader(dusmanLit);
        // Divides by the brightest channel to keep the hue: (2, 1, 0.5) becomes (1, 0.5, 0.25).
        // The correction is applied after that.
        klon->setColor(kaynak->color().scaledRgb(tasiyor ? 1 / tepe : 1) *
                       duzeltme.value_or(colors::white));
    }
    return klon;
}

void SonsuzGorsel::onDestroy()
{
    RimKapali = false;
    LekeKapali = false;
    GoruntuAyarlari::SahnePozOfsetAyarla(0);
    render::globals().set(rimOzelligi, colors::clear);
    GoruntuAyarlari::SonsuzDusukAyarla(false);
    // Puts the old sky back only while ours is still shown, so a sky set by something else since
    // then stays.
    if (gok && environment().sky == gok)
        environment().sky = eskiGok;
}

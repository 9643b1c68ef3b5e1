/*
 * Builds a chest, spins it, reports it to SonsuzKasaTus while the player is close, and opens it.
 * Olustur sets the tier and the free flag before GovdeKur, because colour, glow and light depend
 * on them. Updates test the visibility at intervals and the distance to the player every frame. Ac
 * settles the payment, withdraws the chest and hands one rolled reward to the roulette, whose
 * callback destroys the chest.
 */
#include "endless/loot/sonsuz_kasa.h"

#include "endless/arenas/prop_birlestir.h"
#include "endless/core/sonsuz_envanter.h"
#include "endless/loot/loot_kit.h"
#include "endless/loot/sonsuz_kasa_rulet.h"
#include "endless/loot/sonsuz_kasa_tus.h"
#include "endless/loot/sonsuz_kese.h"
#include "hud/ui_manager.h"
#include "platform/render/light.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"

namespace {

constexpr float ETKILESIM_MESAFE = 3.2f;
constexpr float KAPAK_Y = 0.66f;
constexpr float visibleRange = 42;
constexpr float visibilityInterval = 0.33f;
constexpr float spinSpeed = 16;

constexpr Color freeAccent{1, 0.8f, 0.26f};

Shared<Material> wood(Color color)
{
    return loot::finished(color, 0.05f, 0.25f);
}

Shared<Material> metal(Color accent, float glow)
{
    // The body colour is a darkened accent lifted by some grey, while the emission uses the full
    // accent, so glow alone sets how strongly the trim shines.
    const Shared<Material> material =
        loot::finished(accent.scaledRgb(0.55f) + Color::grey(0.12f, 0), 0.8f, 0.62f);
    material->setEmission(accent * glow);
    return material;
}

/// All of a chest but its lid.
std::vector<Ref<Renderer>> addBox(Ref<Object> chest, bool free, const Shared<Material>& trim)
{
    const Color color = free ? Color{0.36f, 0.27f, 0.07f} : Color{0.2f, 0.13f, 0.09f};
    std::vector parts{
        loot::part(chest, "Govde", {0, 0.34f, 0}, {1.15f, 0.62f, 0.78f}, wood(color))};
    const auto addTrim = [&](const char* name, Vec3 position, Vec3 scale) {
        parts.push_back(loot::part(chest, name, position, scale, trim));
    };
    // The two kinds differ in shape as well as colour: a free chest carries a mark above the lid,
    // a paid one a lock on its front.
    if (free)
        addTrim("Isaret", {0, 1.02f, 0}, {0.16f, 0.3f, 0.16f});
    else
        addTrim("Kilit", {0, 0.6f, 0.4f}, {0.2f, 0.24f, 0.06f});
    for (const float side : {-1.0f, 1.0f}) {
        addTrim("Bant", {0.4f * side, 0.34f, 0}, {0.1f, 0.66f, 0.82f});
        for (const float z : {-0.31f, 0.31f})
            addTrim("Ayak", {0.48f * side, 0.05f, z}, {0.13f, 0.11f, 0.13f});
    }
    return parts;
}

Ref<Renderer> addLid(Ref<Object> chest, bool free)
{
    const Color color = free ? Color{0.44f, 0.33f, 0.09f} : Color{0.26f, 0.17f, 0.11f};
    // The cylinder is turned on its side to lie along the chest. Its axis at 0.66 is just above
    // the top of the box, 0.34 + 0.31 = 0.65, so about half of it shows as a rounded lid.
    const Ref<Renderer> lid = loot::part(chest, "Kapak", {0, KAPAK_Y, 0}, {0.39f, 0.58f, 0.39f},
                                         wood(color), Shape::Cylinder);
    lid->object()->setLocalRotation(euler(0, 0, 90));
    return lid;
}

}  // namespace

Ref<SonsuzKasa> SonsuzKasa::Olustur(Vec3 poz, int kademe, bool bedava)
{
    const Ref<Object> object =
        Object::create(fmt::format("SonsuzKasa{}_{}", bedava ? "Bedava" : "", kademe));
    object->setPosition(poz);
    const Ref<SonsuzKasa> chest = object->add<SonsuzKasa>();
    // Stored only after Kirp, since Nadirligi casts the tier to a rarity without a test.
    chest->kademe = SonsuzNadirlikVeri::Kirp(kademe);
    chest->bedava = bedava;
    chest->GovdeKur();
    return chest;
}

void SonsuzKasa::GovdeKur()
{
    const Color accent = bedava ? freeAccent : SonsuzNadirlikVeri::Renk(kademe);
    // Tier 0 glows at 0.35 and tier 4 at 0.99, so the fixed 1.05 puts a free chest above all of
    // them.
    const float glow = bedava ? 1.05f : 0.35f + 0.16f * float(kademe);
    const auto parts = addBox(object(), bedava, metal(accent, glow));
    // Holds the merged body and the separate lid. GorunurlukSina switches exactly these renderers,
    // so a part left out of the list would stay visible at a distance.
    boyalar = {
        PropBirlestir::Birlestir(object(), parts, "KasaGovde", bedava ? "kasa_bedava" : "kasa"),
        addLid(object(), bedava),
    };
    for (const Ref<Renderer>& renderer : boyalar)
        renderer->castsShadows = true;
    IsikKur(accent);
}

void SonsuzKasa::IsikKur(Color vurgu)
{
    const Ref<Object> lamp = Object::create("Isik", object());
    lamp->setLocalPosition({0, 0.95f, 0});
    const float intensity = bedava ? 2.1f : 0.85f + 0.25f * float(kademe);
    const float range = bedava ? 9 : 4.5f + 0.7f * float(kademe);
    isik = addPointLight(lamp, lerp(vurgu, colors::white, 0.25f), intensity, range);
    isik->setEnabled(false);
}

int SonsuzKasa::Fiyat() const
{
    return bedava ? 0 : SonsuzKese::KasaFiyati(Nadirligi());
}

void SonsuzKasa::onUpdate()
{
    const Ref<Object> oyuncu = loot::player();
    // The aciliyor test keeps a chest that is being opened from reporting itself again after Ac
    // has withdrawn it.
    if (aciliyor || ZamanYonetici::Durgun() || SonsuzKasaRulet::Acik() || !oyuncu)
        return;
    GorunurlukSina(oyuncu->position());
    if (!gorselAcik)
        return;

    bobbing += clocks::delta();
    // The angle is computed from the summed time rather than added to the last rotation. At 16
    // degrees a second a full turn takes 22.5 seconds.
    object()->setLocalRotation(euler(0, spinSpeed * bobbing, 0));
    // Height is ignored here, unlike in the visibility test, so a slope between player and chest
    // does not shorten the reach.
    if (const float away = flatDistance(position(), oyuncu->position()); away > ETKILESIM_MESAFE)
        SonsuzKasaTus::Birak(this);
    else
        SonsuzKasaTus::Bildir(this, away);
}

void SonsuzKasa::GorunurlukSina(Vec3 oyuncuPoz)
{
    // The counter starts at zero, so a new chest is tested in its first active update and then
    // about three times a second.
    menzilSayac -= clocks::delta();
    if (menzilSayac > 0)
        return;
    menzilSayac = visibilityInterval;
    const bool visible = distanceSquared(position(), oyuncuPoz) <= square(visibleRange);
    // The exchange stores the new state and returns the old one, so the rest runs only when the
    // state changes.
    if (visible == std::exchange(gorselAcik, visible))
        return;
    isik->setEnabled(visible);
    for (const Ref<Renderer>& renderer : boyalar)
        renderer->setEnabled(visible);
    // A player who is moved away in one step never passes through the range that releases it.
    SonsuzKasaTus::Birak(this);
}

void SonsuzKasa::Ac()
{
    if (aciliyor)
        return;
    // The inventory is asked only about a paid chest; a free one neither needs nor mentions the
    // key.
    const bool byKey = !bedava && SonsuzEnvanter::BedavaAcilirMi();
    if (!bedava && !byKey) {
        // Too little silver leaves aciliyor false, so the chest can be tried again. The opening is
        // counted after the payment, and free or key openings are not reported to SonsuzKese.
        if (!SonsuzKese::Harca(Fiyat()))
            return;
        SonsuzKese::KasaAcildi(Nadirligi());
    }
    // Set before Ver, which may run the callback at once, and it blocks a second payment while the
    // roulette turns.
    aciliyor = true;
    SonsuzKasaTus::Birak(this);
    SonsuzEnvanter::KasaAcildi();
    if (byKey)
        UIManager::Announce(Dil::T("ANAHTAR - BEDAVA AÇILDI"));

    // The callback can come seconds later, when the chest may already be gone, so it holds a Ref
    // and tests it.
    SonsuzKasaRulet::Ver(kademe, {SonsuzKasaOdul::Cek(kademe)}, [chest = Ref(this)] {
        if (chest)
            chest->Yok();
    });
}

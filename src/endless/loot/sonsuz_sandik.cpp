/*
 * Builds the loot chest from boxes and runs it from drop to prize. A chest turns on the spot until
 * the player comes near; Ac then claims the shared `mesgul`, the lid swings up, the game pauses
 * and a screen offers one crate or two. Either choice ends in RuletBaslat, whose roulette calls
 * back into KapatVeDevam to free the pause and remove the chest. `mesgul` lets one chest at a time
 * go through this, and Birak is where it is given up.
 */
#include "endless/loot/sonsuz_sandik.h"

#include "endless/arenas/arena_uretici.h"
#include "endless/arenas/sonsuz_ikonlar.h"
#include "endless/core/sonsuz_kart_ui.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/loot/loot_kit.h"
#include "endless/loot/sonsuz_gorev.h"
#include "endless/loot/sonsuz_kasa_rulet.h"
#include "feedback/sound/sonsuz_ses.h"
#include "hud/kanvas_olcegi.h"
#include "online/reklam_yoneticisi.h"
#include "platform/render/light.h"
#include "player/camera_shake.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"

namespace {

constexpr std::string_view pauseReason = "sandik";
constexpr float spinSpeed = 55;
// Compared with a squared distance, so the chest opens at about 2.1 units.
constexpr float reachSquared = 4.4f;
constexpr float lidAngle = -105;
/// Each of these minutes raises the crates' tier by one.
constexpr std::array tierMinutes{5.0f, 12.0f, 20.0f};
constexpr std::array bandPlaces{-0.42f, 0.0f, 0.42f};

Shared<Material> makeLava()
{
    const Shared<Material> lava = Material::lit({1, 0.45f, 0.08f});
    lava->setEmission({3.4f, 1.428f, 0.204f, 3.4f});
    return lava;
}

// The builders below unpack these fields by position. All three have the same type, so a changed
// order would still compile and put the wrong material on the parts.
struct ChestMaterials {
    Shared<Material> iron = loot::finished({0.11f, 0.1f, 0.11f}, 0.8f, 0.45f);
    Shared<Material> bone = loot::finished({0.78f, 0.74f, 0.66f}, 0, 0.25f);
    Shared<Material> lava = makeLava();
};

Ref<Object> addChild(Ref<Object> parent, std::string name, Vec3 position)
{
    const Ref<Object> child = Object::create(std::move(name), parent);
    child->setLocalPosition(position);
    return child;
}

void addBox(Ref<Object> chest)
{
    const auto& [iron, bone, lava] = immortal<ChestMaterials>();
    loot::part(chest, "Govde", {0, 0.42f, 0}, {1.3f, 0.8f, 0.86f}, iron);
    // The slit is 0.03 wider and deeper than the body, so it stands out 0.015 on each side; at
    // equal size the faces would coincide and flicker.
    loot::part(chest, "Yarik", {0, 0.42f, 0}, {1.33f, 0.1f, 0.89f}, lava);
    for (const float x : bandPlaces)
        loot::part(chest, "Kaburga", {x, 0.42f, 0}, {0.13f, 0.86f, 0.9f}, bone);
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        // The y of 1 keeps the height while x and z are mirrored: corner (-1, 1) puts the post at
        // (-0.64, 0.42, 0.42).
        const Vec3 side{corner.x, 1, corner.y};
        loot::part(chest, "Direk", side * Vec3(0.64f, 0.42f, 0.42f), {0.1f, 0.88f, 0.1f}, iron);
        loot::part(chest, "Ayak", side * Vec3(0.55f, 0.06f, 0.34f), {0.18f, 0.14f, 0.18f}, iron);
    }
}

Ref<Object> addLid(Ref<Object> chest)
{
    const auto& [iron, bone, lava] = immortal<ChestMaterials>();
    // The hinge lies on the body's top back edge: 0.42 + 0.8 / 2 = 0.82 high and 0.86 / 2 = 0.43
    // back. The lid's parts are set 0.43 forward of it, so turning the hinge alone swings the
    // whole lid about that edge.
    const Ref<Object> hinge = addChild(chest, "KapakMensei", {0, 0.82f, -0.43f});
    loot::part(hinge, "Levha", {0, 0.1f, 0.43f}, {1.34f, 0.2f, 0.9f}, iron);
    loot::part(hinge, "Tepe", {0, 0.21f, 0.43f}, {1.1f, 0.1f, 0.66f}, iron);
    loot::part(hinge, "Dudak", {0, 0.1f, 0.87f}, {1.36f, 0.13f, 0.09f}, lava);
    for (const float x : bandPlaces)
        loot::part(hinge, "Bant", {x, 0.22f, 0.43f}, {0.12f, 0.1f, 0.92f}, bone);
    return hinge;
}

void addSkullLock(Ref<Object> chest)
{
    const auto& [iron, bone, lava] = immortal<ChestMaterials>();
    // Hung on the chest and not on the hinge, so the lock stays in place when the lid opens.
    const Ref<Object> lock = addChild(chest, "Kilit", {0, 0.66f, 0.46f});
    loot::part(lock, "Kafatasi", {0, 0, 0}, {0.3f, 0.28f, 0.26f}, bone, Shape::Sphere);
    for (const float x : {-0.07f, 0.07f})
        loot::part(lock, "Goz", {x, 0.03f, 0.11f}, {0.07f, 0.06f, 0.05f}, lava);
    loot::part(lock, "Cene", {0, -0.13f, 0.06f}, {0.2f, 0.09f, 0.14f}, bone);
}

ui::Builder<Label> addLine(Ref<Object> screen, std::string_view text, int size, Color color,
                           float y, float height)
{
    return loot::text(screen, text, size, color).anchors({0, y}, {1, y}).size(0, height);
}

ui::Builder<Button> addButton(Ref<Object> screen, std::string name, float y, Color color,
                              std::string_view caption, float indent)
{
    const auto button = ui::button(screen, std::move(name), color).anchor(0.5f, y).size(560, 88);
    // A button's offer reads as one line, made smaller where it is long.
    loot::text(button, Dil::T(caption), 30, {1, 0.93f, 0.85f})
        .stretch()
        .offsets({indent, 0}, {0, 0})
        .noWrap()
        .bestFit(16);
    return button;
}

}  // namespace

void SonsuzSandik::Olustur(Vec3 poz)
{
    // Dropped where a body fell or beside it, it stands on the ground there.
    const Ref<SonsuzSandik> chest =
        addChild({}, "GanimetSandigi", ArenaUretici::Yerde(poz))->add<SonsuzSandik>();
    chest->GovdeKur();
    _acilmamis.push_back(chest);
    // The seventh unopened chest pushes out the first. Opened chests have left this list, so one
    // in use is not removed here.
    if (countOf(_acilmamis) > ACILMAMIS_TAVAN) {
        const Ref<SonsuzSandik> oldest = _acilmamis.front();
        _acilmamis.erase(_acilmamis.begin());
        oldest->setEnabled(false);
        destroy(oldest->object());
    }
}

int SonsuzSandik::ElitKademe()
{
    // Counts the thresholds already reached, plus one: 4.9 minutes give tier 1, exactly 5 give 2,
    // 13 give 3, and 20 or more give 4.
    return 1 + int(std::ranges::upper_bound(tierMinutes, loot::minutes()) - tierMinutes.begin());
}

void SonsuzSandik::GovdeKur()
{
    addBox(object());
    kapak = addLid(object());
    addSkullLock(object());
    // Runs after the three builders, since it reaches only the renderers that exist by now.
    for (const Ref<Renderer>& part : getAllInChildren<Renderer>())
        part->occludable = false;
    sandikIsik =
        addPointLight(addChild(object(), "SandikIsik", {0, 1.1f, 0}), {1, 0.55f, 0.18f}, 2.2f, 7);
}

void SonsuzSandik::onUpdate()
{
    const Ref<Object> player = loot::player();
    if (acildi || !player)
        return;
    object()->rotateWorld(euler(0, spinSpeed * clocks::delta(), 0));
    // A chest does not open while time stands still or while another one is busy; the test is
    // repeated each frame, so it opens later if the player is still near.
    if (clocks::scale() > 0 && !MesgulMu() &&
        lengthSquared(flat(position() - player->position())) <= reachSquared)
        Ac();
}

void SonsuzSandik::onDestroy()
{
    std::erase(_acilmamis, this);
    Birak();
}

void SonsuzSandik::Ac()
{
    // Leaves before any state changes, so onUpdate can try again once the cards are closed.
    if (SonsuzKartUI::Instance && SonsuzKartUI::Instance->Acik())
        return;
    // All three are set before the lid moves: `acildi` stops the turning and a second opening,
    // leaving the list keeps a new drop from pushing this chest out, and `mesgul` holds back the
    // others.
    acildi = true;
    std::erase(_acilmamis, this);
    mesgul = this;
    SonsuzSes::Sandik();
    start(KapakAc());
}

Sequence SonsuzSandik::KapakAc()
{
    const float glow = sandikIsik->intensity;
    co_await realTween(0.45f, [&](float t) {
        kapak->setLocalRotation(euler(lidAngle * ease::outCubic(t), 0, 0));
        // The sine is 0 at both ends and 1 halfway, so the light flares from `glow` to `glow + 6`
        // and back before it settles at `glow + 2`.
        sandikIsik->intensity = glow + 6 * std::sin(pi * t);
    });
    sandikIsik->intensity = glow + 2;
    CameraShake::Request(0.18f, 0.35f);
    co_await realSeconds(0.12f);
    // The game runs on while the lid opens and stops only here, just before the screen appears.
    // Birak must pass the same reason to lift the pause.
    ZamanYonetici::Durdur(pauseReason, true);
    EkranAc();
}

void SonsuzSandik::EkranAc()
{
    // Fixed once, so that the crates are drawn from the same tier that the title shows.
    kademe = ElitKademe();
    ekranKok = ui::overlay("SandikEkrani", 3200, {1920, 1080}, 1).touchable().with<KanvasOlcegi>();
    ui::image(ekranKok, "Panel", {0.03f, 0.02f, 0.01f, 0.85f}).stretch();
    addLine(ekranKok, Dil::T("GANİMET SANDIĞI"), 54, {1, 0.8f, 0.25f}, 0.8f, 80).shadow({3, -3});
    addLine(ekranKok, loot::crateTitle(kademe), 40, SonsuzNadirlikVeri::Renk(kademe), 0.66f, 60);
    addLine(ekranKok, Dil::T("REKLAM İZLEYİP 2 KASA AÇMAK İSTER MİSİN?"), 30, {0.88f, 0.85f, 0.8f},
            0.52f, 50);

    // The indent of 96 keeps the caption clear of the ad icon that is added below.
    reklamButon = addButton(ekranKok, "ReklamBtn", 0.34f, {0.6f, 0.42f, 0.06f, 0.97f},
                            "REKLAM İZLE - 2 KASA AÇ", 96)
                      .onClick(this, [this] { ReklamTiklandi(); });
    SonsuzIkonlar::ReklamIkonuEkle(reklamButon->object(), 54);
    tekButon = addButton(ekranKok, "DevamBtn", 0.2f, {0.16f, 0.16f, 0.2f, 0.95f}, "TEK KASA AÇ", 0)
                   .onClick(this, [this] { RuletBaslat(1); });
}

void SonsuzSandik::ReklamTiklandi()
{
    if (ruletBasladi)
        return;
    // Both buttons stay locked while the ad plays, so a single crate can't be taken meanwhile. An
    // ad without a reward unlocks them again, and the player may retry or take one crate.
    ButonlarAcik(false);
    ReklamYoneticisi::Oynat("elit_sandik", [chest = Ref(this)](bool rewarded) {
        // The answer may come after the chest is gone or its roulette has begun; it is then
        // dropped.
        if (!chest || chest->ruletBasladi)
            return;
        if (rewarded)
            chest->RuletBaslat(2);
        else
            chest->ButonlarAcik(true);
    });
}

void SonsuzSandik::ButonlarAcik(bool acik)
{
    reklamButon->interactable = acik;
    tekButon->interactable = acik;
}

void SonsuzSandik::RuletBaslat(int adet)
{
    // The first call sets the flag and goes on, and later ones return here. The flag is never
    // reset, so a chest pays out once.
    if (std::exchange(ruletBasladi, true))
        return;
    // Two crates count as two opened chests for the quests.
    for (int i = 0; i < adet; ++i)
        SonsuzGorev::SandikAcildi();
    // Only the choice screen goes here; the chest stays busy and the pause holds until the
    // roulette calls back.
    destroy(ekranKok);
    SonsuzKasaRulet::Ver(kademe, SonsuzKasaOdul::CekCoklu(kademe, adet), [chest = Ref(this)] {
        if (chest)
            chest->KapatVeDevam();
    });
}

void SonsuzSandik::KapatVeDevam()
{
    // Comes first, so the chest is no longer busy and its pause is lifted before the cards are
    // asked for. The Birak in onDestroy then finds nothing to do.
    Birak();
    destroy(object());
    SonsuzMod::ModalSonrasiKoruma();
    // Levels gained while the chest was busy have been waiting for their cards.
    if (SonsuzKartUI::Instance)
        SonsuzKartUI::Instance->Ac();
}

void SonsuzSandik::Birak()
{
    // An unopened chest also gets here when it is destroyed, and must not end the pause of the one
    // that is open.
    if (mesgul != this)
        return;
    mesgul = nullptr;
    ZamanYonetici::Durdur(pauseReason, false);
    destroy(ekranKok);
}

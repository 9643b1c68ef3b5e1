/*
 * Draws the run's build as two rows of icon cells and keeps them up to date by polling.
 * currentBuild takes a snapshot, onUpdate compares it with the one last drawn, and Kur redraws
 * both rows only when they differ. Placement runs on a slower timer of its own, since it depends
 * on the minimap and the window and not on the build. While the pause menu is open the canvas is
 * off and neither timer is looked at.
 */
#include "endless/screens/sonsuz_build_seridi.h"

#include "endless/arenas/sonsuz_oto_ikon.h"
#include "endless/autoweapons/sonsuz_oto_silah.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_silah_seviye.h"
#include "endless/core/sonsuz_yuzuk.h"
#include "endless/loot/sonsuz_silah_gorev.h"
#include "endless/screens/run_screen_kit.h"
#include "hud/minimap_controller.h"
#include "platform/host/screen.h"
#include "player/weapon_system.h"
#include "shell/pause_menu.h"

namespace {

using Build = SonsuzBuildSeridi::Build;
using Piece = SonsuzBuildSeridi::Piece;

constexpr float TAZELEME_ARALIK = 0.35f;
constexpr float IKON = 46;
constexpr float BOSLUK = 5;
constexpr float SATIR_ARALIK = 6;
constexpr float VARSAYILAN_Y = -118;
constexpr float MINIMAP_BOSLUK = 8;
constexpr int slotsPerKind = 4;

constexpr Color gunFrame{1, 0.8f, 0.28f};
constexpr Color autoWeaponFrame{0.45f, 0.95f, 0.62f};
constexpr Color ringFrame{1, 0.62f, 0.9f};

Build currentBuild()
{
    Build build;
    const Ref<Object> player = SonsuzMod::Instance ? SonsuzMod::Instance->Oyuncu() : nullptr;
    const Ref<WeaponSystem> guns = player ? player->get<WeaponSystem>() : nullptr;
    // The gun is known by its name, the other pieces by an icon id, so Kur looks its icon up
    // elsewhere. The level is part of the snapshot, so a level gained is enough to cause a redraw.
    if (const WeaponData* gun = guns ? guns->CurrentWeapon() : nullptr)
        build.gun = Piece{gun->weaponName, SonsuzSilahSeviye::Seviye(gun->weaponName)};
    for (const SonsuzOtoSilah::Tanim& weapon : SonsuzOtoSilah::Tumu()) {
        if (const int level = SonsuzOtoSilah::Seviye(weapon.id); level > 0)
            build.autoWeapons.push_back({weapon.id, level});
    }
    for (const std::string& id : SonsuzYuzuk::Takili()) {
        if (const SonsuzYuzuk::Tanim* ring = SonsuzYuzuk::Bul(id))
            build.rings.push_back({ring->ikonId, SonsuzYuzuk::Seviye(id)});
    }
    return build;
}

ui::Builder<Image> addSlot(Ref<UiRect> row, std::string name, Color color)
{
    // The place follows from the cells already in the row: the third one stands at 2 * (46 + 5) =
    // 102. Cells must therefore be added from left to right, into a row that has been emptied.
    const float x = static_cast<float>(row->object()->childCount()) * (IKON + BOSLUK);
    return ui::image(row, std::move(name), color).pin(ui::left).at(x, 0).size(IKON, IKON);
}

void addCell(Ref<UiRect> row, const Shared<Sprite>& icon, int level, Color frame, float stripe)
{
    const auto cell = addSlot(row, "Hucre", frame.scaledRgb(0.16f).withAlpha(0.8f));
    run_screen::row(ui::image(cell, "Serit", frame), 0, stripe);
    if (icon)
        ui::image(cell, "Ikon", icon).stretch().offsets({5, 4}, {-5, -7}).keepAspect();
    if (level > 0) {
        const auto number = run_screen::text(cell, std::to_string(level), 20, {1, 0.97f, 0.88f});
        number.stretch().offsets({0, 1}, {-3, 0}).align(ui::bottomRight).shadow({1.5f, -1.5f});
        number.object()->name = "Sv";
    }
}

void addSlots(Ref<UiRect> row, const std::vector<Piece>& pieces, Color frame)
{
    // Fills up to four places with faint empty boxes, so two rings give two cells and two boxes.
    // Pieces after the fourth are not drawn.
    for (int i = 0; i < slotsPerKind; ++i) {
        if (i < countOf(pieces))
            addCell(row, SonsuzOtoIkon::Al(pieces[i].icon), pieces[i].level, frame, 3);
        else
            addSlot(row, "BosHucre", colors::white.withAlpha(0.055f));
    }
}

}  // namespace

void SonsuzBuildSeridi::onStart()
{
    kanvas = run_screen::overlay("SonsuzBuildSeridi_Canvas", 899, this);
    silahSatiri = ui::node(kanvas, "Satir").pin(ui::topLeft).size(900, IKON);
    pasifSatiri = ui::node(kanvas, "Satir").pin(ui::topLeft).size(900, IKON);
    MinimapAltinaYerles();
    Kur();
}

void SonsuzBuildSeridi::onUpdate()
{
    kanvas->setEnabled(!PauseMenu::Acik());
    if (PauseMenu::Acik())
        return;

    const float now = clocks::realNow();
    if (now >= sonrakiHizalama) {
        sonrakiHizalama = now + 1;
        // Once the minimap is found, only a change of window size moves the rows again.
        if (!minimapRt || sonEkran != screen::size())
            MinimapAltinaYerles();
    }
    if (now >= sonrakiKontrol) {
        sonrakiKontrol = now + TAZELEME_ARALIK;
        if (currentBuild() != shown)
            Kur();
    }
}

void SonsuzBuildSeridi::MinimapAltinaYerles()
{
    sonEkran = screen::size();
    if (!minimapRt) {
        const Ref<MinimapController> minimap = findFirst<MinimapController>();
        minimapRt = minimap ? minimap->get<UiRect>() : nullptr;
    }

    Vec2 corner{22, VARSAYILAN_Y};
    if (minimapRt && minimapRt->object()->isActive()) {
        // Screen heights count upwards and the rows hang from the top left, so the window's height
        // is taken off and the result divided by the canvas scale. On a window 1080 high at scale
        // 1, a minimap whose lower left corner is at (22, 850) puts the first row at (22, -238)
        // and the second 52 lower, at -290.
        const Vec2 fromTopLeft = minimapRt->screenBounds().min() - Vec2(0, sonEkran.y);
        corner = fromTopLeft / kanvas->scaleFactor() - Vec2(0, MINIMAP_BOSLUK);
    }
    silahSatiri->anchoredPosition = corner;
    pasifSatiri->anchoredPosition = corner - Vec2(0, IKON + SATIR_ARALIK);
}

void SonsuzBuildSeridi::Kur()
{
    for (const Ref<UiRect>& row : {silahSatiri, pasifSatiri}) {
        // Destroyed at once, because addSlot counts the row's children to place the new cells.
        for (const Ref<Object>& cell : row->object()->children())
            destroyNow(cell);
    }
    shown = currentBuild();
    if (shown.gun)
        addCell(silahSatiri, SonsuzSilahGorev::Ikon(shown.gun->icon), shown.gun->level, gunFrame,
                5);
    addSlots(silahSatiri, shown.autoWeapons, autoWeaponFrame);
    addSlots(pasifSatiri, shown.rings, ringFrame);
}

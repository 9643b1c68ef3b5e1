/*
 * Builds the HUD on one canvas, from the hurt overlays at the back to the menus in front, and ties
 * it to a player who already exists. `addHud` makes the `UIManager` first; the helpers then hang
 * pictures and texts under it and store in its fields the ones it will drive. The controls work
 * the other way: they are handed the player's own components, read at the moment of the call, so
 * one added to the player later is not picked up. The weapon wheel must be built before the slot
 * strip, which looks it up by name.
 */
#include "content/scenes/hud_template.h"

#include "campaign/story/ac_button_yonetici.h"
#include "content/sounds/sounds.h"
#include "content/textures/hud_art.h"
#include "enemies/finishers/finisher_system.h"
#include "hud/ayarlar_menu.h"
#include "hud/guvenli_alan.h"
#include "hud/hasar_ui.h"
#include "hud/hud_stil.h"
#include "hud/hud_stil_uygulayici.h"
#include "hud/minimap_controller.h"
#include "hud/ui_manager.h"
#include "hud/weapon_slot_ui.h"
#include "hud/weapon_wheel.h"
#include "platform/render/camera.h"
#include "platform/ui/builder.h"
#include "player/ates_bolgesi.h"
#include "player/kampanya_zipla_butonu.h"
#include "player/mobile_look_controller.h"
#include "player/player_controller.h"
#include "player/reload_butonu_gorunur.h"
#include "player/virtual_joystick.h"
#include "player/weapon_system.h"
#include "shell/game_manager.h"
#include "shell/pause_menu.h"
#include "shell/safe_area.h"
#include "shell/zivo_font.h"

namespace {

constexpr Color ink{0.05f, 0.03f, 0.04f, 0.85f};
constexpr Color bone{1, 0.96f, 0.88f};
constexpr Color mapBackground{0.03f, 0.03f, 0.05f};
constexpr float minimapSide = 148;
/// Canvas units to one pixel of an icon.
constexpr float iconPixel = 2;

// The size comes from the sprite's own area, so the sprite must exist; one of 16 by 16 pixels
// takes 32 by 32 canvas units. Touches pass through to what lies behind.
ui::Builder<Image> picture(ui::Parent parent, std::string name, const Shared<Sprite>& sprite)
{
    return ui::image(parent, std::move(name), sprite)
        .size(sprite->area.size() * iconPixel)
        .untouchable();
}

// Both pictures begin at alpha 0, so neither shows until the manager raises it. Being made first,
// they stay behind the controls and texts.
void addHurtOverlays(UIManager& hud)
{
    ui::node(&hud, "HasarUI").stretch().with<HasarUI>();
    // The HUD drives only their alpha: their pictures carry their colours.
    hud.lowHealthOverlay =
        ui::image(&hud, "LowHealthOverlay", hud_art::woundedFrame(), colors::white.withAlpha(0))
            .stretch()
            .untouchable();
    hud.damageFlash =
        ui::image(&hud, "DamageFlash", hud_art::hurtFrame(), colors::white.withAlpha(0))
            .stretch()
            .untouchable();
}

/// `UIManager` gives the four texts their places and fonts.
void addReadouts(UIManager& hud)
{
    const auto readout = [&](std::string name) {
        return ui::label(&hud, std::move(name)).outline({1.5f, -1.5f}, ink);
    };
    hud.healthText = readout("HEALTH");
    hud.armorText = readout("ARMOR").color({0.62f, 0.82f, 1});
    hud.ammoText = readout("AMMO");
    hud.weaponNameText = readout("WeaponName");
    picture(&hud, "Ikon_Can", hud_art::heart()).anchor(ui::bottom).at(-234, 44);
    picture(&hud, "Ikon_Zirh", hud_art::shield()).anchor(ui::bottom).at(-234, 83);
    picture(&hud, "Ikon_Cephane", hud_art::cartridges()).anchor(ui::bottom).at(-26, 44);
}

void addSights(UIManager& hud)
{
    picture(&hud, "Crosshair", hud_art::crosshair()).color(colors::white.withAlpha(0.85f));
    hud.hitMarker = picture(&hud, "HitMarker", hud_art::hitMarker());
}

/// Between the minimap and the top right corner's buttons, at any width of screen.
void addMessageLine(UIManager& hud)
{
    // The line is anchored to both top corners, so its width is the canvas's less 440: on a canvas
    // 1600 wide it gets 1160, with 220 free at each end. A long message shrinks from size 18 down
    // to 11 before it runs out of room.
    hud.messageText = ui::label(&hud, "MessageText")
                          .font(ZivoFont::Baslik(), 18)
                          .bestFit(11)
                          .lineSpacing(1.3f)
                          .color({1, 0.84f, 0.5f})
                          .outline({2, -2}, ink)
                          .anchors(ui::topLeft, ui::topRight)
                          .at(0, -142)
                          .size(-440, 56);
}

void addJoystick(Ref<Object> canvas)
{
    const auto safe = ui::node(canvas, "GuvenliBolge").stretch().with<SafeArea>();
    // The zone is clear but still takes touches, over the left 45 per cent and the lower three
    // quarters of the safe area.
    const auto zone = ui::image(safe, "JoystickZone", colors::clear).span({0, 0}, {0.45f, 0.75f});
    const auto base = ui::image(zone, "Joystickbg", hud_art::stickBase())
                          .anchor(ui::bottomLeft)
                          .at(135, 135)
                          .size(168, 168);
    const auto knob = ui::image(base, "Handle", hud_art::stickKnob()).size(72, 72).untouchable();

    // It sits on the zone rather than on the drawn base, so a thumb put down beside the picture
    // still reaches it.
    const Ref<VirtualJoystick> stick = zone.object()->add<VirtualJoystick>();
    stick->background = base;
    stick->handle = knob;
}

Ref<Button> captionedButton(Ref<Object> canvas, std::string name, std::string_view caption)
{
    const auto button = ui::button(canvas, std::move(name));
    ui::label(button, "Text", caption).font(ZivoFont::Baslik()).color(bone).shadow({1, -1}, ink);
    return button;
}

/// `HudStilUygulayici` places and dresses them.
void addButtons(Ref<Object> canvas, Ref<Object> player)
{
    // These are handed on without a test, so the player needs them before this runs; the finisher
    // system below is the optional one.
    const Ref<PlayerController> body = player->get<PlayerController>();
    const Ref<WeaponSystem> guns = player->get<WeaponSystem>();

    const Ref<AtesBolgesi> trigger = ui::image(canvas, "FireButton").with<AtesBolgesi>();
    trigger->silah = guns;
    trigger->bakis = player->get<MobileLookController>();

    const Ref<KampanyaZiplaButonu> jump =
        ui::button(canvas, "ZiplaButton").with<KampanyaZiplaButonu>();
    jump->oyuncu = body;

    ui::button(canvas, "ReloadButton")->wire(guns, &WeaponSystem::ManuelReload, "ManuelReload");
    canvas->add<ReloadButonuGorunur>()->ws = guns;

    const Ref<Button> interact = captionedButton(canvas, "AcButton", "AÇ");
    interact->wire(body, &PlayerController::TryInteract, "TryInteract");
    interact->object()->add<AcButtonYonetici>();

    const Ref<Button> finish = captionedButton(canvas, "FinisherButton", "PARÇALA");
    // Hidden until the finisher system, which is given the button's object below, shows it. For a
    // player without that system the button stays hidden and unwired.
    finish->object()->setActive(false);
    if (const Ref<FinisherSystem> finisher = player->get<FinisherSystem>()) {
        finish->wire(finisher, &FinisherSystem::OnFinisherPressed, "OnFinisherPressed");
        finisher->finisherButton = finish->object();
    }
}

void addWeaponWheel(Ref<Object> canvas, Ref<WeaponSystem> guns)
{
    // `addWeaponSlots` finds this object by its name, so the two spellings must stay the same.
    const Ref<WeaponWheel> wheel = ui::node(canvas, "WeaponWheelSystem").with<WeaponWheel>();
    wheel->weaponSystem = guns;
    wheel->canvas = canvas->get<Canvas>();
    // Wide enough, and the slices small enough, that all thirteen weapons stand apart and clear
    // of the slot strip below.
    wheel->yaricap = 186;
    // Thirteen slices evenly spread on a circle of radius 186 have centres about 89 units apart,
    // which leaves some 25 between slices 64 wide.
    wheel->dilimBoyut = 64;

    const Ref<PointerRelay> button = ui::image(canvas, "CarkButonu").with<PointerRelay>();
    button->pressed.subscribe(wheel, [wheel](const PointerEvent&) { wheel->CarkAc(); });
    button->released.subscribe(wheel, [wheel](const PointerEvent&) { wheel->CarkKapat(); });
}

/// It hangs under the wheel's object, so whatever hides the one hides the other. It ends left of
/// the middle, clear of the gun in the hands on every width of screen.
void addWeaponSlots(Ref<Object> canvas, Ref<WeaponSystem> guns)
{
    const Ref<WeaponSlotUI> strip =
        ui::edit(canvas->findChild("WeaponWheelSystem")).stretch().with<WeaponSlotUI>();
    strip->weaponSystem = guns;
    for (int slot = 0; slot < WeaponSlotUI::slotSayisi; ++slot) {
        // The handler copies `slot`, so each button keeps its own number once the loop has moved
        // on. Centres 82 apart and a width of 78 leave 4 units between neighbours.
        const auto button = ui::button(strip, fmt::format("Slot{}", slot))
                                .anchor(ui::bottom)
                                .at(-160 + 82 * float(slot), 120)
                                .size(78, 36)
                                .onClick(guns, [guns, slot] { guns->EquipSlotButton(slot); });
        strip->slotButonlari[slot] = button;
        // The pixel font is too wide for the longest names in a slot's width.
        strip->slotYazilari[slot] = ui::label(button, "SilahAdi")
                                        .font(ZivoFont::Govde(), 13)
                                        .bold()
                                        .bestFit(7)
                                        .stretch(2, 2);
    }
}

void addKeys(UIManager& hud, Ref<Object> corner)
{
    // The column starts 8 units to the right of the map, at 156, and its three icons stand 28
    // apart.
    const auto keys = ui::node(corner, "Keys").box(minimapSide + 8, 4, 22, 84);
    hud.amberSigilIcon = picture(keys, "AmberSigil", hud_art::amberSigil()).at(0, 28);
    hud.cobaltSealIcon = picture(keys, "CobaltSeal", hud_art::cobaltSeal());
    hud.verdantCoreIcon = picture(keys, "VerdantCore", hud_art::verdantCore()).at(0, -28);
}

Ref<Camera> addMapCamera(const HudOptions& options)
{
    // For the default square, -25 and a side of 50 put the eye over 0, 0. The `y` of this pair is
    // the world's z.
    const Vec2 centre = options.mapMin + options.mapSize / 2;
    const Ref<Object> eye = Object::create("MinimapCamera");
    eye->setPose({centre.x, options.mapCameraHeight, centre.y}, euler(90, 0, 0));

    const Ref<Camera> camera = eye->add<Camera>();
    // The orthographic size is half the view's height, so half the side takes in the whole square.
    // Player, enemies and UI are left out, so the picture holds the place alone and not where
    // someone stood when it was taken.
    camera->settings() = {.orthographic = true,
                          .orthographicSize = options.mapSize / 2,
                          .backdrop = Backdrop::Color,
                          .background = mapBackground,
                          .cullingMask = layers::allBut(layers::player, layers::enemy, layers::ui),
                          .postProcessing = false};
    // It takes one picture, and never draws to the screen.
    camera->setEnabled(false);
    return camera;
}

Ref<MinimapController> addMinimap(Ref<Object> corner, Ref<Object> player, const HudOptions& options)
{
    const Ref<MinimapController> map =
        ui::node(corner, "Minimap").box(0, 0, minimapSide, minimapSide).with<MinimapController>();
    map->frameObject = ui::image(map, "MinimapFrame", HudStil::Cerceve(false))
                           .sliced(2.5f)
                           .stretch()
                           .untouchable();
    map->mapImage = ui::textureImage(map->frameObject, "MapImage")
                        .color(mapBackground)
                        .stretch(7)
                        .untouchable();
    // The fog is made before the marker, under the same picture, so the marker is drawn over it.
    // Both are laid out within the map image and so keep inside its frame's inset of 7.
    map->fogImage =
        ui::textureImage(map->mapImage, "FogImage").color(colors::clear).stretch().untouchable();
    map->playerMarker =
        ui::textureImage(map->mapImage, "PlayerMarker").color(bone).size(20, 20).untouchable();

    map->minimapCamera = addMapCamera(options);
    map->player = player;
    // These must be the numbers that `addMapCamera` used, or the marker would drift from its place
    // in the picture.
    map->worldMin = options.mapMin;
    map->worldSize = options.mapSize;
    map->revealRadius = options.revealRadius;
    map->katlar = options.mapStoreys;
    // A window of 0 keeps the whole square, and never reaches the division below.
    if (options.mapWindow > 0) {
        map->yerelGorunum = true;
        map->gorusAlani = options.mapWindow;
        // The picture grows so that the window still fills the map at one pixel to a canvas unit:
        // a square of 195 m seen through 70 m gives 148 * 195 / 70, rounded to 412.
        map->haritaCozunurluk = roundToInt(minimapSide * options.mapSize / options.mapWindow);
    }
    return map;
}

}  // namespace

Hud addHud(Ref<Object> player, const HudOptions& options)
{
    addAudioManager();
    const Ref<GameManager> game = Object::create("GameManager")->add<GameManager>();
    const Ref<Object> canvas = ui::overlay("Canvas", 0, HudStilUygulayici::kanvas, 1).touchable();
    const Ref<UIManager> hud = canvas->add<UIManager>();
    const Ref<WeaponSystem> guns = player->get<WeaponSystem>();

    // From the back to the front.
    addHurtOverlays(*hud);
    addJoystick(canvas);
    const Ref<Object> corner = ui::node(canvas, "Koseler").stretch().with<GuvenliAlan>();
    const Ref<MinimapController> minimap = addMinimap(corner, player, options);
    addReadouts(*hud);
    addSights(*hud);
    addMessageLine(*hud);
    addButtons(canvas, player);
    addWeaponWheel(canvas, guns);
    // In an endless run `addKeys` is passed over, so the manager's three key icons are not set
    // here.
    if (!options.endless) {
        addWeaponSlots(canvas, guns);
        addKeys(*hud, corner);
    }
    canvas->add<PauseMenu>();
    ui::node(canvas, "AyarlarMenu").with<AyarlarMenu>();
    return {.canvas = canvas, .manager = hud, .minimap = minimap, .game = game};
}

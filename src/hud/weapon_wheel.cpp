/*
 * Opens a ring of the unlocked weapons under slowed time, follows one finger or the mouse, and
 * equips the highlighted weapon on closing. CarkAc saves the time scale, notes the press and
 * builds the slices; onUpdate then moves the highlight each frame and closes the wheel when the
 * followed finger is gone. CarkKapat and onDisable both end in Kaldir, which restores time and
 * lowers the shared count of open wheels, so each opening must be matched by exactly one Kaldir.
 */
#include "hud/weapon_wheel.h"

#include "endless/loot/sonsuz_silah_gorev.h"
#include "hud/weapon_slot_ui.h"
#include "platform/host/screen.h"
#include "platform/input/input.h"
#include "platform/ui/builder.h"
#include "player/weapon_system.h"
#include "shell/zaman_yonetici.h"
#include "shell/zivo_font.h"

namespace {

constexpr Color emptyLabel{0.5f, 0.4f, 0.3f, 0.7f};
/// A slower time scale than this is slow motion, which closing the wheel does not go back to.
constexpr float slowestKeptScale = 0.9f;
constexpr float leastSnapShare = 0.35f;
constexpr float referenceDpi = 160;

template <class T>
Ref<T> componentOf(std::string_view objectName)
{
    const Ref<Object> found = findObject(objectName);
    return found ? found->get<T>() : nullptr;
}

}  // namespace

void WeaponWheel::onCreate()
{
    if (!weaponSystem)
        weaponSystem = findFirst<WeaponSystem>();
    if (!canvas)
        canvas = componentOf<Canvas>("Canvas");
    const Ref<Label> weaponName = componentOf<Label>("WeaponName");
    hudFont = weaponName ? weaponName->font : ZivoFont::Baslik();
}

void WeaponWheel::CarkAc()
{
    // A second opening would count the wheel twice and save the slowed scale as the one to return
    // to.
    if (acik || !weaponSystem || !canvas)
        return;
    acik = true;
    ++acikSayisi;
    eskiZaman = clocks::scale();
    ZamanYonetici::AraDegerYaz(carkZamanOlcegi);

    const std::span<const Touch> touches = input::touches();
    merkezEkran = touches.empty() ? input::pointerPosition() : touches.back().position;
    takipParmak = touches.empty() ? std::nullopt : std::optional(touches.back().id);
    seciliDilim.reset();
    Kur();
    Vurgula();
}

void WeaponWheel::CarkKapat()
{
    if (!acik)
        return;
    // The weapon's index is copied out first, because Kaldir clears the slices that seciliDilim
    // points into.
    const std::optional<int> chosen =
        seciliDilim ? std::optional(dilimler[*seciliDilim].silahIndex) : std::nullopt;
    Kaldir();
    if (chosen && weaponSystem)
        weaponSystem->EquipWeaponIndex(*chosen);
}

void WeaponWheel::onDisable()
{
    // A wheel that is disabled while open gives time back and leaves the count right, but equips
    // nothing.
    if (acik)
        Kaldir();
}

void WeaponWheel::Kaldir()
{
    acik = false;
    --acikSayisi;
    // A saved scale of 0.5 comes back as 1, while 0.95 comes back as it was.
    ZamanYonetici::AraDegerYaz(eskiZaman < slowestKeptScale ? 1 : eskiZaman);
    if (carkKok)
        destroy(carkKok->object());
    dilimler.clear();
}

void WeaponWheel::Kur()
{
    carkKok = ui::node(canvas, "SilahCarki").size(Vec2(2.6f * yaricap));
    ui::image(carkKok, "Perde", {0, 0, 0, 0.45f}).stretch(-2000).untouchable();

    const std::vector<WeaponData>& weapons = weaponSystem->weapons;
    const auto count = std::ranges::count(weapons, true, &WeaponData::unlocked);
    // The angle goes by the slices made so far and not by the weapon's index, so locked weapons
    // leave no gaps. With four unlocked weapons the slices stand at 0, 90, 180 and 270 degrees.
    for (int index = 0; index < countOf(weapons); ++index) {
        if (weapons[index].unlocked)
            DilimEkle(index, tau * float(dilimler.size()) / float(count));
    }
}

void WeaponWheel::DilimEkle(int silahIndex, float aci)
{
    // Sine for x and cosine for y put angle 0 at the top and run clockwise, which YondekiDilim
    // relies on.
    const auto slice = ui::image(carkKok, fmt::format("Dilim_{}", dilimler.size()))
                           .at(Vec2(std::sin(aci), std::cos(aci)) * yaricap)
                           .size(Vec2(dilimBoyut))
                           .untouchable();
    const std::string& name = weaponSystem->weapons[silahIndex].weaponName;
    const std::string ammo = std::to_string(Cephane(silahIndex));
    const Shared<Sprite> icon = SilahIkonu(name);
    if (icon)
        ui::image(slice, "Ikon", icon)
            .span({0.05f, 0.24f}, {0.95f, 0.98f})
            .keepAspect()
            .untouchable();

    const auto label = ui::label(slice, "Yazi").font(hudFont).noWrap();
    if (icon)
        label.text(ammo).fontSize(13).bold().span({0, 0}, {1, 0.26f});
    else
        label.text(KisaSilahAdi(name) + '\n' + ammo).fontSize(12).stretch();
    dilimler.push_back({.gorsel = slice, .yazi = label, .silahIndex = silahIndex});
}

Shared<Sprite> WeaponWheel::SilahIkonu(const std::string& weaponName)
{
    // A null icon is cached too, so a weapon without one is looked up only once.
    const auto [entry, isNew] = ikonOnbellek.try_emplace(weaponName);
    if (isNew)
        entry->second = SonsuzSilahGorev::Ikon(weaponName);
    return entry->second;
}

int WeaponWheel::Cephane(int silahIndex) const
{
    return weaponSystem->GetAmmo(weaponSystem->weapons[silahIndex].ammoType);
}

void WeaponWheel::Vurgula()
{
    for (int i = 0; i < countOf(dilimler); ++i) {
        const Dilim& dilim = dilimler[i];
        const bool loaded = Cephane(dilim.silahIndex) > 0;
        dilim.gorsel->color = loaded ? dilimPasif : dilimBos;
        dilim.yazi->color = loaded ? yaziPasif : emptyLabel;
        // The highlight is painted last and wins over the dimmed look, as a weapon without
        // ammunition can still be chosen.
        if (i == seciliDilim) {
            dilim.gorsel->color = dilimSecili;
            dilim.yazi->color = yaziSecili;
        }
    }
}

Vec2 WeaponWheel::DilimEkranNoktasi(int i) const
{
    return dilimler.at(i).gorsel->rect()->screenPosition();
}

Vec2 WeaponWheel::CarkEkranMerkezi() const
{
    return carkKok->screenPosition();
}

void WeaponWheel::onUpdate()
{
    if (!acik)
        return;
    const Touch* finger = takipParmak ? input::findTouch(*takipParmak) : nullptr;
    // Lifting the finger is what confirms the choice. With the mouse there is no finger to lose,
    // so CarkKapat has to be called from outside.
    if (takipParmak && !finger) {
        CarkKapat();
        return;
    }
    // Aday reads slice 0 and YondekiDilim divides by the number of slices, so an empty ring must
    // stop here.
    if (dilimler.empty() || !carkKok)
        return;

    const Vec2 pointer = finger ? finger->position : input::pointerPosition();
    const std::optional<int> candidate = Aday(pointer);
    if (candidate == seciliDilim)
        return;
    const auto gapTo = [&](int i) { return distance(pointer, DilimEkranNoktasi(i)); };
    // This keeps the highlight from flickering on the border of two slices. With the current slice
    // 100 pixels away, a rival at 90 is refused and one at 80 is taken. Moving to no candidate
    // skips the test and clears the highlight at once.
    if (candidate && seciliDilim && gapTo(*candidate) > (1 - histerezis) * gapTo(*seciliDilim))
        return;
    seciliDilim = candidate;
    Vurgula();
}

std::optional<int> WeaponWheel::Aday(Vec2 nokta) const
{
    const Vec2 first = DilimEkranNoktasi(0);
    const float radius = distance(first, CarkEkranMerkezi());
    if (distance(nokta, CarkEkranMerkezi()) < iptalBolgesi * radius)
        return std::nullopt;

    // The reach follows half the gap between neighbours, with a floor for crowded rings. For 8
    // slices half the gap is about 0.38 of the radius and the reach 0.52; for 12 it would be 0.26,
    // so the floor of 0.35 gives 0.47.
    const float halfSpacing =
        dilimler.size() >= 2 ? distance(first, DilimEkranNoktasi(1)) / 2 : radius;
    float reach = isaretMesafesi * std::max(halfSpacing, leastSnapShare * radius);
    std::optional<int> nearest;
    for (int i = 0; i < countOf(dilimler); ++i) {
        const float gap = distance(nokta, DilimEkranNoktasi(i));
        // The reach shrinks to each closer gap, so the last slice accepted is the nearest.
        if (gap < reach) {
            reach = gap;
            nearest = i;
        }
    }
    return nearest ? nearest : YondekiDilim(nokta);
}

std::optional<int> WeaponWheel::YondekiDilim(Vec2 nokta) const
{
    const Vec2 slide = nokta - merkezEkran;
    // At 320 dpi the dead zone is 70 pixels. The clamp keeps it from falling below 35 on screens
    // that report a low density.
    if (length(slide) < olusesik * clamp(screen::dpi() / referenceDpi, 1, 4))
        return std::nullopt;
    const float clockwiseFromTop = repeat(std::atan2(slide.x, slide.y) * radToDeg, 360);
    // The remainder closes the circle: with four slices, 350 degrees rounds to 4 and becomes slice
    // 0, the one at the top.
    return roundToInt(clockwiseFromTop / (360 / float(dilimler.size()))) % countOf(dilimler);
}

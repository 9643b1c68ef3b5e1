/*
 * Shows each weapon slot's name and state by polling the weapon system, once at start and then at
 * most every 0.2 seconds of the real clock. A pass goes through the slots that have a button and
 * sets visibility, colours and text afresh, so nothing has to be told when a weapon changes.
 */
#include "hud/weapon_slot_ui.h"

#include "platform/core/text.h"
#include "platform/ui/builder.h"
#include "player/weapon_system.h"

namespace {

constexpr float refreshInterval = 0.2f;
/// The slot of a weapon picked up in the level.
constexpr int temporarySlot = 2;

}  // namespace

std::string KisaSilahAdi(std::string_view weaponName)
{
    // Without a blank, find gives npos and substr keeps the whole name. A leading blank would give
    // an empty word, so such a name stays whole.
    const std::size_t space = weaponName.find(' ');
    return text::toUpper(space == 0 ? weaponName : weaponName.substr(0, space));
}

void WeaponSlotUI::onStart()
{
    if (!weaponSystem)
        weaponSystem = findFirst<WeaponSystem>();
    Guncelle();
}

void WeaponSlotUI::onUpdate()
{
    if (clocks::realNow() - sonGuncelleme < refreshInterval)
        return;
    sonGuncelleme = clocks::realNow();
    Guncelle();
}

void WeaponSlotUI::Guncelle()
{
    for (int slot = 0; weaponSystem && slot < slotSayisi; ++slot) {
        if (slotButonlari[slot])
            SlotuCiz(slot);
    }
}

void WeaponSlotUI::SlotuCiz(int slot)
{
    const std::string name = weaponSystem->SlotAdi(slot);
    // Only the temporary slot disappears when it is empty; the others stay visible.
    const bool held = slot != temporarySlot || !name.empty();
    slotButonlari[slot]->object()->setActive(held);
    if (!held)
        return;

    const bool inHand = slot == weaponSystem->AktifSlot();
    if (const Ref<Image> image = slotButonlari[slot]->get<Image>())
        image->color = inHand ? aktifRenk : pasifRenk;

    const Ref<Label> label = slotYazilari[slot];
    if (!label)
        return;
    label->color = inHand ? aktifYazi : pasifYazi;
    label->text = KisaSilahAdi(name);
    const int index = weaponSystem->SlotIndex(slot);
    if (slot == temporarySlot && index >= 0 && index < countOf(weaponSystem->weapons))
        label->text +=
            fmt::format("\n{}", weaponSystem->GetAmmo(weaponSystem->weapons[index].ammoType));
}

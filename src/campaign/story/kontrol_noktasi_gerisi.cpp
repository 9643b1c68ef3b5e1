/*
 * Brings the passed part of a level to its played state when the stored checkpoint matches this
 * component's own. Start does nothing without a match. Otherwise it tells the doors, bridges and
 * gates to take their final state, then hands over the keys and destroys the listed objects,
 * skipping empty references.
 */
#include "campaign/story/kontrol_noktasi_gerisi.h"

#include "campaign/story/dalga_kapisi.h"
#include "campaign/story/door_and_key_system.h"
#include "campaign/story/key_inventory.h"
#include "campaign/story/kopru_cokusu.h"
#include "platform/scene/scenes.h"
#include "player/pickup_system.h"
#include "shell/kontrol_noktasi.h"

namespace {

/// Two checkpoints of a level lie further apart than this.
constexpr float AyniNokta = 0.5f;

}  // namespace

bool KontrolNoktasiGerisi::Gecildi() const
{
    const std::optional<Vec3> nokta = KontrolNoktasi::Al(scenes::currentName());
    // With no stored checkpoint this is false, so a level begun from its start is left untouched.
    return nokta && distance(*nokta, konum) <= AyniNokta;
}

void KontrolNoktasiGerisi::onStart()
{
    if (!Gecildi())
        return;
    for (const Ref<DoorAndKeySystem>& kapi : kapilar) {
        if (kapi)
            kapi->AcikBasla();
    }
    for (const Ref<KopruCokusu>& kopru : kopruler) {
        if (kopru)
            kopru->CokmusBasla();
    }
    for (const Ref<DalgaKapisi>& kapi : dalgaKapilari) {
        if (kapi)
            kapi->AcikBasla();
    }
    const Ref<Object> oyuncu = findByTag("Player");
    const Ref<KeyInventory> cep = oyuncu ? oyuncu->get<KeyInventory>() : Ref<KeyInventory>();
    for (const Ref<Object>& gecilen : gecilenler) {
        if (!gecilen)
            continue;
        // The key's type is read from its pickup, so it is handed over before the object is
        // destroyed.
        if (const Ref<PickupSystem> anahtar = gecilen->get<PickupSystem>();
            anahtar && anahtar->type == PickupSystem::PickupType::Key && cep)
            cep->AddKey(anahtar->keyType);
        destroy(gecilen);
    }
}

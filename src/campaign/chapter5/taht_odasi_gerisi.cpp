#include "campaign/chapter5/taht_odasi_gerisi.h"

#include "campaign/chapter5/cehennem_cokusu.h"
#include "campaign/chapter5/taht_odasi_kapisi.h"
#include "platform/scene/scenes.h"
#include "player/health_system.h"
#include "shell/kontrol_noktasi.h"

namespace {

/// Two checkpoints of a level lie further apart than this.
constexpr float AyniNokta = 0.5f;

}  // namespace

bool TahtOdasiGerisi::OlumdenBasliyor() const
{
    const std::optional<Vec3> nokta = KontrolNoktasi::Al(scenes::currentName());
    return nokta && distance(*nokta, kontrolNoktasi) <= AyniNokta;
}

void TahtOdasiGerisi::onStart()
{
    oyuncu = findByTag("Player");
    if (OlumdenBasliyor()) {
        // He fell before: he is gone, and the collapse begins again from its start. Switched off
        // at once, he cannot begin to wake in the frame before he goes.
        if (kral) {
            kral->object()->setActive(false);
            destroy(kral->object());
        }
        kral = nullptr;
        Coksun(false);
        return;
    }
    const std::optional<Vec3> nokta = KontrolNoktasi::Al(scenes::currentName());
    if (nokta && kapi && nokta->z >= kapi->arenaZ)
        kapi->KapaliBasla();
}

void TahtOdasiGerisi::onUpdate()
{
    if (oldu)
        return;
    const bool dustu =
        kral ? kral->IsDead()
             : oyuncu && flatDistance(oyuncu->position(), arenaMerkez) <= varisYaricapi;
    if (dustu)
        Coksun(true);
}

void TahtOdasiGerisi::Coksun(bool kaydet)
{
    oldu = true;
    if (kaydet)
        KontrolNoktasi::Kaydet(scenes::currentName(), kontrolNoktasi);
    if (kapi)
        kapi->Ac();
    for (const Ref<Object>& bariyer : bariyerler) {
        if (bariyer)
            bariyer->setActive(false);
    }
    if (cokus)
        cokus->Baslat();
}

/*
 * Throws dice at random enemies while the run is live. The roll and its damage are settled at the
 * throw; the die then flies by itself and calls back through AltiGeldi if it hits with a six,
 * which raises the critical chance up to a cap.
 */
#include "endless/autoweapons/oto_zar.h"

#include "endless/autoweapons/oto_kit.h"
#include "endless/autoweapons/zar_atis.h"
#include "endless/autoweapons/zar_gorsel.h"
#include "endless/core/sonsuz_denge.h"
#include "hud/ui_manager.h"
#include "shell/dil.h"

namespace {

constexpr float range = 10;

}  // namespace

void OtoZar::onStart()
{
    // Painted now, so that the first throw does not stutter.
    ZarGorsel::ZarMesh();
    ZarGorsel::Duz();
    ZarGorsel::Altin();
}

void OtoZar::onUpdate()
{
    if (!oto::runIsLive() || !oto::due(sonraki, Periyot()))
        return;
    SonsuzOtoSilah::RastgeleDusmanlar(position(), range, Adet(), hedefler);
    const int birim = Birim();
    for (const Ref<Object>& target : hedefler) {
        const int face = rng().rangeInt(1, 7);
        // The damage is the face times the unit: with a unit of 15, a four deals 60.
        ZarAtis::Firlat(position() + Vec3(0, 1.25f, 0), face, face * birim,
                        target->get<HealthSystem>(), this);
    }
}

int OtoZar::Birim() const
{
    return oto::damage(9 + 6 * seviye);
}

int OtoZar::Adet() const
{
    return std::min(seviye / 2, 2) + 1;
}

float OtoZar::AltiOdulu() const
{
    return 0.01f + 0.004f * seviye;
}

float OtoZar::Periyot() const
{
    return std::max(2.6f - 0.28f * seviye, 0.9f) / oto::fireRate();
}

void OtoZar::AltiGeldi() const
{
    // Near the cap a six adds only what is left. At the cap nothing is added, but the six is still
    // counted and announced.
    const float gain = std::min(AltiOdulu(), SonsuzDenge::ZarKritikTavani(seviye) - BirikenKritik);
    if (gain > 0) {
        BirikenKritik += gain;
        SonsuzStat::Ekle(SonsuzStat::Kanal::KritikSans, gain);
    }
    ++AtilanAlti;
    UIManager::Announce(Dil::T("ALTI! KRİTİK ARTTI"));
}

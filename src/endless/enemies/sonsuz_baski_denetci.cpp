/*
 * Sets four shared pressure values, either from the run's minute or from measured damage. When
 * measuring, Olc gathers samples over a window, PencereyiKapat turns them into a smoothed damage
 * rate, and Azalt or Artir then moves one value by one step. The values are static, so they are
 * reset on creation and destruction to keep one run from leaking into the next.
 */
#include "endless/enemies/sonsuz_baski_denetci.h"

#include "endless/core/sonsuz_mod.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "player/health_system.h"

namespace {

/// The top of the fixed curve's spawn rate.
constexpr float SABIT_HIZ = 3;
constexpr int capStep = 6;
constexpr float newestWindowWeight = 0.4f;
/// On the raising step, when the player is hardly being hurt at all.
constexpr float hurry = 1.3f;
/// A factor this near to 1 counts as neutral.
constexpr float tolerance = 0.001f;

}  // namespace

void SonsuzBaskiDenetci::Sifirla()
{
    spawnHizEk = hpEk = hasarEk = 1;
    tavanEk = 0;
}

void SonsuzBaskiDenetci::onDestroy()
{
    Sifirla();
    if (kancaBagli && oyuncuCan)
        oyuncuCan->OnDamaged.unsubscribe(this);
}

void SonsuzBaskiDenetci::onUpdate()
{
    const SonsuzMod* mod = SonsuzMod::Instance.get();
    if (!Acik || !mod || mod->Bitti)
        return;
    if (SabitEgri)
        EgriyiIzle(mod->Dakika());
    else
        Olc(*mod);
}

void SonsuzBaskiDenetci::EgriyiIzle(float dk) const
{
    // At minute 13 the spawn factor is halfway, at 2; at minute 14 the cap below has gained a
    // third of 45, which is 15.
    spawnHizEk = lerp(1, SABIT_HIZ, inverseLerp(10, 16, dk));
    tavanEk = roundToInt(inverseLerp(12, 18, dk) * float(tavanEkTavan));
    hpEk = hasarEk = 1;
}

void SonsuzBaskiDenetci::Olc(const SonsuzMod& mod)
{
    if (!spawner)
        spawner = findFirst<SonsuzSpawner>();
    if (!spawner)
        return;
    if (!oyuncuCan && mod.Oyuncu())
        oyuncuCan = mod.Oyuncu()->get<HealthSystem>();
    // The flag keeps the handler from being subscribed again each frame.
    if (oyuncuCan && !kancaBagli) {
        oyuncuCan->OnDamaged.subscribe(this, &SonsuzBaskiDenetci::HasarKanca);
        kancaBagli = true;
    }
    if (mod.Dakika() < baslangicDk)
        return;

    canliToplam += float(spawner->CanliSayisi());
    ++canliOrnek;
    sayac += clocks::delta();
    if (sayac >= pencere)
        PencereyiKapat();
}

void SonsuzBaskiDenetci::HasarKanca()
{
    pencereHasar += std::max(0, oyuncuCan->sonAlinanHasar);
}

void SonsuzBaskiDenetci::PencereyiKapat()
{
    const float averageAlive = canliToplam / float(canliOrnek);
    const int maxHealth = oyuncuCan ? std::max(1, oyuncuCan->maxHealth) : 100;
    // The share of maximum health lost per second: 300 damage in 30 seconds against 100 health
    // gives 0.1, which lies between the default limits and changes nothing.
    const float rate = float(pencereHasar) / sayac / float(maxHealth);
    sayac = canliToplam = 0;
    canliOrnek = 0;
    pencereHasar = 0;

    // The first window stands for itself. Later ones weigh 0.4: an old 0.05 and a new 0.20 give
    // 0.11.
    const float smoothed = lerp(oranEma.value_or(rate), rate, newestWindowWeight);
    oranEma = smoothed;
    if (smoothed > oranUst)
        Azalt();
    else if (smoothed < oranAlt)
        Artir(smoothed < oranAlt / 2 ? artisAdim * hurry : artisAdim, averageAlive);
}

// Takes back health first, then the cap, then the spawn rate, and only then lowers damage. With
// frenTaban at its default of 1, damage stays at 1.
void SonsuzBaskiDenetci::Azalt() const
{
    if (hpEk > 1 + tolerance)
        hpEk = std::max(1.0f, hpEk * azalisAdim);
    else if (tavanEk > 0)
        tavanEk = std::max(0, tavanEk - capStep);
    else if (spawnHizEk > 1 + tolerance)
        spawnHizEk = std::max(1.0f, spawnHizEk * azalisAdim);
    else
        hasarEk = std::max(frenTaban, hasarEk * azalisAdim);
}

// Lifts any brake on damage first. The cap grows only if the field was crowded; otherwise the rate
// rises, and health follows once the rate is at its limit. A rate of 2.8 times 1.15 is held to 3.
void SonsuzBaskiDenetci::Artir(float adim, float ortalamaCanli) const
{
    if (hasarEk < 1 - tolerance)
        hasarEk = std::min(1.0f, hasarEk * adim);
    else if (ortalamaCanli > doluCanli && tavanEk < tavanEkTavan)
        tavanEk = std::min(tavanEkTavan, tavanEk + capStep);
    else if (spawnHizEk < spawnTavan)
        spawnHizEk = std::min(spawnTavan, spawnHizEk * adim);
    else
        hpEk = std::min(ekTavan, hpEk * adim);
}

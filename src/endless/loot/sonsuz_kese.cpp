/*
 * Holds one run's silver as a single static record that the free functions read and change. Income
 * passes through Ekle and spending through Harca, and both raise Degisti after the record is
 * updated, so a subscriber reads the new balance. Counting an opened chest is a separate call, and
 * that count feeds the next price.
 */
#include "endless/loot/sonsuz_kese.h"

#include "endless/core/sahne_sifirlama.h"
#include "endless/core/sonsuz_denge.h"
#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/loot/sonsuz_nadirlik_veri.h"

#include <numeric>

namespace SonsuzKese {
namespace {

constexpr float markupPerUsurerLevel = 0.15f;

struct Kese {
    int gumus = 0;
    int kazanilan = 0;
    int harcanan = 0;
    std::array<int, SonsuzNadirlikVeri::ADET> kademeAcilan{};
    // Fraction of a coin not yet paid, from 0 up to but not including 1.
    float birikim = 0;
};

Kese kese;

}  // namespace

int Gumus()
{
    return kese.gumus;
}

int ToplamKazanilan()
{
    return kese.kazanilan;
}

int ToplamHarcanan()
{
    return kese.harcanan;
}

int AcilanKasa()
{
    return std::accumulate(kese.kademeAcilan.begin(), kese.kademeAcilan.end(), 0);
}

int KademeAcilan(Nadirlik n)
{
    return kese.kademeAcilan[SonsuzNadirlikVeri::Kirp(n)];
}

bool Yeterli(int miktar)
{
    return kese.gumus >= miktar;
}

int KasaFiyati(Nadirlik n)
{
    const int price = SonsuzDenge::KasaFiyati(SonsuzNadirlikVeri::Kirp(n), KademeAcilan(n));
    const int usurer = SonsuzEnvanter::Seviye("tefeci_karti");
    // A base price of 100 at usurer level 2 becomes 100 * 1.3 = 130.
    return roundToInt(float(price) * (1 + markupPerUsurerLevel * float(usurer)));
}

int EnUcuzKasaFiyati()
{
    return KasaFiyati(Nadirlik::Sikca);
}

void Ekle(int miktar)
{
    if (miktar <= 0)
        return;
    kese.gumus += miktar;
    kese.kazanilan += miktar;
    Degisti.raise(kese.gumus);
}

void HamEkle(float miktar)
{
    if (miktar <= 0)
        return;
    kese.birikim += miktar;
    const int whole = floorToInt(kese.birikim);
    // With 0.6 carried over, another 0.6 makes 1.2: 1 is paid and 0.2 stays. A whole part of 0
    // raises no event, since Ekle ignores it.
    kese.birikim -= float(whole);
    Ekle(whole);
}

void OldurmeOdulu(float taban)
{
    const float difficulty = SonsuzMod::Instance ? SonsuzMod::Instance->HpCarpan() : 1;
    HamEkle(SonsuzDenge::GumusKazanc(taban, difficulty, SonsuzStat::Gumus()));
}

bool Harca(int miktar)
{
    // A price of zero counts as paid, with no total changed and no event raised.
    if (miktar <= 0)
        return true;
    if (!Yeterli(miktar))
        return false;
    kese.gumus -= miktar;
    kese.harcanan += miktar;
    Degisti.raise(kese.gumus);
    return true;
}

void KasaAcildi(Nadirlik n)
{
    ++kese.kademeAcilan[SonsuzNadirlikVeri::Kirp(n)];
}

void Sifirla()
{
    kese = {};
    Degisti.clear();
}

/// Tests fill the purse with no game started too.
const HerSahneKurulurkenSifirla<Sifirla> sahneyleSifirlanir;

void Kur()
{
    HerSahnedeSifirla<Sifirla>();
}

}  // namespace SonsuzKese

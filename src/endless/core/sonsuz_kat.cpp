/*
 * Keeps the highest unlocked tier and the selected one in the preferences, and the run's own tier
 * in memory. KosuBasla copies the selection into the run, so a later SetSecili does not change a
 * run under way. The spawn, cap and gold figures follow that copy.
 */
#include "endless/core/sonsuz_kat.h"

#include "endless/core/sahne_sifirlama.h"
#include "online/analitik.h"
#include "platform/core/math.h"
#include "platform/storage/prefs.h"
#include "shell/dil.h"

namespace SonsuzKat {

namespace {

constexpr int highestTier = 2;
constexpr std::string_view unlockedKey = "ZIVO_KAT_ACIK";
constexpr std::string_view selectedKey = "ZIVO_KAT_SECIM";

int aktif = 0;

/// A scene is on no tier until a run starts in it: a test's or the last run's tier stays behind.
void KatsizBasla()
{
    aktif = 0;
}

const HerSahneKurulurkenSifirla<KatsizBasla> sahneyleSifirlanir;

}  // namespace

int Aktif()
{
    return aktif;
}

int AcikKat()
{
    return clamp(prefs::getInt(unlockedKey), 0, highestTier);
}

int Secili()
{
    return clamp(prefs::getInt(selectedKey), 0, AcikKat());
}

void SetSecili(int kat)
{
    prefs::setInt(selectedKey, clamp(kat, 0, AcikKat()));
    prefs::save();
}

void KosuBasla()
{
    aktif = Secili();
}

bool HedefeUlasildi()
{
    // Only a run on the highest unlocked tier opens the next. A second call in the same run
    // returns false, since the first has already raised AcikKat above the run's tier.
    if (aktif >= highestTier || aktif < AcikKat())
        return false;
    const int unlocked = aktif + 1;
    prefs::setInt(unlockedKey, unlocked);
    Analitik::Olay("kat_acildi", "kat", unlocked + 1);
    prefs::save();
    return true;
}

std::string Ad(int kat)
{
    return Dil::T("CEHENNEM KATI {0}", clamp(kat, 0, highestTier) + 1);
}

float SpawnHizCarpan()
{
    return 1 + 0.25f * static_cast<float>(aktif);
}

int TavanEk()
{
    return 10 * aktif;
}

int SunakSayisi(int kat)
{
    // Tiers 0, 1 and 2 give 10, 8 and 6.
    return std::max(6, 10 - 2 * kat);
}

float AltinCarpan()
{
    return 1 + 0.2f * static_cast<float>(aktif);
}

float CanCarpan()
{
    return 1;
}

float HasarCarpan()
{
    return 1;
}

float HizCarpan()
{
    return 1;
}

}  // namespace SonsuzKat

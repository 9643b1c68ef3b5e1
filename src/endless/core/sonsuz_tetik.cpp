/*
 * Counts shots, headshot streaks and time since damage, and raises the matching events for
 * subscribers. Combat code calls the reporting functions, which update the shared state before
 * they raise, so handlers read current values. Kills and headshots share one nesting limit,
 * because their handlers can cause more of both.
 */
#include "endless/core/sonsuz_tetik.h"

#include "endless/core/sahne_sifirlama.h"
#include "platform/core/utility.h"
#include "platform/scene/clocks.h"

namespace SonsuzTetik {

namespace {

/// A kill made by a handler is still announced, but a kill made by that one's handler is not.
constexpr int deepestNesting = 2;

struct State {
    int atisSayaci = 0;
    int kafaSerisi = 0;
    float sonHasarZamani = 0;
    int derinlik = 0;
    bool hasarsizBildirildi = false;
};

State state;

/// The run's counters are read and written with no game started too, by tests.
const HerSahneKurulurkenSifirla<Sifirla> sahneyleSifirlanir;

void raiseUnlessTooDeep(const auto& event, const auto&... arguments)
{
    if (state.derinlik >= deepestNesting)
        return;
    ++state.derinlik;
    // Must return normally even when a handler throws, or the depth would stay raised and block
    // later events.
    event.raiseUntilFailure(arguments...);
    --state.derinlik;
}

}  // namespace

int AtisSayaci()
{
    return state.atisSayaci;
}

int KafaSerisi()
{
    return state.kafaSerisi;
}

float SonHasarZamani()
{
    return state.sonHasarZamani;
}

void Kur()
{
    HerSahnedeSifirla<Sifirla>();
}

void Sifirla()
{
    Oldurme.clear();
    KafaVurusu.clear();
    Atis.clear();
    Doldurma.clear();
    HasarAlindi.clear();
    HasarsizPencere.clear();
    SonVurusKritik = false;
    // Starting the clock at the present keeps a new scene from counting earlier time as time
    // without damage. The other fields return to their defaults.
    state = {.sonHasarZamani = clocks::realNow()};
}

void DusmanOldu(Vec3 poz, bool kafaVurusuyla)
{
    raiseUnlessTooDeep(Oldurme, poz, kafaVurusuyla);
}

void Kafa(Vec3 poz, Ref<HealthSystem> hedef)
{
    // The streak grows even when nesting suppresses the event.
    ++state.kafaSerisi;
    raiseUnlessTooDeep(KafaVurusu, poz, hedef);
}

void GovdeVurusu()
{
    state.kafaSerisi = 0;
    SonVurusKafa = false;
}

void MermiAtildi()
{
    // Incremented first, so the first shot after a reset is number 1.
    Atis.raiseUntilFailure(++state.atisSayaci);
}

void DoldurmaBitti()
{
    Doldurma.raiseUntilFailure();
}

void OyuncuHasarAldi(int hasar, float canOrani)
{
    state.sonHasarZamani = clocks::realNow();
    // Damage arms the notice again for the next quiet stretch.
    state.hasarsizBildirildi = false;
    HasarAlindi.raiseUntilFailure(hasar, canOrani);
}

void HasarsizKontrol(float esikSaniye)
{
    const bool due = esikSaniye > 0 && clocks::realNow() - state.sonHasarZamani >= esikSaniye;
    // The flag is set only when the wait is over, and before the raise, so a handler that calls
    // back in does not repeat it. A threshold of zero or less turns the check off.
    if (due && !std::exchange(state.hasarsizBildirildi, true))
        HasarsizPencere.raiseUntilFailure();
}

}  // namespace SonsuzTetik

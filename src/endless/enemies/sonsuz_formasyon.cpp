/*
 * Sends waves of enemies in a set shape around the player. When the time comes, the update puts
 * the wave off or picks a pattern by odds that depend on the minute. The chosen sequence warns,
 * waits, checks the run again, and only then lays out points and spawns at them over several
 * frames.
 */
#include "endless/enemies/sonsuz_formasyon.h"

#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_mutasyon.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "endless/loot/sonsuz_gorev_toast.h"
#include "feedback/sound/sonsuz_ses.h"
#include "player/camera_shake.h"
#include "shell/dil.h"

namespace {

constexpr float ARALIK_MIN = 45;
constexpr float ARALIK_MAKS = 70;
constexpr float TELEGRAF = 1.1f;
/// A fresh mutation, or a full arena, puts a formation off by this long.
constexpr float CAKISMA_PAYI = 6;
constexpr float freshMutationLeft = 54;
// More room is asked before the warning than the smallest wave needs, as the arena may fill up
// during the wait.
constexpr int roomToAnnounce = 10;
constexpr int smallestWave = 6;
/// A frame passes after each spawn whose index has these bits, which spreads a wave's cost.
constexpr int pauseBits = 0b101;

using Points = std::vector<Vec3>;

/// From −0.5 to 0.5 along a row.
float across(int index, int count)
{
    // Three in a row give -0.5, 0 and 0.5. A single one stands in the middle, which also avoids
    // dividing by zero.
    return count < 2 ? 0 : float(index) / float(count - 1) - 0.5f;
}

// A ring with even gaps and a slightly uneven radius. Dividing by the count, not by one less,
// keeps the last enemy off the first one's bearing: twelve stand 30 degrees apart.
Points Kusatma(Vec3 center, int count)
{
    const float radius = rng().range(19, 23);
    const float first = rng().range(0, tau);
    Points points;
    for (int i = 0; i < count; ++i) {
        const float bearing = first + tau * float(i) / float(count);
        points.push_back(center + onCircle(bearing, radius + rng().range(-1.1f, 1.1f)));
    }
    return points;
}

Points Duvar(Vec3 center, int count)
{
    constexpr float width = 26;
    constexpr float rowGap = 3.2f;
    const float bearing = rng().range(0, tau);
    const float nearRow = rng().range(24, 28);
    // Rounded up, so the front row takes the odd one: nine enemies make five in front and four
    // behind, each of the four standing directly behind one in front.
    const int columns = (count + 1) / 2;
    Points points;
    for (int i = 0; i < count; ++i) {
        points.push_back(center + onCircle(bearing, i < columns ? nearRow : nearRow + rowGap) +
                         onCircle(bearing + pi / 2, width * across(i % columns, columns)));
    }
    return points;
}

// A narrow sector, about 15 degrees to either side of one bearing, but 11 units deep, so that the
// enemies arrive in a stream and not in one line.
Points Sel(Vec3 center, int count)
{
    const float side = rng().range(0, tau);
    Points points;
    for (int i = 0; i < count; ++i) {
        const float bearing = side + rng().range(-0.26f, 0.26f);
        points.push_back(center + onCircle(bearing, rng().range(23, 34)));
    }
    return points;
}

Points Pense(Vec3 center, int count)
{
    constexpr float armArc = 1.15f;
    const float side = rng().range(0, tau);
    const float radius = rng().range(20, 24);
    Points points;
    const auto addArm = [&](float bearing, int size) {
        for (int i = 0; i < size; ++i) {
            const float reach = radius + rng().range(-1.4f, 1.4f);
            points.push_back(center + onCircle(bearing + across(i, size) * armArc, reach));
        }
    };
    // Two arcs of about 66 degrees on opposite sides of the player. With an odd count the second
    // gets one more: nine split into four and five.
    addArm(side, count / 2);
    addArm(side + pi, count - count / 2);
    return points;
}

struct Pattern {
    const char* name;
    const char* hint;
    Points (*layOut)(Vec3 center, int count);
};

/// In the order of `Desen`.
constexpr Pattern patterns[] = {
    {"KUŞATMA", "HALKA KAPANIYOR - BİR YERİ DEL", Kusatma},
    {"DUVAR", "SIRA GELİYOR - YANA AÇIL", Duvar},
    {"SEL", "TEK YÖNDEN AKIN - KAÇ", Sel},
    {"PENSE", "İKİ KOLDAN GELİYORLAR", Pense},
};

/// Where one draw in [0, 1] falls among the patterns: the first whose bound lies above it.
struct Odds {
    float untilMinute;
    std::array<std::pair<SonsuzFormasyon::Desen, float>, 4> upTo;
};

// Bounds are cumulative, so a pattern's chance is its bound less the one before. Before minute 8
// the last pattern shares its bound of 1 with the one ahead of it and is not drawn; from minute 18
// it has 30 percent. The endless last row makes sure that the search by minute finds one.
constexpr Odds oddsByTime[] = {
    {8,
     {{{SonsuzFormasyon::Desen::Kusatma, 0.45f},
       {SonsuzFormasyon::Desen::Sel, 0.8f},
       {SonsuzFormasyon::Desen::Duvar, 1},
       {SonsuzFormasyon::Desen::Pense, 1}}}},
    {18,
     {{{SonsuzFormasyon::Desen::Kusatma, 0.3f},
       {SonsuzFormasyon::Desen::Sel, 0.55f},
       {SonsuzFormasyon::Desen::Duvar, 0.8f},
       {SonsuzFormasyon::Desen::Pense, 1}}}},
    {infinity,
     {{{SonsuzFormasyon::Desen::Kusatma, 0.2f},
       {SonsuzFormasyon::Desen::Duvar, 0.45f},
       {SonsuzFormasyon::Desen::Sel, 0.7f},
       {SonsuzFormasyon::Desen::Pense, 1}}}},
};

void Duyur(const Pattern& pattern)
{
    SonsuzGorevToast::Metin(Dil::T("FORMASYON"), Dil::T(pattern.name), Dil::T(pattern.hint), {});
    SonsuzSes::Sandik();
    CameraShake::Request(0.3f, 0.2f);
}

/// Null unless a run is being played.
const SonsuzMod* liveRun()
{
    const SonsuzMod* mod = SonsuzMod::Instance.get();
    return mod && !mod->Bitti && mod->Oyuncu() ? mod : nullptr;
}

}  // namespace

void SonsuzFormasyon::onStart()
{
    BuKosuda = 0;
    spawner = findFirst<SonsuzSpawner>();
}

void SonsuzFormasyon::onUpdate()
{
    const SonsuzMod* mod = liveRun();
    if (!mod || !spawner || mod->Sure < sonraki)
        return;
    const bool freshMutation =
        !SonsuzMutasyon::AktifAd.empty() && SonsuzMutasyon::Kalan > freshMutationLeft;
    // Both cases only try again a little later; no pattern is drawn and nothing is announced.
    if (freshMutation || spawner->TavanPayi() < roomToAnnounce) {
        sonraki = mod->Sure + CAKISMA_PAYI;
        return;
    }
    // Set before the sequence starts, so a wave given up after its warning still uses its turn.
    sonraki = mod->Sure + rng().range(ARALIK_MIN, ARALIK_MAKS);
    start(Calistir(SecDesen(mod->Dakika())));
}

SonsuzFormasyon::Desen SonsuzFormasyon::SecDesen(float dk)
{
    // A minute of exactly 8 belongs to the second row. There a draw of 0.5 passes the bound of 0.3
    // and stops at 0.55, which is Sel.
    const Odds& odds =
        *std::ranges::find_if(oddsByTime, [=](const Odds& it) { return dk < it.untilMinute; });
    const float draw = rng().value();
    // The first bound that reaches 1 also takes a draw of exactly 1.
    const auto& pick = *std::ranges::find_if(
        odds.upTo, [=](const auto& it) { return draw < it.second || it.second >= 1; });
    return pick.first;
}

Sequence SonsuzFormasyon::Calistir(Desen desen)
{
    const Pattern& pattern = patterns[static_cast<int>(desen)];
    if (!SonsuzMod::Instance || !SonsuzMod::Instance->Oyuncu())
        co_return;
    Duyur(pattern);
    co_await seconds(TELEGRAF);

    // Fetched again, since the run may have ended or lost its player during the wait.
    const SonsuzMod* mod = liveRun();
    if (!mod || !spawner)
        co_return;
    // Ten at the start, 14 at minute 8, and 19 from minute 20 on, unless the arena has less room.
    const int wanted = roundToInt(std::min(mod->Dakika(), 20.0f) * 0.45f + 10);
    const int count = std::min(wanted, spawner->TavanPayi());
    if (count < smallestWave)
        co_return;
    // Centred on where the player stands after the warning, not where they stood when it appeared.
    co_await Uret(pattern.layOut(mod->Oyuncu()->position(), count));
    ++BuKosuda;
}

// Takes the points by value, so that they live in the sequence itself across its pauses. It ends
// early if the spawner disappears.
Sequence SonsuzFormasyon::Uret(std::vector<Vec3> noktalar)
{
    for (int i = 0; i < countOf(noktalar) && spawner; ++i) {
        spawner->UretKonumda(noktalar[i]);
        // A wave of 19 pauses after indices 5, 7, 13 and 15, and so comes in groups of 6, 2, 6, 2
        // and 3.
        if ((i & pauseBits) == pauseBits)
            co_await nextFrame();
    }
}

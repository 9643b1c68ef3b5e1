/*
 * Keeps the style points in file-level state, which a HUD component shows and drains. `Isaretle`
 * and `SilahDegisti` leave time stamps that `Oldurme` reads to decide what a kill pays; the points
 * then go through `Ekle`, which caps the total and feeds labels to the HUD. `Sifirla` comes first
 * and subscribes to enemy deaths. `Hazirla` then resets the score for a scene and finds the weapon
 * system and the player, on which the gun and airborne checks depend.
 */
#include "player/stil_sayaci.h"

#include "endless/core/sonsuz_mod.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "player/health_system.h"
#include "player/player_controller.h"
#include "player/weapon_system.h"
#include "shell/dil.h"
#include "shell/pause_menu.h"
#include "shell/zivo_font.h"

namespace {

// Thresholds must rise from 0: `Rutbe` walks down from the last and stops at the first that the
// points reach.
struct Rank {
    float threshold;
    Color color;
};

/// In the order of `StilSayaci::RUTBE`.
constexpr std::array<Rank, StilSayaci::RUTBE.size()> ranks{{
    {.threshold = 0, .color = {0.62f, 0.62f, 0.66f}},
    {.threshold = 90, .color = {0.45f, 0.78f, 1}},
    {.threshold = 200, .color = {0.45f, 1, 0.55f}},
    {.threshold = 330, .color = {1, 0.92f, 0.35f}},
    {.threshold = 480, .color = {1, 0.6f, 0.2f}},
    {.threshold = 650, .color = {1, 0.32f, 0.22f}},
    {.threshold = 840, .color = {1, 0.25f, 0.55f}},
    {.threshold = 1040, .color = {0.75f, 0.45f, 1}},
}};

// Caps the points and also serves as the top end of the last rank's bar, which runs from 1040 to
// 1150.
constexpr float TAVAN = 1150;
constexpr float BAR_ADIM = 40;
constexpr Color IYI{1, 0.95f, 0.85f};
constexpr Color KOTU{1, 0.3f, 0.25f};

constexpr float markWindow = 0.25f;
constexpr float multiKillWindow = 0.6f;
constexpr float quickSwapWindow = 1.2f;
constexpr float drainDelay = 0.8f;
constexpr float feedSeconds = 1.4f;
// Part of `feedSeconds`, not added to it: a line stands at full strength for 1 second and fades
// during the last 0.4.
constexpr float feedFadeSeconds = 0.4f;
constexpr float meterFadeRate = 3;

/// A gun's kills pay less and less until it is rested, so that changing guns pays.
class Freshness {
public:
    /// The factor on this kill's points. The next one's is lower.
    float Spend(const std::string& weapon)
    {
        // Returns the old factor while storing the lowered one. Kills in a row with one gun pay 1,
        // 0.8, 0.64, 0.51, 0.41 and then 0.35.
        const auto found = std::ranges::find(entries, weapon, &Entry::weapon);
        if (found != entries.end())
            return std::exchange(found->factor, std::max(stalest, found->factor * wear));
        // A nameless gun, or a new one once 16 are listed, pays in full and is not tracked.
        if (!weapon.empty() && entries.size() < capacity)
            entries.push_back({weapon, wear});
        return 1;
    }

    // The gun in hand does not recover; with none in hand they all do. From 0.35 back to 1 takes
    // 3.25 seconds.
    void Recover(const WeaponData* inHand, float dt)
    {
        for (Entry& entry : entries) {
            if (!inHand || entry.weapon != inHand->weaponName)
                entry.factor = std::min(1.0f, entry.factor + recoveryRate * dt);
        }
    }

private:
    struct Entry {
        std::string weapon;
        float factor;
    };

    static constexpr std::size_t capacity = 16;
    static constexpr float wear = 0.8f;
    static constexpr float stalest = 0.35f;
    static constexpr float recoveryRate = 0.2f;

    std::vector<Entry> entries;
};

float puan = 0;
// Starting at -9 puts these stamps outside the longest window, 1.2 seconds, even at time 0, so the
// first kill earns no multi-kill or quick-swap bonus.
clocks::Moment sonOldurme{-9};
clocks::Moment sonDegisim{-9};
clocks::Moment sonIsaret{-9};
Ref<HealthSystem> sonHedef;
StilKaynak sonKaynak = StilKaynak::Silah;
Freshness taze;
Ref<WeaponSystem> silahlar;
Ref<PlayerController> oyuncu;

bool within(float window, float time)
{
    return clocks::now() - time < window;
}

const WeaponData* weaponInHand()
{
    return silahlar ? silahlar->CurrentWeapon() : nullptr;
}

// Must run before `Oldurme` renews `sonOldurme` and clears `SonKafa`, as it reads both. Bonuses
// add up and ignore freshness: an airborne headshot brings 20 + 18 on top of the kill.
void awardBonuses(StilKaynak source)
{
    struct Bonus {
        bool earned;
        float points;
        std::string_view label;
    };

    const bool byGun = source == StilKaynak::Silah;
    const Bonus bonuses[] = {
        {oyuncu && oyuncu->Havada(), 20, StilSayaci::ETIKET_HAVADA},
        {byGun && StilSayaci::SonKafa, 18, StilSayaci::ETIKET_KAFA},
        {within(multiKillWindow, sonOldurme), 25, StilSayaci::ETIKET_COKLU},
        {byGun && within(quickSwapWindow, sonDegisim), 30, StilSayaci::ETIKET_DEGISIM},
        {source == StilKaynak::Savusturma, 30, StilSayaci::ETIKET_SAVUSTURMA},
        {source == StilKaynak::Yumruk, 35, StilSayaci::ETIKET_YUMRUK},
        {source == StilKaynak::Cakilma, 20, StilSayaci::ETIKET_EZME},
    };
    for (const Bonus& bonus : bonuses) {
        if (bonus.earned)
            StilSayaci::Ekle(bonus.points, bonus.label);
    }
}

ui::Builder<Label> addText(ui::Parent panel, int fontSize, float y, float height)
{
    return ui::label(panel, "Yazi")
        .font(ZivoFont::Baslik(), fontSize)
        .align(ui::topRight)
        .noWrap()
        .outline({3, -3}, colors::black.withAlpha(0.95f))
        .pin(ui::topRight)
        .at(0, y)
        .size(420, height);
}

}  // namespace

void StilSayaci::Ekle(float miktar, std::string_view etiket)
{
    if (miktar <= 0)
        return;
    puan = std::min(TAVAN, puan + miktar);
    // The points count even when no component is there to show the label.
    if (ins && !etiket.empty())
        ins->Announce(etiket, IYI);
}

void StilSayaci::Isaretle(Ref<HealthSystem> h, StilKaynak k)
{
    sonHedef = h;
    sonKaynak = k;
    sonIsaret = clocks::now();
}

void StilSayaci::SilahDegisti()
{
    sonDegisim = clocks::now();
}

void StilSayaci::HasarAlindi(int miktar)
{
    if (miktar <= 0 || puan <= 0)
        return;
    // A hit of 10 costs 25 + 50 = 75 points, so 200 points fall to 125 and the rank from "B" to
    // "C".
    puan = std::max(0.0f, puan - (2.5f * static_cast<float>(miktar) + 50));
    if (ins)
        ins->Announce(ETIKET_HASAR, KOTU);
}

void StilSayaci::Oldurme(Ref<HealthSystem> h)
{
    if (!h || !ins)
        return;
    // The mark must be for this very enemy and under a quarter of a second old; otherwise the kill
    // is credited to the gun.
    const bool marked = h == sonHedef && within(markWindow, sonIsaret);
    const StilKaynak source = marked ? sonKaynak : StilKaynak::Silah;

    // 100 health gives 50 points; from 260 health up it stays at 90.
    float points = clamp(0.25f * static_cast<float>(h->maxHealth) + 25, 25, 90);
    if (const WeaponData* weapon = weaponInHand(); weapon && source == StilKaynak::Silah)
        points *= taze.Spend(weapon->weaponName);
    Ekle(points);
    awardBonuses(source);
    // Stamped after the bonuses, or each kill would fall within its own multi-kill window.
    sonOldurme = clocks::now();
    SonKafa = false;
}

int StilSayaci::Rutbe()
{
    int rank = countOf(ranks) - 1;
    while (rank > 0 && puan < ranks[rank].threshold)
        --rank;
    return rank;
}

float StilSayaci::Puan()
{
    return puan;
}

void StilSayaci::Hazirla()
{
    puan = 0;
    sonHedef = nullptr;
    SonKafa = false;
    taze = {};
    // In endless mode the meter is removed, and with `ins` empty `Oldurme` scores nothing.
    if (SonsuzMod::Aktif() || scenes::currentName() == "SonsuzMod") {
        if (ins)
            destroy(std::exchange(ins, nullptr)->object());
        return;
    }
    silahlar = findFirst<WeaponSystem>();
    oyuncu = findFirst<PlayerController>();
    if (!ins && oyuncu)
        Object::create("StilSayaci")->add<StilSayaci>();
}

void StilSayaci::Sifirla()
{
    ins = nullptr;
    puan = 0;
    SonKafa = false;
    taze = {};
    // Subscribed here and not in `Hazirla`, which would repeat it for each scene.
    HealthSystem::DusmanOldu.subscribe(Oldurme);
}

void StilSayaci::onCreate()
{
    ins = this;
    grup = ui::overlay("StilHUD", 6, {1920, 1080}, 0.5f, this)
               .group(0, false)
               .set(&UiGroup::interactable, false);
    const auto panel = ui::node(grup, "Panel").pin(ui::topRight).at(-200, -28).size(420, 222);
    rutbeYazi = addText(panel, 64, 0, 80);
    const auto track = ui::image(panel, "Kutu", colors::black.withAlpha(0.55f))
                           .pin(ui::topRight)
                           .at(0, -86)
                           .size(300, 12);
    bar = ui::image(track, "Kutu").stretch().filled(0);

    // Four lines, 28 apart, start at -110; the last one ends at -222, the bottom of the panel.
    float y = -110;
    for (FeedLine& line : akis) {
        const auto text = addText(panel, 20, y, 28).group(0);
        line = {.label = text, .group = text};
        y -= 28;
    }
}

void StilSayaci::onUpdate()
{
    if (SonsuzMod::Aktif()) {
        destroy(object());
        return;
    }
    // The pause panel lies on the HUD's canvas, under this one: the meter makes way while it is
    // open and fades back in once the game goes on.
    if (PauseMenu::Acik())
        gorunum = 0;
    // Applied before the return below, so the meter also hides while game time stands still.
    grup->alpha = gorunum * HudGorunurlugu();
    if (clocks::scale() <= 0)
        return;

    const float dt = clocks::delta();
    // Each kill restarts the 0.8 second delay. The drain grows with the rank, from 8 points a
    // second at the lowest to 71 at the highest.
    if (clocks::now() - sonOldurme > drainDelay)
        puan = std::max(0.0f, puan - dt * static_cast<float>(9 * Rutbe() + 8));
    taze.Recover(weaponInHand(), dt);

    ShowRank();
    gorunum = moveTowards(gorunum, puan > 0.5f ? 1.0f : 0.0f, meterFadeRate * dt);
    grup->alpha = gorunum * HudGorunurlugu();
    for (FeedLine& line : akis) {
        line.remaining = std::max(0.0f, line.remaining - dt);
        line.group->alpha = clamp01(line.remaining / feedFadeSeconds);
    }
}

float StilSayaci::HudGorunurlugu()
{
    // A boss's intro and his card take the HUD away while their black bands are in, and the meter
    // would stand half under the top one: it goes with the HUD and comes back with it.
    if (!hud)
        hud = findObject("Canvas");
    const Ref<UiGroup> hudGrup = hud ? hud->get<UiGroup>() : nullptr;
    // Without a canvas or a group on it, the meter is shown in full.
    return hudGrup ? hudGrup->alpha : 1;
}

void StilSayaci::ShowRank()
{
    const int rank = Rutbe();
    // `sonRutbe` starts at -1, so the first call sets text and colour too.
    if (std::exchange(sonRutbe, rank) != rank) {
        rutbeYazi->text = Dil::T(RUTBE[rank]);
        rutbeYazi->color = bar->color = ranks[rank].color;
    }
    const float next = rank + 1 < countOf(ranks) ? ranks[rank + 1].threshold : TAVAN;
    // The bar moves in fortieths: 150 points lie 60/110 of the way from 90 to 200, which rounds to
    // step 22 and a fill of 0.55.
    const int step = roundToInt(BAR_ADIM * inverseLerp(ranks[rank].threshold, next, puan));
    bar->fillAmount = static_cast<float>(step) / BAR_ADIM;
}

void StilSayaci::Announce(std::string_view etiket, Color color)
{
    const std::string_view text = Dil::Bul(etiket);
    // A label still on show has its time renewed instead of taking a second line. The comparison
    // is between translated texts.
    auto line = std::ranges::find_if(
        akis, [&](const FeedLine& it) { return it.remaining > 0 && it.label->text == text; });
    if (line == akis.end()) {
        // Lines are taken in turn, beginning with 0, so a fifth label overwrites the first.
        akisSira = (akisSira + 1) % countOf(akis);
        line = akis.begin() + akisSira;
        line->label->text = text;
        line->label->color = color;
    }
    line->remaining = feedSeconds;
    line->group->alpha = 1;
}

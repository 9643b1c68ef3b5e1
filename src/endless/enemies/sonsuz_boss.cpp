/*
 * Follows the run's clock and, once a due minute has come and no boss is alive, runs a sequence
 * that warns, has the spawner make a strengthened elite and arms it from the chosen map's table.
 * From then on the per-frame update reads the boss's health, which moves the bar and sets off the
 * phases. The death callback clears the fight's state, gives the moved HUD parts their places back
 * and drops three chests. A new boss can be called only after that state is cleared.
 */
#include "endless/enemies/sonsuz_boss.h"

#include "endless/arenas/sonsuz_harita_veri.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/enemies/boss_gorunum.h"
#include "endless/enemies/cehennem_saldirilari.h"
#include "endless/enemies/col_saldirilari.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "endless/enemies/volkan_saldirilari.h"
#include "endless/loot/sonsuz_gorev.h"
#include "endless/loot/sonsuz_sandik.h"
#include "feedback/sound/sonsuz_ses.h"
#include "hud/ui_manager.h"
#include "platform/ui/builder.h"
#include "platform/ui/canvas.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

constexpr float announcementTime = 1.6f;
constexpr float healthGrowthPerBoss = 0.3f;
constexpr int reinforcementsPerPhase = 8;
constexpr float chestSpacing = 3.5f;

/// The top middle of the screen gives each of its banners a slot of its own: the run's clock and
/// its milestone countdown at the top, the bar with its name under them, then the mutation badge
/// and the HUD's message line, moved down by these while the bar shows.
constexpr float barTop = 76;
constexpr float ROZET_KAY = 90;
constexpr float MESAJ_KAY = 68;
constexpr float barSpeed = 1.5f;
constexpr Vec2 barSize{700, 46};
/// What the bar leaves at each side of the canvas, for the minimap on the left and the run's kill
/// count on the right. A landscape screen of 16:9 or wider has room for the whole bar; on a
/// squarer or taller one the bar narrows rather than cross them.
constexpr float barClearance = 290;
constexpr float narrowestBar = 240;
constexpr Color barColors[] = {
    {0.85f, 0.12f, 0.1f, 0.95f}, {0.95f, 0.28f, 0.08f, 0.95f}, {1, 0.55f, 0.1f, 0.95f}};

// Gives the attack types one common signature, so that the constant tables below can hold a plain
// function pointer for each boss.
template <class Attack>
Ref<BossSaldiriTaban> attach(Object& boss)
{
    return boss.add<Attack>();
}

struct Boss {
    const char* name;
    Ref<BossSaldiriTaban> (*arm)(Object&);
};

struct MapBosses {
    std::array<Boss, 4> bosses;  ///< The last one repeats.
    float health = 1;
    float size = 1;
    // Takes the component's speed factor. From the default 0.75 the desert makes 1.0 and the
    // volcano 0.7, while the plain map leaves it alone.
    float (*speed)(float base) = [](float base) { return base; };
    bool dressed = false;
};

constexpr MapBosses hellPlain{
    .bosses = {{
        {"CEHENNEM KAPICISI", attach<SonsuzBossSaldiri>},
        {"ZAMANIN ÇENESİ", attach<SonsuzBossSaldiri>},
        {"KÜL İMPARATORU", attach<SonsuzBossSaldiri>},
        {"İSİMSİZ OLAN", attach<SaldiriIsimsiz>},
    }},
};

constexpr MapBosses desert{
    .bosses = {{
        {"KUM HÜKÜMDARI", attach<SaldiriKumDalga>},
        {"AKREP KRALİÇESİ", attach<SaldiriZehirGolu>},
        {"KAVURAN GÜNEŞ", attach<SaldiriGunesIsini>},
        {"ÇÖLÜN LANETİ", attach<SaldiriColLaneti>},
    }},
    .health = 0.85f,
    .size = 0.85f,
    .speed = [](float base) { return std::min(base + 0.25f, 1.05f); },
};

constexpr MapBosses volcano{
    .bosses = {{
        {"KOR BEKÇİSİ", attach<SaldiriMagmaSutun>},
        {"KÜL VAİZİ", attach<SaldiriKulFirtinasi>},
        {"BAZALT DEVİ", attach<SaldiriBazaltCarpma>},
        {"VOLKANIN KALBİ", attach<SaldiriVolkanKalbi>},
    }},
    .health = 1.1f,
    .size = 1.05f,
    .speed = [](float base) { return std::max(base - 0.05f, 0.65f); },
    .dressed = true,
};

// Looked up anew at each call and not stored. An id other than the two named here gets the plain
// hell table.
const MapBosses& chosenMap()
{
    const std::string_view id = SonsuzHaritaVeri::Secili().id;
    return id == "col" ? desert : id == "volkan" ? volcano : hellPlain;
}

// A canvas 1280 wide or more has room for the full 700, one of 1000 gives 420, and below 820 the
// bar stays at 240.
float barWidthOn(float canvasWidth)
{
    return clamp(canvasWidth - 2 * barClearance, narrowestBar, barSize.x);
}

// The bounds belong to the weaker phase: a share of exactly 0.66f is already phase 1. Half health
// gives 1, a fifth gives 2.
int phaseAt(float healthShare)
{
    return healthShare > 0.66f ? 0 : healthShare > 0.33f ? 1 : 2;
}

}  // namespace

std::string SonsuzBoss::AktifAd() const
{
    return Dil::T(aktifIsim);
}

Ref<BossSaldiriTaban> SonsuzBoss::SaldiriTak(Ref<Object> boss, int sira)
{
    return chosenMap().bosses.at(sira).arm(*boss);
}

void SonsuzBoss::Duyur(std::string_view metin)
{
    UIManager::AnnounceHeld(metin);
}

void SonsuzBoss::onStart()
{
    spawner = findFirst<SonsuzSpawner>();
    sonrakiDakika = ilkDakika;
}

// The schedule moves on by a fixed step before the call starts. With the defaults bosses fall due
// at minutes 8, 16 and 24; if the first lives until 17, the second is called at the next update
// and the third stays due at 24.
void SonsuzBoss::onUpdate()
{
    const Ref<SonsuzMod> run = SonsuzMod::Instance;
    if (!run || run->Bitti || !spawner)
        return;
    if (!aktif && !cagri.isRunning() && sonrakiDakika <= run->Dakika()) {
        sonrakiDakika += aralikDakika;
        cagri = start(BossCagir());
    }
    if (aktifCan)
        BarGuncelle();
}

Sequence SonsuzBoss::BossCagir()
{
    // Read before the count goes up, so the first boss gets index 0. From the fifth on the index
    // stays at 3, while health and damage go on growing with the count.
    const int index = std::min(bossSayisi, countOf(chosenMap().bosses) - 1);
    aktifIsim = chosenMap().bosses[index].name;
    ++bossSayisi;
    SonsuzSes::Elit();
    Duyur(Dil::T("CEHENNEM KAPISI AÇILIYOR..."));
    CameraShake::Request(1.2f, 0.5f);
    co_await seconds(announcementTime);

    // If the spawner yields nothing, no fight begins, but the count and the schedule have already
    // moved on.
    if (const Ref<Object> boss = BossUret())
        SavasiBaslat(boss, index);
}

Ref<Object> SonsuzBoss::BossUret() const
{
    const MapBosses& map = chosenMap();
    // The count already includes this boss, hence the minus one. The second desert boss gets 55 *
    // 1.3 * 0.85, about 60.8 times the health.
    const float health = hpCarpani * (1 + healthGrowthPerBoss * float(bossSayisi - 1)) * map.health;
    return spawner->ElitUret(health, hasarCarpani, boyCarpani * map.size, map.speed(hizCarpani),
                             AktifAd());
}

void SonsuzBoss::SavasiBaslat(Ref<Object> boss, int sira)
{
    aktif = boss;
    aktifCan = boss->get<HealthSystem>();
    sonFaz = 0;
    if (chosenMap().dressed)
        BossGorunum::Uygula(boss, sira);
    BossGorunum::YakinSolmaBuyut(boss);
    saldiri = SaldiriTak(boss, sira);
    // 20 for the first boss, 26 for the second, 44 for the fifth.
    saldiri->tabanHasar = 14 + 6 * bossSayisi;
    BarKur();
    Duyur(Dil::T("{0} GELDİ", AktifAd()));
    SonsuzSes::Elit();
    if (aktifCan)
        aktifCan->OnDeath.subscribe(this, [this, boss] { start(BossOldu(boss)); });
}

Sequence SonsuzBoss::BossOldu(Ref<Object> boss)
{
    // Taken before the waits, since the body may be gone by the time the chests drop.
    const Vec3 place = boss->position();
    destroy(saldiri);
    // Cleared before the first wait, so that the next update neither reads the dead boss's health
    // nor counts it as alive. A boss already due may then be called during the waits below and
    // change the name, which is why the fall is announced before them.
    aktif = nullptr;
    aktifCan = nullptr;
    saldiri = nullptr;
    SonsuzGorev::BossYenildi();
    BarKapat();
    CameraShake::Request(1, 0.6f);
    Duyur(Dil::T("{0} DÜŞTÜ!", AktifAd()));
    SonsuzSes::Sandik();

    co_await seconds(0.5f);
    SonsuzSandik::Olustur(place);
    co_await seconds(0.15f);
    SonsuzSandik::Olustur(place + axis::right * chestSpacing);
    co_await seconds(0.15f);
    SonsuzSandik::Olustur(place + axis::left * chestSpacing);
}

// The attack's phase follows the current health both ways, but the announcement and the
// reinforcements come only when a new highest phase is reached. A hit that takes the share from
// 0.7 to 0.2 skips phase 1 and brings one wave of eight, not two.
void SonsuzBoss::FazKontrol(float canOrani)
{
    const int phase = phaseAt(canOrani);
    if (saldiri)
        saldiri->faz = phase;
    if (phase <= sonFaz)
        return;
    sonFaz = phase;
    CameraShake::Request(0.6f, 0.45f);
    SonsuzSes::Elit();
    Duyur(Dil::T(phase == 1 ? "{0} ÖFKELENDİ" : "{0} SON NEFESİNDE", AktifAd()));
    for (int i = 0; i < reinforcementsPerPhase; ++i)
        spawner->ZorlaSpawn();
}

void SonsuzBoss::BarKur()
{
    // Puts the HUD parts back before they are moved again; otherwise the shifts would add up, 90
    // becoming 180 for the badge.
    BarKapat();
    const Ref<Object> canvas = findObject("Canvas");
    // Without a canvas the fight goes on with no bar.
    if (!canvas)
        return;
    barKanvas = canvas->get<Canvas>();
    barKok = ui::node(canvas, "SonsuzBossBar").pin(ui::top).at(0, -barTop).size(barSize).object();
    BarSigdir();
    // Inactive objects are searched too, so a badge that is hidden now will already be in its
    // lower place when it appears.
    Kaydir(findObject("MutasyonRozet", Search::IncludeInactive), ROZET_KAY);
    if (UIManager::Instance && UIManager::Instance->messageText)
        Kaydir(UIManager::Instance->messageText->object(), MESAJ_KAY);

    ui::image(barKok, "Panel", {0.05f, 0.02f, 0.02f, 0.85f}).stretch().untouchable();
    barDolgu = ui::image(barKok, "Dolgu", barColors[0])
                   .stretch()
                   .offsets({4, 4}, {-4, -18})
                   .filled(1)
                   .untouchable()
                   .ref();
    ui::label(barKok, "Yazi", AktifAd())
        .font(ZivoFont::Baslik(), 26)
        .bestFit(14)
        .color({1, 0.85f, 0.6f})
        .shadow({2, -2})
        .anchors(ui::topLeft, ui::topRight)
        .pivot(ui::top)
        .at(0, 2)
        .size(0, 30);
}

void SonsuzBoss::BarGuncelle()
{
    // Guards the division below, and skips the phases as well.
    if (aktifCan->maxHealth <= 0)
        return;
    const float share = clamp01(float(aktifCan->currentHealth) / float(aktifCan->maxHealth));
    // Comes before the test for the bar, because the phases must advance even when there is none.
    FazKontrol(share);
    if (!barDolgu)
        return;
    BarSigdir();
    // The fill covers at most 1.5 bar lengths a second, so full to empty takes two thirds of a
    // second. The colour follows the true share and can change before the fill arrives.
    barDolgu->fillAmount = moveTowards(barDolgu->fillAmount, share, barSpeed * clocks::delta());
    barDolgu->color = barColors[phaseAt(share)];
}

void SonsuzBoss::BarSigdir()
{
    const Ref<UiRect> bar = barKok ? barKok->get<UiRect>() : nullptr;
    if (!bar || !barKanvas)
        return;
    const float width = barWidthOn(barKanvas->size().x);
    if (bar->sizeDelta.x != width)
        bar->sizeDelta.x = width;
}

// Runs before a bar is built, at the boss's death and when the component is destroyed. The list is
// emptied as it is taken, so a repeated call moves nothing; parts destroyed meanwhile are skipped.
void SonsuzBoss::BarKapat()
{
    for (const auto& [rt, eski] : std::exchange(kaydirilanlar, {})) {
        if (rt)
            rt->anchoredPosition = eski;
    }
    destroy(barKok);
    barKok = nullptr;
    barDolgu = nullptr;
    barKanvas = nullptr;
}

// Notes the old position before lowering the part, as the restore writes that position back
// instead of adding the shift. A missing object, or one without a UiRect, is ignored.
void SonsuzBoss::Kaydir(Ref<Object> oge, float miktar)
{
    if (const Ref<UiRect> rt = oge ? oge->get<UiRect>() : nullptr) {
        kaydirilanlar.push_back({rt, rt->anchoredPosition});
        rt->anchoredPosition.y -= miktar;
    }
}

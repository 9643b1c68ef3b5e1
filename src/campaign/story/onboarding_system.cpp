/*
 * Works one label from two sides: an opening coroutine and a per-frame watch for a staggered
 * enemy. The opening disables nearby enemy brains before its first wait, shows its lines one after
 * another and enables the same brains near its end. The watch starts its own hint once, and that
 * hint gives way if the opening writes over it. The label can go away during a wait, so the
 * coroutines test it again afterwards.
 */
#include "campaign/story/onboarding_system.h"

#include "campaign/story/tutorial_yonetici.h"
#include "enemies/enemy_ai.h"
#include "enemies/finishers/finisher_system.h"
#include "enemies/sedye_zombi.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"
#include "player/health_system.h"
#include "shell/dil.h"
#include "shell/game_manager.h"
#include "shell/kontrol_noktasi.h"
#include "shell/zaman_yonetici.h"
#include "shell/zivo_font.h"

namespace {

constexpr Color turuncu{1, 0.55f, 0.1f, 1};
constexpr Color ink{0.05f, 0.02f, 0.01f, 0.9f};
/// Kept between the instruction line and the screen's sides.
constexpr float kenarPayi = 40;
constexpr float solmaSuresi = 0.4f;
constexpr float taramaAraligi = 0.25f;
constexpr float finisherIpucuSuresi = 3;
constexpr std::string_view finisherIpucu = "DÜŞMAN SENDELEDİ!\nPARÇALA butonuna bas";

/// Brains that think now. A stretcher zombie keeps its own sleep, so it is left alone.
std::vector<Ref<EnemyAI>> UyananBeyinler()
{
    std::vector<Ref<EnemyAI>> beyinler;
    // A brain that is already disabled is left out: Uyandir enables whatever it is given, and
    // would wake one that something else had put to sleep.
    for (const Ref<EnemyAI>& beyin : findAll<EnemyAI>())
        if (beyin->isEnabled() && !beyin->get<SedyeZombi>())
            beyinler.push_back(beyin);
    return beyinler;
}

}  // namespace

// The anchors reach from side to side, so the width is relative: -2 * 40 = -80 makes the box 80
// units narrower than the canvas.
Ref<Label> OnboardingSystem::OlusturTalimatText()
{
    const Ref<Object> canvas = findObject("Canvas");
    if (!canvas)
        return {};
    // Centred on one line, it may run wider than its box, but not off the screen: where the
    // screen is too narrow for it, it shrinks.
    const auto line = ui::label(canvas, "OnboardingText")
                          .span({0, 0.72f}, {1, 0.72f})
                          .size(-2 * kenarPayi, 160)
                          .font(ZivoFont::Baslik(), 40)
                          .bestFit(20)
                          .color(turuncu)
                          .outline({2, -2}, ink)
                          .noWrap();
    return line;
}

void OnboardingSystem::onStart()
{
    start(Baslangic());
}

Sequence OnboardingSystem::Baslangic()
{
    player = findByTag("Player");
    if (!talimatText)
        talimatText = OlusturTalimatText();
    // Leaving here, before any enemy is disabled, means that a level without the line has no grace
    // period either.
    if (!talimatText)
        co_return;

    const std::vector<Ref<EnemyAI>> uyuyanlar = YakindakileriUyut();
    // Lines and lessons count towards hazirlanmaSuresi. The two announcements take about 1.8 + 1.6
    // = 3.4 s, more than the default 3 s, so nothing is left to wait; after a checkpoint the whole
    // 3 s is.
    const float adimBasla = clocks::now();

    // Started again at a checkpoint, the level goes on from there: the player has been taught and
    // given the goal on the way, and is only warned of the enemies that the grace period held.
    const bool devam = KontrolNoktasi::Al(scenes::currentName()).has_value();
    if (!devam) {
        if (kontrolIpucuGoster && player && prefs::getInt(OGRENILDI) == 0)
            co_await KontrolleriOgret();
        if (kontrolIpucuGoster)
            co_await Goster("SOL: HAREKET   SAĞ: ATEŞ", 1.4f);
        co_await Goster("DÜŞMANLARI TEMİZLE", 1.2f);
    }
    const float kalan = hazirlanmaSuresi - (clocks::now() - adimBasla);
    if (kalan > 0)
        co_await seconds(kalan);

    Uyandir(uyuyanlar);
    if (!devam || !uyuyanlar.empty())
        co_await Goster("DÜŞMANLAR GELİYOR!", 1.5f);
    if (talimatText)
        talimatText->text.clear();
}

std::vector<Ref<EnemyAI>> OnboardingSystem::YakindakileriUyut() const
{
    std::vector<Ref<EnemyAI>> uyuyanlar;
    if (!player)
        return uyuyanlar;
    for (const Ref<EnemyAI>& beyin : UyananBeyinler()) {
        if (distance(beyin->position(), player->position()) > uyutmaYaricapi)
            continue;
        // A sleeper cannot fight back, so it cannot be hurt either until Uyandir undoes both.
        beyin->setEnabled(false);
        if (const Ref<HealthSystem> can = beyin->get<HealthSystem>())
            can->invulnerable = true;
        uyuyanlar.push_back(beyin);
    }
    return uyuyanlar;
}

void OnboardingSystem::Uyandir(const std::vector<Ref<EnemyAI>>& uyuyanlar)
{
    for (const Ref<EnemyAI>& beyin : uyuyanlar) {
        if (!beyin)
            continue;
        beyin->setEnabled(true);
        if (const Ref<HealthSystem> can = beyin->get<HealthSystem>())
            can->invulnerable = false;
    }
}

Sequence OnboardingSystem::KontrolleriOgret()
{
    // Needs a player, which Baslangic checks. Height is left out of the distance, so only ground
    // covered counts as walking.
    adimBasPoz = player->position();
    co_await EylemBekle(
        Dil::T("SOL BAŞPARMAK: YÜRÜ"),
        [this] { return !player || flatDistance(player->position(), adimBasPoz) > 2.5f; }, 7);
    toplamDonus = 0;
    if (player)
        sonYaw = TutorialYonetici::Yaw(*player);
    co_await EylemBekle(Dil::T("SAĞ TARAFTA SÜRÜKLE: ETRAFA BAK"), [this] { return Dondu(); }, 7);
    // Also reached when the lessons run out of time, so a player who ignores them is not taught
    // again.
    prefs::setInt(OGRENILDI, 1);
    prefs::save();
}

bool OnboardingSystem::Dondu()
{
    if (!player)
        return true;
    const float yaw = TutorialYonetici::Yaw(*player);
    // Turns add up in either direction: 40 one way and 35 back make 75, which passes 70. The call
    // moves sonYaw on, so it has to be made throughout the lesson, as EylemBekle does each frame.
    toplamDonus += std::abs(TutorialYonetici::YawFarki(sonYaw, yaw));
    sonYaw = yaw;
    return toplamDonus > 70;
}

Sequence OnboardingSystem::Goster(std::string mesaj, float sure)
{
    if (!talimatText)
        co_return;
    // Translated here, so callers pass the source text; EylemBekle takes text that is already
    // translated.
    talimatText->text = Dil::T(mesaj);
    talimatText->color.a = 1;
    co_await seconds(sure);
    for (float t = 0; t < solmaSuresi && talimatText;) {
        t += clocks::delta();
        talimatText->color.a = 1 - t / solmaSuresi;
        co_await nextFrame();
    }
    if (!talimatText)
        co_return;
    talimatText->text.clear();
    talimatText->color.a = 1;
}

Sequence OnboardingSystem::EylemBekle(std::string mesaj, std::function<bool()> tamam, float tavan)
{
    if (!talimatText)
        co_return;
    talimatText->text = mesaj;
    for (float t = 0; t < tavan && !tamam() && talimatText;) {
        t += clocks::delta();
        // A triangle wave: x runs from 0 to 2 in about 0.9 s, which gives an alpha of 0.7 at 0, 1
        // at 1 and 0.7 again near 2. The pulse follows real time, while the limit counts game
        // time.
        const float x = std::fmod(clocks::realNow() * 2.2f, 2.0f);
        talimatText->color.a = 0.7f + 0.3f * (1 - std::abs(x - 1));
        co_await nextFrame();
    }
    if (talimatText) {
        talimatText->text.clear();
        talimatText->color.a = 1;
    }
    co_await seconds(0.2f);
}

void OnboardingSystem::onUpdate()
{
    // The game stands still behind the death screen, and the line with it: it would wait there
    // under the title. It comes back if the player is stood up again.
    if (talimatText)
        talimatText->setEnabled(!ZamanYonetici::Kilitli(GameManager::OlumSebebi));
    if (finisherIpucuGosterildi)
        return;
    _tara -= clocks::delta();
    if (_tara > 0)
        return;
    _tara = taramaAraligi;
    const std::vector<Ref<EnemyAI>> beyinler = findAll<EnemyAI>();
    if (std::ranges::any_of(beyinler, [](const Ref<EnemyAI>& e) { return e->IsStaggered(); })) {
        finisherIpucuGosterildi = true;
        start(FinisherIpucu());
    }
}

Sequence OnboardingSystem::FinisherIpucu()
{
    if (!talimatText)
        co_return;
    const std::string ipucu = Dil::T(finisherIpucu);
    talimatText->text = ipucu;
    talimatText->color.a = 1;
    const Ref<FinisherSystem> fs = findFirst<FinisherSystem>();
    for (float t = 0; t < finisherIpucuSuresi;) {
        // The line is shared: once something else is written there the hint stops, and the
        // comparison after the loop leaves the other text alone.
        if ((fs && fs->Infazda()) || !talimatText || talimatText->text != ipucu)
            break;
        t += clocks::realDelta();
        co_await nextFrame();
    }
    if (!talimatText)
        co_return;
    if (talimatText->text == ipucu)
        talimatText->text.clear();
    talimatText->color.a = 1;
}

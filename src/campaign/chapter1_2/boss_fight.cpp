/*
 * Polls one encounter through three stages, waiting, fighting and finished, held in two flags that
 * are set and never cleared. Waiting ends on distance; fighting ends when the boss's health
 * component is gone or reports death. The finish runs as a coroutine, so the bar can drain over
 * several frames before the gates open. The bar and the gates are optional: a missing one is
 * skipped and the stages still advance.
 */
#include "campaign/chapter1_2/boss_fight.h"

#include "campaign/chapter1_2/boss_ai.h"
#include "feedback/sound/audio_manager.h"
#include "feedback/sound/boss_muzik.h"
#include "hud/ui_manager.h"
#include "platform/ui/builder.h"
#include "player/health_system.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

constexpr const char* bossAdi = "INFERNAL EYE";
constexpr Color dolguRengi{0.85f, 0.12f, 0.08f, 1};
constexpr float yakalama = 9;    ///< Of the gap to the health, a second.
constexpr float enAzHiz = 0.9f;  ///< Of the whole bar, a second.
constexpr float bosalmaHizi = 1.6f;

}  // namespace

void BossFight::onStart()
{
    player = findByTag("Player");
    if (!bossAI)
        bossAI = get<BossAI>();
    if (!bossHealth)
        bossHealth = get<HealthSystem>();
    // A bar assigned beforehand is kept, and then barFill has to be assigned with it, since only
    // KurBar sets it.
    if (!barKok)
        KurBar();
    if (barKok)
        barKok->setActive(false);
}

/// Without the HUD's "Canvas" there is no bar, and the fight goes on without it.
void BossFight::KurBar()
{
    const Ref<Object> canvas = findObject("Canvas");
    if (!canvas)
        return;
    barKok = ui::node(canvas, "BossBar").pin(ui::top).at(0, -28).size(520, 54).object();
    // The offsets leave the upper 22 of the 54 units to the label, so the bar itself is 32 high.
    const Ref<Object> zemin = ui::image(barKok, "BG", {0.05f, 0.02f, 0.02f, 0.85f})
                                  .stretch()
                                  .offsets({0, 0}, {0, -22})
                                  .untouchable();
    barFill = ui::image(zemin, "Fill", dolguRengi)
                  .sprite(Sprite::white())
                  .stretch(3)
                  .filled(1)
                  .untouchable()
                  .ref();
    ui::label(barKok, "Label", bossAdi)
        .font(ZivoFont::Hud(ZivoFont::Baslik()), 18)
        .bold()
        .align(ui::center)
        .noWrap()
        .color({1, 0.45f, 0.2f, 1})
        .anchors(ui::topLeft, ui::topRight)
        .pivot(ui::top)
        .at(0, 0)
        .size(0, 22)
        .untouchable();
}

void BossFight::onUpdate()
{
    if (!player)
        return;
    if (!basladi) {
        if (bossHealth && length(bossHealth->position() - player->position()) <= tetikMesafesi)
            Basla();
        return;
    }
    if (bitti)
        return;
    // The fight cannot begin without a health component, so a missing one here went away mid-fight
    // and counts as a defeat. The flag is set before the coroutine starts, or the next frame would
    // start a second one.
    if (!bossHealth || bossHealth->IsDead()) {
        bitti = true;
        start(BarBosaltVeBitir());
        return;
    }
    BarIzle();
}

void BossFight::BarIzle()
{
    if (!barFill || bossHealth->maxHealth <= 0)
        return;
    const float hedef = float(bossHealth->currentHealth) / float(bossHealth->maxHealth);
    const float dt = clocks::delta();
    // The lerp slows as it nears the target, so a minimum speed is added to make it arrive. With
    // dt 0.02, a full bar and a target of 0.5, the lerp gives 0.91 and the second step 0.892.
    const float payli = lerp(barFill->fillAmount, hedef, yakalama * dt);
    barFill->fillAmount = moveTowards(payli, hedef, enAzHiz * dt);
}

void BossFight::Basla()
{
    basladi = true;
    if (bossAI)
        bossAI->savasAktif = true;
    BossMuzik::Baslat(BossMuzik::Tema::InfernalGoz);
    if (barKok)
        barKok->setActive(true);
    bariyer = ArenaParcasi("ArenaKapi_Giris");
    if (bariyer)
        bariyer->setActive(true);
    if (const Ref<AudioManager> ses = AudioManager::Instance())
        ses->Play(ses->enemyDeath, 0.8f, 0.08f);
}

Sequence BossFight::BarBosaltVeBitir()
{
    if (!barFill) {
        Bitir();
        co_return;
    }
    // Runs on real time, so a slowed game clock does not stretch it: a full bar empties in 1 / 1.6
    // = 0.625 s. The fill is tested again each round because it may be destroyed during the wait.
    while (barFill && barFill->fillAmount > 0.002f) {
        barFill->fillAmount =
            moveTowards(barFill->fillAmount, 0, bosalmaHizi * clocks::realDelta());
        co_await nextFrame();
    }
    if (barFill)
        barFill->fillAmount = 0;
    co_await realSeconds(0.35f);
    Bitir();
}

void BossFight::Bitir()
{
    bitti = true;
    BossMuzik::Bitir();
    if (barKok)
        barKok->setActive(false);
    if (bariyer)
        bariyer->setActive(false);
    if (const Ref<Object> kuzey = ArenaParcasi("ArenaKapi_Kuzey"))
        kuzey->setActive(false);
    UIManager::Announce(bossAdi + Dil::T(" DEVRİLDİ! ÇIKIŞA İLERLE!"));
}

/// A direct child of "BossArena", inactive or not; none when the scene has no arena.
Ref<Object> BossFight::ArenaParcasi(std::string_view ad)
{
    const Ref<Object> arena = findObject("BossArena");
    if (!arena)
        return nullptr;
    for (const Ref<Object>& parca : arena->children()) {
        if (parca->name == ad)
            return parca;
    }
    return nullptr;
}

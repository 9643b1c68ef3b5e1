/*
 * Builds two bars and two texts in code and refreshes them every frame the duel is active. Stamina
 * and the counter-strike deadline are polled from the duel, while posture and wind-up warnings are
 * pushed by the samurai's events and stored until the next update. Subscription therefore has to
 * wait until the duel names its samurai, and is dropped when the component is disabled.
 */
#include "campaign/chapter3/duello_hud.h"

#include "campaign/chapter3/kilic_duellosu.h"
#include "campaign/chapter3/ronin_boss.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace duelloHud {

Color StaminaRengi(float oran)
{
    return oran < 0.2f ? staminaAzRengi : staminaRengi;
}

Color PostureRengi(float oran)
{
    return oran > 0.75f ? postureDoluRengi : postureRengi;
}

// A maximum of zero or less yields an empty bar instead of a division by zero.
float StaminaOrani(float stamina, float enCok)
{
    return enCok > 0 ? stamina / enCok : 0;
}

}  // namespace duelloHud

using namespace duelloHud;

namespace {

constexpr int sira = 300;
constexpr float uyariSuresi = 2;
constexpr Vec2 dolguPayi{2, 2};

// Moves the fill's right edge a fraction `k` of the way to `hedef`, so steps shrink as it arrives:
// at 1.0 heading for 0.5 with `k` 0.2, it goes to 0.9. The offsets are set again so that the
// padding survives the anchor change.
void dolguyaYaz(Ref<Image> dolgu, float hedef, float k, Color renk)
{
    const Ref<UiRect> r = dolgu->object()->get<UiRect>();
    r->anchorMax = {lerp(r->anchorMax.x, hedef, k), 1};
    r->setOffsets(dolguPayi, -dolguPayi);
    dolgu->color = renk;
}

}  // namespace

void DuelloHUD::onStart()
{
    if (!duello)
        duello = KilicDuellosu::Instance;
    Kur();
    kok->setActive(false);
}

void DuelloHUD::Kur()
{
    canvas = ui::overlay("DuelloHUDCanvas", sira, {1920, 1080}).object();
    kok = ui::node(canvas, "DuelloHUD").stretch().object();
    staminaFill = Cubuk(kok, {0.5f, 0}, {0, 190}, {460, 14}, staminaRengi);
    postureFill = Cubuk(kok, {0.5f, 1}, {0, -118}, {620, 12}, postureRengi);
    uyariText = Yazi(kok, {0, 120}, 96, {1, 0.12f, 0.08f, 1});
    uyariText->text = "◇";
    riposteText = Yazi(kok, {0, 40}, 46, {1, 0.85f, 0.3f, 1});
    riposteText->text = Dil::T("KARŞI VURUŞ!");
}

Ref<Image> DuelloHUD::Cubuk(Ref<Object> ebeveyn, Vec2 anchor, Vec2 poz, Vec2 boyut, Color renk)
{
    // Anchor and pivot share the same height, so `poz` is measured from the bar's own near edge:
    // the posture bar's top sits 118 units below the top of the screen.
    const auto arka = ui::image(ebeveyn, "Arka", {0, 0, 0, 0.55f})
                          .anchor(anchor)
                          .pivot({0.5f, anchor.y})
                          .at(poz)
                          .size(boyut)
                          .untouchable();
    return ui::image(arka, "Fill", renk)
        .anchors({0, 0}, {1, 1})
        .pivot({0, 0.5f})
        .offsets(dolguPayi, -dolguPayi)
        .untouchable()
        .ref();
}

Ref<Label> DuelloHUD::Yazi(Ref<Object> ebeveyn, Vec2 poz, int boyut, Color renk)
{
    // The given alpha is dropped: both texts start invisible and are faded in by the update.
    return ui::label(ebeveyn, "Yazi")
        .font(ZivoFont::Baslik(), boyut)
        .bold()
        .align(ui::center)
        .noWrap()
        .anchor(ui::center)
        .at(poz)
        .size(900, float(boyut + 30))
        .color({renk.r, renk.g, renk.b, 0})
        .untouchable()
        .ref();
}

void DuelloHUD::onEnable()
{
    if (boss)
        AboneOl();
}

void DuelloHUD::onDisable()
{
    AbonelikBirak();
}

void DuelloHUD::AboneOl()
{
    // Reached from both onEnable and onUpdate; the flag keeps one samurai from being subscribed
    // twice.
    if (abone || !boss)
        return;
    abone = true;
    boss->OnPostureDegisti.subscribe(this, &DuelloHUD::PostureGuncelle);
    boss->OnTelegraph.subscribe(this, &DuelloHUD::TelegraphBasladi);
    boss->OnTelegraphBitti.subscribe(this, &DuelloHUD::TelegraphBitti);
}

void DuelloHUD::AbonelikBirak()
{
    if (!abone)
        return;
    // Cleared before the samurai is checked, so that if he is already gone a later one can still
    // be subscribed.
    abone = false;
    if (!boss)
        return;
    boss->OnPostureDegisti.unsubscribe(this);
    boss->OnTelegraph.unsubscribe(this);
    boss->OnTelegraphBitti.unsubscribe(this);
}

void DuelloHUD::TelegraphBasladi(bool bloklanabilir)
{
    uyariBloklanabilir = bloklanabilir;
    // An upper limit: TelegraphBitti normally ends the warning sooner by moving this into the
    // past.
    uyariBitis = clocks::now() + uyariSuresi;
}

bool DuelloHUD::Gorunur() const
{
    return kok && kok->isActiveSelf();
}

float DuelloHUD::UyariAlfa() const
{
    return uyariText ? uyariText->color.a : 0;
}

void DuelloHUD::onUpdate()
{
    if (!duello)
        duello = KilicDuellosu::Instance;
    if (!duello || !kok)
        return;
    // Only the root node is switched, so this component keeps updating and can notice the next
    // duel.
    if (kok->isActiveSelf() != duello->Aktif())
        kok->setActive(duello->Aktif());
    if (!duello->Aktif())
        return;
    if (!boss && duello->boss) {
        boss = duello->boss;
        AboneOl();
    }
    const float dt = clocks::realDelta();
    const float oran = StaminaOrani(duello->Stamina(), duello->staminaMax);
    dolguyaYaz(staminaFill, oran, clamp01(dt * 12), StaminaRengi(oran));
    UyariGuncelle(dt);
    const float riposteHedef = clocks::now() < duello->RiposteBitis() ? 1.0f : 0.0f;
    riposteText->color.a = moveTowards(riposteText->color.a, riposteHedef, dt * 10);
    dolguyaYaz(postureFill, postureOran, clamp01(dt * 10), PostureRengi(postureOran));
}

void DuelloHUD::UyariGuncelle(float dt)
{
    // A blockable strike shows no glyph, even though its deadline is running.
    const bool isteniyor = clocks::now() < uyariBitis && !uyariBloklanabilir;
    const float a = moveTowards(uyariText->color.a, isteniyor ? 1.0f : 0.0f, dt * 8);
    const Ref<UiRect> r = uyariText->object()->get<UiRect>();
    if (isteniyor) {
        const float simdi = clocks::realNow();
        // The flicker multiplies alpha by 0.75 to 1, while the scale swings between 1 and 1.12.
        uyariText->color.a = a * (0.75f + pingPong(simdi * 5, 0.25f));
        r->object()->setLocalScale(1 + pingPong(simdi * 4, 0.12f));
    } else {
        uyariText->color.a = a;
        r->object()->setLocalScale(1);
    }
}

// The fight on the chain, the hook torn out of the chest and kept, and its card.

#include "campaign/chapter6/bekci_anim.h"
#include "campaign/chapter6/level6_akis.h"
#include "campaign/story/zincir_cizici.h"
#include "enemies/enemy_ai.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "platform/ui/builder.h"
#include "player/health_system.h"
#include "player/zincir_kanca.h"
#include "shell/dil.h"

namespace {

/// Real seconds that the chain's button pulses as it is first shown.
constexpr float tanitmaSuresi = 8;

// Eases from 0 to 1 with no slope at either end. The clamp lets a caller pass a ratio beyond 1, as
// the last frame of a timed loop does. A quarter of the way gives 0.0625 * 2.5, about 0.156.
float yumusak(float k)
{
    k = clamp01(k);
    return k * k * (3 - 2 * k);
}

float yatayUzaklik(Vec3 a, Vec3 b)
{
    return length(Vec2(a.x - b.x, a.z - b.z));
}

// A vector with almost no horizontal part gives zero instead of a division by nothing, so a caller
// that multiplies by the result simply moves nobody.
Vec3 yatayYon(Vec3 v)
{
    const Vec3 y{v.x, 0, v.z};
    return lengthSquared(y) < 1e-10f ? Vec3(0) : normalized(y);
}

}  // namespace

// A null reference and a keeper without a HealthSystem both count as dead, so loops that wait for
// a death cannot hang on them.
bool Level6Akis::Olu(Ref<EnemyAI> bekci)
{
    if (!bekci)
        return true;
    const Ref<HealthSystem> bekciCan = bekci->get<HealthSystem>();
    return !bekciCan || bekciCan->IsDead();
}

// Polls once a frame until no keeper of introBekciler lives; an empty list ends it at once. The
// leader is tested before the survivors, so his chain drops even if he is the last to fall, and
// liderDustu lets that happen only once.
Sequence Level6Akis::DovusIzle()
{
    for (;;) {
        if (!liderDustu && Olu(Lider())) {
            liderDustu = true;
            ZinciriDusur();
        }
        const bool biriYasiyor =
            std::ranges::any_of(introBekciler, [](const Ref<EnemyAI>& b) { return !Olu(b); });
        if (!biriYasiyor)
            break;
        co_await nextFrame();
    }
    // Stops ZincirGer in onLateUpdate before the hook is drawn out of the chest.
    dovusBasladi = false;
    co_await seconds(1);
    co_await ZinciriCikar();
}

void Level6Akis::onLateUpdate()
{
    if (dovusBasladi && zincirTakili && karakter)
        ZincirGer();
}

void Level6Akis::ZincirGer()
{
    const Ref<EnemyAI> lider = Lider();
    if (Olu(lider) || !introZincir || !introZincir->basT || !can || can->IsDead() || !oyuncu)
        return;
    const float d = yatayUzaklik(oyuncu->position(), lider->position());
    if (d > zincirBoyu && karakter->isEnabled()) {
        const Vec3 yon = yatayYon(lider->position() - oyuncu->position());
        // The pull back is capped at 0.35 a frame: 0.2 beyond the chain's length is closed at
        // once, 2 beyond takes several frames instead of a visible jump.
        karakter->move(yon * std::min(d - zincirBoyu, 0.35f));
    }
    introZincir->sarkma = ZincirSarkmasi(d, zincirBoyu);
    if (clocks::now() >= sonrakiCekistirme) {
        // The next time is set before the tug starts, so the following frame does not start
        // another. The gap runs from 0.4 seconds under cekistirmeAraligi to 0.6 over it.
        sonrakiCekistirme = clocks::now() + cekistirmeAraligi + rng().range(-0.4f, 0.6f);
        start(Cekistir(lider));
    }
}

// One tug: the leader's pose and a wave in the chain, a pull of 0.22 seconds, then the damage. At
// 6 units a second the hero is drawn about 1.3 units, less if he comes within CEKISTIRME_ASGARI
// first.
Sequence Level6Akis::Cekistir(Ref<EnemyAI> lider)
{
    if (const Ref<BekciAnim> anim = Anim(lider))
        anim->FirlatPozu(0.9f);
    FxCal(zincirSes, 0.75f, 0.85f);
    if (introZincir)
        introZincir->dalga = 0.09f;
    // The direction is fixed as the tug begins; moving about during it does not bend the pull.
    const Vec3 yon = lider && oyuncu ? yatayYon(lider->position() - oyuncu->position()) : Vec3(0);
    for (float t = 0; t < 0.22f; t += clocks::delta()) {
        if (karakter && karakter->isEnabled() && !Olu(lider) && oyuncu && can && !can->IsDead() &&
            yatayUzaklik(oyuncu->position(), lider->position()) > CEKISTIRME_ASGARI)
            karakter->move(yon * (6 * clocks::delta()));
        co_await nextFrame();
    }
    // Checked again after the pull, so killing the leader in the middle of a tug spares the hero
    // its damage.
    if (!Olu(lider) && can && !can->IsDead()) {
        can->TakeDamage(cekistirmeHasari);
        Sarsinti(0.2f, 0.12f);
    }
    co_await seconds(0.25f);
    if (!Olu(lider))
        if (const Ref<BekciAnim> anim = Anim(lider))
            anim->FirlatPozu(0.35f);
    if (introZincir)
        introZincir->dalga = 0.02f;
}

void Level6Akis::ZinciriDusur()
{
    if (!introZincir)
        return;
    // Read while the leader still holds the end, then written to bas, so that the fall starts from
    // his hand. With basT cleared, ZincirGer also returns early from now on.
    dusmusZincirUcu = introZincir->BasNoktasi();
    introZincir->basT = nullptr;
    introZincir->bas = dusmusZincirUcu;
    FxCal(zincirSes, 0.7f, 0.6f);
    start(ZincirYereDus());
    ipucuAkis.stop();
    IpucuSabit("", colors::white);
}

Sequence Level6Akis::ZincirYereDus()
{
    const Vec3 bas = dusmusZincirUcu;
    // The ground is taken from the hero's feet, raised by 0.05; without him the end stays at its
    // own height.
    const float zemin = oyuncu ? oyuncu->position().y + 0.05f : bas.y;
    const Vec3 hedef{bas.x, zemin, bas.z};
    for (float t = 0; introZincir;) {
        t += clocks::delta();
        const float u = t / 0.45f;
        // The square makes the end gather speed: after 0.225 of the 0.45 seconds it has covered a
        // quarter of the drop.
        dusmusZincirUcu = lerp(bas, hedef, std::min(u * u, 1.0f));
        introZincir->bas = dusmusZincirUcu;
        introZincir->sarkma = 0.3f + 0.6f * clamp01(u);
        if (u >= 1)
            break;
        co_await nextFrame();
    }
    // From here the loose end trails behind the hero: once he is farther off than zincirBoyu it is
    // set exactly that far from him, on the same bearing and at its own height. ZinciriCikar ends
    // the loop by clearing gorunur and setting bitti.
    while (introZincir && introZincir->gorunur && !bitti) {
        if (oyuncu) {
            const Vec3 p = oyuncu->position();
            const float d = yatayUzaklik(dusmusZincirUcu, p);
            if (d > zincirBoyu) {
                const Vec3 yon = yatayYon(dusmusZincirUcu - p);
                dusmusZincirUcu = {p.x + yon.x * zincirBoyu, dusmusZincirUcu.y,
                                   p.z + yon.z * zincirBoyu};
                introZincir->bas = dusmusZincirUcu;
            }
        }
        co_await nextFrame();
    }
}

// Runs from the chest to the tutorial with the hero held by Kilitle, which is released only after
// the card and the turn towards the keeper.
Sequence Level6Akis::ZinciriCikar()
{
    Kilitle(true);
    co_await BakisPitch(58, 0.6f);
    if (introKanca && kam) {
        const Vec3 bas = introKanca->position();
        const Quat basDonus = introKanca->rotation();
        // Freed from its parent without a jump, since the steps below place the hook in world
        // space.
        introKanca->setParent({}, Keep::WorldPose);
        FxCal(zincirSes, 0.9f, 1.25f);
        FxCal(saplanmaSes, 0.5f, 1.3f);
        for (float t = 0; introKanca && kam;) {
            t += clocks::delta();
            const float k = yumusak(t / 0.9f);
            // Worked out anew each frame from the camera, so the hook arrives in front of the view
            // even if that is still moving.
            const Vec3 yer =
                kam->position() + kam->forward() * 0.42f - kam->up() * 0.02f + kam->right() * 0.02f;
            const Quat donus = lookRotation(kam->right() + kam->up() * 0.4f, -kam->forward());
            introKanca->setPose(lerp(bas, yer, k), slerp(basDonus, donus, k));
            if (t >= 0.9f)
                break;
            co_await nextFrame();
        }
    }
    co_await BakisPitch(12, 0.5f);

    // Both the spin and the end of the wait count from this moment, so the turn starts at zero and
    // reaches 140 after two seconds.
    const float an = clocks::now();
    Seslendir(voIseYarar);
    Altyazi("Bu işime yarayabilir.");
    const float son = an + Sure(voIseYarar, 1.8f) + 0.4f;
    while (clocks::now() < son) {
        if (introKanca && kam) {
            const float aci = 70 * (clocks::now() - an);
            introKanca->setPose(kam->position() + kam->forward() * 0.42f - kam->up() * 0.02f,
                                aroundAxis(aci, kam->forward()) *
                                    lookRotation(kam->right(), -kam->forward()));
        }
        co_await nextFrame();
    }
    AltyaziGizle();
    if (introKanca && kam && kanca) {
        const Vec3 bas = introKanca->position();
        for (float t = 0; introKanca && kam;) {
            t += clocks::delta();
            introKanca->setPosition(lerp(bas, kam->toWorldPoint(kanca->elKayma), t / 0.35f));
            if (t >= 0.35f)
                break;
            co_await nextFrame();
        }
    }
    if (introKanca)
        introKanca->setActive(false);

    if (introZincir)
        introZincir->gorunur = false;
    // Set before the card is awaited, so that the trailing loop in ZincirYereDus does not outlast
    // the fight.
    bitti = true;
    KancayiAc();
    FxCal(stingerSes, 0.9f, 0.9f);
    co_await YetenekKarti();

    if (tutorialBekci) {
        // The keeper is made active and placed first, because the view then turns to his position.
        TutorialHazirla();
        if (tutorialBekci)
            co_await BakisaDon(tutorialBekci->position() + axis::up * 1.3f, 0.8f);
    }
    co_await PitchSifirla(0.3f);
    Kilitle(false);
    // The HUD and the button with it come back only now: its introduction begins as it is seen.
    if (kanca)
        kanca->Tanit(tanitmaSuresi);
    // Without a tutorial keeper the story goes straight to the tutorial's end, which saves the
    // checkpoint and brings the court's ship.
    if (tutorialBekci)
        start(Tutorial());
    else
        TutorialBitti();
}

// If a label is missing the card is skipped and the caller carries on. The closing fades all last
// 0.3 seconds, so awaiting one of them covers the three.
Sequence Level6Akis::YetenekKarti()
{
    if (!yetenekBaslik || !yetenekAd || !yetenekAcik)
        co_return;
    yetenekBaslik->text = Dil::T("YENİ YETENEK");
    yetenekAd->text = Dil::T("ZİNCİR KANCA");
    yetenekAcik->text = Dil::T("Düşmanı yanına çek. Çekilen düşman sersemler.");
    start(SolgunYazi(yetenekBaslik, 0, 1, 0.3f));
    co_await SolgunYazi(yetenekAd, 0, 1, 0.35f);
    co_await SolgunYazi(yetenekAcik, 0, 1, 0.3f);
    co_await seconds(2.4f);
    start(SolgunYazi(yetenekBaslik, 1, 0, 0.3f));
    start(SolgunYazi(yetenekAd, 1, 0, 0.3f));
    co_await SolgunYazi(yetenekAcik, 1, 0, 0.3f);
}

void Level6Akis::KancaBul()
{
    // Needs oyuncu to be set already; a hook that he carries is reused rather than added twice.
    kanca = oyuncu->getOrAdd<ZincirKanca>();
}

void Level6Akis::KancaKilidi(bool kilitli)
{
    if (!kanca)
        return;
    kanca->kilit = kilitli;
    KancaButonu();
}

void Level6Akis::KancaButonu()
{
    if (kanca)
        kanca->UIGoster(!hudGizli && ZincirKanca::Acik() && !kanca->kilit);
}

void Level6Akis::KancayiAc()
{
    // Opened on the class, hence even when kanca is null. The button is refreshed last because
    // KancaButonu reads both this and kilit.
    ZincirKanca::Acik(true);
    if (kanca)
        kanca->kilit = false;
    KancaButonu();
}

void Level6Akis::OkTakip()
{
    if (!tutorialOk || !tutorialOk->object()->isActiveSelf() || !kanca)
        return;
    const Ref<UiRect> buton = kanca->ButonRect();
    if (!buton)
        return;
    // Measured in the button's own canvas, whose units need not be this overlay's.
    const float b = 14 * std::abs(std::sin(6 * clocks::realNow()));
    // The arrow swings between (-62, 62) and (-76, 76) from the button, about twice a second, on
    // the real clock.
    tutorialOk->rect()->setScreenPosition(buton->toScreen(Vec2(-62 - b, 62 + b)));
}

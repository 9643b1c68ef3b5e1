/*
 * Runs a boss fight from one update: it waits for the player to come near, then each frame settles
 * the shield, the eye, the bar and the sounds before it looks at death, phase changes and attacks.
 * Attacks and phase changes are sequences whose handles are kept in one list, so that they can be
 * stopped together. A shared busy flag keeps a new attack from starting during a phase change.
 * Choosing an attack, the shield's refund and the beam's damage are computed from their arguments
 * alone.
 */
#include "campaign/chapter5/kral_cehennem.h"

#include "campaign/story/kral_oturma_pozu.h"
#include "enemies/enemy_ai.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/ribbon.h"
#include "platform/scene/scene_random.h"
#include "platform/ui/builder.h"
#include "platform/ui/canvas.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "shell/dil.h"
#include "shell/pause_menu.h"
#include "shell/zivo_font.h"

namespace {

/// His bar stands over the HUD's canvas, and so over the pause panel on it: it is not drawn while
/// the panel is open. It lives on the bar's canvas, which his execution does not switch off.
class BarDuraklatmada : public Component {
    void onLateUpdate() override
    {
        if (const Ref<Canvas> tuval = get<Canvas>())
            tuval->setEnabled(!PauseMenu::Acik());
    }
};

constexpr int tumKayip = 500;  ///< A frame's loss at which the shield gives nothing back.
constexpr float lazerYakinlik = 0.95f;
constexpr int lazerHasar = 2;
/// The frame in which the beam deals its `lazerHasar`: at other rates it deals as much a second.
constexpr float lazerKaresi = 1 / 60.f;
constexpr int hasarDilim = 12;  ///< The hurt roar plays once in each twelfth of his health.

constexpr Color dokunulmazRenk{0.3f, 0.32f, 0.38f, 1};
constexpr Color kalkanRenk{0.52f, 0.4f, 0.55f, 1};
constexpr Color fazRenk{0.88f, 0.13f, 0.05f, 1};

// How the bar looks in one state. The text is a view, so it must point at something that lives on,
// as the literals used here do.
struct Durum {
    Color dolgu;
    std::string_view yazi;
    Color yaziRenk;
};

}  // namespace

KralCehennem::Saldiri KralCehennem::Sec(const Secim& s)
{
    // The order of the tests is the priority: in phase 3 a ready laser wins over everything else.
    // In phase 1 only the last three can be chosen, so at distance 8 a ready salvo goes before a
    // ready dash.
    const bool f3 = s.faz == 3;
    const bool f23 = s.faz >= 2;
    if (f3 && s.lazerT >= 14)
        return Saldiri::Lazer;
    if (f3 && s.minyonT >= 11 && s.zombiVar)
        return Saldiri::ZombiMinyon;
    if (f23 && s.d <= 9 && s.cemberT >= 11)
        return Saldiri::AlevCemberi;
    if (s.faz == 2 && s.minyonT >= 12 && s.emberVar)
        return Saldiri::EmberMinyon;
    if (f23 && s.d <= 7 && s.slamT >= 9.5f)
        return Saldiri::Slam;
    if (s.d > 7 && s.salvoT >= 7 && s.kemikVar)
        return Saldiri::Salvo;
    if (s.d > 6 && s.dashT >= (f23 ? 6.2f : 7.5f))
        return Saldiri::Dash;
    if (s.komboT >= (f23 ? 4.4f : 5) && s.d <= s.menzil + 2.2f)
        return Saldiri::Kombo;
    return Saldiri::Yok;
}

int KralCehennem::KalkanIadesi(int kayip)
{
    if (kayip <= 0 || kayip >= tumKayip)
        return 0;
    // A loss of 6 gives back 3, a loss of 5 gives 2 and a loss of 7 gives 4. A loss of 1 gives
    // back nothing.
    const int yari = kayip / 2;
    // Half of an odd loss ends in .5, which rounds to the even neighbour.
    return kayip % 2 == 0 || yari % 2 == 0 ? yari : yari + 1;
}

int KralCehennem::LazerHasari(float kareSuresi, float mesafe, float& birikim)
{
    if (kareSuresi <= 0 || mesafe >= lazerYakinlik) {
        // Leaving the beam, or a frame without time, drops the fraction gathered so far, so brief
        // touches don't add up.
        birikim = 0;
        return 0;
    }
    // Whole points are dealt and the fraction is carried over. At 30 frames a second each frame
    // deals 4, at 120 it deals 1. At 144 a frame is worth 0.83, so the first deals nothing and the
    // second deals 1.
    birikim += float(lazerHasar) * kareSuresi / lazerKaresi;
    // The small addition lets a sum that rounding left just under a whole number count as whole.
    // It can push the remainder slightly below zero, which the next line cuts off.
    const int hasar = static_cast<int>(std::floor(birikim + 1e-3f));
    birikim = std::max(0.f, birikim - float(hasar));
    return hasar;
}

void KralCehennem::onCreate()
{
    ai = get<EnemyAI>();
    health = get<HealthSystem>();
    agent = get<NavAgent>();
    if (!animator)
        animator = getInChildren<Animator>();
    sesKaynak = object()->add<AudioSource>([](AudioSource& it) {
        it.playOnEnable = false;
        it.spatialBlend = 0.65f;
        it.maxDistance = 60;
        it.rolloff = Rolloff::Linear;
    });
    // He begins dormant: he can't be hurt, and his brain, his agent and the colliders on active
    // objects are off.
    if (health)
        health->invulnerable = true;
    if (ai)
        ai->setEnabled(false);
    if (agent)
        agent->setEnabled(false);
    Carpistiricilar(false, false);
}

void KralCehennem::onStart()
{
    if (animator) {
        // Played from its beginning and then held at speed 0, the clip serves as a still pose.
        if (animator->graph())
            animator->play("Dogus", 0);
        animator->speed = 0;
    }
    oyuncu = findByTag("Player");
    oyuncuCan = oyuncu ? oyuncu->get<HealthSystem>() : nullptr;
    if (gozObje)
        gozAcikOlcek = gozObje->localScale().x;
    // The eye's open size is read above, before the updates start to squeeze its height.
    for (const Ref<Object>& o : {girisBariyer, gozObje, olumSonrasiAc})
        if (o)
            o->setActive(false);
    if (gozIsik)
        gozIsik->intensity = 0;
    if (tahtOturak)
        object()->setPose(tahtOturak->position(), tahtOturak->rotation());
    oturmaPozu = object()->getOrAdd<KralOturmaPozu>();
    // Taken after he is moved to the throne, so the first speed measured isn't the jump there.
    sonKarePoz = position();
}

void KralCehennem::onUpdate()
{
    GiristeDuraklatmayaYerAc();
    if (!health)
        return;
    // The bar appears with the first health he loses, if nothing has built it by then.
    if (!barKok && !oldu && health->currentHealth < health->maxHealth)
        KurBar();
    if (oldu)
        return;
    if (!savasBasladi) {
        if (oyuncu && arenaMerkez &&
            distance(oyuncu->position(), arenaMerkez->position()) < tetikMesafe)
            start(Giris());
        return;
    }

    const float dt = clocks::delta();
    if (animator) {
        const Vec3 p = position();
        // The speed comes from the distance really covered since the last frame, so it also fits
        // moves made without the agent. A frame without time gives 0 instead of a division by
        // zero.
        animator->setFloat("Hiz", dt > 0 ? flatDistance(p, sonKarePoz) / dt : 0, 0.12f);
        sonKarePoz = p;
    }
    // The shield comes first, so that the bar, the hurt sound and the phase tests below see the
    // health after the refund.
    KalkanUygula();
    GozGuncelle(dt);
    BarGuncelle(dt);
    HasarSesi();
    if (health->IsDead()) {
        start(Olum());
        return;
    }
    const float oran =
        health->maxHealth > 0 ? float(health->currentHealth) / float(health->maxHealth) : 0;
    // From phase 1 he goes to phase 2 first, even when one blow takes him below the threshold of
    // phase 3.
    if (faz == 1 && oran <= faz2Oran) {
        Kos(FazGecis(2));
        return;
    }
    if (faz == 2 && oran <= faz3Oran) {
        Kos(FazGecis(3));
        return;
    }
    if (!ai || !ai->isEnabled() || ai->IsStaggered())
        return;
    if (ozelMesgul) {
        _mesguldu = true;
        return;
    }
    // The first free frame after a special move opens a pause whose length depends on the phase.
    // The exchange makes sure it is set once for each busy spell.
    if (std::exchange(_mesguldu, false))
        nefesBitis = clocks::now() + (faz == 3   ? nefesPayiFaz3
                                      : faz == 2 ? nefesPayiFaz2
                                                 : nefesPayiFaz1);
    if (clocks::now() < nefesBitis)
        return;

    // The timers advance only in frames that get this far. Staggers, special moves and the pauses
    // after them don't count, so a threshold of 7.5 means 7.5 s of free time.
    for (float* t : {&dashT, &komboT, &salvoT, &cemberT, &minyonT, &slamT, &lazerT})
        *t += dt;
    // Without a player the distance is 99, which rules out the close attacks.
    SaldiriBaslat(Sec({.faz = faz,
                       .d = oyuncu ? distance(position(), oyuncu->position()) : 99,
                       .menzil = ai->attackRange,
                       .kemikVar = static_cast<bool>(kemikMermi),
                       .emberVar = static_cast<bool>(emberMinyonPrefab),
                       .zombiVar = static_cast<bool>(zombiMinyonPrefab),
                       .dashT = dashT,
                       .komboT = komboT,
                       .salvoT = salvoT,
                       .cemberT = cemberT,
                       .minyonT = minyonT,
                       .slamT = slamT,
                       .lazerT = lazerT}));
}

void KralCehennem::KalkanUygula()
{
    // A negative value means that no health has been recorded yet, so the first frame sees no
    // loss.
    if (sonCanTakip < 0)
        sonCanTakip = health->currentHealth;
    if (korumali && !oldu && !health->IsDead()) {
        const int iade = KalkanIadesi(sonCanTakip - health->currentHealth);
        if (iade > 0)
            health->AddHealth(iade);
    }
    // Stored after the refund, so that the next loss is measured from there. A fall from 1000 to
    // 900 is raised to 950, and 950 is remembered. Healing gives a negative loss, which refunds
    // nothing.
    sonCanTakip = health->currentHealth;
}

void KralCehennem::GozGuncelle(float dt)
{
    if (!gozObje)
        return;
    const bool acik = !korumali && !health->invulnerable;
    const float s = gozAcikOlcek > 0 ? gozAcikOlcek : 1;
    const float y = gozObje->localScale().y;
    // A closed eye keeps 6% of its height. The height covers a share of the gap in each frame, 14%
    // at a `dt` of 0.02, and the clamp keeps a long frame from overshooting.
    const float hedefY = acik ? s : 0.06f * s;
    gozObje->setLocalScale({s, y + (hedefY - y) * clamp01(7 * dt), s});
    if (gozIsik) {
        const float hedef = acik ? (faz == 3 ? 10.f : 6.f) : 0.35f;
        gozIsik->intensity += (hedef - gozIsik->intensity) * clamp01(6 * dt);
    }
}

void KralCehennem::BarGuncelle(float dt)
{
    if (!barFill || health->maxHealth <= 0)
        return;
    const float hedef = clamp01(float(health->currentHealth) / float(health->maxHealth));
    float dolu = barFill->fillAmount;
    dolu += (hedef - dolu) * clamp01(9 * dt);
    const float adim = 0.9f * dt;
    // The proportional step alone would only creep towards the target, so a constant 0.9 a second
    // is added and the end is snapped. From 1 towards 0.5 with a `dt` of 0.02, the bar goes to
    // 0.91 and then to 0.892.
    dolu = std::abs(hedef - dolu) <= adim ? hedef : dolu + (hedef > dolu ? adim : -adim);
    barFill->fillAmount = dolu;

    const float p = pingPong(clocks::now() * 2.2f, 0.25f);
    // The first case that fits wins: invulnerable hides shielded, and shielded hides the phase. In
    // the last case the green swings between 0.54 and 0.72 to make the bar pulse.
    const Durum durum =
        health->invulnerable ? Durum{dokunulmazRenk, "DOKUNULMAZ", {0.75f, 0.78f, 0.85f, 1}}
        : korumali
            ? Durum{kalkanRenk, "GÖZ KALKANI - HASARIN %50'Sİ GEÇİYOR", {0.8f, 0.7f, 0.95f, 1}}
        : faz < 3 ? Durum{fazRenk, faz == 2 ? "ALEV FAZI" : "", {1, 0.55f, 0.25f, 1}}
                  : Durum{{1, 0.72f * (0.75f + p), 0.12f, 1},
                          "GÖZ AÇIK - ŞİMDİ VUR!",
                          {1, 0.95f, 0.4f, 1}};
    barFill->color = durum.dolgu;
    if (fazYazi) {
        fazYazi->text = durum.yazi.empty() ? std::string() : Dil::T(durum.yazi);
        fazYazi->color = durum.yaziRenk;
    }
}

void KralCehennem::HasarSesi()
{
    // The floor of 1 avoids a division by zero when the full health is below 12.
    const int adim = std::max(health->maxHealth / hasarDilim, 1);
    const int dilim = health->currentHealth / adim;
    // With 1200 health a slice is 100, so falling from 905 to 899 takes the slice from 9 to 8 and
    // roars. A blow through several slices roars once, and healing back over an edge doesn't make
    // it sound again, as the mark is only lowered here.
    if (dilim < sonHasarSes) {
        sonHasarSes = dilim;
        SesCal(sesHasar, 0.55f);
    }
}

void KralCehennem::SaldiriBaslat(Saldiri saldiri)
{
    if (saldiri == Saldiri::Yok)
        return;
    sonSaldiri = saldiri;
    switch (saldiri) {
    case Saldiri::Lazer:
        lazerT = 0;
        // The laser's handle is kept on its own as well as in the list, so it can be addressed
        // apart from the other attacks.
        lazerCo = start(LazerSupurmeDongusu());
        saldirilar.push_back(lazerCo);
        break;
    case Saldiri::ZombiMinyon:
        minyonT = 0;
        Kos(MinyonCagir(zombiMinyonPrefab, 2));
        break;
    case Saldiri::AlevCemberi:
        cemberT = 0;
        Kos(AlevCemberi());
        break;
    case Saldiri::EmberMinyon:
        minyonT = 0;
        Kos(MinyonCagir(emberMinyonPrefab, 2));
        break;
    case Saldiri::Slam:
        slamT = 0;
        Kos(Slam());
        break;
    case Saldiri::Salvo:
        salvoT = 0;
        Kos(KemikSalvo());
        break;
    case Saldiri::Dash:
        dashT = 0;
        Kos(Dash(faz == 1 ? 1 : 2));
        break;
    case Saldiri::Kombo:
        komboT = 0;
        Kos(Kombo());
        break;
    case Saldiri::Yok: break;
    }
}

void KralCehennem::Kos(Sequence sequence)
{
    // Handles of finished sequences are dropped first, so the list doesn't grow through the fight.
    std::erase_if(saldirilar, [](const SequenceHandle& it) { return !it.isRunning(); });
    saldirilar.push_back(start(std::move(sequence)));
}

void KralCehennem::SaldirilariDurdur()
{
    // Each unwinds at once, and the guards in them take away what they made.
    for (const SequenceHandle& it : std::exchange(saldirilar, {}))
        it.stop();
    lazerCo.stop();
    // A sequence stopped midway doesn't reach the line that clears the flag, and with it still set
    // no further attack would be chosen.
    ozelMesgul = false;
}

Sequence KralCehennem::FazGecis(int yeniFaz)
{
    ozelMesgul = true;
    // The phase changes before the wait, not after it, so that the update doesn't find the same
    // threshold crossed and start this again in the next frame.
    faz = yeniFaz;
    health->invulnerable = true;
    AjanDur();
    SesCal(sesEnrage, 1);
    CameraShake::Request(0.6f, 0.3f);
    Tetik("Ciglik");
    if (yeniFaz == 3) {
        if (gozObje)
            gozObje->setActive(true);
        if (fazYazi)
            fazYazi->text = Dil::T("GÖZ FAZI");
        if (gozIsik)
            start(IsikRampa(0, 6, 0.8f));
    } else if (yeniFaz == 2) {
        // The brain sets its agent's speed from its own in every frame: the quickening goes there.
        if (ai)
            ai->TabanHizAyarla(ai->TabanHiz() * 1.35f);
        if (animator)
            animator->speed = 1.18f;
        if (fazYazi)
            fazYazi->text = Dil::T("ALEV FAZI");
    }
    co_await seconds(1.6f);

    AjanSur();
    // In phase 3 the shield goes up in the same step that ends the invulnerability, so there is no
    // frame between them in which he takes full damage.
    korumali = faz == 3;
    health->invulnerable = false;
    FazTakviyesi(yeniFaz);
    ozelMesgul = false;
}

Sequence KralCehennem::IsikRampa(float bas, float son, float sure)
{
    for (float t = 0; gozIsik;) {
        t += clocks::delta();
        // The value is written before the end is tested, so the light finishes exactly at `son`.
        // `sure` has to be above zero.
        gozIsik->intensity = bas + (son - bas) * clamp01(t / sure);
        if (t >= sure)
            co_return;
        co_await nextFrame();
    }
}

void KralCehennem::FazTakviyesi(int fazNo)
{
    const Vec3 merkez = arenaMerkez ? arenaMerkez->position() : position();
    // One angle serves both drops: the medkit lands on the opposite side of the centre from the
    // ammunition.
    const float aci = scenes::random<KralCehennem, 15101>().range(0, 360);
    BirakMalzeme(cephanePrefab, merkez, aci, fmt::format("FazCephane_{}", fazNo));
    BirakMalzeme(medkitPrefab, merkez, aci + 180, fmt::format("FazMedkit_{}", fazNo));
}

void KralCehennem::BirakMalzeme(Ref<Object> sablon, Vec3 merkez, float aci, std::string ad)
{
    if (!sablon)
        return;
    const float r =
        scenes::random<KralCehennem, 15101>().range(0.55f * takviyeYaricap, takviyeYaricap);
    Vec3 nokta = merkez + aroundAxis(aci, axis::up) * axis::forward * r;
    // The point is moved to the nearest place on the navigation mesh within 8, so that it can be
    // reached on foot. If there is none, the point stays as drawn.
    if (const auto yer = navigation::nearestPoint(nokta, 8))
        nokta = *yer;
    const Vec3 hedef = nokta + axis::up * 0.6f;
    const Ref<Object> malzeme = clone(sablon, hedef, Quat());
    // Switched on explicitly, so the template itself may be kept inactive in the scene.
    malzeme->setActive(true);
    malzeme->name = std::move(ad);
    start(TakviyeDusus(malzeme, hedef));
}

Sequence KralCehennem::TakviyeDusus(Ref<Object> nesne, Vec3 hedef)
{
    if (!nesne)
        co_return;
    const Vec3 bas = hedef + axis::up * 9.f;
    nesne->setPosition(bas);
    const Ref<Object> isik = Object::create("TakviyeIsik", nesne);
    isik->setLocalPosition({0, 0, 0});
    addPointLight(isik, {1, 0.85f, 0.45f, 1}, 3.5f, 7);
    for (float s = 0; nesne && s < 1;) {
        s += clocks::delta() / 0.55f;
        // The square makes the fall speed up: halfway through its 0.55 s the pickup has dropped a
        // quarter of the 9 units, 2.25.
        nesne->setPosition(lerp(bas, hedef, std::min(s * s, 1.f)));
        if (s < 1)
            co_await nextFrame();
    }
    if (nesne)
        nesne->setPosition(hedef);
    CameraShake::Request(0.12f, 0.05f);
}

void KralCehennem::BarGarantile()
{
    if (!barKok && !oldu)
        KurBar();
}

void KralCehennem::GiristeDuraklatmayaYerAc()
{
    // Acts only when the pause state has changed, so the HUD's alpha isn't overwritten in every
    // frame. The pause panel lies on that HUD, so a HUD hidden for the entrance has to show while
    // the game is paused.
    if (!girisHud || PauseMenu::Acik() == girisDuraklatildi)
        return;
    girisDuraklatildi = PauseMenu::Acik();
    girisHud->alpha = girisDuraklatildi ? 1.0f : 0.0f;
    girisHud->interactable = girisDuraklatildi;
}

void KralCehennem::KurBar()
{
    if (barKok)
        return;
    const auto canvas = ui::overlay("KralBarCanvas", 400, {1920, 1080});
    canvas.object()->add<BarDuraklatmada>();
    barKok = ui::node(canvas, "KralBar").pin({0.5f, 1}).at(0, -30).size(640, 26).object();
    ui::label(barKok, "Ad", Dil::T("CEHENNEMİN KRALI"))
        .font(ZivoFont::Baslik(), 20)
        .align(ui::bottom)
        .noWrap()
        .color({1, 0.86f, 0.74f, 1})
        .anchors({0, 1}, {1, 1})
        .pivot({0.5f, 0})
        .at(0, 4)
        .size(0, 26)
        .shadow({2, -2}, {0, 0, 0, 0.9f})
        .untouchable();
    // The order of creation is the order of drawing: the frame reaches 3 beyond the bar, the dark
    // back covers its inside, and the fill lies on top, 2 in from the edge.
    ui::image(barKok, "Cerceve", {0.35f, 0.1f, 0.05f, 0.95f}).stretch(-3).untouchable();
    ui::image(barKok, "Arka", {0.04f, 0.02f, 0.02f, 0.85f}).stretch().untouchable();
    barFill = ui::image(barKok, "Dolgu", fazRenk)
                  .sprite(Sprite::white())
                  .stretch(2)
                  .filled(1)
                  .untouchable()
                  .ref();
    fazYazi = ui::label(barKok, "Faz")
                  .font(ZivoFont::Baslik(), 12)
                  .align(ui::top)
                  .noWrap()
                  .color({1, 0.55f, 0.25f, 1})
                  .anchors({0, 0}, {1, 0})
                  .pivot({0.5f, 1})
                  .at(0, -5)
                  .size(0, 18)
                  .shadow({1.5f, -1.5f}, {0, 0, 0, 0.9f})
                  .untouchable()
                  .ref();
}

void KralCehennem::SesCal(const Shared<AudioClip>& klip, float ses)
{
    if (klip && sesKaynak)
        sesKaynak->playOneShot(klip, ses);
}

// Small shared steps.

void KralCehennem::Tetik(std::string_view ad) const
{
    if (animator)
        animator->setTrigger(ad);
}

// The brain sends its agent on in every frame it chases, so a stop holds the brain in place too.
void KralCehennem::AjanDur()
{
    if (!agent || !agent->isEnabled())
        return;
    // Stops are counted, so they can be nested. Only the first one saves the brain's lock; a
    // second would otherwise save the lock set here, and it would never come off.
    if (ai && durdurma++ == 0) {
        kilitOnce = ai->hareketKilidi;
        ai->hareketKilidi = true;
    }
    agent->isStopped = true;
    // Without this the agent would keep the speed it had and slide on after the stop.
    agent->setVelocity(Vec3(0));
}

void KralCehennem::AjanSur()
{
    if (!agent || !agent->isEnabled())
        return;
    // Only the resume that matches the first stop gives the lock back as it was found. After two
    // stops, the first resume leaves him standing.
    if (ai && durdurma > 0 && --durdurma == 0)
        ai->hareketKilidi = kilitOnce;
    // The agent moves on only if the lock is off by now, so a lock that someone else had set
    // before the stop still holds him.
    agent->isStopped = ai && ai->hareketKilidi;
}

void KralCehennem::Carpistiricilar(bool acik, bool pasifler) const
{
    for (const Ref<Collider>& c :
         getAllInChildren<Collider>(pasifler ? Search::IncludeInactive : Search::ActiveOnly))
        c->setEnabled(acik);
}

void KralCehennem::OyuncuyaVur(int hasar) const
{
    if (oyuncuCan)
        oyuncuCan->TakeDamage(hasar);
}

Shared<Material> KralCehennem::EfektMat(Color renk, bool katkili) const
{
    return Material::unlit(renk, katkili ? Blend::Additive : Blend::Alpha);
}

Vec3 KralCehennem::GozNoktasi() const
{
    // Without an eye object, a point 2 above his own position takes its place.
    return gozObje ? gozObje->position() : position() + axis::up * 2.f;
}

Bounds KralCehennem::HeykelSinir(const Object& heykel)
{
    std::optional<Bounds> b;
    for (const Ref<Renderer>& r : heykel.getAllInChildren<Renderer>()) {
        // The box starts from the first renderer instead of an empty box at the origin, which
        // would stretch the result all the way there. Without any renderer, a box 2 wide centred
        // 1.5 above the statue's position is returned.
        if (!b)
            b = r->bounds();
        else
            b->include(r->bounds());
    }
    return b.value_or(Bounds::ofSize(heykel.position() + axis::up * 1.5f, Vec3(2)));
}

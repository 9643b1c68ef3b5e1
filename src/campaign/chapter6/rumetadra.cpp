/*
 * Drives the boss from dormancy through his fight. The frame loop is a chain of gates (ended or
 * executed, intro, asleep, dead, busy or staggered), and only a frame that passes them all may
 * start the phase change, the rewind or a pattern. The choice of pattern is a pure function of due
 * times and distance; starting it is a separate step. The busy flag keeps the loop from starting a
 * second sequence over a running one, while a matching pair of helpers takes movement from the
 * brain and gives it back.
 */
#include "campaign/chapter6/rumetadra.h"

#include "enemies/enemy_ai.h"
#include "feedback/sound/boss_muzik_host.h"
#include "hud/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/render/material.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "shell/dil.h"
#include "shell/kontrol_noktasi.h"
#include "shell/zivo_font.h"

namespace {

constexpr float fazEsigi = 0.45f;
constexpr float uyariAraligi = 2.5f;
constexpr float yakinSalvo = 5;  ///< No salvo at this distance or nearer.
constexpr float ritimUzak = 6;   ///< Beyond this the rhythm brings a salvo forward, else a ring.
constexpr float agYaricapi = 6;  ///< How far he looks for the mesh when his fight starts.
constexpr Color barZemin{0.05f, 0.05f, 0.07f, 0.85f};
constexpr Color barCyan{0.35f, 0.95f, 1, 0.95f};
constexpr Color barAltin{1, 0.78f, 0.35f, 0.95f};

}  // namespace

// The order of the tests is the priority, not how long a pattern has been due: at simdi 20 with
// sonrakiHalka 18, sonrakiSalvo 15 and mesafe 10 in the first phase, the ring wins.
Rumetadra::Desen Rumetadra::Sec(const Secim& s)
{
    if (s.ikinciFaz && s.simdi >= s.sonrakiYelkovan)
        return Desen::Yelkovan;
    if (s.sicramaHazir)
        return Desen::Sicrama;
    if (s.simdi >= s.sonrakiHalka)
        return Desen::Halka;
    // A salvo that is due while the player stands too near stays due; the choice falls through to
    // the summon meanwhile.
    if (s.simdi >= s.sonrakiSalvo && s.mesafe > yakinSalvo)
        return Desen::Salvo;
    if (s.simdi >= s.sonrakiCagirma)
        return Desen::Cagirma;
    return Desen::Yok;
}

// Both differences are wrapped into −180 to 180, so a move from 350 to 10 is +20 and a target at 0
// lies +10 along it: passed. The hand must move less than half a turn per call, since 0 to 200
// would read as −160. Both ends count as passed.
bool Rumetadra::AciGecti(float onceki, float simdi, float hedef)
{
    const auto sar = [](float x) {
        float a = std::clamp(x - 360 * std::floor(x / 360), 0.f, 360.f);
        return a > 180 ? a - 360 : a;
    };
    const float d1 = sar(simdi - onceki);
    const float d2 = sar(hedef - onceki);
    return d1 >= 0 ? 0 <= d2 && d2 <= d1 : d1 <= d2 && d2 <= 0;
}

// Flooring rather than truncating keeps negative input on the wave: −0.5 folds to 1.5 and gives
// 0.5, as 0.5 does.
float Rumetadra::PingPong(float x)
{
    return 1 - std::abs((x - 2 * std::floor(x / 2)) - 1);
}

// An eased step followed by a constant one, because easing alone would never quite arrive. With f
// 1, r 0.5 and dt 0.02 the ease gives 0.91 and the fixed 0.018 gives 0.892. The clamp stops a long
// frame from overshooting.
float Rumetadra::BarAdimi(float f, float r, float dt)
{
    f += (r - f) * std::clamp(9 * dt, 0.f, 1.f);
    const float adim = 0.9f * dt;
    if (std::abs(r - f) <= adim)
        return r;
    return f + (r > f ? adim : -adim);
}

// With the centre at (125, 0, 226) and him at (125, 0, 240), n is +z and sag is +x, so side 1
// gives (134, 0, 212) and side −1 gives (116, 0, 212). Nearer than 1 m to the centre he gives no
// usable direction, and forward stands in.
Vec3 Rumetadra::TakviyeNoktasi(Vec3 merkez, Vec3 boss, float taraf)
{
    Vec3 n = flat(boss - merkez);
    n = length(n) < 1 ? axis::forward : normalized(n);
    const Vec3 sag = cross(axis::up, n);
    return merkez - 14.f * n + 9 * taraf * sag;
}

void Rumetadra::onCreate()
{
    ai = get<EnemyAI>();
    hs = get<HealthSystem>();
    agent = get<NavAgent>();
    animator = getInChildren<Animator>(Search::IncludeInactive);
    oyuncu = findByTag("Player");
    // Dormant, he cannot be hurt: a player who shot him from beyond his reach would open the exit
    // without a fight.
    if (hs)
        hs->invulnerable = true;
    if (ai)
        ai->setEnabled(false);
    if (agent)
        agent->setEnabled(false);
    if (arenaBariyeri)
        arenaBariyeri->setActive(false);
}

void Rumetadra::onStart()
{
    BarKur();
    if (barKok)
        barKok->setActive(false);
}

// The intro's lock sits on the player and the HUD, which outlive him, so it must be released if he
// is destroyed in the middle of it.
void Rumetadra::onDestroy()
{
    ZincirCoz();
    GirisTemizle();
}

void Rumetadra::onUpdate()
{
    if (bitti || !oyuncu || infazda)
        return;
    ZincirBagla();
    if (girisOynuyor) {
        // A stalled intro is cut off here. Stopping the sequences also ends Uyan, which would have
        // started the fight after the intro, so that has to be done by hand.
        if (clocks::now() - girisBaslangic >= girisSigorta) {
            logWarning("[Rumetadra] giris sinematigi zaman asimi - dovus zorla baslatildi.");
            stopAllSequences();
            GirisTemizle();
            KolHizi(3);
            SavasiBaslat();
        }
        return;
    }
    // Uyan raises savasAktif as it begins, which keeps this branch from starting it again.
    if (!savasAktif) {
        if (OyuncuyaMesafe() <= tetikMesafesi) {
            if (arenaTemizliginiBekle && ArenaDusmaniVar()) {
                if (clocks::now() >= sonrakiArenaUyari) {
                    sonrakiArenaUyari = clocks::now() + uyariAraligi;
                    Mesaj("ÖNCE MEYDANI TEMİZLE");
                }
            } else {
                start(Uyan());
            }
        }
        return;
    }
    if (!hs || hs->IsDead()) {
        Bitir();
        return;
    }
    const float dt = clocks::delta();
    BarGuncelle(dt);
    // Bar and distance timer run before the busy check, so time the player spends far away during
    // a pattern counts toward the leap.
    UzakTakip(dt);
    if (mesgul || (ai && ai->IsStaggered()))
        return;

    const float simdi = clocks::now();
    // The phase change is tested before the rewind. With 1000 health, a hit from 460 to 340
    // crosses both thresholds: the change runs now and the rewind waits for a later free frame.
    if (!ikinciFaz && float(hs->currentHealth) <= fazEsigi * float(hs->maxHealth)) {
        ikinciFaz = true;
        start(FazGecis());
        return;
    }
    if (!geriSardi && float(hs->currentHealth) <= geriSarmaEsigi * float(hs->maxHealth)) {
        start(GeriSar());
        return;
    }
    // After more than ritimAraligi seconds without a pattern, one is made due now. The min only
    // ever brings a due time forward, and resetting sonDesenBitis spaces these nudges apart.
    if (simdi - sonDesenBitis > ritimAraligi) {
        sonDesenBitis = simdi;
        if (OyuncuyaMesafe() > ritimUzak)
            sonrakiSalvo = std::min(sonrakiSalvo, simdi);
        else
            sonrakiHalka = std::min(sonrakiHalka, simdi);
    }
    DesenBaslat(Sec({.simdi = simdi,
                     .ikinciFaz = ikinciFaz,
                     .sicramaHazir = SicramaHazir(),
                     .mesafe = OyuncuyaMesafe(),
                     .sonrakiYelkovan = sonrakiYelkovan,
                     .sonrakiHalka = sonrakiHalka,
                     .sonrakiSalvo = sonrakiSalvo,
                     .sonrakiCagirma = sonrakiCagirma}));
}

void Rumetadra::DesenBaslat(Desen desen)
{
    if (desen == Desen::Yok)
        return;
    sonDesen = desen;
    switch (desen) {
    case Desen::Yelkovan: start(Yelkovan()); break;
    case Desen::Sicrama: start(Sicrama()); break;
    case Desen::Halka: start(ZamanHalkasi()); break;
    case Desen::Salvo: start(Salvo()); break;
    case Desen::Cagirma: start(CarkCagir()); break;
    case Desen::Yok: break;
    }
}

void Rumetadra::ZincirSaplandi(Ref<EnemyAI> hedef)
{
    if (hedef && hedef == ai && geriSariyor)
        zincirKesti = true;
}

// The time must be unbroken: one frame within sicramaMesafesi sets it back to zero.
void Rumetadra::UzakTakip(float dt)
{
    uzakSayac = OyuncuyaDuzMesafe() > sicramaMesafesi ? uzakSayac + dt : 0;
}

bool Rumetadra::SicramaHazir() const
{
    return uzakSayac >= sicramaUzakSure && clocks::now() >= sonrakiSicrama && oyuncu && agent &&
           agent->isEnabled() && agent->isOnMesh();
}

// The default square spans x 90 to 160 and z 190 to 262. Living enemies inside it count, except
// those on the low-z side of the barrier, up to 0.5 m past it, who would be shut out when it
// rises.
bool Rumetadra::ArenaDusmaniVar() const
{
    const float hx = arenaBoyut.x / 2;
    const float hz = arenaBoyut.y / 2;
    for (const Ref<EnemyAI>& d : findAll<EnemyAI>()) {
        if (d == ai || d->get<Rumetadra>())
            continue;
        const Ref<HealthSystem> can = d->get<HealthSystem>();
        if (!can || can->IsDead())
            continue;
        const Vec3 p = d->position();
        if (std::abs(p.x - arenaMerkez.x) > hx || std::abs(p.z - arenaMerkez.z) > hz)
            continue;
        if (arenaBariyeri && p.z < arenaBariyeri->position().z + 0.5f)
            continue;
        return true;
    }
    return false;
}

Sequence Rumetadra::Uyan()
{
    savasAktif = true;
    mesgul = true;
    if (arenaBariyeri)
        arenaBariyeri->setActive(true);
    // The checkpoint is saved before the intro, so it already holds while the cinematic plays.
    KontrolNoktasi::Kaydet(scenes::currentName(), arenaDogum);
    co_await GirisSinematik();
    SavasiBaslat();
}

// Reached from Uyan after the intro, or from the time limit in onUpdate. He is warped only when a
// mesh point was really found, since AgaOturt otherwise hands back the position it was given.
void Rumetadra::SavasiBaslat()
{
    if (agent) {
        agent->setEnabled(true);
        bool bulundu = false;
        const Vec3 yer = AgaOturt(position(), agYaricapi, &bulundu);
        if (bulundu)
            agent->warp(yer);
    }
    if (ai) {
        ai->setEnabled(true);
        ai->ZorlaAggro();
    }
    if (hs)
        hs->invulnerable = false;
    if (barKok)
        barKok->setActive(true);
    // The first ring is due after 5 s, the leap after 6, the salvo after 8 and the summon after
    // 14, though the rhythm in onUpdate can bring ring or salvo forward. The sweep needs no time
    // here: Sec ignores it until FazGecis has set one.
    const float simdi = clocks::now();
    sonrakiHalka = simdi + 5;
    sonrakiSalvo = simdi + 8;
    sonrakiCagirma = simdi + 14;
    sonrakiSicrama = simdi + 6;
    uzakSayac = 0;
    mesgul = false;
    sonDesenBitis = simdi;
}

void Rumetadra::OzelBaslat()
{
    if (ai) {
        ai->hareketKilidi = true;
        ai->setEnabled(false);
    }
    if (agent && agent->isEnabled() && agent->isOnMesh()) {
        agent->isStopped = true;
        agent->clearPath();
    }
}

// The end time is stamped even for a dead or finished boss, but his brain and feet then stay as
// they are, so a late pattern end cannot set him moving again.
void Rumetadra::OzelBitir()
{
    sonDesenBitis = clocks::now();
    if (!hs || hs->IsDead() || bitti)
        return;
    if (ai) {
        ai->hareketKilidi = false;
        ai->setEnabled(true);
        ai->ZorlaAggro();
    }
    if (agent && agent->isEnabled() && agent->isOnMesh())
        agent->isStopped = false;
}

// He cannot be hurt for the whole change, 0.9 s of wind-up and 1.1 s after the blow. Every path
// through it must reach the lines that lift the protection and clear mesgul.
Sequence Rumetadra::FazGecis()
{
    mesgul = true;
    OzelBaslat();
    KuleBul();
    if (hs)
        hs->invulnerable = true;
    Mesaj("ZAMAN HIZLANDI");
    if (bossMuzikFaz2) {
        // muzikHost is overwritten by the new track, so the old host is kept here to be told to
        // end.
        const Ref<BossMuzikHost> onceki = muzikHost;
        muzikHost = BossMuzikHost::Baslat("RumetadraFaz2", bossMuzikFaz2, 0.55f, 1.5f);
        if (onceki)
            onceki->Bitir(1.5f);
    }
    Tetik("Taunt");
    SesCal(sesCan, 1);
    KolHizi(25);
    KuleIsigi(2.5f, ALTIN);
    if (barDolgu)
        barDolgu->color = barAltin;
    co_await seconds(0.9f);

    SesCal(sesCarpma, 1);
    CameraShake::Request(0.7f, 0.45f);
    start(SokHalkasi(position(), gecisItmeYaricap, {1, 0.75f, 0.3f, 0.85f}));
    KirintiPatlat(position() + axis::up * 2.f, 16);
    if (oyuncu && OyuncuyaDuzMesafe() < gecisItmeYaricap) {
        OyuncuHasar(gecisHasari);
        Vec3 yon = flat(oyuncu->position() - position());
        // A player standing right on top of him gives no direction and is pushed out behind him.
        yon = length(yon) < 0.1f ? -forward() : normalized(yon);
        start(Itme(yon, 11, 0.4f));
    }
    Takviye();
    // These change the fields for good: by default 5 arrows become 7 and the fan widens from 42 to
    // 56.7 degrees. ikinciFaz keeps it from happening twice.
    okSayisi += 2;
    yelpazeAcisi *= 1.35f;
    co_await seconds(1.1f);

    if (hs)
        hs->invulnerable = false;
    KolHizi(6);
    KuleIsigi(1.4f, ALTIN);
    // The sweep opens the second phase after 1.2 s; the others are pushed back behind it, while
    // the summon keeps its earlier time.
    const float simdi = clocks::now();
    sonrakiYelkovan = simdi + 1.2f;
    sonrakiHalka = simdi + 7;
    sonrakiSalvo = simdi + 5;
    sonrakiSicrama = simdi + 6;
    OzelBitir();
    mesgul = false;
}

void Rumetadra::Takviye()
{
    TakviyeBirak(medkitPrefab, -1);
    TakviyeBirak(cephanePrefab, 1);
}

// The activation makes the copy appear even when the template itself is kept inactive.
void Rumetadra::TakviyeBirak(Ref<Object> sablon, float taraf)
{
    if (!sablon)
        return;
    const Vec3 nokta = AgaOturt(TakviyeNoktasi(arenaMerkez, position(), taraf), 6);
    const Ref<Object> malzeme = clone(sablon, nokta + axis::up * 1.f, Quat());
    malzeme->setActive(true);
}

void Rumetadra::BarKur()
{
    if (barKok)
        return;
    const Ref<Object> canvas = findObject("Canvas");
    if (!canvas)
        return;
    barKok = ui::node(canvas, "RumetadraBar")
                 .anchors({0.5f, 1}, {0.5f, 1})
                 .pivot({0.5f, 1})
                 .at(0, -28)
                 .size(620, 34)
                 .object();
    ui::image(barKok, "Zemin", barZemin).stretch().untouchable();
    barDolgu = ui::image(barKok, "Dolgu", barCyan)
                   .sprite(Sprite::white())
                   .stretch(3)
                   .filled(1)
                   .untouchable()
                   .ref();
    ui::label(barKok, "Isim", Dil::T("RUMETADRA"))
        .font(ZivoFont::Baslik(), 15)
        .align(ui::center)
        .noWrap()
        .color({0.55f, 1, 1, 0.9f})
        .anchors({0.5f, 0}, {0.5f, 0})
        .pivot({0.5f, 0.5f})
        .at(0, -16)
        .size(620, 24)
        .untouchable();
}

void Rumetadra::BarGuncelle(float dt)
{
    // The health test also keeps the division below from meeting a zero maximum.
    if (!barDolgu || !hs || hs->maxHealth <= 0)
        return;
    const float r = float(hs->currentHealth) / float(hs->maxHealth);
    barDolgu->fillAmount = BarAdimi(barDolgu->fillAmount, r, dt);
}

void Rumetadra::Tetik(std::string_view ad) const
{
    if (animator)
        animator->setTrigger(ad);
}

void Rumetadra::Mesaj(std::string_view metin) const
{
    UIManager::Announce(metin);
}

void Rumetadra::OyuncuHasar(int miktar) const
{
    if (const Ref<HealthSystem> can = oyuncu ? oyuncu->get<HealthSystem>() : nullptr)
        can->TakeDamage(miktar);
}

bool Rumetadra::Canli() const
{
    return hs && !hs->IsDead();
}

// Without a player the distance is infinite, so tests for nearness fail and tests for farness
// pass; callers of the latter must check oyuncu themselves.
float Rumetadra::OyuncuyaMesafe() const
{
    return oyuncu ? distance(oyuncu->position(), position()) : infinity;
}

float Rumetadra::OyuncuyaDuzMesafe() const
{
    return oyuncu ? flatDistance(oyuncu->position(), position()) : infinity;
}

Vec3 Rumetadra::AgaOturt(Vec3 nokta, float yaricap, bool* bulundu)
{
    const std::optional<Vec3> yer = navigation::nearestPoint(nokta, yaricap);
    if (bulundu)
        *bulundu = yer.has_value();
    return yer.value_or(nokta);
}

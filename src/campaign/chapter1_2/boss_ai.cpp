/*
 * Runs a boss fight as a chain of early returns in onUpdate: the introduction, a watchdog over the
 * running attack, bookkeeping, the change to a second phase, the close-range shove, minion spawns,
 * a retaliatory leap and at last a timed choice of attack. Longer actions run as sequences, and
 * while ozelSaldirida is set onUpdate chooses no other. Visuals handed to Efekt are held in one
 * list, so that they can be cleared when an action is cut short. AjanDur and AjanDevam hold and
 * release movement, pairing the brain's lock with the agent's stop flag.
 */
#include "campaign/chapter1_2/boss_ai.h"

#include "campaign/chapter1_2/goz_boss_anim.h"
#include "campaign/story/boss_giris.h"
#include "enemies/enemy_ai.h"
#include "feedback/sound/audio_manager.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/shapes.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/projectile.h"
#include "shell/dil.h"

namespace {

constexpr float girisSuresi = 3.2f;
constexpr float donmaMenzili = 45;  ///< The introduction holds every enemy this near still.
constexpr float bekciSuresi = 7;    ///< The longest that any attack may run.
constexpr float temasMenzili = 3.1f;
constexpr int temasHasari = 12;
constexpr float temasAraligi = 1.1f;
constexpr float enKisaAralik = 2.6f;  ///< Between attacks, before the second phase's tempo.
constexpr float enUzunAralik = 3.6f;
constexpr float pitchSpread = 0.08f;

}  // namespace

namespace gozBoss {

// Picks an attack from a roll v in 0..1 and the distance d, with a fallback so that the same
// attack does not come twice running. The tests go in order: v = 0.3 at d = 8 with the laser ready
// gives Laser, or Orbs if Laser was last. At d = 5.5 with v = 0.9 it attacks with nothing and asks
// to approach, since closeness is tested before the beam; at d = 4 it just waits.
OrtakSecim OrtakSaldiriSec(float v, float d, bool leapHazir, bool lazerHazir, Ortak son)
{
    Ortak aday = Ortak::Orbs;
    Ortak yedek = Ortak::Beam;
    if (leapHazir && v < 0.28f) {
        aday = Ortak::Leap;
        yedek = Ortak::Orbs;
    } else if (d >= 7 && lazerHazir && v < 0.55f) {
        aday = Ortak::Laser;
        yedek = Ortak::Orbs;
    } else if (d < 6) {
        return {.saldiri = Ortak::Yok, .yaklas = d > 5};
    } else if (v >= 0.8f) {
        aday = Ortak::Beam;
        yedek = Ortak::Orbs;
    }
    return {.saldiri = aday == son ? yedek : aday};
}

// Tests a point against a cylinder with flat ends: a is how far along the ray the point lies, so u
// must have length 1. From the origin along x, with length 10 and radius 1, (4, 0.5, 0) is hit,
// while (-0.2, 0, 0) is behind the start and is missed.
bool IsinGecer(Vec3 o, Vec3 u, float uzunluk, float yaricap, Vec3 p)
{
    const float a = dot(p - o, u);
    return a > 0 && a < uzunluk && length(p - (o + u * a)) < yaricap;
}

int Yuvarla(float deger)
{
    return roundToInt(deger);
}

}  // namespace gozBoss

using gozBoss::Ortak;

// Returns its argument, so that a caller can register an effect in the same expression that
// creates it.
Ref<Object> BossAI::Efekt(Ref<Object> efekt)
{
    if (efekt)
        _efektler.push_back(efekt);
    return efekt;
}

void BossAI::EfektleriTemizle()
{
    for (const Ref<Object>& efekt : _efektler)
        destroy(efekt);
    _efektler.clear();
}

Vec3 BossAI::HedefNokta()
{
    if (!player)
        return position();
    // Looked up on first need and kept. A player without a controller is aimed at 0.9 above his
    // position instead.
    if (!_oyuncuCC)
        _oyuncuCC = player->get<CharacterController>();
    if (!_oyuncuCC)
        return player->position() + axis::up * 0.9f;
    // A little above the controller's centre: for a height of 1.8 it adds about 0.11.
    return player->position() + axis::up * (_oyuncuCC->center().y + 0.06f * _oyuncuCC->height());
}

Vec3 BossAI::AgizNoktasi()
{
    Vec3 agiz = position() + axis::up * agizYuksekligi;
    // The boss may be much taller than the player, so the mouth is lowered to at most
    // isinTavanPayi above the aim point.
    if (player)
        agiz.y = std::min(agiz.y, HedefNokta().y + isinTavanPayi);
    return agiz;
}

bool BossAI::IsinYoluKapali(Vec3 from)
{
    return player && physics::linecast(from, HedefNokta(), engelMask, Triggers::Ignore);
}

float BossAI::ZeminUstu(Vec3 nokta)
{
    // Starts 3 above the point so that ground slightly higher is found too, and reaches 17 below
    // it. With no hit the point's own height is returned.
    const auto yer =
        physics::raycast(nokta + axis::up * 3.0f, axis::down, 20, engelMask, Triggers::Ignore);
    return yer ? yer->point.y : nokta.y;
}

Sequence BossAI::BeklePhase(float saniye)
{
    // Counts the game clock's frame times, so the wait ends on the first frame at or past the
    // given time; 0 returns without waiting a frame.
    for (float t = 0; t < saniye; t += clocks::delta())
        co_await nextFrame();
}

void BossAI::onCreate()
{
    ai = get<EnemyAI>();
    health = get<HealthSystem>();
    agent = get<NavAgent>();
}

void BossAI::onStart()
{
    if (const Ref<Object> isik = findObject("ArenaIsik_Boss")) {
        _arenaIsik = isik->get<Light>();
        if (_arenaIsik)
            _arenaIsik->setEnabled(false);
    }
    player = findByTag("Player");
    if (player)
        playerHealth = player->get<HealthSystem>();
    if (health) {
        // The level that Izle measures damage against. The boss stays invulnerable from here until
        // the introduction is over.
        sonCan = health->currentHealth;
        health->invulnerable = true;
    }
    spawnSayac = 4;
}

void BossAI::onUpdate()
{
    if (!savasAktif) {
        if (_arenaIsik)
            _arenaIsik->setEnabled(false);
        return;
    }
    if (GirisSuruyor())
        return;
    // Ahead of the checks for death and a missing player, so an overlong attack is ended in those
    // cases too.
    SaldiriBekcisi();
    if (!health || health->IsDead() || !player)
        return;

    // Ahead of the return for a running attack, so damage adds up and cooldowns run down while one
    // is in progress.
    Izle();
    if (ozelSaldirida)
        return;
    if (Faz2Gecti())
        return;
    if (ai && ai->IsStaggered())
        return;
    const float d = length(player->position() - position());
    if (Yakinda(d))
        return;
    MinyonSayaci();
    if (Misilleme())
        return;
    saldiriSayac -= clocks::delta();
    if (saldiriSayac <= 0)
        Sec(d);
}

/// Keeps count, every frame, of the damage taken, of the player's velocity and of the attacks'
/// cooldowns.
void BossAI::Izle()
{
    // Only losses count. A rise in health leaves sonCan where it was, which is why Faz2Guclen
    // resets it after healing.
    if (health->currentHealth < sonCan) {
        hasarBirikimi += sonCan - health->currentHealth;
        sonCan = health->currentHealth;
    }
    const float dt = clocks::delta();
    // The floor of 0.001 keeps a frame of zero length from dividing by zero.
    oyuncuHiz = (player->position() - oyuncuOncekiPos) / std::max(dt, 0.001f);
    oyuncuOncekiPos = player->position();
    for (float* sayac :
         {&leapSayacCd, &lazerSayacCd, &kayaSayacCd, &chargeSayacCd, &supurgeSayacCd})
        *sayac -= dt;
}

/// Starts the second phase once health has fallen far enough: true in the frame it does.
bool BossAI::Faz2Gecti()
{
    if (phase2 || float(health->currentHealth) > phase2CanOrani * float(health->maxHealth))
        return false;
    // Set before the sequence starts, so the change can be started only once.
    phase2 = true;
    start(Phase2Gecis());
    return true;
}

/// Leaps at the player once enough damage has been taken since the last leap: true if it does.
bool BossAI::Misilleme()
{
    // Damage is kept while the leap cools down, so the answer can come as soon as the cooldown
    // ends.
    if (hasarBirikimi < misillemeEsigi || leapSayacCd > 0)
        return false;
    hasarBirikimi = 0;
    leapSayacCd = leapCooldown;
    start(SuperLeap());
    return true;
}

/// The introduction: true while it still holds the scene.
bool BossAI::GirisSuruyor()
{
    if (!_girisOynatildi)
        GirisBaslat();
    if (clocks::now() < _girisBitis) {
        // Repeated each frame, so enemies and projectiles that turn up during the introduction are
        // caught as well.
        SinematikDondur();
        AjanDur();
        if (agent && agent->isEnabled())
            agent->clearPath();
        return true;
    }
    if (!_girisCozuldu) {
        _girisCozuldu = true;
        SinematikCoz();
    }
    return false;
}

void BossAI::GirisBaslat()
{
    _girisOynatildi = true;
    _girisBitis = clocks::now() + girisSuresi;
    if (_arenaIsik)
        _arenaIsik->setEnabled(true);
    _girisDonan.clear();
    if (playerHealth) {
        // The earlier value is kept and later put back, so a player who was already invulnerable
        // remains so after the introduction.
        _oyuncuEskiDokunulmaz = playerHealth->invulnerable;
        playerHealth->invulnerable = true;
    }
    BossGiris::Oynat(object(), "I N F E R N A L   E Y E", Dil::T("GÖZE GÖZ... DİŞE DİŞ."));
}

void BossAI::SaldiriBekcisi()
{
    if (!ozelSaldirida) {
        // Outside an attack the boss is made vulnerable every frame, so invulnerability lasts only
        // while ozelSaldirida is set too.
        if (health)
            health->invulnerable = false;
        _oncekiOzel = false;
        return;
    }
    // The first frame that sees the flag starts the clock; _oncekiOzel keeps later frames from
    // restarting it.
    if (!_oncekiOzel) {
        _ozelBaslangic = clocks::now();
        _oncekiOzel = true;
    }
    if (clocks::now() - _ozelBaslangic <= bekciSuresi)
        return;
    // A stopped sequence never reaches its own closing lines, so all that it might have left
    // behind is undone here by hand: the flag, the effects, the agent, the movement lock and the
    // invulnerability.
    stopAllSequences();
    ozelSaldirida = false;
    EfektleriTemizle();
    // Must come before AjanDevam, which clears the stop flag only on an enabled agent.
    if (agent && !agent->isEnabled())
        agent->setEnabled(true);
    AjanDevam();
    if (health)
        health->invulnerable = false;
}

/// Contact damage and the shove for a player who stays close. True when the shove has begun.
bool BossAI::Yakinda(float d)
{
    const float dt = clocks::delta();
    touchSayac -= dt;
    // The timer also runs down while the player is away, so after 1.1 s apart the next contact
    // hurts at once.
    if (d < temasMenzili && touchSayac <= 0) {
        touchSayac = temasAraligi;
        Hasar(temasHasari);
    }
    savurmaCd -= dt;
    // The time spent close must be unbroken: one frame outside kampMenzil sets it back to 0.
    kampSayac = d < kampMenzil ? kampSayac + dt : 0;
    // While the shove cools down the time close is kept, so a player who stays put is shoved as
    // soon as it is ready.
    if (kampSayac < kampSuresi || savurmaCd > 0)
        return false;
    kampSayac = 0;
    savurmaCd = savurmaCooldown;
    start(KampCezasi());
    return true;
}

void BossAI::MinyonSayaci()
{
    spawnSayac -= clocks::delta();
    if (spawnSayac > 0)
        return;
    spawnSayac = spawnAraligi;
    // Dead references go first, so the limit counts the living. With a limit of 6, 5 alive and 3
    // to spawn, one appears; a count of 0 or below spawns none.
    std::erase_if(minyonlar, [](const Ref<Object>& minyon) { return !minyon; });
    const int adet = std::min(spawnAdet, maxMinyon - countOf(minyonlar));
    for (int i = 0; i < adet; ++i)
        SpawnMinyon();
}

void BossAI::Sec(float d)
{
    const float r = rng().range(enKisaAralik, enUzunAralik);
    // Set before the choice, so the next one waits its full interval even when this one ends in no
    // attack.
    saldiriSayac = phase2 ? r * phase2TempoCarpani : r;
    if (phase2 && Faz2Sec(d))
        return;

    const auto secim = gozBoss::OrtakSaldiriSec(static_cast<float>(rng().nextDouble()), d,
                                                leapSayacCd <= 0, lazerSayacCd <= 0, sonSaldiri);
    // Yok is stored as well, so after a turn without an attack the one before it may come again.
    sonSaldiri = secim.saldiri;
    switch (secim.saldiri) {
    case Ortak::Yok:
        if (secim.yaklas && agent && agent->isEnabled() && agent->isOnMesh() && !agent->isStopped)
            agent->setDestination(player->position());
        break;
    case Ortak::Leap:
        leapSayacCd = leapCooldown;
        start(SuperLeap());
        break;
    case Ortak::Orbs: UcluTop(); break;
    case Ortak::Beam: start(phase2 ? RadyalIsin() : ChargeIsin()); break;
    case Ortak::Laser:
        lazerSayacCd = lazerCooldown;
        start(FocusLazer());
        break;
    }
}

bool BossAI::Faz2Sec(float d)
{
    // Each test rolls afresh, and only when its range and cooldown allow. At d = 10 with all three
    // ready the sweep has 40 %, the rocks 0.6 × 0.35 = 21 % and the charge about 21 %; the
    // remaining 18 % or so falls through to the shared attacks.
    const auto zar = [] { return static_cast<float>(rng().nextDouble()); };
    if (d < 16 && supurgeSayacCd <= 0 && zar() < 0.4f) {
        supurgeSayacCd = supurgeCooldown;
        start(DonenSupurge());
        return true;
    }
    if (kayaSayacCd <= 0 && zar() < 0.35f) {
        kayaSayacCd = kayaYagmuruCooldown;
        start(KayaYagmuru());
        return true;
    }
    if (d >= 6 && chargeSayacCd <= 0 && zar() < 0.55f) {
        chargeSayacCd = chargeCooldown;
        start(BossCharge());
        return true;
    }
    return false;
}

void BossAI::Dondur(Ref<EnemyAI> beyin)
{
    // The boss's own brain is offered every frame of the introduction, so duplicates are refused.
    if (std::ranges::find(_girisDonan, beyin) == _girisDonan.end())
        _girisDonan.push_back(beyin);
}

/// Others are recorded only when this switched them off, so that the release wakes no enemy that
/// was asleep before; its own brain is always recorded, for it joins the fight afterwards.
void BossAI::SinematikDondur()
{
    for (const Ref<EnemyAI>& beyin : findAll<EnemyAI>()) {
        if (beyin == ai || length(beyin->position() - position()) > donmaMenzili)
            continue;
        if (beyin->isEnabled()) {
            beyin->setEnabled(false);
            Dondur(beyin);
        }
    }
    if (ai) {
        ai->setEnabled(false);
        Dondur(ai);
    }
    // Switching off a brain does not by itself touch its agent's velocity here, so each held agent
    // is stopped too, every frame.
    for (const Ref<EnemyAI>& beyin : _girisDonan) {
        const Ref<NavAgent> ajan = beyin ? beyin->get<NavAgent>() : nullptr;
        if (ajan && ajan->isEnabled() && ajan->isOnMesh()) {
            ajan->isStopped = true;
            ajan->setVelocity(Vec3(0));
        }
    }
    for (const Ref<Projectile>& mermi : findAll<Projectile>())
        destroy(mermi->object());
}

void BossAI::SinematikCoz()
{
    AjanDevam();
    for (const Ref<EnemyAI>& beyin : _girisDonan) {
        // An enemy may have been destroyed while it was held.
        if (!beyin)
            continue;
        beyin->setEnabled(true);
        if (const Ref<NavAgent> ajan = beyin->get<NavAgent>();
            ajan && ajan->isEnabled() && ajan->isOnMesh())
            ajan->isStopped = false;
    }
    _girisDonan.clear();
    if (playerHealth)
        playerHealth->invulnerable = _oyuncuEskiDokunulmaz;
    if (health)
        health->invulnerable = false;
}

void BossAI::SpawnMinyon()
{
    if (!minyonPrefab)
        return;
    // A direction on the ground plane: the circle's y becomes the world's z, and the distance is
    // drawn separately.
    const Vec2 yon = normalized(rng().insideCircle());
    const float uzaklik = rng().range(3, 5);
    const Vec3 aday = position() + Vec3(yon.x * uzaklik, 0, yon.y * uzaklik);
    // The spot is moved to the navigation mesh within 4 of it. If there is none, this minion is
    // skipped until a later round.
    const std::optional<Vec3> nokta = navigation::nearestPoint(aday, 4);
    if (!nokta)
        return;
    const Ref<Object> minyon = clone(minyonPrefab, *nokta, Quat());
    minyon->name = "Huskling_BossMinyon";
    minyon->setActive(true);
    minyonlar.push_back(minyon);
    if (const Ref<HealthSystem> can = minyon->get<HealthSystem>())
        can->invulnerable = false;
    start(SpawnFlas(*nokta));
}

Sequence BossAI::SpawnFlas(Vec3 nokta)
{
    constexpr float sure = 0.35f;
    const Shared<Material> mat = Material::sprite({1, 0.4f, 0.1f, 0.6f});
    const Ref<Object> flas = createShape(Shape::Sphere, "MinyonFlas", {}, mat);
    flas->setPosition(nokta + axis::up * 0.6f);
    // Tied to the sequence's lifetime and not to its last line, so the flash is removed even if
    // the sequence is stopped halfway.
    const ScopeGuard sil([flas] { destroy(flas); });
    co_await tween(sure, [&](float t) {
        if (!flas)
            return;
        flas->setLocalScale(0.2f + 2 * t);
        mat->setColor({1, 0.4f, 0.1f, 0.6f * (1 - t)});
    });
}

Sequence BossAI::Phase2Gecis()
{
    // Needed along with the invulnerability below: without it SaldiriBekcisi would clear that on
    // the next frame.
    ozelSaldirida = true;
    if (health)
        health->invulnerable = true;
    AjanDur();
    EfektleriTemizle();
    Cal(&AudioManager::enemyDeath, 1);
    CameraShake::Request(0.9f, 0.3f);
    // It shudders for a second, then opens into its second look.
    const Vec3 p0 = position();
    for (float t = 0; t < 1; t += clocks::delta()) {
        // Each offset is taken from p0, so the shaking does not wander. The last one is seldom
        // zero, hence the return to p0 afterwards.
        object()->setPosition(p0 + Vec3(0.12f * std::sin(70 * t), 0, 0.12f * std::cos(62 * t)));
        co_await nextFrame();
    }
    object()->setPosition(p0);
    if (const Ref<GozBossAnim> anim = get<GozBossAnim>())
        anim->Faz2Gorunum();
    Cal(&AudioManager::finisherHit, 1);
    co_await seconds(1.2f);
    Faz2Guclen();
    AjanDevam();
    ozelSaldirida = false;
}

/// The second phase's eye: quicker, and its attacks come sooner; it heals a little, gains some
/// armour and staggers less.
void BossAI::Faz2Guclen()
{
    // These factors multiply the current values, so a second run would compound them; the phase2
    // flag is what limits it to one.
    if (agent) {
        agent->speed *= 1.35f;
        agent->acceleration *= 1.25f;
    }
    if (ai)
        ai->hizCarpani *= 1.35f;
    lazerSarjTakipHizi *= 1.5f;
    lazerDonusHizi *= 1.3f;
    chargeTakipHizi *= 1.3f;
    leapCooldown *= 0.75f;
    lazerCooldown *= 0.75f;
    spawnAraligi *= 0.8f;
    // The threshold is a whole number, so it is rounded: 100 becomes 65.
    misillemeEsigi = gozBoss::Yuvarla(float(misillemeEsigi) * 0.65f);
    if (health) {
        // With a maximum of 1000, 400 becomes 550, and 900 stops at 1000.
        health->currentHealth =
            std::min(health->maxHealth,
                     health->currentHealth + gozBoss::Yuvarla(float(health->maxHealth) * 0.15f));
        sonCan = health->currentHealth;
        health->currentArmor = std::min(health->maxArmor, 50);
        health->invulnerable = false;
    }
    if (ai)
        ai->staggerHealthFraction = 0.12f;
}

void BossAI::InfazdaSustur()
{
    setEnabled(false);
    stopAllSequences();
}

void BossAI::onDisable()
{
    EfektleriTemizle();
    // Covers a boss disabled in mid-introduction, when SinematikCoz has not run. After it has, the
    // player's flag is left alone, since others may have changed it.
    if (_girisOynatildi && !_girisCozuldu && playerHealth)
        playerHealth->invulnerable = _oyuncuEskiDokunulmaz;
}

void BossAI::onDestroy()
{
    EfektleriTemizle();
}

void BossAI::AjanDur()
{
    // The lock is set even when the agent is off the mesh and cannot be stopped, and TutmayiBirak
    // lifts it on the same terms.
    if (ai)
        ai->hareketKilidi = true;
    if (agent && agent->isEnabled() && agent->isOnMesh()) {
        agent->isStopped = true;
        agent->setVelocity(Vec3(0));
    }
}

void BossAI::AjanDevam()
{
    TutmayiBirak();
    if (agent && agent->isEnabled() && agent->isOnMesh())
        agent->isStopped = false;
}

void BossAI::TutmayiBirak()
{
    if (ai)
        ai->hareketKilidi = false;
}

bool BossAI::Canli() const
{
    return health && !health->IsDead();
}

Ref<HealthSystem> BossAI::OyuncuCani() const
{
    // The cached health is handed out only while the player exists, so Hasar does nothing once he
    // is gone.
    return player ? playerHealth : nullptr;
}

void BossAI::Hasar(int miktar) const
{
    if (const Ref<HealthSystem> can = OyuncuCani())
        can->TakeDamage(miktar);
}

// Takes a pointer to a member, so callers name a clip such as enemyDeath without holding the
// manager; it is read only once an instance is found.
void BossAI::Cal(Shared<AudioClip> AudioManager::* klip, float ses)
{
    if (const Ref<AudioManager> manager = AudioManager::Instance())
        manager->Play((*manager).*klip, ses, pitchSpread);
}

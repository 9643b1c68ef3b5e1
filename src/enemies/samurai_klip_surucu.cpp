/*
 * Drives a samurai's animator graph from his speed and from the events of his brain and health.
 * Attacks set a trigger and deal the melee blow after a delay matched to the chosen clip; hits
 * always shake him but play a full flinch only when nothing more important is going on. A static
 * list of enabled drivers receives the player's shots through one shared handler, and those near
 * the aim may sidestep. During a sidestep this code moves the body itself, with the agent off, and
 * hands it back at the end.
 */
#include "enemies/samurai_klip_surucu.h"

#include "enemies/dusman_sarsilma.h"
#include "enemies/enemy_ai.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "player/health_system.h"
#include "player/weapon_system.h"

#include <array>

namespace {

constexpr float parameterDamping = 0.12f;
constexpr float slowestWalk = 0.55f;
constexpr float fastestWalk = 2.2f;
/// After the blow, the time that still counts as the attack.
constexpr float recovery = 0.35f;
/// Within about 31° of the aim.
constexpr float dodgeCone = 0.86f;
constexpr float nearestDodge = 2;
constexpr float longestFrame = 0.05f;
/// How far short of a mesh edge, and of a wall, a sidestep stops.
constexpr float edgeMargin = 0.35f;
constexpr float sweepRadius = 0.35f;
constexpr float wallMargin = 0.45f;
constexpr float snapRadius = 0.3f;
constexpr float shortestStep = 0.6f;

}  // namespace

void SamuraiKlipSurucu::onCreate()
{
    anim = get<Animator>();
    if (anim) {
        // The agent and the sidestep move the body, so the clips must not.
        anim->rootMotion = false;
        anim->cullsOffScreen = true;
    }
    if (!ai)
        ai = getInParents<EnemyAI>();
    if (!health)
        health = getInParents<HealthSystem>();
    if (!agent)
        agent = getInParents<NavAgent>();
    aktifGecikme = vurusGecikme;
    if (anim && anim->graph()) {
        // A graph may lack these parameters; the features that need them are then left out.
        yuruCarpanVar = anim->hasParameter("YuruCarpan", ParameterType::Float);
        saldiriTipiVar = anim->hasParameter("SaldiriTipi");
        hasarYonVar = anim->hasParameter("HasarYon");
        kacisVar = anim->hasParameter("Kacin");
    }
    // The object that really moves, which may be a parent of the animator's.
    kokT = agent ? agent->object() : ai ? ai->object() : object();
    sarsilma = DusmanSarsilma::Kur(anim);
    sfx = object()->add<AudioSource>();
    sfx->playOnEnable = false;
    sfx->makeSpatial(2.5f, 16);
    sfx->rolloff = Rolloff::Linear;
    oyuncu = findByTag("Player");
}

void SamuraiKlipSurucu::onEnable()
{
    // Otherwise the distance covered while disabled would count as one frame's speed.
    oncekiPoz.reset();
    if (ai) {
        ai->OnSaldiriAni.subscribe(this, &SamuraiKlipSurucu::Saldir);
        ai->OnHasarAldi.subscribe(this, &SamuraiKlipSurucu::Vuruldu);
    }
    if (health)
        health->OnDeath.subscribe(this, &SamuraiKlipSurucu::Oldu);
    if (std::ranges::find(Kayitli, id(), &Ref<SamuraiKlipSurucu>::id) == Kayitli.end())
        Kayitli.emplace_back(this);
    // One static handler serves all drivers: it is added if absent, and the last driver to leave
    // removes it.
    WeaponSystem::AteseTepki.subscribeIfAbsent(&SamuraiKlipSurucu::AteseTepki);
}

void SamuraiKlipSurucu::onDisable()
{
    if (ai) {
        ai->OnSaldiriAni.unsubscribe(this);
        ai->OnHasarAldi.unsubscribe(this);
    }
    if (health)
        health->OnDeath.unsubscribe(this);
    // Left up, this flag would bar later dodges and flinches.
    kacisAktif = false;
    std::erase_if(Kayitli,
                  [this](const Ref<SamuraiKlipSurucu>& it) { return !it || it.id() == id(); });
    if (Kayitli.empty())
        WeaponSystem::AteseTepki.unsubscribe(&SamuraiKlipSurucu::AteseTepki);
}

bool SamuraiKlipSurucu::OlduMu() const
{
    return oldu || (health && health->IsDead());
}

// Clears the driver's own state for another life. The brain and the collider that Oldu switched
// off are not touched here.
void SamuraiKlipSurucu::HavuzSifirla()
{
    saldiriCo.stop();
    oldu = false;
    sonTip = -1;
    // Far enough back that neither wait holds him at the start.
    sonKacis = sonFlinch = -99;
    aktifGecikme = vurusGecikme;
    saldiriBitis = 0;
    kacisAktif = false;
    hiz01 = 0;
    oncekiPoz.reset();
    if (sarsilma)
        sarsilma->Sifirla();
}

float SamuraiKlipSurucu::ZeminHizi()
{
    if (agent && agent->isEnabled() && agent->isOnMesh()) {
        // Kept fresh so that when the agent goes off, the first measured step spans one frame
        // only.
        oncekiPoz = kokT->position();
        return length(flat(agent->velocity()));
    }
    const Vec3 here = kokT->position();
    const std::optional<Vec3> before = std::exchange(oncekiPoz, here);
    // Without an earlier place, or in a frame of almost no time, there is no speed to measure.
    if (!before || clocks::delta() < 1e-4f)
        return 0;
    return flatDistance(*before, here) / clocks::delta();
}

void SamuraiKlipSurucu::onUpdate()
{
    if (!anim || oldu)
        return;
    const float v = ZeminHizi();
    if (yuruCarpanVar) {
        // Matches the steps to the ground covered: with a reference of 2, a speed of 3 plays at
        // 1.5, while standing still gives the floor of 0.55.
        const float rate =
            referansHiz > 0.01f ? clamp(v / referansHiz, slowestWalk, fastestWalk) : 1;
        anim->setFloat("YuruCarpan", rate, parameterDamping);
    }
    hiz01 = moveTowards(hiz01, clamp01(v / std::max(kosuHizi, 0.1f)), yumusatma * clocks::delta());
    anim->setFloat("Hiz", hiz01);
}

void SamuraiKlipSurucu::Saldir()
{
    if (OlduMu())
        return;
    float gecikme = vurusGecikme;
    if (saldiriTipiVar && anim) {
        int tip = rng().value() < 0.5f ? 0 : 1;
        // Only the first type is random. After that a repeat is flipped, so the two attacks
        // alternate.
        if (tip == sonTip)
            tip = 1 - tip;
        sonTip = tip;
        anim->setFloat("SaldiriTipi", float(tip));
        gecikme = tip == 0 ? vurusGecikme : vurusGecikme2;
    }
    aktifGecikme = gecikme;
    if (anim)
        anim->setTrigger("Saldir");
    // Until then Vuruldu plays no flinch, unless `saldiridaSendeleme` allows it.
    saldiriBitis = clocks::now() + gecikme + recovery;
    saldiriCo.stop();
    saldiriCo = start(VurusAni());
}

Sequence SamuraiKlipSurucu::VurusAni()
{
    co_await seconds(aktifGecikme);
    // He may have died during the wait.
    if (OlduMu())
        co_return;
    if (sesSaldiriKlip)
        Cal(sesSaldiriKlip, rng().range(pitchMin, pitchMax), sesSiddet);
    if (ai && ai->attackStyle == EnemyAI::AttackStyle::Melee)
        ai->MeleeHasarUygula();
}

bool SamuraiKlipSurucu::Sendeliyor() const
{
    return ai && ai->IsStaggered();
}

void SamuraiKlipSurucu::Vuruldu()
{
    if (OlduMu())
        return;
    // The shake comes before the tests below, so a hit that earns no flinch still shows.
    if (sarsilma)
        sarsilma->Darbe();
    const float now = clocks::now();
    // `hiz01` is a share of the running speed, so the product is a speed again: 0.5 of 4 is 2.
    if (kacisAktif || Sendeliyor() || now - sonFlinch < flinchBekleme ||
        (!saldiridaSendeleme && now < saldiriBitis) || hiz01 * kosuHizi > tamTepkiMaxHiz || !anim)
        return;
    sonFlinch = now;
    if (hasarYonVar && oyuncu) {
        const Vec3 yerel = kokT->toLocalPoint(oyuncu->position());
        // In his own space z is ahead and x to the right, so 0 degrees is straight ahead and
        // negative is left.
        const float a = std::atan2(yerel.x, yerel.z) / degToRad;
        // 0 is front, 1 back, 2 left, 3 right. A player at x = -3, z = 1 lies at about -72
        // degrees, which gives 2.
        const int yon = std::abs(a) <= 45 ? 0 : std::abs(a) >= 135 ? 1 : a < 0 ? 2 : 3;
        anim->setFloat("HasarYon", float(yon));
    }
    anim->setTrigger("Vuruldu");
}

void SamuraiKlipSurucu::Oldu()
{
    if (std::exchange(oldu, true))
        return;
    saldiriCo.stop();
    if (anim) {
        // Zero withdraws a trigger still waiting, so no attack or flinch competes with the death.
        anim->setFloat("Saldir", 0);
        anim->setFloat("Vuruldu", 0);
    }
    if (sarsilma)
        sarsilma->Sifirla();
    if (anim)
        anim->setTrigger("Oldu");
    if (ai)
        ai->setEnabled(false);
    if (agent && agent->isEnabled() && agent->isOnMesh())
        agent->isStopped = true;
    if (const Ref<Collider> collider = getInParents<Collider>())
        collider->setEnabled(false);
}

void SamuraiKlipSurucu::AteseTepki(Vec3 kamPoz, Vec3 nisanYonu)
{
    // A dodge never enables or disables a driver, so the list holds still while it is walked.
    for (const Ref<SamuraiKlipSurucu>& surucu : std::vector(Kayitli)) {
        if (!surucu || surucu->OlduMu())
            continue;
        const Vec3 d = normalized(surucu->position() - kamPoz);
        // The dot product is the cosine of the angle off the aim, given a unit `nisanYonu`: 25
        // degrees gives 0.91 and passes, 40 gives 0.77 and does not.
        if (dot(nisanYonu, d) >= dodgeCone)
            surucu->MermiKacinDene();
    }
}

void SamuraiKlipSurucu::MermiKacinDene()
{
    if (OlduMu() || !kacisVar || !anim || kacisAktif || Sendeliyor() || (ai && !ai->isEnabled()))
        return;
    if (clocks::now() - sonKacis < kacisBekleme)
        return;
    if (!oyuncu)
        oyuncu = findByTag("Player");
    if (!oyuncu)
        return;
    const float mesafe = distance(kokT->position(), oyuncu->position());
    // A failed roll leaves `sonKacis` alone, so the next shot rolls again.
    if (mesafe < nearestDodge || mesafe > kacisMaxMesafe || rng().value() > kacisSans)
        return;
    // The wait starts here, before KacisHareket knows whether there is room.
    sonKacis = clocks::now();
    const int yon = rng().rangeInt(0, 3);
    anim->setFloat("KacisYon", float(yon));
    anim->setTrigger("Kacin");
    if (sesDodgeKlip)
        Cal(sesDodgeKlip, rng().range(0.95f * pitchMin, 0.95f * pitchMax), 0.8f * sesSiddet);
    start(KacisHareket(yon));
}

std::optional<Vec3> SamuraiKlipSurucu::KacisHedefi(Vec3 s, Vec3 yon) const
{
    Vec3 g = s + yon * kacisMesafe;
    // Stops at the edge of the navigation mesh, drawn back by the margin.
    if (const std::optional<Vec3> kenar = navigation::raycast(s, g))
        g = *kenar - yon * edgeMargin;

    const float yol = flatDistance(s, g) + edgeMargin;
    std::array<RayHit, 16> isabetler;
    // The sweep runs one unit above his feet and reaches a little past the goal, to notice a wall
    // just behind it.
    for (const RayHit& isabet : physics::sphereCastAll(s + axis::up, sweepRadius, yon, yol,
                                                       isabetler, layers::all, Triggers::Ignore)) {
        // His own colliders lie in the sweep's path and must not stop him.
        if (!isabet.collider || isabet.collider->object()->isWithin(kokT))
            continue;
        // A wall met at 1.5 allows a step of 1.05. The goal is only ever brought nearer, and the
        // first hit that is not his own settles it.
        const float kisa = std::max(0.0f, isabet.distance - wallMargin);
        if (kisa < flatDistance(s, g))
            g = s + yon * kisa;
        break;
    }
    const std::optional<Vec3> zemin = navigation::nearestPoint(g, snapRadius);
    // No mesh near the goal, or too short a step, means no sidestep at all.
    if (!zemin || flatDistance(*zemin, s) < shortestStep)
        return std::nullopt;
    return *zemin;
}

Sequence SamuraiKlipSurucu::KacisHareket(int yon)
{
    // Raised before anything else: it keeps off a second dodge and the flinch. Each way out of the
    // sequence must lower it.
    kacisAktif = true;
    // 0 goes left, 1 right, and anything else back.
    const Vec3 eksen = yon == 0 ? -kokT->right() : yon == 1 ? kokT->right() : -kokT->forward();
    const Vec3 dogrultu = normalized(flat(eksen));
    const Vec3 s = kokT->position();
    const std::optional<Vec3> hedef = KacisHedefi(s, dogrultu);
    if (!hedef) {
        kacisAktif = false;
        co_return;
    }
    const Vec3 g = *hedef;
    const bool ajanKapandi = agent && agent->isEnabled() && agent->isOnMesh();
    // An active agent would pull against the positions set below. ZeminHizi then measures his
    // speed from his movement.
    if (ajanKapandi)
        agent->setEnabled(false);

    float gecen = 0;
    while (gecen < kacisSure) {
        co_await nextFrame();
        if (OlduMu() || !kokT)
            break;
        // A long frame counts as 0.05 seconds at most, so a hitch does not throw him across the
        // step.
        gecen += std::min(clocks::delta(), longestFrame);
        const float u = clamp01(gecen / kacisSure);
        // Starts fast and slows down: at half the time he has covered 0.75 of the way.
        const float k = 1 - square(1 - u);
        const Vec3 yatay = lerp(s, g, k);
        // Only the horizontal place is driven; the height stays as it is.
        kokT->setPosition({yatay.x, kokT->position().y, yatay.z});
        if (Sendeliyor())
            break;
    }
    // A dead man stays where he fell, and his corpse keeps no agent.
    if (OlduMu() || !kokT) {
        kacisAktif = false;
        co_return;
    }
    kokT->setPosition({g.x, kokT->position().y, g.z});
    // Switched on again only if this sequence switched it off.
    if (ajanKapandi && agent) {
        agent->setEnabled(true);
        if (agent->isOnMesh()) {
            // Tells the agent where the sidestep has left him, so it carries on from there.
            agent->warp(kokT->position());
            agent->isStopped = false;
        }
    }
    kacisAktif = false;
}

void SamuraiKlipSurucu::Cal(const Shared<AudioClip>& klip, float perde, float siddet)
{
    if (!sfx)
        return;
    // The pitch belongs to the source, which his attack and dodge sounds share, so it is set
    // before each one.
    sfx->pitch = perde;
    sfx->playOneShot(klip, siddet);
}

/*
 * Keeps a group of zombies inactive behind a shut door and lets them out in two stages. Ac raises
 * the door and walks them one by one to staggered places, where they stand with their brains off;
 * Coz gives them back their brains and running speed and puts those still in the doorway outside.
 * The flag cozuldu joins the two, since Coz may come while Ac's sequence is still running, which
 * then no longer stops anyone. AcikBasla skips both stages and drops the zombies.
 */
#include "campaign/chapter1_2/kilitli_oda.h"

#include "campaign/chapter1_2/alarm_olayi.h"
#include "campaign/chapter1_2/alarm_ses.h"
#include "enemies/enemy_ai.h"
#include "feedback/sound/zombi_ses.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/render/light.h"

namespace {

constexpr Color KirmiziIsik{0.8f, 0.1f, 0.1f};
constexpr float LosIsik = 0.6f;
constexpr float AcikIsik = 1.4f;
constexpr float KapiSesi = 0.8f;
constexpr float KapiSuresi = 0.7f;
constexpr float YuruyusHizi = 1.9f;
constexpr float KosuHizi = 3.5f;
constexpr float YerAramasi = 2;
constexpr float SalmaAramasi = 2.5f;
constexpr float VarisPayi = 0.4f;
constexpr float BeklemeSiniri = 6;
constexpr float EsikPayi = 0.6f;
constexpr float HiriltiSesi = 0.5f;

std::string_view Evet(bool deger)
{
    return deger ? "True" : "False";
}

bool Yurur(const NavAgent* ajan)
{
    return ajan && ajan->isEnabled() && ajan->isOnMesh();
}

}  // namespace

// Places alternate between rows 1.7 and 2.4 out and are centred for four zombies: k = 0 to 3 gives
// sideways offsets of -1.05, -0.35, 0.35 and 1.05. The distances hold only for a level F of unit
// length.
Vec3 KilitliOda::BeklemeYeri(Vec3 P, Vec3 F, int k)
{
    const Vec3 S = cross(axis::up, F);
    return P + F * (static_cast<float>(k % 2) * 0.7f + 1.7f) +
           S * ((static_cast<float>(k) - 1.5f) * 0.7f);
}

// For i = 1, 2 and 3 this gives 2.5, 1.6 and 2.5 out, with -0.8, 0 and 0.8 sideways, so that
// neighbours are not set down on one spot.
Vec3 KilitliOda::SalmaYeri(Vec3 P, Vec3 D, int i)
{
    const Vec3 S = cross(axis::up, D);
    return P + D * (static_cast<float>(i % 2) * 0.9f + 1.6f) +
           S * ((static_cast<float>(i) - 2) * 0.8f);
}

Vec3 KilitliOda::CikisYonu() const
{
    const Vec3 ileri = forward();
    Vec3 D = cikisNoktasi ? flat(cikisNoktasi->position() - position()) : flat(ileri);
    // An exit point straight above or below the ward leaves almost nothing once flattened, and so
    // small a vector gives no usable direction.
    if (lengthSquared(D) < 0.001f)
        D = ileri;
    return normalized(D);
}

void KilitliOda::onCreate()
{
    // KapiyiKaldir and AcikBasla both add the offset to this shut position, so it has to be read
    // before either moves the door.
    if (kapi)
        kapiKapaliPoz = kapi->localPosition();
    // Before the zombies' own start, so that none of them takes a step inside the ward.
    for (const Ref<Object>& zombi : zombiler) {
        if (zombi)
            zombi->setActive(false);
    }
    if (icIsik) {
        icIsik->color = KirmiziIsik;
        icIsik->intensity = LosIsik;
    }
}

void KilitliOda::onStart()
{
    if (const Ref<AlarmOlayi> alarm = AlarmOlayi::I())
        alarm->KayitOda(Ref<KilitliOda>(this));
}

void KilitliOda::AcikBasla()
{
    // With both flags set a later Ac returns at once, and with the list emptied below a later Coz
    // finds nobody to release.
    acildi = cozuldu = true;
    if (kapi)
        kapi->setLocalPosition(kapiKapaliPoz + kapiAcikOfset);
    if (icIsik)
        icIsik->intensity = AcikIsik;
    for (const Ref<Object>& zombi : zombiler) {
        if (zombi)
            destroy(zombi);
    }
    zombiler.clear();
    bekleyenler.clear();
}

void KilitliOda::Ac()
{
    // The flag is set before the sequence starts, so a second call starts nothing, even while the
    // door is still rising.
    if (std::exchange(acildi, true))
        return;
    start(AcSekans());
}

Sequence KilitliOda::KapiyiKaldir()
{
    if (!kapi)
        co_return;
    const Ref<Object> kanat = kapi;
    // The door may be destroyed while it rises, so each step checks the handle again.
    co_await tween(KapiSuresi, [this, kanat](float t) {
        if (kanat)
            kanat->setLocalPosition(kapiKapaliPoz + kapiAcikOfset * smoothLerp(0, 1, t));
    });
}

Sequence KilitliOda::AcSekans()
{
    audio::playAt(AlarmSes::KapiAcilma(), position(), KapiSesi);
    if (icIsik)
        icIsik->intensity = AcikIsik;
    co_await KapiyiKaldir();

    const Vec3 P = position();
    const Vec3 F = forward();
    std::vector<Vec3> yerler;
    int k = 0;
    for (const Ref<Object> zombi : zombiler) {
        if (!zombi)
            continue;
        zombi->setActive(true);
        // The brain stays off for the walk, unless Coz has already run: switching it off then
        // would undo the release.
        if (const Ref<EnemyAI> beyin = zombi->get<EnemyAI>())
            beyin->setEnabled(cozuldu);
        Vec3 yer = zombi->position();
        if (const Ref<NavAgent> ajan = zombi->get<NavAgent>(); ajan && ajan->isOnMesh()) {
            // Here k counts only zombies that still exist, so a destroyed one leaves no gap in the
            // rows. With no mesh within 2 m of the place, the raw place is used.
            const Vec3 yerlesim = BeklemeYeri(P, F, k);
            yer = navigation::nearestPoint(yerlesim, YerAramasi).value_or(yerlesim);
            ajan->speed = YuruyusHizi;
            ajan->setDestination(yer);
        }
        if (const Ref<AudioSource> ses = zombi->get<AudioSource>())
            ses->playOneShot(ZombiSes::Hirilti(), HiriltiSesi);
        // The two lists grow together, because Varislar looks up a zombie's place by its index in
        // bekleyenler.
        bekleyenler.push_back(zombi);
        yerler.push_back(yer);
        ++k;
        co_await seconds(rng().range(0.16f, 0.28f));
    }
    co_await Varislar(std::move(yerler));
    if (cozuldu)
        co_return;
    // Varislar has stopped those that arrived; this also stops the ones still walking when the
    // time ran out.
    for (const Ref<Object>& zombi : bekleyenler) {
        if (zombi)
            Durdur(*zombi);
    }
}

/// Waits until every zombie let out has come to its place, for at most a while.
Sequence KilitliOda::Varislar(std::vector<Vec3> yerler)
{
    std::vector<bool> vardi(bekleyenler.size(), false);
    int varan = 0;
    // Coz ends the wait early through cozuldu. A zombie destroyed on its way is never counted as
    // arrived, so the wait then runs to its six-second limit.
    for (float saat = 0; saat < BeklemeSiniri && varan < countOf(bekleyenler) && !cozuldu;) {
        saat += clocks::delta();
        for (size_t i = 0; i < bekleyenler.size(); ++i) {
            const Ref<Object>& zombi = bekleyenler[i];
            if (!zombi || vardi[i])
                continue;
            const Ref<NavAgent> ajan = zombi->get<NavAgent>();
            // A zombie that cannot walk counts as arrived at once. With a path the remaining
            // distance decides, without one the level distance to its place.
            const bool yerinde =
                !ajan || !ajan->isOnMesh() ||
                (ajan->hasPath() ? ajan->remainingDistance() <= VarisPayi
                                 : flatDistance(zombi->position(), yerler[i]) <= VarisPayi);
            if (!yerinde)
                continue;
            vardi[i] = true;
            ++varan;
            if (ajan && ajan->isOnMesh() && !cozuldu)
                Durdur(*zombi);
        }
        co_await nextFrame();
    }
}

/// Stands a zombie still with its brain off, ready to run once let loose.
void KilitliOda::Durdur(Object& zombi) const
{
    if (const Ref<NavAgent> ajan = zombi.get<NavAgent>(); ajan && ajan->isOnMesh()) {
        ajan->isStopped = true;
        ajan->setVelocity(Vec3(0));
        ajan->speed = KosuHizi;
    }
    if (const Ref<EnemyAI> beyin = zombi.get<EnemyAI>())
        beyin->setEnabled(false);
}

void KilitliOda::Coz()
{
    // Set first, so that a sequence still running sees it at its next step and does not stop the
    // zombies again.
    cozuldu = true;
    logInfo("[TANI] {}.Coz() cagrildi, zombi={}", object()->name, zombiler.size());
    const Vec3 P = position();
    const Vec3 D = CikisYonu();
    int i = 0;
    int tasinan = 0;
    for (const Ref<Object>& zombi : zombiler) {
        if (!zombi)
            continue;
        ++i;
        if (!zombi->isActiveSelf())
            zombi->setActive(true);
        const Ref<NavAgent> ajan = zombi->get<NavAgent>();
        // The dot product is how far the zombie stands from the ward along the way out. When D
        // equals the ward's forward, the waiting places at 1.7 and 2.4 lie beyond 0.6, so zombies
        // standing there are not moved.
        if (dot(D, zombi->position() - P) <= EsikPayi) {
            const Vec3 yer = SalmaYeri(P, D, i);
            const Vec3 hedef = navigation::nearestPoint(yer, SalmaAramasi).value_or(yer);
            if (ajan && ajan->isEnabled())
                ajan->warp(hedef);
            else
                zombi->setPosition(hedef);
            ++tasinan;
        }
        // Asked after the move, since the warp can put an agent back on the mesh.
        if (Yurur(ajan.get())) {
            ajan->isStopped = false;
            ajan->speed = KosuHizi;
        }
        if (const Ref<EnemyAI> beyin = zombi->get<EnemyAI>()) {
            beyin->setEnabled(true);
            beyin->ZorlaAggro();
        }
        logInfo("[TANI] {}/{} {}", object()->name, zombi->name, Durum(*zombi));
    }
    if (tasinan > 0) {
        logInfo("[TANI] {}: esikte kalan {} zombi kapi disina isinlandi", object()->name, tasinan);
    }
    start(CozIzle());
}

std::string KilitliOda::Durum(Object& zombi) const
{
    const Ref<EnemyAI> beyin = zombi.get<EnemyAI>();
    const Ref<NavAgent> ajan = zombi.get<NavAgent>();
    const bool yurur = Yurur(ajan.get());
    // When yurur is true the agent exists, so isStopped is never read through an empty handle.
    return fmt::format("aktif={} aiAcik={} aggro={} navmesh={} durdu={}", Evet(zombi.isActive()),
                       Evet(beyin && beyin->isEnabled()), Evet(beyin && beyin->IsAggro()),
                       Evet(yurur), Evet(yurur && ajan->isStopped));
}

// The progress is the straight distance from ilk, not the way walked, and reads -1.00 when there
// was no starting position. Unlike in Durum, aggro reads False whenever the brain is off.
std::string KilitliOda::Izleme(Object& zombi, float kontrol, std::optional<Vec3> ilk) const
{
    const Ref<EnemyAI> beyin = zombi.get<EnemyAI>();
    const Ref<NavAgent> ajan = zombi.get<NavAgent>();
    const bool yurur = Yurur(ajan.get());
    const bool aiAcik = beyin && beyin->isEnabled();
    return fmt::format(
        "[TANI t={}] {}/{} ilerleme={:.2f}m aktif={} aiAcik={} aggro={} nav={} durdu={} yolVar={} "
        "hiz={}",
        kontrol, object()->name, zombi.name, ilk ? distance(zombi.position(), *ilk) : -1.0f,
        Evet(zombi.isActive()), Evet(aiAcik), Evet(aiAcik && beyin->IsAggro()), Evet(yurur),
        Evet(yurur && ajan->isStopped), Evet(yurur && ajan->hasPath()),
        yurur ? fmt::format("{:.2f}", length(ajan->velocity())) : std::string("-"));
}

Sequence KilitliOda::CozIzle()
{
    std::vector<std::optional<Vec3>> ilkler;
    // Taken after Coz has moved the zombies, so being set outside the door does not count as
    // progress. Empty handles get an entry too, which keeps the indexes in step with zombiler.
    for (const Ref<Object>& zombi : zombiler)
        ilkler.push_back(zombi ? std::optional(zombi->position()) : std::nullopt);
    // Each pair is a wait and the time since the release to print: 1.5 s, then 3.5 s more, makes
    // 5.
    for (const auto [bekleme, kontrol] : {std::pair{1.5f, 1.5f}, std::pair{3.5f, 5.0f}}) {
        co_await seconds(bekleme);
        for (size_t i = 0; i < zombiler.size(); ++i) {
            if (const Ref<Object>& zombi = zombiler[i])
                logInfo("{}", Izleme(*zombi, kontrol, ilkler[i]));
        }
    }
}

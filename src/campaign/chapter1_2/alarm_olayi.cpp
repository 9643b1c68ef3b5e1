/*
 * Plays the alarm as a chain of sequences. The trigger starts one main sequence, which waits for
 * the lights, the siren's start and the cinematic in turn, then pushes enemies back and releases
 * the wards; the siren's ramps run beside it. The restart path shares the trigger's once-only flag
 * and sets the end state without the cinematic. What the cinematic takes away (control, enemy
 * brains, music volume) is noted first and given back by scope guards. Only what was on or unset
 * beforehand is changed, so states held by others survive.
 */
#include "campaign/chapter1_2/alarm_olayi.h"

#include "campaign/chapter1_2/alarm_lambasi.h"
#include "campaign/chapter1_2/alarm_ses.h"
#include "campaign/chapter1_2/kilitli_oda.h"
#include "enemies/enemy_ai.h"
#include "enemies/tank_zombi.h"
#include "feedback/sound/music_manager.h"
#include "feedback/sound/ses_karisimi.h"
#include "hud/ui_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/ui/builder.h"
#include "player/health_system.h"
#include "shell/dil.h"

namespace {

constexpr float EnAzIsik = 1.2f;
constexpr float TitremeSuresi = 0.9f;
constexpr float ElektrikSesi = 0.9f;
constexpr int CalmaDenemesi = 10;
constexpr float IlkYukselis = 0.6f;
constexpr float SonYukselis = 1.5f;

constexpr float BantBoyu = 80;
constexpr float BantGirisi = 0.4f;
constexpr float BantCikisi = 0.35f;
constexpr Color BantRengi{0, 0, 0, 0.95f};

constexpr float KatGecisi = 1.8f;
constexpr float KatGecisKavisi = 1.6f;
constexpr float OdaCekimi = 2.1f;
constexpr float GozYuksekligi = 1.6f;
constexpr float KameraYuksekligi = 1.75f;
constexpr float BakisYuksekligi = 1.1f;
constexpr float EnUzakKamera = 3.5f;
constexpr float EnYakinKamera = 1.5f;
constexpr float DuvarPayi = 0.45f;
constexpr float MuzikSinirKarisim = 0.05f;
constexpr float NavAramaYaricapi = 4;
/// How fast the music comes back after the cinematic, in its share a second.
constexpr float MuzikDonusu = 1.5f;

/// Every layer but the player's and the enemies'.
constexpr LayerMask DunyaMaskesi = layers::allBut(layers::player, layers::enemy);
constexpr std::string_view KilitlenenParcalar[] = {"PlayerController", "MobileLookController",
                                                   "WeaponSystem"};

// A height of exactly 3 counts as the upper floor: 2.9 gives 0, 3 gives 1.
int Kat(Vec3 konum)
{
    return konum.y < AlarmOlayi::KatSiniri ? 0 : 1;
}

float Yumusak(float t)
{
    return smoothLerp(0, 1, t);
}

/// Looking along the way from one point to another; identity when they coincide.
Quat Bakis(Vec3 nereden, Vec3 nereye)
{
    return lookRotation(normalized(nereye - nereden), axis::up);
}

// Runs the action only on an agent that is enabled and standing on the mesh; a component without
// such an agent is passed over.
void AjanaDokun(const Component& parca, auto&& islem)
{
    const Ref<NavAgent> ajan = parca.get<NavAgent>();
    if (ajan && ajan->isEnabled() && ajan->isOnMesh())
        islem(*ajan);
}

}  // namespace

void AlarmOlayi::onCreate()
{
    ins = Ref<AlarmOlayi>(this);
}

void AlarmOlayi::Tetikle()
{
    // The flag is set in the same step as it is tested, before the sequence starts, so a second
    // trigger during the alarm is turned away too. CalmisBasla uses the same flag: whichever comes
    // first wins.
    if (std::exchange(tetiklendi, true))
        return;
    start(Sekans());
}

void AlarmOlayi::KayitLamba(Ref<AlarmLambasi> l)
{
    // An empty or repeated registration is ignored, so the list holds each lamp once.
    if (l && std::ranges::find(lambalar, l) == lambalar.end())
        lambalar.push_back(l);
}

void AlarmOlayi::KayitOda(Ref<KilitliOda> o)
{
    if (o && std::ranges::find(odalar, o) == odalar.end())
        odalar.push_back(o);
}

Sequence AlarmOlayi::Sekans()
{
    suruyor = true;
    elektrikSrc = object()->add<AudioSource>();
    elektrikSrc->spatialBlend = 0;
    elektrikSrc->playOneShot(AlarmSes::Elektrik(), ElektrikSesi);
    co_await IsiklariYak();
    co_await SireniBaslat();
    // Started, not awaited: the siren climbs while the beacons and the cinematic go on.
    start(SirenYukselt(sirenSes, IlkYukselis));
    LambalariKur();
    co_await Sinematik();
    // Comes before the wards let go, so the player has his distance and his moment of protection
    // by the time their zombies are loose.
    NefesPayiVer();
    for (const Ref<KilitliOda>& oda : odalar) {
        if (oda)
            oda->Coz();
    }
    // Despite the called method's name this ramp goes down: with the default 0.7 the siren settles
    // at 0.35 over 1.5 seconds.
    start(SirenYukselt(sirenSes * 0.5f, SonYukselis));
    suruyor = false;
}

void AlarmOlayi::CalmisBasla()
{
    if (std::exchange(tetiklendi, true))
        return;
    for (const auto& [isik, hedef] : IsiklariAc())
        isik->intensity = hedef;
    // The siren may need several frames to start, so it gets a sequence of its own; the lights and
    // beacons are done within this call.
    start(SireniSurdur());
    LambalariKur();
}

Sequence AlarmOlayi::SireniSurdur()
{
    co_await SireniBaslat();
    // Must follow the start, which leaves the level at 0.
    SirenSeviyesi(sirenSes * 0.5f);
}

void AlarmOlayi::LambalariKur()
{
    for (const Ref<AlarmLambasi>& lamba : lambalar) {
        // Kur doesn't check the flag itself, so a lamp that already runs is skipped here, and the
        // flag is set for its update to begin.
        if (lamba && !lamba->aktif) {
            lamba->aktif = true;
            lamba->Kur();
        }
    }
}

/// Switches on the lights that the power brings back, each with the intensity it is brought to.
std::vector<std::pair<Ref<Light>, float>> AlarmOlayi::IsiklariAc()
{
    std::vector<Ref<Light>> isiklar = acilacakIsiklar;
    if (isiklar.empty()) {
        for (const Ref<Light>& isik : findAll<Light>())
            if (isik->type == LightType::Point)
                isiklar.push_back(isik);
    }
    std::vector<std::pair<Ref<Light>, float>> hedefler;
    for (const Ref<Light>& isik : isiklar) {
        if (!isik)
            continue;
        // The target is read before any fading overwrites the intensity, and is at least 1.2: a
        // light at 0.4 is brought to 1.2, one at 3 stays at 3.
        hedefler.emplace_back(isik, std::max(isik->intensity, EnAzIsik));
        isik->setEnabled(true);
    }
    return hedefler;
}

Sequence AlarmOlayi::IsiklariYak()
{
    const std::vector<std::pair<Ref<Light>, float>> hedefler = IsiklariAc();
    for (float t = 0; t < TitremeSuresi;) {
        t += clocks::delta();
        // About half the frames show the full ramp, the others a random 0.2 to 1 of it. Halfway,
        // at 0.45 seconds, a light with target 2 is thus at 1, or as low as 0.2.
        const float titreme = rng().chance(0.5f) ? rng().range(0.2f, 1) : 1;
        for (const auto& [isik, hedef] : hedefler) {
            if (isik)
                isik->intensity = titreme * hedef * clamp01(t / TitremeSuresi);
        }
        co_await nextFrame();
    }
    // The last flicker frame may have been a dim one, so the exact targets are set at the end.
    for (const auto& [isik, hedef] : hedefler) {
        if (isik)
            isik->intensity = hedef;
    }
}

Sequence AlarmOlayi::SireniBaslat()
{
    // The source is made silent and doesn't play by itself; the level is raised later, through the
    // mix.
    sirenSrc = object()->add<AudioSource>([&](AudioSource& kaynak) {
        kaynak.clip = sirenKlip ? sirenKlip : AlarmSes::SirenLoop();
        kaynak.loop = true;
        kaynak.spatialBlend = 0;
        kaynak.playOnEnable = false;
        kaynak.priority = 0;
        kaynak.volume = 0;
    });
    SirenSeviyesi(0);
    // Playing may not take hold at once: it is asked again, one frame apart, up to ten times, and
    // the sequence then goes on whether or not the siren sounds.
    for (int deneme = 0; deneme < CalmaDenemesi && sirenSrc && !sirenSrc->isPlaying(); ++deneme) {
        sirenSrc->play();
        co_await nextFrame();
    }
}

void AlarmOlayi::SirenSeviyesi(float seviye)
{
    // Remembered apart from the source's volume, because the next ramp starts from this level.
    sirenSeviye = seviye;
    // The mix owns the volume of every source but music: the level goes through it.
    SesKarisimi::HavuzSeviyesiAyarla(sirenSrc, seviye);
}

Sequence AlarmOlayi::SirenYukselt(float hedef, float sure)
{
    if (!sirenSrc)
        co_return;
    // Starts from the present level, so ramps join without a jump. From 0 to 0.7 in 0.6 seconds,
    // the level is 0.35 after 0.3.
    const float bas = sirenSeviye;
    for (float saat = 0; saat < sure && sirenSrc;) {
        saat += clocks::realDelta();
        SirenSeviyesi(bas + (hedef - bas) * clamp01(saat / sure));
        co_await nextFrame();
    }
    if (sirenSrc)
        SirenSeviyesi(hedef);
}

Ref<Camera> AlarmOlayi::KameraKur()
{
    const Ref<Camera> ana = Camera::main();
    const Ref<Camera> kamera = Object::create("SinematikKamera")->add<Camera>();
    // The new camera begins with the main one's settings and pose, one place later in the order.
    // Without a main camera it keeps its defaults.
    if (ana) {
        kamera->settings() = ana->settings();
        kamera->order = ana->order + 1;
        kamera->object()->setPose(ana->position(), ana->rotation());
    }
    kamera->postProcessing = true;
    return kamera;
}

Ref<Image> AlarmOlayi::Bant(Ref<Object> p, bool ust)
{
    // Anchors span the whole width at the top or bottom edge, and the pivot lies on that edge. A
    // width of 0 therefore means full width, and a growing height extends inwards from the edge.
    const Vec2 kenar = ust ? Vec2{0, 1} : Vec2{0, 0};
    return ui::image(p, ust ? "SinBantUst" : "SinBantAlt", BantRengi)
        .anchors(kenar, {1, kenar.y})
        .pivot({0.5f, kenar.y})
        .at(0, 0)
        .size(0, 0)
        .untouchable();
}

void AlarmOlayi::BantAyar(float h)
{
    for (const Ref<Image>& bant : {bantUst, bantAlt}) {
        if (bant)
            ui::edit(bant).size(0, h);
    }
}

Sequence AlarmOlayi::Sinematik()
{
    SinematikKoruma(true);
    MuzikKis(true);
    const Ref<Object> oyuncu = findByTag("Player");
    std::vector<Ref<Component>> kilitlenenler;
    if (oyuncu) {
        for (Component* parca : oyuncu->componentsView()) {
            const bool kilitlenir = std::ranges::find(KilitlenenParcalar, parca->typeName()) !=
                                    std::end(KilitlenenParcalar);
            // Only parts that are enabled now are noted, so one that something else had switched
            // off stays off afterwards. Disabling waits for a second loop, after the walk over the
            // components is over.
            if (kilitlenir && parca->isEnabled()) {
                kilitlenenler.emplace_back(parca);
            }
        }
        for (const Ref<Component>& parca : kilitlenenler)
            parca->setEnabled(false);
    }
    const Ref<Camera> kamera = KameraKur();
    if (const Ref<Object> canvas = findObject("Canvas")) {
        bantUst = Bant(canvas, true);
        bantAlt = Bant(canvas, false);
        // Behind the HUD: they frame the world, and cover nothing that the player reads.
        for (const Ref<Image>& bant : {bantAlt, bantUst})
            bant->object()->moveToFirstSibling();
    }
    // Whatever ends the cinematic, the player gets his body, his music and his frailty back.
    const ScopeGuard sokum([this, kamera, kilitlenenler] {
        for (const Ref<Image>& bant : {bantUst, bantAlt})
            destroy(bant ? bant->object() : Ref<Object>());
        if (kamera)
            destroy(kamera->object());
        for (const Ref<Component>& parca : kilitlenenler) {
            if (parca)
                parca->setEnabled(true);
        }
        MuzikKis(false);
        SinematikKoruma(false);
    });

    co_await tween(BantGirisi, [this](float t) { BantAyar(t * BantBoyu); });
    UIManager::Announce(Dil::T("KARANTİNA KOĞUŞLARI AÇILIYOR"));
    const Vec3 oyuncuKonumu = oyuncu ? oyuncu->position() : Vec3(0);
    int oncekiKat = -1;
    // The level's music manager moves its own sources' volumes back every frame: its dip is held
    // for as long as the cinematic lasts.
    const SequenceHandle kisma = start(MuzikKisik());
    // Guards run in reverse order of their making: this one stops the dip before the earlier one
    // restores the music's volumes.
    const ScopeGuard kismaBitti([kisma] { kisma.stop(); });
    // Sirala returns its own list, so a ward that registers meanwhile doesn't disturb the loop. A
    // ward can still vanish while another is shown, hence the check.
    for (const Ref<KilitliOda>& oda : Sirala(odalar, oyuncuKonumu)) {
        if (!oda)
            continue;
        const int kat = Kat(oda->position());
        // The first ward is cut to; the camera glides up only from a ground-floor ward.
        const bool katDegisti = kat == 1 && oncekiKat == 0;
        // With wards on floors 0, 0, 1, 1 only the third gets the glide.
        oncekiKat = kat;
        co_await OdayiGoster(oda, katDegisti, kamera);
    }
    co_await tween(BantCikisi, [this](float t) { BantAyar(BantBoyu - t * BantBoyu); });
}

Sequence AlarmOlayi::OdayiGoster(Ref<KilitliOda> oda, bool katDegisti, Ref<Camera> kamera)
{
    const Vec3 P = oda->position();
    const Vec3 d = oda->CikisYonu();
    // A horizontal direction across the way out, along which the camera steps aside to see the
    // door at an angle.
    const Vec3 s = cross(axis::up, d);
    // Looks for a wall in front of the door at eye height; the player and enemies are masked out,
    // so they can't shorten the shot.
    const auto engel = physics::raycast(P + axis::up * GozYuksekligi, d, EnUzakKamera, DunyaMaskesi,
                                        Triggers::Ignore);
    const KameraMesafesi mesafe =
        KameraUzakligi(engel ? std::optional(engel->distance) : std::nullopt);
    const float m = mesafe.uzaklik;
    const Vec3 C = P + d * m + axis::up * KameraYuksekligi + s * mesafe.yan;
    const Vec3 L = P + axis::up * BakisYuksekligi;

    if (katDegisti && kamera) {
        UIManager::Announce(Dil::T("ÜST KAT KOĞUŞLARI..."));
        const Vec3 G = kamera->position();
        const Quat R0 = kamera->rotation();
        const Quat R1 = Bakis(C, L);
        co_await tween(KatGecisi, [&](float t) {
            if (!kamera)
                return;
            const float u = Yumusak(t);
            // The sine is 0 at both ends and 1 halfway, so the path rises 1.6 above the straight
            // line in the middle and still ends exactly at C.
            const Vec3 yer = lerp(G, C, u) + axis::up * (std::sin(u * pi) * KatGecisKavisi);
            kamera->object()->setPose(yer, slerp(R0, R1, u));
        });
    }
    // The door opens only after the glide, as its own shot begins. The ward is checked again
    // because it may have gone during the wait; the shot itself needs only the positions read
    // earlier.
    if (oda)
        oda->Ac();
    // The shot begins nearer to the door and draws back to C: by 0.9 when m is 3.5, since 1.05 is
    // capped, and by 0.45 when m is 1.5.
    const Vec3 B = C - d * std::min(0.3f * m, 0.9f);
    co_await tween(OdaCekimi, [&](float t) {
        if (!kamera)
            return;
        const Vec3 yer = lerp(B, C, Yumusak(t));
        kamera->object()->setPose(yer, Bakis(yer, L));
    });
}

AlarmOlayi::KameraMesafesi AlarmOlayi::KameraUzakligi(std::optional<float> engel)
{
    // A wall hit at 3.4 gives 2.95 and the wide side step of 0.95; a hit at 1 would give 0.55, is
    // raised to 1.5 and takes the narrow 0.35. With no hit the distance is 3.5.
    const float m = engel ? std::max(*engel - DuvarPayi, EnYakinKamera) : EnUzakKamera;
    return {m, m > 2.8f ? 0.95f : 0.35f};
}

std::vector<Ref<KilitliOda>> AlarmOlayi::Sirala(std::vector<Ref<KilitliOda>> odalar, Vec3 oyuncu)
{
    // Empty entries go first, because the comparison reads positions. Wards that tie keep their
    // order of registration.
    std::erase_if(odalar, [](const Ref<KilitliOda>& oda) { return !oda; });
    std::ranges::stable_sort(odalar, [&](const Ref<KilitliOda>& a, const Ref<KilitliOda>& b) {
        const int katA = Kat(a->position());
        const int katB = Kat(b->position());
        if (katA != katB)
            return katA < katB;
        return distance(a->position(), oyuncu) < distance(b->position(), oyuncu);
    });
    return odalar;
}

void AlarmOlayi::SinematikKoruma(bool ac)
{
    // The flag may be held by something else too, such as a finisher: it is cleared only by
    // whoever set it.
    if (const Ref<Object> oyuncu = findByTag("Player")) {
        if (const Ref<HealthSystem> can = oyuncu->get<HealthSystem>()) {
            // If the player was already invulnerable, korumaBizden stays false and the closing
            // call leaves the flag alone.
            if (ac && !can->invulnerable)
                can->invulnerable = korumaBizden = true;
            else if (!ac && std::exchange(korumaBizden, false))
                can->invulnerable = false;
        }
    }
    if (!ac) {
        // Only what the opening call stopped is started again, so enemies that were disabled
        // before it remain so.
        for (const Ref<Component>& parca : durdurulanAI) {
            if (!parca)
                continue;
            parca->setEnabled(true);
            AjanaDokun(*parca, [](NavAgent& ajan) { ajan.isStopped = false; });
        }
        durdurulanAI.clear();
        return;
    }
    durdurulanAI.clear();
    for (const Ref<EnemyAI>& beyin : findAll<EnemyAI>()) {
        if (!beyin->isEnabled())
            continue;
        beyin->setEnabled(false);
        durdurulanAI.emplace_back(beyin);
        AjanaDokun(*beyin, [](NavAgent& ajan) {
            // Disabling the brain doesn't by itself halt its agent, so the agent is stopped and
            // its remaining speed cleared.
            ajan.isStopped = true;
            ajan.setVelocity(Vec3(0));
        });
    }
    for (const Ref<TankZombi>& tank : findAll<TankZombi>()) {
        if (!tank->isEnabled())
            continue;
        tank->setEnabled(false);
        durdurulanAI.emplace_back(tank);
    }
}

Sequence AlarmOlayi::MuzikKisik()
{
    // Has no end of its own: Sinematik stops it through the handle.
    for (;;) {
        MusicManager::Duck(muzikKisma, MuzikDonusu);
        co_await nextFrame();
    }
}

void AlarmOlayi::MuzikKis(bool kis)
{
    if (!kis) {
        for (const auto& [kaynak, ses] : kisilanMuzik) {
            // Puts back the noted value instead of dividing by the share, which would fail for a
            // share of 0.
            if (kaynak)
                kaynak->volume = ses;
        }
        kisilanMuzik.clear();
        return;
    }
    kisilanMuzik.clear();
    for (const Ref<AudioSource>& kaynak : findAll<AudioSource>()) {
        // Takes for music whatever loops and is almost fully non-spatial, except the alarm's own
        // two sources. A source at 0.5 drops to 0.06 with the default share and later returns to
        // 0.5.
        if (kaynak == sirenSrc || kaynak == elektrikSrc || !kaynak->loop ||
            kaynak->spatialBlend > MuzikSinirKarisim)
            continue;
        kisilanMuzik[kaynak] = kaynak->volume;
        kaynak->volume *= muzikKisma;
    }
}

std::optional<Vec3> AlarmOlayi::GeriItme(Vec3 oyuncu, Vec3 ileri, Vec3 dusman)
{
    // One on the other floor is no threat, and would be dragged through the ceiling between.
    const float a = flatDistance(oyuncu, dusman);
    if (a > NefesMesafesi || std::abs(dusman.y - oyuncu.y) > KatSiniri)
        return std::nullopt;
    // Closer than 0.1 the direction between the two is too short to rely on, so the enemy goes in
    // front of the player.
    const Vec3 yon = a < 0.1f ? ileri : normalized(flat(dusman - oyuncu));
    // With the player at the origin and an enemy at (3, 0, 4), 5 away, the direction is (0.6, 0,
    // 0.8) and the result (4.2, 0, 5.6).
    return oyuncu + yon * NefesMesafesi;
}

void AlarmOlayi::NefesPayiVer()
{
    const Ref<Object> oyuncu = findByTag("Player");
    if (!oyuncu)
        return;
    const Vec3 Q = oyuncu->position();
    for (const Ref<EnemyAI>& dusman : findAll<EnemyAI>()) {
        const auto hedef = GeriItme(Q, oyuncu->forward(), dusman->position());
        if (!hedef)
            continue;
        // The wanted point may lie inside a wall, so the nearest mesh point within 4 is used; if
        // there is none, the enemy stays where it is.
        const auto yer = navigation::nearestPoint(*hedef, NavAramaYaricapi);
        if (!yer)
            continue;
        const Ref<NavAgent> ajan = dusman->get<NavAgent>();
        if (ajan && ajan->isEnabled() && ajan->isOnMesh())
            ajan->warp(*yer);
        else
            dusman->object()->setPosition(*yer);
    }
    // Given even when no enemy was close enough to be pushed.
    DokunulmazlikPayi(NefesDokunulmazlik);
}

/// A timed invulnerability, which leaves the flag that others may hold alone.
void AlarmOlayi::DokunulmazlikPayi(float sure)
{
    const Ref<Object> oyuncu = findByTag("Player");
    if (const Ref<HealthSystem> can = oyuncu ? oyuncu->get<HealthSystem>() : Ref<HealthSystem>())
        can->GeciciDokunulmazlik(sure);
}

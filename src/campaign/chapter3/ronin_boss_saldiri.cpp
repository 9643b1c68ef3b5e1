/// His attacks: the strike with its wind-up, swing and resolution against the player's guard and
/// dodge, the parry reaction and sword recoil with their sparks, the back-step, the great attack
/// and the ring of fire.
#include "campaign/chapter3/alev_cemberi.h"
#include "campaign/chapter3/duello_efekt.h"
#include "campaign/chapter3/kilic_duellosu.h"
#include "campaign/chapter3/ronin_boss.h"
#include "campaign/chapter3/sutun_darbesi.h"
#include "feedback/sound/procedural_sfx.h"
#include "hud/hasar_geri_bildirim.h"
#include "hud/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/ribbon.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"

using namespace ronin;

namespace {

// Blade colours by what they signal: the two wind-up colours differ so that the player can read
// from the glow whether a strike can be blocked.
constexpr Color blokluHazirlik{1.6f, 1.4f, 0.6f, 1};
constexpr Color bloksuzHazirlik{4, 0.15f, 0.05f, 1};
constexpr Color parryFlas{9, 8.5f, 7, 1};
constexpr Color tokezFlas{6, 5.2f, 3.6f, 1};
constexpr Color ultimateSarj{8, 0.1f, 0.02f, 1};
constexpr Color cemberCagri{12, 3, 0.4f, 1};

constexpr float dashSure = 0.28f;
constexpr float dashHiz = 22;
// The closing part of the dash, in seconds, over which its speed falls to zero.
constexpr float dashFren = 0.098f;
constexpr float dashMenzil = 2.6f;
constexpr float savurmaSure = 0.14f;
constexpr float toparlanmaSure = 0.5f;
constexpr float ultimateSarjSure = 1.6f;
constexpr float cemberDonus = 1.1f;
// Degrees to either side of the line from player to boss within which a block counts, so a cone of
// 150 degrees in all.
constexpr float bakisAcisi = 75;
// Longer than a burst's 0.5 s at most plus the 0.45 s that its last spark can live, so that the
// object is not removed while sparks still show.
constexpr float kivilcimOmru = 1.2f;

/// One shower of sparks, with or without its own light.
struct KivilcimAyari {
    float sure;
    Spread hiz;
    Spread boyut;
    Color renk;
    int adet;
    int enCok;
    float yaricap;
    // Also decides the look: in world space the sparks are stretched along their velocity.
    bool dunyada;
    // Tint for the material; when empty, the material keeps the colour it came with.
    std::optional<Color> taban;
};

/// Gives the burst's object, which removes itself.
Ref<Object> kivilcimSac(Vec3 yer, const KivilcimAyari& ayar)
{
    const Ref<Object> nesne = Object::create("ParryKivilcim");
    nesne->setPosition(yer);
    const Shared<Material> mat = DuelloParcacik(3100);
    if (ayar.taban)
        mat->setColor(*ayar.taban);
    ParticleSettings s{.duration = ayar.sure,
                       .loops = false,
                       .playsOnEnable = false,
                       .worldSpace = ayar.dunyada,
                       .maxParticles = ayar.enCok,
                       .lifetime = {0.18f, 0.45f},
                       .speed = ayar.hiz,
                       .size = ayar.boyut,
                       .color = ayar.renk,
                       .gravity = 1.3f,
                       .bursts = {{0, float(ayar.adet)}},
                       .shape = EmitterShape::sphere(ayar.yaricap)};
    if (ayar.dunyada)
        s.stretch = ParticleStretch{.velocityScale = 0.06f};
    const Ref<ParticleEmitter> kivilcim = createParticles("Kivilcim", nesne, mat, s);
    kivilcim->stop();
    kivilcim->clear();
    kivilcim->play();
    destroy(nesne, kivilcimOmru);
    return nesne;
}

}  // namespace

// Plays the strike at slot `idx`. In phase 2 the second slot of the pattern is a combo: a
// horizontal strike follows, but only if the first ran through to Yaklas. A block, parry or dodge
// that left him open or staggered cancels it.
Sequence RoninBoss::KalipOynat(int idx)
{
    const int n = KalipUzunlugu(faz_);
    co_await SaldiriAkis(KalipTipi(faz_, idx));
    // The double remainder keeps the slot non-negative: with n = 4, idx = -3 gives -3, then 1, and
    // so counts as the second slot.
    if (!oldu && faz_ == 2 && durum_ == Durum::Yaklas && ((idx % n) + n) % n == 1)
        co_await SaldiriAkis(SaldiriTipi::Yatay);
}

// Runs one strike through Telegraph, Vurus and Toparlan back to Yaklas. kolKaldir and govdeDon
// carry the pose between the stages, each starting where the last one ended: the arm goes from 0
// to 1, swings to -1, and returns to 0.
Sequence RoninBoss::SaldiriAkis(SaldiriTipi tip)
{
    durum_ = Durum::Telegraph;
    const bool bloklanabilir = tip == SaldiriTipi::Yatay;
    float w = telegraphSure * FazCarpan(faz_);
    if (klipModu && anim) {
        // Phase 1 draws from the first two variants, phase 2 from all four. A repeat of the last
        // one moves on to the next, wrapping round: in phase 1 a second 1 becomes 0.
        const int aralik = faz_ == 1 ? 2 : 4;
        int v = rng().rangeInt(0, aralik);
        if (v == sonSaldiriTipi)
            v = (v + 1) % aralik;
        sonSaldiriTipi = v;
        anim->setFloat("SaldiriTipi", float(v));
        anim->setTrigger("Saldir");
        // Held back until the swing begins, since the length of the wind-up varies.
        bekleyenSes = v == 2 ? sesBossKombo : sesBossSaldiri;
        // The clip now sets the wind-up and the phase factor no longer counts: variant 0 gives 1.3
        // - 0.05 = 1.25 s, so the strike starts just before the clip's own wind-up ends.
        w = varyantSureleri[v] - 0.05f;
    }
    BladeParla(bloklanabilir ? blokluHazirlik : bloksuzHazirlik);
    OnTelegraph.raise(bloklanabilir);
    Cal(ProceduralSfx::Click(), klipModu ? 0.35f : 0.9f, 1);

    const float bas = clocks::now();
    while (clocks::now() - bas < w) {
        const float t = clocks::now() - bas;
        const float x = clamp01(t / w);
        // Smoothstep: the arm starts and stops gently, and is at 0.5 halfway through.
        kolKaldir = 3 * x * x - 2 * x * x * x;
        if (tip == SaldiriTipi::Yatay) {
            govdeDon = 35 * t / w;
        } else if (tip == SaldiriTipi::Dikey) {
            govdeDon = 0;
            govdeEgil = -12 * t / w;
        } else {
            govdeDon = 0;
        }
        // He tracks the player during the wind-up only. Nothing in the swing turns him any more,
        // which gives the player a chance to step aside.
        OyuncuyaDon(6);
        co_await nextFrame();
    }

    durum_ = Durum::Vurus;
    OnTelegraphBitti.raise();
    // Strikes what stands around his starting point, before the lunge carries him away from it.
    if (tip == SaldiriTipi::DashVurus)
        SutunDarbesi(3.2f);
    if (bekleyenSes) {
        Cal(bekleyenSes, 1, rng().range(0.72f, 0.82f));
        bekleyenSes = nullptr;
    }
    IzAc(true);
    CameraShake::Request(0.12f, 0.15f);

    if (tip == SaldiriTipi::DashVurus) {
        // The direction is taken once, so the lunge does not follow a player who moves during it.
        // Without a player he lunges straight ahead.
        const Vec3 hedef = oyuncu ? oyuncu->position() : position() + forward() * 6.0f;
        const Vec3 yon = normalized(flat(hedef - position()));
        co_await tween(dashSure, [this, yon](float u) {
            const float t = u * dashSure;
            // Full speed for the first 0.182 s, then a linear fall: at t = 0.231 half of dashFren
            // is left, so the speed is 11. The whole lunge covers about 5 units.
            const float hiz = dashHiz * std::max(0.0f, std::min(1.0f, (dashSure - t) / dashFren));
            object()->move(yon * hiz * clocks::delta());
            kolKaldir = 1 - 2 * clamp01(t / dashSure);
        });
    } else {
        const bool yatay = tip == SaldiriTipi::Yatay;
        co_await tween(savurmaSure, [this, yatay](float x) {
            kolKaldir = 1 - 2 * x;
            // A horizontal swing sweeps the body from the 35 degrees of the wind-up across to -45.
            govdeDon = yatay ? 35 - 80 * x : 0;
        });
    }

    // The hit is judged once, at the end of the swing, so distance, dodge and guard count as they
    // are at that moment.
    VurusSonucu(tip, bloklanabilir);
    IzAc(false);
    BladeParla(bladeBaz);
    // The outcome may have put him into another state, such as an opening or a stagger. Going on
    // would overwrite it with Toparlan and then Yaklas, and end it early.
    if (durum_ != Durum::Vurus)
        co_return;

    durum_ = Durum::Toparlan;
    co_await tween(toparlanmaSure, [this](float u) {
        const float x = clamp01(2 * u * toparlanmaSure);
        kolKaldir = x - 1;
        // Blends from the current value, not from the starting one, so the body straightens faster
        // than linearly and reaches 0 at x = 1.
        govdeDon = lerp(govdeDon, 0.0f, x);
    });
    kolKaldir = 0;
    govdeDon = 0;
    durum_ = Durum::Yaklas;
}

// Settles a strike in a fixed order: reach, dodge, guard, damage. The dodge comes before the
// guard, so it also beats strikes that cannot be blocked. A player out of reach changes nothing,
// and he recovers without an opening.
void RoninBoss::VurusSonucu(SaldiriTipi tip, bool bloklanabilir)
{
    if (!oyuncu)
        return;
    const float menzil = tip == SaldiriTipi::DashVurus ? dashMenzil : vurusMenzili;
    if (OyuncuMesafe() > menzil)
        return;
    const Ref<KilicDuellosu> duello = KilicDuellosu::Instance;
    if (duello && duello->KacinmaAktif()) {
        UIManager::Announce(Dil::T("KAÇINDIN! Şimdi vur!"));
        // Scales with acikSure but stays shorter than the opening after a block: the default 1.7 s
        // gives 1.1 s.
        AcikBaslat(acikSure / 1.7f * 1.1f);
        return;
    }
    const bool blok = duello && duello->BlokAktif();
    if (bloklanabilir && blok && OyuncuBossaBakiyor()) {
        if (ses)
            ses->pitch = 1;
        // The age of the guard decides: a perfect parry staggers him, costs more posture and opens
        // the counter-strike, while an older guard gives a plain block and an opening.
        if (PerfectParry(clocks::now(), duello->SonBlokAcilis())) {
            Cal(sesPerfectParry, 1, 1);
            start(ParryTepki(true));
            PostureEkle(posturePerfect);
            start(KilicTokezle());
            duello->RiposteAc();
            CameraShake::Request(0.22f, 0.35f);
            StaggerBaslat();
        } else {
            Cal(sesParry, 0.85f, 1);
            start(ParryTepki(false));
            PostureEkle(postureParry);
            CameraShake::Request(0.15f, 0.2f);
            UIManager::Announce(Dil::T("BLOK! Karşı vuruş zamanı!"));
            AcikBaslat(acikSure);
        }
        return;
    }
    const int tam = tip == SaldiriTipi::Yatay   ? yatayHasar
                    : tip == SaldiriTipi::Dikey ? dikeyHasar
                                                : dashHasar;
    // Also reached with the guard up, when the strike cannot be blocked or the player looks away.
    // VurusHasari is therefore told about the guard and decides what it is worth.
    OyuncuyaVur(VurusHasari(tam, bloklanabilir, blok));
}

void RoninBoss::OyuncuyaVur(int hasar)
{
    if (oyuncuCan)
        oyuncuCan->TakeDamage(hasar);
    // The share of full health lost sets the feedback: 16 of 100 gives 0.16, a flash of 0.35 and a
    // shake of about 0.6. The test of maxHealth prevents a division by zero, and 0.3 stands in
    // when there is no share to compute.
    const float a =
        oyuncuCan && oyuncuCan->maxHealth >= 1 ? float(hasar) / float(oyuncuCan->maxHealth) : 0.3f;
    HasarGeriBildirim::Goster(a * 2.2f);
    CameraShake::Request(0.28f, 0.6f * a + 0.5f);
    if (sesBossVurus)
        Cal(sesBossVurus, 1, rng().range(0.8f, 0.9f));
}

// Compares directions on the ground, so looking up or down does not spoil a block. Where no angle
// can be formed, without a camera or player or with a vector of almost no length, the block is
// granted.
bool RoninBoss::OyuncuBossaBakiyor() const
{
    const Ref<Camera> kamera = Camera::main();
    if (!kamera || !oyuncu)
        return true;
    const Vec3 bakis = flat(kamera->object()->forward());
    const Vec3 yon = flat(position() - oyuncu->position());
    if (length(bakis) * length(yon) < 1e-15f)
        return true;
    return angleBetween(bakis, yon) < bakisAcisi;
}

Sequence RoninBoss::ParryTepki(bool perfect)
{
    Tetikle("Toparlan", true);
    Tetikle("Parry");
    BladeParla(parryFlas);
    Kivilcim(perfect);
    // Restores the blade's colour on every way out, including the early return and a stop from
    // outside.
    const ScopeGuard dinlen([this] { BladeParla(bladeBaz); });
    // Freezes the action for a moment, unless time is already slowed: writing 1 afterwards would
    // end that other slow-down. The wait is in real time, because 0.16 s at a scale of 0.04 would
    // last 4 s.
    if (clocks::scale() > 0.9f) {
        ZamanYonetici::AraDegerYaz(0.04f);
        co_await realSeconds(perfect ? 0.16f : 0.09f);
        ZamanYonetici::AraDegerYaz(1);
    }
    if (!oyuncu)
        co_return;
    const Vec3 yon = normalized(flat(position() - oyuncu->position()));
    const float sure = perfect ? 0.28f : 0.18f;
    const float hiz = perfect ? 4.2f : 2.4f;
    float t = 0;
    while (t < sure && !oldu) {
        t += clocks::delta();
        // Pushes him away from the player with a speed that falls to zero, about 0.6 units after a
        // perfect parry and 0.2 after a block.
        object()->move(yon * hiz * std::max(0.0f, 1 - t / sure) * clocks::delta());
        co_await nextFrame();
    }
}

// Knocks the sword back in his hand, then lets it settle trembling into the local pose it had at
// the start.
Sequence RoninBoss::KilicTokezle()
{
    if (!katanaPivot)
        co_return;
    const Ref<Object> kilic = katanaPivot;
    const Vec3 p0 = kilic->localPosition();
    const Quat q0 = kilic->localRotation();
    const Vec3 p1 = p0 + Vec3(-0.1f, 0.16f, -0.22f);
    const Quat q1 = q0 * euler(-62, 34, -48);
    const ScopeGuard dinlen([this, kilic, p0, q0] {
        // A stop midway must not leave the sword askew. Once the kneel has detached it, though,
        // its local pose is its world pose, and restoring the old one would throw it near the
        // world's origin.
        if (kilic && kilic->parent() == object())
            kilic->setLocalPose(p0, q0);
    });
    co_await tween(0.07f, [&](float x) { kilic->setLocalPose(lerp(p0, p1, x), slerp(q0, q1, x)); });
    Kivilcim(kilic->position(), true);
    BladeParla(tokezFlas);
    co_await tween(0.5f, [&](float x) {
        // The tremble fades from 0.035 to 0, so the sword ends exactly on its starting pose.
        const float titreme = (1 - x) * 0.035f;
        const Vec3 sars{rng().range(-titreme, titreme), rng().range(-titreme, titreme), 0};
        kilic->setLocalPose(lerp(p1, p0, x) + sars, slerp(q1, q0, x));
    });
    BladeParla(bladeBaz);
}

void RoninBoss::Kivilcim(bool perfect)
{
    const Vec3 yer =
        katanaPivot ? katanaPivot->position() : position() + axis::up * 1.6f + forward() * 1.2f;
    const Ref<Object> patlama = kivilcimSac(yer, {.sure = 0.4f,
                                                  .hiz = {3.5f, perfect ? 11.0f : 7.0f},
                                                  .boyut = {0.02f, 0.06f},
                                                  .renk = {1, 0.92f, 0.65f, 1},
                                                  .adet = perfect ? 26 : 14,
                                                  .enCok = perfect ? 34 : 18,
                                                  .yaricap = 0.12f,
                                                  .dunyada = true,
                                                  .taban = Color{1, 0.9f, 0.6f, 1}});
    // The light sits on the burst's object and goes when that is destroyed.
    addPointLight(patlama, {1, 0.9f, 0.65f}, perfect ? 10.0f : 6.0f, perfect ? 7.0f : 4.5f);
}

// The burst at a given place, such as the sword or the helmet: no light, and sparks that move with
// their object instead of staying in the world.
void RoninBoss::Kivilcim(Vec3 poz, bool buyuk)
{
    kivilcimSac(poz, {.sure = 0.5f,
                      .hiz = {2.5f, buyuk ? 7.0f : 4.5f},
                      .boyut = {0.02f, 0.055f},
                      .renk = {1, 0.9f, 0.55f, 1},
                      .adet = buyuk ? 26 : 14,
                      .enCok = buyuk ? 34 : 18,
                      .yaricap = 0.08f,
                      .dunyada = false,
                      .taban = std::nullopt});
}

// Calls Darbe on what carries ISutunDarbesi within the radius around him; other colliders are
// passed over.
void RoninBoss::SutunDarbesi(float yaricap)
{
    std::vector<Ref<Collider>> bulunan;
    physics::overlapSphereAll(position(), yaricap, bulunan);
    for (const Ref<Collider>& c : bulunan) {
        if (!c)
            continue;
        if (const Ref<ISutunDarbesi> sutun = c->object()->get<ISutunDarbesi>())
            sutun->Darbe();
    }
}

Sequence RoninBoss::GeriSicraAkis()
{
    if (!oyuncu)
        co_return;
    Tetikle("GeriSicra");
    const Vec3 a = normalized(flat(position() - oyuncu->position()));
    // A quarter turn of `a` on the ground, to a random side: (0, 0, 1) gives (1, 0, 0) or its
    // opposite.
    const Vec3 s = Vec3(a.z, 0, -a.x) * (rng().chance(0.5f) ? 1.0f : -1.0f);
    // Leaves about 41 degrees off straight back. With the falling speed below, the leap covers
    // roughly 1.7 units.
    const Vec3 yon = normalized(0.75f * a + 0.65f * s);
    float t = 0;
    while (t < 0.45f && !oldu) {
        t += clocks::delta();
        object()->move(yon * 7.5f * std::max(0.0f, 1 - t / 0.45f) * clocks::delta());
        OyuncuyaDon(4);
        CemberIcindeTut();
        co_await nextFrame();
    }
}

// Charges for 1.6 s, then judges once, like a strike. Distance or a dodge at that moment escapes
// it and leaves him open for 1.4 s; the guard is not consulted, so blocking does not help.
Sequence RoninBoss::UltimateAkis()
{
    durum_ = Durum::Ultimate;
    UIManager::Announce(Dil::T("BÜYÜK SALDIRI - UZAKLAŞ VEYA KAÇIN!"));
    BladeParla(ultimateSarj);
    Cal(ProceduralSfx::Denied(), 0.7f, 0.7f);
    const Ref<Object> halka = ultimateHalka;
    if (halka) {
        halka->setLocalScale({0.5f, 0.02f, 0.5f});
        halka->setActive(true);
    }
    // The ring is one unit across, so its final scale is the diameter: a radius of 5.5 gives 11,
    // and its edge then marks the reach of the blow.
    const float sonOlcek = 2 * ultimateYaricap;
    co_await tween(ultimateSarjSure, [this, halka, sonOlcek](float x) {
        kolKaldir = 3 * x * x - 2 * x * x * x;
        if (halka) {
            const float o = 0.5f + (sonOlcek - 0.5f) * x;
            halka->setLocalScale({o, 0.02f, o});
        }
    });
    if (halka)
        halka->setActive(false);
    SutunDarbesi(ultimateYaricap);
    CameraShake::Request(0.5f, 0.6f);
    Cal(ProceduralSfx::EnemyDie(), 1, 0.7f);
    const Ref<KilicDuellosu> duello = KilicDuellosu::Instance;
    const bool kacti = duello && duello->KacinmaAktif();
    if (!oyuncu || OyuncuMesafe() > ultimateYaricap || kacti) {
        // The charge left the arm raised; it has to come down on this path too, before the early
        // return.
        kolKaldir = 0;
        AcikBaslat(1.4f);
        co_return;
    }
    if (oyuncuCan)
        oyuncuCan->TakeDamage(ultimateHasar);
    HasarGeriBildirim::Goster(1);
    kolKaldir = 0;
    BladeParla(bladeBaz * 1.8f);
    durum_ = Durum::Yaklas;
}

// Spins once on the spot as the summons, then creates the ring of fire and goes back to
// approaching while it burns.
Sequence RoninBoss::AlevCemberAkis()
{
    durum_ = Durum::Ultimate;
    UIManager::Announce(Dil::T("ÇEMBERİN İÇİNDE KAL!"));
    if (klipModu && anim) {
        // Not recorded in sonSaldiriTipi, so the next strike may use variant 0 as well.
        anim->setFloat("SaldiriTipi", 0);
        anim->setTrigger("Saldir");
    }
    BladeParla(cemberCagri);
    Cal(sesBossSaldiri, 1, 0.6f);
    IzAc(true);
    const Quat q0 = rotation();
    co_await tween(cemberDonus, [this, q0](float x) {
        object()->setRotation(q0 * aroundAxis(360 * x, axis::up));
    });
    // Puts back the exact starting rotation, so that no rounding from the spin remains.
    object()->setRotation(q0);
    CameraShake::Request(0.4f, 0.55f);
    Vec3 ofset = flat(position() - arenaMerkez);
    // How far the ring's centre may lie from the arena's so that the ring still fits inside: 12 -
    // 8.5 = 3.5. If he stands 6 units out, the centre is pulled in to 3.5. A ring larger than the
    // arena gives 0 and is centred on it.
    const float enCok = std::max(0.0f, arenaYaricap - alevCemberYaricap);
    if (length(ofset) > enCok)
        ofset = normalized(ofset) * enCok;
    const Vec3 merkez = arenaMerkez + ofset;
    const Ref<AlevCemberi> cember = AlevCemberi::Olustur(merkez, alevCemberYaricap, alevCemberOmur);
    cember->disYaricap = arenaYaricap + 1.5f;
    BladeParla(bladeBaz);
    durum_ = Durum::Yaklas;
}

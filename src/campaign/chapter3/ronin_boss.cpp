/*
 * Runs the samurai's fight from one loop, `AnaDongu`, which walks him up to the player, picks an
 * attack by the plain rules in `ronin` and awaits it. The player's hits arrive from outside the
 * loop; they fill his posture, take his health and may start an opening, a stagger or a posture
 * break as a sequence beside it. `durum_` ties these together: the loop approaches and picks
 * attacks only in `Yaklas`, so a sequence that takes the state has to hand it back. Lean and arm
 * lift are plain numbers that `PozSur` turns into bone rotations in the late update.
 */
#include "campaign/chapter3/ronin_boss.h"

#include "campaign/chapter3/alev_cemberi.h"
#include "campaign/chapter3/duello_efekt.h"
#include "feedback/sound/procedural_sfx.h"
#include "hud/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/render/ribbon.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "shell/dil.h"

namespace ronin {

namespace {

constexpr SaldiriTipi kalip1[] = {SaldiriTipi::Yatay, SaldiriTipi::Yatay, SaldiriTipi::Dikey};
constexpr SaldiriTipi kalip2[] = {SaldiriTipi::Dikey, SaldiriTipi::Yatay, SaldiriTipi::Dikey,
                                  SaldiriTipi::DashVurus};
constexpr float perfectPencere = 0.25f;
constexpr float uzakCarpan = 3.2f;

}  // namespace

// A factor for durations: outside phase 1 a wait of 2 s shrinks to 1.16 s.
float FazCarpan(int faz)
{
    return faz == 1 ? 1 : 0.58f;
}

float FazHiz(int faz)
{
    return faz == 1 ? 1 : 1.55f;
}

int KalipUzunlugu(int faz)
{
    return faz == 1 ? int(std::size(kalip1)) : int(std::size(kalip2));
}

SaldiriTipi KalipTipi(int faz, int idx)
{
    const int n = KalipUzunlugu(faz);
    // The second remainder brings negative indices into range: with three blows, -1 becomes 2, the
    // last of them.
    const int i = ((idx % n) + n) % n;
    return faz == 1 ? kalip1[i] : kalip2[i];
}

Secim SaldiriSec(int faz, int kalipIndex, bool uzak, int alevCemberSiklik)
{
    if (faz == 1)
        return uzak ? Secim::Bekle : Secim::Kalip;
    // The ring is tested before the ultimate and wins when both fall due: with a
    // `alevCemberSiklik` of 3, index 3 gives the ring and index 7 the ultimate. A value of 0 turns
    // the ring off, and the test for it also keeps the remainder from dividing by 0.
    if (kalipIndex >= 1 && alevCemberSiklik != 0 && kalipIndex % alevCemberSiklik == 0)
        return Secim::AlevCember;
    if (kalipIndex >= 0 && kalipIndex % 4 == 3)
        return Secim::Ultimate;
    return uzak ? Secim::Dash : Secim::Kalip;
}

// An opening or a stagger doubles the damage, 25 becoming 50. A hit that counts takes at least 1,
// so a result of 0 means that he cannot be hurt in this state.
int AlinanHasar(float hasar, Durum durum)
{
    float carpan = 1;
    if (durum == Durum::Acik || durum == Durum::Stagger)
        carpan = 2;
    else if (durum == Durum::FazGecis || durum == Durum::FinisherBekle)
        return 0;
    return std::max(1, roundToInt(carpan * hasar));
}

int VurusHasari(int tamHasar, bool bloklanabilir, bool blokAcik)
{
    // A guard only softens an unblockable blow, 40 becoming 22; each other case returns the full
    // damage.
    if (!bloklanabilir && blokAcik)
        return roundToInt(0.55f * float(tamHasar));
    return tamHasar;
}

float PostureGerile(float posture, float saniye, float hiz, bool uzak)
{
    // At a rate of 10, half a second takes off 5 near the player and 16 far from him.
    return std::max(0.0f, posture - saniye * hiz * (uzak ? uzakCarpan : 1));
}

bool PerfectParry(float simdi, float blokAcilis)
{
    // A guard raised 0.2 s before the blow parries it perfectly; at exactly 0.25 s it no longer
    // does.
    return simdi - blokAcilis < perfectPencere;
}

}  // namespace ronin

using namespace ronin;

namespace {

/// Seconds after a posture gain before it starts to fall back.
constexpr float postureBekleme = 1.2f;
constexpr float kneelOrani = 0.14f;
constexpr float faz2Orani = 0.55f;
constexpr float uzakPayi = 0.4f;
constexpr float cemberPayi = 1.2f;
constexpr float sesMenzili = 30;

}  // namespace

void RoninBoss::onCreate()
{
    health = get<HealthSystem>();
    anim = getInChildren<Animator>(Search::IncludeInactive);
    ses = get<AudioSource>();
    if (!ses)
        ses = object()->add<AudioSource>();
    ses->spatialBlend = 1;
    ses->maxDistance = sesMenzili;
    if (anim) {
        spine = anim->bone(HumanBone::Spine);
        rArm = anim->bone(HumanBone::RightUpperArm);
        rForeArm = anim->bone(HumanBone::RightForearm);
    }
    if (katanaBlade) {
        bladeMat = katanaBlade->ownMaterial();
        bladeMat->emissive = true;
    }
    if (katanaPivot) {
        iz = katanaPivot->getInChildren<Trail>(Search::IncludeInactive);
        if (iz)
            iz->emitting = false;
    }
    if (ultimateHalka)
        ultimateHalka->setActive(false);
    oyuncu = findByTag("Player");
    if (oyuncu)
        oyuncuCan = oyuncu->get<HealthSystem>();
    // A graph with a "Saldir" parameter animates his attacks by clips, so `PozSur` then leaves the
    // bones alone. Root motion is off because the code moves him itself.
    if (anim && anim->graph() && anim->hasParameter("Saldir")) {
        klipModu = true;
        anim->rootMotion = false;
    }
    // Without this the first frame would measure his speed from the origin.
    sonPoz = position();
    // His death reaches him through his health's hand-over, `OlumSekansi`.
    durum_ = Durum::Bekle;
    faz_ = 1;
}

void RoninBoss::DovusBaslat()
{
    // Only the waiting state can start the fight, so a repeated call changes nothing once it is
    // under way.
    if (durum_ != Durum::Bekle)
        return;
    if (health)
        health->invulnerable = false;
    start(AnaDongu());
}

bool RoninBoss::Serbest() const
{
    return !oldu && durum_ != Durum::FinisherBekle && durum_ != Durum::Olum;
}

Sequence RoninBoss::AnaDongu()
{
    // `CokusAkis` starts the loop again when it ends. While one is still running the extra one
    // leaves here, so two never choose attacks side by side.
    if (donguAktif)
        co_return;
    donguAktif = true;
    durum_ = Durum::Yaklas;
    float saat = clocks::now();
    while (true) {
        if (oldu) {
            donguAktif = false;
            co_return;
        }
        // Without health, or with a maximum of 0, he counts as unhurt and neither kneels nor
        // changes phase.
        const float r = health && health->maxHealth > 0
                            ? float(health->currentHealth) / float(health->maxHealth)
                            : 1;
        // Tested before the phase change, so a blow that takes him from 0.6 straight to 0.1 of his
        // health makes him kneel at once.
        if (r <= kneelOrani && durum_ != Durum::FinisherBekle) {
            donguAktif = false;
            co_await FinisherBekleAkis();
            co_return;
        }
        if (r <= faz2Orani && faz_ == 1) {
            co_await FazGecisAkis(2);
            // The transition's own seconds must not count towards the wait for the next attack.
            saat = clocks::now();
        }
        // During an opening or a stagger the loop only idles, but it still passes the health
        // checks above each frame.
        if (durum_ != Durum::Yaklas) {
            co_await nextFrame();
            continue;
        }
        YaklasAdim();
        if (clocks::now() - saat < saldiriBekleme * FazCarpan(faz_)) {
            co_await nextFrame();
            continue;
        }
        const bool uzak = OyuncuMesafe() > vurusMenzili + uzakPayi;
        const Secim secim = SaldiriSec(faz_, kalipIndex, uzak, alevCemberSiklik);
        // In phase 1 he does not attack from afar. Neither the clock nor the index moves, so he
        // keeps walking and strikes as soon as he is in reach.
        if (secim == Secim::Bekle) {
            co_await nextFrame();
            continue;
        }
        switch (secim) {
        case Secim::AlevCember: co_await AlevCemberAkis(); break;
        case Secim::Ultimate: co_await UltimateAkis(); break;
        case Secim::Dash: co_await SaldiriAkis(SaldiriTipi::DashVurus); break;
        default: co_await KalipOynat(kalipIndex); break;
        }
        // The index counts finished choices and runs on through the phase change. At 3, 6, 9 and
        // so on he leaps back, unless the attack left him in another state.
        ++kalipIndex;
        if (!oldu && durum_ == Durum::Yaklas && kalipIndex % 3 == 0)
            co_await GeriSicraAkis();
        saat = clocks::now();
        co_await nextFrame();
    }
}

float RoninBoss::OyuncuMesafe() const
{
    // With no player the distance reads as far away.
    return oyuncu ? flatDistance(position(), oyuncu->position()) : 99;
}

void RoninBoss::YaklasAdim()
{
    if (!oyuncu)
        return;
    OyuncuyaDon(8);
    const float d = OyuncuMesafe();
    const float dt = clocks::delta();
    // The second test keeps the division below away from 0; dividing the flat offset by its own
    // length gives a unit direction.
    if (d > tercihMesafe && d >= shortestDirection) {
        const Vec3 yon = flat(oyuncu->position() - position()) / d;
        object()->move(yon * yurumeHizi * FazHiz(faz_) * dt);
    }
    // The share is clamped, so a long frame reaches the target lean but does not pass it.
    govdeEgil = lerp(govdeEgil, d > tercihMesafe ? 8.0f : 0.0f, clamp01(5 * dt));
    CemberIcindeTut();
}

void RoninBoss::OyuncuyaDon(float hiz)
{
    if (!oyuncu)
        return;
    const Vec3 yon = flat(oyuncu->position() - position());
    // This close the direction to the player is too unsteady to turn by, so he keeps his facing.
    if (length(yon) <= 0.1f)
        return;
    object()->setRotation(slerp(rotation(), lookRotation(yon), hiz * clocks::delta()));
}

void RoninBoss::CemberIcindeTut()
{
    const Ref<AlevCemberi> cember = AlevCemberi::Aktif;
    if (!cember)
        return;
    const Vec3 c = cember->position();
    // The margin keeps him inside the flames: in a ring of radius 6 he is put back to 4.8 from its
    // centre, at his own height.
    const float m = cember->yaricap - cemberPayi;
    const Vec3 fark = flat(position() - c);
    if (length(fark) > m)
        object()->setPosition(withY(c + normalized(fark) * m, position().y));
}

void RoninBoss::PostureEkle(float miktar)
{
    // Gains during a break are dropped, so hits on a broken samurai do not build towards the next
    // one.
    if (oldu || cokusAktif)
        return;
    posture = std::min(postureMax, posture + miktar);
    sonPostureArtis = clocks::now();
    PostureBildir();
    if (posture >= postureMax)
        CokusBaslat();
}

void RoninBoss::PostureBildir()
{
    OnPostureDegisti.raise(postureMax > 0 ? posture / postureMax : 0);
}

void RoninBoss::PostureGerilet()
{
    // Each gain restarts the 1.2 s wait, so steady pressure holds the posture up.
    if (oldu || cokusAktif || posture <= 0 || clocks::now() - sonPostureArtis < postureBekleme)
        return;
    const bool uzak = OyuncuMesafe() > vurusMenzili + 3;
    posture = PostureGerile(posture, clocks::delta(), postureGerileme, uzak);
    PostureBildir();
}

void RoninBoss::onUpdate()
{
    PostureGerilet();
}

void RoninBoss::CokusBaslat()
{
    // Once he kneels, nothing but the finishing blow or his death may change what he does.
    if (!Serbest())
        return;
    cokusCo = start(CokusAkis());
}

Sequence RoninBoss::CokusAkis()
{
    // Set before anything else: it stops posture from rising or falling, and a stagger that is
    // still running reads it to know that it must not hand the state back.
    cokusAktif = true;
    durum_ = Durum::Stagger;
    // The parameters keep their value, so a "Toparlan" left from the last recovery is cleared
    // before the fall is set.
    Tetikle("Toparlan", true);
    Tetikle("Cokus");
    UIManager::Announce(Dil::T("DENGESİ BOZULDU - ŞİMDİ SALDIR!"));
    CameraShake::Request(0.35f, 0.5f);
    Cal(sesBossOlum, 0.8f, 0.65f);
    BladeParla({0.25f, 0.05f, 0.02f, 1});
    co_await seconds(postureCokusSure);
    // Emptied only now, so the bar shows full for as long as the break lasts.
    posture = 0;
    OnPostureDegisti.raise(0);
    BladeParla(bladeBaz);
    Tetikle("Toparlan");
    cokusAktif = false;
    if (!oldu) {
        durum_ = Durum::Yaklas;
        start(AnaDongu());
    }
}

void RoninBoss::OyuncuVurdu(float hasar, bool agir)
{
    PostureEkle(agir ? postureAgirVurus : postureHafifVurus);
    if (oldu)
        return;
    // The state that the hit finds sets its weight, even when the hit itself starts a stagger.
    const Durum bulunan = durum_;
    if (bulunan == Durum::Acik) {
        // The third hit of one opening turns it into a stagger; `AcikAkis` sets the count back to
        // 0.
        if (++acikVurusSayaci >= 3)
            StaggerBaslat();
    } else if (bulunan == Durum::Stagger) {
        ++acikVurusSayaci;
    }
    const int miktar = AlinanHasar(hasar, bulunan);
    // During the phase change a hit still adds posture, but takes no health and makes no sound.
    if (miktar == 0)
        return;
    if (health)
        health->TakeDamage(miktar);
    Cal(ProceduralSfx::Hurt(), 0.35f, 1);
}

void RoninBoss::RiposteVuruldu(float hasar)
{
    if (oldu)
        return;
    PostureEkle(posturePerfect * 0.55f);
    OyuncuVurdu(hasar, true);
    // The opening comes last, so the counter-strike is not doubled by the opening that it makes
    // itself.
    AcikBaslat(acikSure * 0.8f);
}

void RoninBoss::AcikBaslat(float sure)
{
    if (!Serbest())
        return;
    acikCo = start(AcikAkis(sure));
}

Sequence RoninBoss::AcikAkis(float sure)
{
    acikVurusSayaci = 0;
    durum_ = Durum::Acik;
    Tetikle("Toparlan", true);
    Tetikle("Acik");
    BladeParla({0.3f, 0.05f, 0.02f, 1});
    const float bas = clocks::now();
    // Another state taking over, such as a stagger, ends the opening before its time.
    while (clocks::now() - bas < sure && durum_ == Durum::Acik) {
        const float k = clamp01(6 * clocks::delta());
        kolKaldir = lerp(kolKaldir, -0.4f, k);
        govdeEgil = lerp(govdeEgil, 20.0f, k);
        co_await nextFrame();
    }
    // Whatever ended the opening early (a stagger, a posture break) keeps his blade and pose.
    if (durum_ == Durum::Acik) {
        BladeParla(bladeBaz);
        Tetikle("Toparlan");
        govdeEgil = 0;
        durum_ = Durum::Yaklas;
    }
}

void RoninBoss::StaggerBaslat()
{
    if (!Serbest())
        return;
    staggerCo = start(StaggerAkis());
}

Sequence RoninBoss::StaggerAkis()
{
    durum_ = Durum::Stagger;
    Tetikle("Toparlan", true);
    Tetikle("Acik");
    CameraShake::Request(0.25f, 0.3f);
    co_await tween(2.2f, [this](float) {
        // Each frame closes a share of what is left, so the lean settles towards 35 degrees from
        // wherever the opening had it.
        const float k = clamp01(4 * clocks::delta());
        govdeEgil = lerp(govdeEgil, 35.0f, k);
        kolKaldir = lerp(kolKaldir, -0.6f, k);
    });
    kolKaldir = 0;
    govdeEgil = 0;
    // A posture break that came in the stagger holds him until it ends itself.
    if (cokusAktif || durum_ != Durum::Stagger)
        co_return;
    BladeParla(bladeBaz);
    Tetikle("Toparlan");
    durum_ = Durum::Yaklas;
}

Sequence RoninBoss::FazGecisAkis(int yeniFaz)
{
    durum_ = Durum::FazGecis;
    // Set before the first wait, so the loop's check for phase 1 cannot start the change a second
    // time.
    faz_ = yeniFaz;
    // Holds through the leap and the pause and is lifted just before he returns to `Yaklas`.
    if (health)
        health->invulnerable = true;
    const Vec3 geri = normalized(flat(-forward()));
    // At 9 m/s for 0.35 s he slides back about 3 m.
    co_await tween(0.35f, [this, geri](float) { object()->move(geri * 9.0f * clocks::delta()); });
    Tetikle("FazGecis");
    BladeParla({6, 0.2f, 0.05f, 1});
    CameraShake::Request(0.4f, 0.4f);
    Cal(ProceduralSfx::EnemyDie(), 0.55f, 0.8f);
    if (yeniFaz > 1)
        KilicAlevlendir();
    OnFazDegisti.raise(yeniFaz);
    co_await seconds(1.1f);
    // `KilicAlevlendir` has replaced `bladeBaz` by now, so this is the burning colour, a fifth
    // brighter.
    BladeParla(bladeBaz * 1.2f);
    if (health)
        health->invulnerable = false;
    durum_ = Durum::Yaklas;
}

void RoninBoss::KilicAlevlendir()
{
    // Changing the base colour and not just the glow makes later recoveries return to the burning
    // blade.
    bladeBaz = {9, 2.2f, 0.3f, 1};
    BladeParla(bladeBaz);
    if (!katanaPivot)
        return;
    if (iz) {
        iz->emitting = true;
        iz->lifetime = 0.35f;
        iz->gradient = {.colorKeys = {{0, {1, 0.85f, 0.4f}}, {1, {1, 0.25f, 0.05f}}},
                        .alphaKeys = {{0, 0.9f}, {1, 0}}};
    }
    const Shared<Material> alev = DuelloParcacik(3100);
    // Emitted in world space, the flames stay behind as the blade moves. At 26 a second and at
    // most 0.5 s each, about 13 live at once, well under the limit of 40.
    const Ref<ParticleEmitter> alevler =
        createParticles("KilicAlev", katanaPivot, alev,
                        {.playsOnEnable = false,
                         .worldSpace = true,
                         .maxParticles = 40,
                         .lifetime = {0.22f, 0.5f},
                         .speed = {0.3f, 1.1f},
                         .size = {0.06f, 0.16f},
                         .color = {1, 0.55f, 0.15f, 0.9f},
                         .gravity = -0.5f,
                         .rate = 26,
                         .shape = EmitterShape::box({0.08f, 0.08f, 1.5f})});
    alevler->play();
    const Ref<Object> isik = Object::create("KilicAlevIsik", katanaPivot);
    addPointLight(isik, {1, 0.45f, 0.12f}, 4.5f, 6);
}

void RoninBoss::onLateUpdate()
{
    PozSur();
}

void RoninBoss::PozSur()
{
    const float dt = clocks::delta();
    // Measured from the distance covered, so a leap or a slide feeds the walk blend as well as his
    // steps. A frame without time counts as standing still.
    const float hiz = dt > 0 ? flatDistance(position(), sonPoz) / dt : 0;
    sonPoz = position();
    // With a `yurumeHizi` of 2 the blend is full at 3.2 m/s; the floor of 0.1 prevents a division
    // by 0.
    const float hedef = clamp01(hiz / std::max(0.1f, yurumeHizi * 1.6f));
    // At most 8 a second, so going from standing to full takes at least 0.125 s.
    hiz01 = moveTowards(hiz01, hedef, 8 * dt);
    // A hand-posed figure may still walk on a clip, blended by the same speed.
    if (anim)
        anim->setFloat("Hiz", hiz01);
    if (klipModu)
        return;
    const Vec3 sag = object()->right();
    const Vec3 yukari = object()->up();
    if (spine) {
        spine->rotateWorld(aroundAxis(govdeEgil, sag));
        spine->rotateWorld(aroundAxis(govdeDon, yukari));
    }
    if (rArm && std::abs(kolKaldir) > 0.001f) {
        // A turn about his right that lifts what points forward: raised, the sword arm goes up
        // over his head; below 0 it has cut down past his hip.
        rArm->rotateWorld(aroundAxis(-kolKaldir * 115, sag));
        if (rForeArm)
            rForeArm->rotateWorld(aroundAxis(-std::max(0.0f, kolKaldir) * 40, sag));
    }
}

void RoninBoss::BladeParla(Color renk)
{
    if (bladeMat)
        bladeMat->setEmission(renk);
}

void RoninBoss::IzAc(bool ac)
{
    if (!iz)
        return;
    // A trail that is already burning, as after the phase change, is not cleared, or it would
    // vanish at the start of a swing.
    if (ac && !iz->emitting)
        iz->clear();
    iz->emitting = ac;
}

// Sets a number used as a switch, 1 for on and 0 for off; a parameter that the graph lacks is
// skipped.
void RoninBoss::Tetikle(std::string_view parametre, bool sifirla)
{
    // A hand-posed figure's graph may still have a few of these, such as the kneel.
    if (anim && anim->hasParameter(parametre))
        anim->setFloat(parametre, sifirla ? 0.0f : 1.0f);
}

void RoninBoss::Cal(const Shared<AudioClip>& clip, float volume, float pitch)
{
    if (!clip || !ses)
        return;
    ses->pitch = pitch;
    ses->playOneShot(clip, volume);
}

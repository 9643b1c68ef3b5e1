/*
 * Shuts the throne room once the player enters its trigger: enemies inside are moved out or
 * destroyed, the barrier rises, and only then is the checkpoint saved and the trigger switched
 * off. KapaliBasla and Ac go straight to the closed and open states. All three paths set kapandi,
 * which keeps a later entry from starting the closing again.
 */
#include "campaign/chapter5/taht_odasi_kapisi.h"

#include "enemies/enemy_ai.h"
#include "feedback/sound/ses_3d.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_random.h"
#include "platform/scene/scenes.h"
#include "player/boss_roles.h"
#include "player/camera_shake.h"
#include "shell/kontrol_noktasi.h"

namespace {

constexpr float GeriBirakmaAramasi = 6;
constexpr float KontrolAramasi = 12;
constexpr float KontrolYukselti = 0.4f;

}  // namespace

// Quick at first and slowing towards the top: 6.5 at s = 0, 1.625 at 0.5 and 0 at 1. Values
// outside 0 to 1 are clamped.
float TahtOdasiKapisi::KalkisYolu(float s)
{
    const float u = 1 - clamp01(s);
    return BariyerDerinligi * u * u;
}

void TahtOdasiKapisi::onCreate()
{
    if (const Ref<Collider> kendi = get<Collider>())
        kendi->setTrigger(true);
}

void TahtOdasiKapisi::onTriggerEnter(Collider& other)
{
    if (kapandi || other.object()->tag != "Player")
        return;
    // Set before the sequence starts, since closing takes many frames and a second entry meanwhile
    // would start another.
    kapandi = true;
    start(Kapat());
}

void TahtOdasiKapisi::KapaliBasla()
{
    kapandi = true;
    if (bariyer)
        bariyer->setActive(true);
    if (const Ref<Collider> kendi = get<Collider>())
        kendi->setEnabled(false);
}

void TahtOdasiKapisi::Ac()
{
    kapandi = true;
    // A closing still under way would go on moving the barrier and then save the door's checkpoint
    // over the one kept at the king's death.
    stopAllSequences();
    if (bariyer)
        bariyer->setActive(false);
    if (const Ref<Collider> kendi = get<Collider>())
        kendi->setEnabled(false);
}

Sequence TahtOdasiKapisi::Kapat()
{
    const int temizlenen = OdayiBosalt();
    if (bariyer)
        co_await BariyeriKaldir();
    KontrolNoktasiKaydet();
    logInfo("[ArenaKapisi] kapandi, temizlenen dusman={}", temizlenen);
    if (const Ref<Collider> kendi = get<Collider>())
        kendi->setEnabled(false);
}

int TahtOdasiKapisi::OdayiBosalt() const
{
    int temizlenen = 0;
    Random& zar = scenes::random<TahtOdasiKapisi, 15104>();
    // A snapshot: destroying one changes nothing in it before the frame ends.
    for (const Ref<EnemyAI>& dusman : findAll<EnemyAI>()) {
        // Bosses stay, and so does anyone still short of arenaZ.
        if (!dusman || dusman->get<ICampaignBoss>() || dusman->position().z < arenaZ)
            continue;
        ++temizlenen;
        std::optional<Vec3> yer;
        if (geriBirakma) {
            const Vec3 nokta =
                geriBirakma->position() + Vec3{zar.range(-3, 3), 0, zar.range(-4, 0)};
            yer = navigation::nearestPoint(nokta, GeriBirakmaAramasi);
        }
        // Without a drop-off object, or with no navigation mesh within 6 units of the chosen
        // point, the enemy is removed instead.
        if (!yer) {
            destroy(dusman->object());
            continue;
        }
        const Ref<NavAgent> ajan = dusman->get<NavAgent>();
        // An agent on the mesh is warped so that it and its object stay together.
        if (ajan && ajan->isRunning() && ajan->isOnMesh())
            ajan->warp(*yer);
        else
            dusman->object()->setPosition(*yer);
    }
    return temizlenen;
}

Sequence TahtOdasiKapisi::BariyeriKaldir()
{
    bariyer->setActive(true);
    // The barrier stands at its closed place, so that place must be read before it is sunk.
    const Vec3 hedef = bariyer->position();
    bariyer->setPosition(hedef - axis::up * BariyerDerinligi);
    if (kapanmaSesi)
        Ses3D::Cal(kapanmaSesi, hedef, 0.9f);
    for (float s = 0; s < 1;) {
        s += clocks::delta() / KalkisSuresi;
        bariyer->setPosition(hedef - axis::up * KalkisYolu(s));
        co_await nextFrame();
    }
    bariyer->setPosition(hedef);
    CameraShake::Request(0.45f, 0.22f);
}

void TahtOdasiKapisi::KontrolNoktasiKaydet() const
{
    Vec3 nokta = position() + Vec3{0, 0, IcerisiMesafesi};
    // If no mesh lies within 12 units, the unadjusted point is saved.
    if (const std::optional<Vec3> zemin = navigation::nearestPoint(nokta, KontrolAramasi))
        nokta = *zemin + axis::up * KontrolYukselti;
    KontrolNoktasi::Kaydet(scenes::currentName(), nokta);
}

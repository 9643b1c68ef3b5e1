/*
 * Turns finger drags into yaw of this object and pitch of the camera pivot. Each frame `onUpdate`
 * refreshes the sticky factor first and then reads the touches, so a drag is slowed by the current
 * value; `HariciBakis` feeds drags from other controls into the same `Look`. One finger is
 * followed at a time, and it is dropped when controls are suspended or the component is disabled.
 * The sensitivity is cached for all instances until the preferences are replaced.
 */
#include "player/mobile_look_controller.h"

#include "platform/host/screen.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/beat.h"
#include "platform/storage/prefs.h"
#include "platform/ui/pointer.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/player_rules.h"

namespace {

constexpr float REF_KISA_KENAR = 1080;
constexpr int smallestShortSide = 320;
constexpr std::string_view sensitivityKey = "ZIVO_Sens";
constexpr std::string_view convertedKey = "ZIVO_SensOlcekGoc";

constexpr float stickyScanInterval = 0.08f;
constexpr float runningSpeed = 4;
constexpr LayerMask sightMask = layers::allBut(layers::player, layers::enemy);

std::optional<float> sensCarpani;
std::array<Ref<Collider>, 128> adayTampon;

}  // namespace

float MobileLookController::SensCarpani()
{
    if (sensCarpani)
        return *sensCarpani;
    prefs::replaced.subscribe(+[] { sensCarpani.reset(); });
    sensCarpani = 1;
    if (prefs::has(sensitivityKey)) {
        // Older versions stored a multiplier for screen pixels, not reference pixels.
        const float scale = prefs::getBool(convertedKey) ? 1 : CozunurlukOlcegi();
        SetSensCarpani(prefs::getFloat(sensitivityKey, 1) / scale);
    }
    prefs::setBool(convertedKey, true);
    return *sensCarpani;
}

void MobileLookController::SetSensCarpani(float carpan)
{
    // NaN has no order, so it is replaced before the clamp instead of being left to it.
    sensCarpani = std::isnan(carpan) ? 1 : clamp(carpan, 0.1f, 4);
    prefs::setFloat(sensitivityKey, *sensCarpani);
    prefs::setBool(convertedKey, true);
}

float MobileLookController::CozunurlukOlcegi()
{
    // Using the shorter side gives the same result in portrait and landscape. The lower limit of
    // 320 also prevents a division by zero and caps the scale at 3.375.
    const int shortSide = std::min(screen::width(), screen::height());
    return REF_KISA_KENAR / static_cast<float>(std::max(smallestShortSide, shortSide));
}

void MobileLookController::onCreate()
{
    if (const Ref<Camera> camera = getInChildren<Camera>(); camera && !cameraPivot)
        cameraPivot = camera->object();
    tabanHassasiyet = std::max(sensitivity, 0.01f);
    ManuelAtesKapali = false;
}

void MobileLookController::onUpdate()
{
    if (player_rules::controlsSuspended()) {
        lookFingerId.reset();
        return;
    }
    UpdateStickyAim();
    FollowTouches();
}

void MobileLookController::onDisable()
{
    lookFingerId.reset();
}

void MobileLookController::HariciBakis(float dx, float dy)
{
    // A script that holds the camera has switched this off; the fire zone may still be touched.
    if (isRunning() && !player_rules::controlsSuspended())
        Look({dx, dy});
}

void MobileLookController::FollowTouches()
{
    for (const Touch& touch : input::touches()) {
        if (touch.phase == TouchPhase::Began) {
            // Tested only as a touch begins: a finger that lands outside the zone and slides in
            // never becomes the look finger.
            const bool inZone = touch.position.x > lookZoneStartX * screen::size().x;
            if (inZone && !lookFingerId && !ui::holdsFinger(touch.id))
                lookFingerId = touch.id;
        } else if (touch.id == lookFingerId) {
            if (touch.lifted())
                lookFingerId.reset();
            else if (touch.phase == TouchPhase::Moved)
                Look(touch.delta);
        }
    }
}

void MobileLookController::Look(Vec2 screenDelta)
{
    const Vec2 delta = screenDelta * CozunurlukOlcegi();
    // Real time keeps the flick speed independent of the game's time scale; the minimum avoids
    // dividing by zero.
    const float fingerSpeed = length(delta) / std::max(clocks::realDelta(), 0.001f);
    const float flick = inverseLerp(stickyFlickBas, stickyFlickTam, fingerSpeed);
    // With a sticky factor of 0.55 and the default limits, 2100 pixels a second is halfway to a
    // full flick and gives 0.775.
    const Vec2 turn = delta * (lerp(stickyCarpan, 1, flick) * tabanHassasiyet * SensCarpani());

    object()->rotateLocal(aroundAxis(turn.x, axis::up));
    pitch = clamp(pitch - turn.y, -pitchClamp, pitchClamp);
    if (!cameraPivot)
        return;
    const Ref<CameraShake> shake = cameraPivot->get<CameraShake>();
    // The rotation is rebuilt from the stored pitch and the shake's kick is applied afresh, so
    // looking neither erases the kick nor lets it build up in `pitch`.
    cameraPivot->setLocalRotation(euler(pitch, 0, 0) * (shake ? shake->SonKick() : Quat()));
}

void MobileLookController::UpdateStickyAim()
{
    if (!stickyAim || !cameraPivot) {
        stickyCarpan = stickyHedef = 1;
        return;
    }
    // The factor glides every frame although targets are scanned only every 0.08 seconds, which
    // hides the steps between scans.
    stickyCarpan = moveTowards(stickyCarpan, stickyHedef, stickyGecisHizi * clocks::realDelta());
    if (clocks::realNow() - stickySonHesap < stickyScanInterval)
        return;
    stickySonHesap = clocks::realNow();
    beat::claim();
    stickyHedef = ScanForTargets();
}

float MobileLookController::ScanForTargets() const
{
    const Vec3 eye = cameraPivot->position();
    const Vec3 view = cameraPivot->forward();
    const Ref<CharacterController> body = get<CharacterController>();
    const float speed = body ? length(flat(body->velocity())) : 0;
    const float cone = stickyAci * lerp(1, kosarkenStickyCarpani, speed / runningSpeed);

    // Starts at the cone's edge and narrows with each visible enemy, so worse candidates are
    // skipped before the costlier line test.
    float best = cone;
    for (const Ref<Collider>& collider : physics::overlapSphere(
             eye, stickyMenzil, adayTampon, layers::only(layers::enemy), Triggers::Ignore)) {
        const Vec3 center = collider->bounds().center;
        const float angle = angleBetween(view, center - eye);
        if (angle > best)
            continue;
        const Ref<HealthSystem> enemy = player_rules::livingEnemyOf(*collider);
        if (enemy && !physics::linecast(eye, center, sightMask, Triggers::Ignore))
            best = angle;
    }
    // An enemy 3.5 degrees off in a cone of 7 gives 0.775 by default; with none found `best` still
    // equals `cone` and the turn is unslowed.
    return best < cone ? lerp(stickyYavaslama, 1, best / cone) : 1;
}

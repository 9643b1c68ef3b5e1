/*
 * Moves the view through a pivot between the player's body and the camera, which leaves the
 * camera's own local pose to other code. Each late update polls for moves and landings, turns them
 * into kicks of roll, dip, field of view and speed lines, and eases those back to rest. The
 * results are then written to the pivot, the lens and an overlay image. While the camera is
 * parented elsewhere the effects are cleared; while the feature is merely inactive, roll and dip
 * still settle smoothly.
 */
#include "player/kamera_hissi.h"

#include "platform/render/camera.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"
#include "player/player_controller.h"
#include "player/ultra_hareket.h"

namespace {

constexpr std::string_view ANAHTAR = "ZIVO_KameraHissi";
/// Degrees of roll in a full strafe, and in a sideways dash.
constexpr float EGIM = 2;
constexpr float EGIM_ATILMA = 3.5f;
/// Degrees added to the field of view by a dash, a pound and its impact.
constexpr float FOV_ATILMA = 8;
constexpr float FOV_CAKILMA = 5;
constexpr float FOV_CAKILMA_INIS = -5;

constexpr float softestDippingFall = 5;
constexpr float hardestDippingFall = 25;
constexpr float lineFadeRate = 3.2f;
constexpr float lineOpacity = 0.3f;
constexpr float lineOpacitySteps = 40;
constexpr int linePictureSide = 192;

float approach(float value, float target, float rate, float dt)
{
    // Gives the same result however the time is divided: two half steps end where one full step
    // does. At rate 9 and 60 frames a second, each frame closes about 14% of the gap.
    return lerp(value, target, 1 - std::exp(-rate * dt));
}

/// One sector in four carries a streak, which starts at a radius of its own.
float streakStrength(Vec2 point)
{
    // The angle is mapped to 0..1 and cut into 260 sectors, so every pixel of a sector shares one
    // hash and the streak runs straight outwards.
    const int sector = floorToInt((std::atan2(point.y, point.x) / tau + 0.5f) * 260);
    std::uint32_t hash = static_cast<std::uint32_t>(sector) * 0x9E3779B1u;
    hash ^= hash >> 13;
    hash *= 0x5BD1E995u;
    hash ^= hash >> 15;
    if ((hash & 0x600) != 0)
        return 0;
    // Uses other bits than the test above. The start lies between 0.82 and 1.14, and full strength
    // comes 0.3 further out: a streak from 0.82 is at half strength at 0.97. The corners reach
    // about 1.41, so even late starts show there.
    const float inner = 0.82f + static_cast<float>(hash & 0xFF) / 255 * 0.32f;
    return clamp01((length(point) - inner) / 0.3f);
}

Shared<Sprite> paintSpeedLines()
{
    const auto picture = Texture::paint(linePictureSide, linePictureSide, [](int x, int y) {
        // Samples the pixel's centre and maps the picture to -1..1 on both axes, with the origin
        // in the middle.
        const Vec2 point = (Vec2(x, y) + 0.5f) / float(linePictureSide) * 2.0f - 1.0f;
        return Color::fromBytes(255, 255, 255, floorToInt(streakStrength(point) * 150));
    });
    picture->name = "HizCizgileri";
    picture->filter = Filter::Point;
    picture->wrap = Wrap::Clamp;
    return Sprite::create(picture);
}

}  // namespace

bool KameraHissi::Acik()
{
    return prefs::getInt(ANAHTAR, 1) == 1;
}

void KameraHissi::SetAcik(bool acik)
{
    prefs::setBool(ANAHTAR, acik);
}

void KameraHissi::HizCizgisi(float deger)
{
    if (ornek && Acik())
        ornek->cizgi = std::max(ornek->cizgi, deger);
}

void KameraHissi::onCreate()
{
    ornek = this;
    pc = get<PlayerController>();
    his = Object::create("KameraHis", object());
    cam = getInChildren<Camera>(Search::IncludeInactive);
    if (cam)
        InsertPivot();
}

void KameraHissi::onStart()
{
    // Painted once and then shared by every later instance.
    static const Shared<Sprite> lines = paintSpeedLines();
    cizgiImg = ui::image(ui::overlay("HizCizgileriHUD", -10), "Cizgiler", lines).stretch();
    cizgiImg->touchable = false;
    ShowSpeedLines();
}

void KameraHissi::onDestroy()
{
    // The overlay is the image's parent; destroying the image alone would leave it behind.
    if (cizgiImg)
        destroy(cizgiImg->object()->parent());
}

void KameraHissi::onLateUpdate()
{
    if (!cam)
        cam = getInChildren<Camera>(Search::IncludeInactive);
    if (!cam)
        return;
    if (!uh)
        uh = get<UltraHareket>();

    if (InsertPivot()) {
        // Capped so that one long frame cannot hand the spring a step beyond its limit.
        const float dt = std::min(clocks::delta(), DampedSpring::longestStep);
        const bool active = IsActive();
        ReactToMoves(active);
        StepRollAndDip(active, dt);
        StepLens(active, dt);
    } else {
        ResetToNeutral();
    }
    PosePivot();
    // When `Apply` returns false the offset is dropped, so nothing of it is carried into the next
    // frame.
    if (!lens.Apply(cam->fieldOfView, fov))
        fov = 0;
    ShowSpeedLines();
}

/// False while a script has taken the camera elsewhere.
bool KameraHissi::InsertPivot()
{
    // Tested every frame, so a camera handed back to the body is taken up again. The pivot is made
    // neutral before the camera goes under it, which keeps the change of parent from moving the
    // view.
    if (cam->object()->parent() == object()) {
        his->setLocalPose(Vec3(0), Quat());
        cam->object()->setParent(his);
    }
    return cam->object()->parent() == his;
}

bool KameraHissi::IsActive() const
{
    return Acik() && clocks::scale() > 0 && pc && pc->isRunning();
}

void KameraHissi::ReactToMoves(bool active)
{
    // Both are polled even while inactive, so that old news is used up and does not play when the
    // effects resume.
    const UltraIzleyici::News news = moves.Poll(uh);
    const std::optional<float> fallSpeed = landings.Poll(pc);
    if (!active)
        return;
    if (news.dash) {
        cizgi = 1;
        fov = std::max(fov, FOV_ATILMA);
        // A dash straight to the right rolls by -3.5 degrees, one straight ahead by none.
        rollAtilma = -EGIM_ATILMA * dot(uh->SonAtilmaYonu(), object()->right());
    }
    if (news.impact) {
        // Assigned outright, so an impact cuts short any widening left from the dash or the pound.
        fov = FOV_CAKILMA_INIS;
        cok.velocity -= 3;
        cizgi = std::max(cizgi, 0.5f);
    } else if (fallSpeed && !(uh && uh->Cakiliyor())) {
        // A fall at speed 15 lies halfway between the limits and kicks the spring by 1.1.
        cok.velocity -= 2.2f * inverseLerp(softestDippingFall, hardestDippingFall, *fallSpeed);
    }
}

void KameraHissi::StepRollAndDip(bool active, float dt)
{
    // Measured against the walking speed, with a floor of 1 that also prevents division by zero.
    // The clamp below limits the roll to 2.6 degrees.
    const float strafe =
        active ? dot(pc->YatayHiz(), object()->right()) / std::max(pc->moveSpeed, 1.0f) : 0;
    roll = approach(roll, -EGIM * clamp(strafe, -1.3f, 1.3f), 9, dt);
    rollAtilma = approach(rollAtilma, 0, 6, dt);
    cok.Step(dt);
    cok.value = clamp(cok.value, -0.25f, 0.1f);

    const bool settled =
        std::abs(roll) < 0.01f && std::abs(rollAtilma) < 0.01f && std::abs(cok.value) < 0.0005f;
    // The exponential approach never quite arrives, so tiny remainders are set to zero once
    // inactive.
    if (!active && settled)
        roll = rollAtilma = cok.value = 0;
}

void KameraHissi::StepLens(bool active, float dt)
{
    const bool pounding = active && uh && uh->Cakiliyor();
    const float target = pounding ? FOV_CAKILMA : 0;
    // Widening uses rate 12 and narrowing is slower, slowest above 6 degrees, so the peak of a
    // dash lingers. When inactive the offset goes at once.
    const float narrowingRate = fov > 6 ? 5 : 7;
    fov = active ? approach(fov, target, fov > target ? narrowingRate : 12, dt) : 0;
    if (pounding)
        cizgi = std::max(cizgi, 0.6f);
    // From full strength the lines are gone in about 0.31 seconds, though a pound holds them near
    // 0.6.
    cizgi = std::max(cizgi - lineFadeRate * dt, 0.0f);
}

void KameraHissi::ResetToNeutral()
{
    roll = rollAtilma = fov = cizgi = 0;
    cok.Reset();
}

/// Rolls about the eye, not about the feet.
void KameraHissi::PosePivot()
{
    const Vec3 eye = cam->object()->localPosition();
    const Quat tilt = aroundAxis(roll + rollAtilma, cam->object()->localRotation() * axis::forward);
    // The offset cancels the shift that the rotation gives the eye: tilt * eye + (eye - tilt *
    // eye) is eye again. The dip is added afterwards, along the body's own up axis.
    his->setLocalPose(eye - tilt * eye + axis::up * cok.value, tilt);
}

void KameraHissi::ShowSpeedLines()
{
    // Opacity moves in steps of 1/40. Full strength gives 12 steps, or 0.3, and below about 0.04
    // the image is switched off entirely.
    const int steps = roundToInt(cizgi * lineOpacity * lineOpacitySteps);
    cizgiImg->setEnabled(steps > 0);
    cizgiImg->color = {1, 0.97f, 0.9f, static_cast<float>(steps) / lineOpacitySteps};
}

/*
 * Poses a pair of arms before the camera, solving each as two bones and a hinge. Open finds and
 * measures the bones, notes the rest pose and shows the model; Close puts that pose back and hides
 * it. In between, ElYerlestir lines the whole rig up with the camera and reaches one hand to a
 * point, and HoldHaft builds on it to close the right hand round an axe. MakeFist only turns and
 * closes the hand where it is, so the arm must be placed before it. The fist is worked out once,
 * by trying it on the bones, and kept for later.
 */
#include "enemies/finishers/arms_rig.h"

#include "platform/render/renderer.h"

namespace {

constexpr std::array fingerNames{"f_index", "f_middle", "f_ring", "f_pinky", "thumb"};
constexpr std::array<float, 3> YK_BUKUM{90, 105, 70};
// Places in the fist's list of bones, which holds three joints for each name above, in that order.
constexpr int indexFinger = 0, middleFinger = 3, littleFinger = 9, thumb = 12;

Vec3 between(Ref<Object> from, Ref<Object> to)
{
    return normalized(to->position() - from->position());
}

/// A model may repeat a bone's name; the last of them in the tree is the one that counts.
Ref<Object> lastNamed(Object& root, std::string_view name)
{
    Ref<Object> found;
    for (const Ref<Object>& node : root.tree()) {
        if (node->name == name)
            found = node;
    }
    return found;
}

void curlFinger(std::span<const Ref<Object>> joints, Vec3 knuckles, Vec3 bendAxis)
{
    // Goes from the knuckle outwards, since turning a joint moves those after it.
    for (int j = 0; j < countOf(joints); ++j) {
        const Vec3 incoming = j == 0 ? knuckles : between(joints[j - 1], joints[j]);
        Ref<Object> next = joints[j]->childCount() > 0 ? joints[j]->child(0) : nullptr;
        if (j + 1 < countOf(joints))
            next = joints[j + 1];
        // Only the missing part of the bend is added: a first joint already bent by 20 degrees
        // turns 70 more to reach 90. A last joint with no child counts as straight.
        const float bend = next ? signedAngle(incoming, between(joints[j], next), bendAxis) : 0;
        joints[j]->rotateWorld(aroundAxis(YK_BUKUM[j] - bend, bendAxis));
    }
}

}  // namespace

bool ArmsRig::Open(Ref<Object> arms, Ref<Object> viewCamera, Alignment wanted)
{
    // Puts the last rest pose back first, so that the lengths and grips below are not measured on
    // posed bones.
    Close();
    if (!arms || !viewCamera)
        return false;
    const Ref<SkinnedRenderer> skin = arms->getInChildren<SkinnedRenderer>(Search::IncludeInactive);
    cameraBone = lastNamed(*arms, "camera");
    const bool byModel = wanted.anatomical && skin && cameraBone;
    const Vec3 up = byModel ? skin->forward() : axis::up;
    // The turn from the camera bone to the model's own axes. RigHizala uses it when the bone's
    // axes are not those of a view; otherwise it is no turn at all.
    boneOffset = byModel ? conjugate(cameraBone->rotation()) *
                               lookRotation(cross(skin->object()->right(), up), up)
                         : Quat();

    for (const Side side : {Side::Right, Side::Left}) {
        const std::string suffix = side == Side::Right ? ".R" : ".L";
        Arm& arm = sides[static_cast<int>(side)];
        arm = {lastNamed(*arms, "upper_arm" + suffix), lastNamed(*arms, "forearm" + suffix),
               lastNamed(*arms, "hand" + suffix)};
        // `root` is set only after both arms are found, so a failure here leaves the rig closed.
        if (!arm.upper || !arm.fore || !arm.hand)
            return false;
        arm.upperLength = distance(arm.upper->position(), arm.fore->position());
        arm.foreLength = distance(arm.fore->position(), arm.hand->position());
        // The hand's rotation relative to the forearm's line. ElYerlestir multiplies it back in,
        // which keeps the wrist's natural bend.
        arm.grip = conjugate(lookRotation(between(arm.fore, arm.hand), up)) * arm.hand->rotation();
        arm.shoulder = arm.upper->localPosition();
    }

    root = arms;
    camera = viewCamera;
    alignment = wanted;
    for (const Ref<Object>& bone : root->tree())
        rest.push_back({bone, bone->localPosition(), bone->localRotation()});
    // Tried a single time, even if it fails; without a fist the hand simply keeps its fingers as
    // they are.
    if (!std::exchange(fistTried, true))
        fist = FindFist();
    root->setActive(true);
    return true;
}

void ArmsRig::Close()
{
    // The list is emptied as it is read, so closing twice does no harm.
    for (const RestPose& pose : std::exchange(rest, {})) {
        if (pose.bone)
            pose.bone->setLocalPose(pose.position, pose.rotation);
    }
    if (const Ref<Object> arms = std::exchange(root, {}))
        arms->setActive(false);
}

std::optional<ArmsRig::Fist> ArmsRig::FindFist() const
{
    const Ref<Object> hand = sides[0].hand;
    Fist found;
    std::array<Quat, 15> open;
    auto& bones = found.bones;
    for (int i = 0; i < countOf(bones); ++i) {
        // Entry 7, for example, is the second joint of the third name: "f_ring.02.R". A missing
        // bone ends the search before any has been turned.
        bones[i] = lastNamed(*hand, fmt::format("{}.0{}.R", fingerNames[i / 3], i % 3 + 1));
        if (!bones[i])
            return std::nullopt;
        open[i] = bones[i]->localRotation();
    }
    const Vec3 knuckles = between(hand, bones[middleFinger]);
    // The line across the knuckles and the line along the hand give the back of the hand. If they
    // are parallel there is no such direction, and no fist.
    const Vec3 back = normalized(cross(between(bones[littleFinger], bones[indexFinger]), knuckles));
    if (back == Vec3(0))
        return std::nullopt;
    // Kept relative to the hand, so that it holds however the hand is turned later.
    found.frame = conjugate(hand->rotation()) * lookRotation(knuckles, back);

    for (int first = indexFinger; first < thumb; first += 3)
        curlFinger(std::span(bones).subspan(first, 3), knuckles, normalized(cross(back, knuckles)));
    const Vec3 overFingers =
        lerp(bones[indexFinger + 1]->position(), bones[middleFinger + 1]->position(), 0.6f) -
        back * 0.015f;
    // The thumb comes last, because it is laid over the index and middle fingers as they are once
    // curled.
    bones[thumb]->rotateWorld(rotationBetween(between(bones[thumb], bones[thumb + 2]),
                                              overFingers - bones[thumb]->position()));

    // Each curled rotation is noted and the finger opened again, so the search leaves the hand as
    // it found it.
    for (int i = 0; i < countOf(bones); ++i) {
        found.curled[i] = bones[i]->localRotation();
        bones[i]->setLocalRotation(open[i]);
    }
    return found;
}

void ArmsRig::RigHizala() const
{
    if (!cameraBone)
        return;
    // Afterwards the bone's rotation times `boneOffset` equals the camera's.
    root->rotateWorld(camera->rotation() * conjugate(boneOffset) *
                      conjugate(cameraBone->rotation()));
    // The move follows the turn, since turning the root shifts the bone.
    root->move(camera->position() - cameraBone->position() -
               camera->toWorldDirection({0, alignment.down, alignment.back}));
}

void ArmsRig::ElYerlestir(Side side, Vec3 hedefCam, Vec3 dirsekIpucuCam) const
{
    if (!IsOpen())
        return;
    // The shoulder moves with the rig, so this must come before its position is read.
    RigHizala();
    const Arm& arm = sides[static_cast<int>(side)];
    const Vec3 target = camera->toWorldPoint(hedefCam);
    const Vec3 offset = target - arm.upper->position();
    const Vec3 along = normalized(offset);
    // An arm is never quite straightened.
    const float reach = clamp(length(offset), 0.06f, 0.94f * (arm.upperLength + arm.foreLength));

    // The hint shows which way the elbow points. When it lies along the arm it gives no hinge, and
    // the camera's up is used instead.
    Vec3 hinge = cross(along, normalized(camera->toWorldDirection(dirsekIpucuCam)));
    if (lengthSquared(hinge) < 0.001f)
        hinge = cross(along, camera->up());
    // The law of cosines gives the angle at the shoulder: with both bones 0.3 long and a reach of
    // 0.3 the cosine is 0.5, so 60 degrees. The clamp keeps rounding or a very near target from
    // leaving the range of acos.
    const float cosine = (square(arm.upperLength) + square(reach) - square(arm.foreLength)) /
                         (2 * arm.upperLength * reach);
    const Vec3 toElbow = aroundAxis(std::acos(clamp(cosine, -1, 1)) * radToDeg, hinge) * along;
    arm.upper->rotateWorld(rotationBetween(between(arm.upper, arm.fore), toElbow));

    // Measured from the elbow's new place, after the upper arm has turned.
    const Vec3 toTarget = target - arm.fore->position();
    arm.fore->rotateWorld(rotationBetween(between(arm.fore, arm.hand), toTarget));
    arm.hand->setRotation(lookRotation(toTarget, camera->up()) * arm.grip);
}

void ArmsRig::HoldHaft(Ref<Object> axe) const
{
    if (!IsOpen() || !axe)
        return;
    const Arm& arm = sides[0];
    const Vec3 haft = axe->toWorldPoint(haftGrip);
    const Vec3 head = axe->forward();
    // Across the fist's knuckles, from its little finger to its index finger, runs the haft; the
    // fist's own frame has its knuckles forward and the back of the hand up.
    const auto closedRound = [&](Vec3 forearm) {
        // The knuckles must stand square to the haft. A forearm that runs along it leaves no such
        // direction, so the camera's forward is tried.
        Vec3 knuckles = normalized(projectOnPlane(forearm, head));
        if (knuckles == Vec3(0))
            knuckles = normalized(projectOnPlane(camera->forward(), head));
        return fist ? lookRotation(knuckles, cross(head, knuckles))
                    : lookRotation(forearm, camera->up());
    };
    // The haft lies this far from the wrist, in the fist's frame: in the curl of the fingers,
    // below the knuckles.
    const Vec3 palm = fist ? Vec3(0, -0.03f, 0.08f) : Vec3(0, 0, 0.08f);
    const float longest = 0.94f * (arm.upperLength + arm.foreLength);

    // The wrist's place hangs on the forearm's line, which hangs on the wrist's place: a second
    // pass from the first one's forearm settles it.
    Vec3 forearm = Vec3(0);
    Quat held;
    for (int pass = 0; pass < 2; ++pass) {
        // Takes back the shift of the pass or frame before, which would otherwise add up.
        arm.upper->setLocalPosition(arm.shoulder);
        RigHizala();
        if (pass == 0)
            forearm = normalized(haft - arm.upper->position());
        held = closedRound(forearm);
        const Vec3 wrist = haft - held * palm;
        // If the wrist is out of reach, the shoulder slides towards it by the excess. With bones
        // of 0.3 the arm reaches 0.564, so a wrist at 0.6 moves it by 0.036.
        const float beyond = distance(wrist, arm.upper->position()) - longest;
        if (beyond > 0)
            arm.upper->move(normalized(wrist - arm.upper->position()) * beyond);
        ElYerlestir(Side::Right, camera->toLocalPoint(wrist), IP_R);
        forearm = between(arm.fore, arm.hand);
    }
    if (fist) {
        // Comes after ElYerlestir, which sets the hand by the forearm and would undo this turn. It
        // brings the fist's frame onto `held`.
        arm.hand->setRotation(held * conjugate(fist->frame));
        for (int i = 0; i < countOf(fist->bones); ++i)
            fist->bones[i]->setLocalRotation(fist->curled[i]);
    }
    ElYerlestir(Side::Left, L_ALT, IP_L);
}

void ArmsRig::MakeFist() const
{
    if (!IsOpen() || !fist)
        return;
    const Arm& arm = sides[0];
    const Vec3 up = camera->up() - camera->right() * 0.1f;
    // Points the knuckles along the forearm, with the back of the hand up and leaning slightly to
    // the camera's left.
    arm.hand->setRotation(lookRotation(between(arm.fore, arm.hand), up) * conjugate(fist->frame));
    for (int i = 0; i < countOf(fist->bones); ++i)
        fist->bones[i]->setLocalRotation(fist->curled[i]);
}

/*
 * Plays a death as one sequence: the body's parts are switched off, it slides along the hit,
 * topples, rocks back, settles on the ground, lies for a while, sinks and is destroyed. Bodies
 * that keep their pose skip from the switching off to the lying. Each movement starts from the
 * pose that the one before it left, so their order matters. The gap to the ground is measured
 * before the first movement, as the reference to which the settling returns.
 */
#include "feedback/effects/olum_efekti.h"

#include "enemies/enemy_flinch.h"
#include "enemies/enemy_model.h"
#include "enemies/pusu_dusman.h"
#include "platform/animation/animator.h"
#include "platform/core/text.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/physics.h"
#include "player/camera_shake.h"
#include "player/health_system.h"

// One fall, as DevrilmeSec chooses it. Dus uses everything but `geriAci`; Sek needs just that and
// the axis.
struct OlumEfekti::Devrilme {
    Vec3 eksen;
    Vec3 pivot;
    float hedefAci;
    float sure;
    float (*egri)(float);
    float sicrama;  ///< How high the body hops on the way.
    float geriAci;  ///< How far it rocks back on landing.
};

namespace {

constexpr int spiderLegs = 6;
/// A corpse that has sunk into the ground is never raised by more than this in all.
constexpr float mostLift = 0.25f;
constexpr float restingGap = 0.02f;
/// Degrees from upright past which a body counts as lying.
constexpr float lyingLean = 45;

float linear(float t)
{
    return t;
}

/// The small jolt of a body hitting the floor.
void thud()
{
    CameraShake::Request(0.05f, 0.03f);
}

int BacakSay(Object& body)
{
    // Bones named "IK" or ending in "_end" are left out, or they could raise the count of a body
    // with fewer legs to the six that mark a spider.
    const auto isLeg = [](const Ref<Object>& bone) {
        return text::contains(bone->name, "Leg") && !text::contains(bone->name, "IK") &&
               !bone->name.ends_with("_end");
    };
    return int(std::ranges::count_if(body.tree(Search::ActiveOnly), isLeg));
}

/// The box round the enabled renderers, those of particles aside.
std::optional<Bounds> visibleBounds(const Object& body)
{
    std::optional<Bounds> merged;
    for (const Ref<Renderer>& renderer : body.getAllInChildren<Renderer>()) {
        if (!renderer->isEnabled() || renderer.as<ParticleEmitter>())
            continue;
        if (merged)
            merged->include(renderer->bounds());
        else
            merged = renderer->bounds();
    }
    return merged;
}

/// A body posed on the floor already, as a sleeper lies, by its model or by the part that it
/// shows first: toppled once more, it would come upright again or stand on its head.
bool liesAlready(Object& root)
{
    const auto lean = [](const Object& part) { return angleBetween(part.up(), axis::up); };
    const Ref<Renderer> shown = root.getInChildren<Renderer>();
    // The larger lean decides, so one lying part is enough. A body without a renderer is judged by
    // its model alone.
    return std::max(lean(*enemyModel(root)), shown ? lean(*shown->object()) : 0.0f) > lyingLean;
}

/// A corpse no longer moves its bones, so its bounds need not follow them.
void freezeBounds(SkinnedRenderer& skin)
{
    if (skin.fixedBounds)
        return;
    // The box is brought from the world into the skin's own space, so that it turns with the body
    // as it topples. The extra quarter is a margin.
    Bounds local = skin.bounds().transformed(inverse(skin.object()->worldMatrix()));
    local.extents *= 1.25f;
    skin.fixedBounds = local;
}

float bottomOver(float bottom, const RayHit& ground)
{
    // Positive above the ground and negative when sunk: a bottom at 1.10 over ground at 1.00 gives
    // 0.08.
    return bottom - (ground.point.y + restingGap);
}

std::optional<RayHit> groundUnder(Vec3 point)
{
    // Leaving out the enemy layer keeps bodies on it from being taken for the floor.
    return physics::raycast(point, axis::down, 40, layers::allBut(layers::enemy), Triggers::Ignore);
}

}  // namespace

void OlumEfekti::Baslat()
{
    if (!std::exchange(basladi, true))
        start(Oynat());
}

Sequence OlumEfekti::Oynat()
{
    const Bounds govde =
        visibleBounds(*object()).value_or(Bounds::ofSize(position() + axis::up * 0.5f, Vec3(0.6f)));
    Sustur();
    const Vec3 vurus = flat(sonVurusYonu);
    // A hit that is almost vertical, with less than 0.1 left once flattened, gives no direction,
    // so the body falls the way it faces.
    const Vec3 yon = normalized(lengthSquared(vurus) < 0.01f ? forward() : vurus);
    const float destekSapma = ZeminFarki();
    // One shot as he gets up falls back where he lay, and then lies as a sleeper does.
    if (const Ref<PusuDusman> pusu = get<PusuDusman>(); pusu && pusu->Kalkiyor()) {
        co_await pusu->Yigil();
        thud();
    }

    // Tested after the collapse above, so that a body it has laid down is not toppled again.
    if (stil == Stil::Basit || (stil == Stil::Otomatik && liesAlready(*object()))) {
        co_await realSeconds(0.2f);
    } else {
        co_await Kay(yon * 0.2f, 0.09f, ease::out);
        const Devrilme dusus = DevrilmeSec(govde, yon);
        co_await Dus(dusus, yon);
        thud();
        co_await Sek(dusus);
        co_await Otur(destekSapma);
    }
    co_await realSeconds(govdeSuresi);
    co_await Kay(axis::down * 1.4f, 1.6f, linear);
    destroy(object());
}

void OlumEfekti::Sustur()
{
    if (const Ref<NavAgent> agent = get<NavAgent>())
        agent->setEnabled(false);
    if (const Ref<EnemyFlinch> flinch = get<EnemyFlinch>())
        flinch->NormalEmisyon();

    for (const Ref<Component>& part : getAllInChildren<Component>(Search::IncludeInactive)) {
        // This component runs the sequence and has to stay enabled itself.
        if (!part || part == this || part.as<HealthSystem>())
            continue;
        if (part->isGameLogic() || part.as<Animator>() || part.as<Collider>())
            part->setEnabled(false);
        else if (const Ref<SkinnedRenderer> skin = part.as<SkinnedRenderer>())
            freezeBounds(*skin);
    }
}

OlumEfekti::Devrilme OlumEfekti::DevrilmeSec(const Bounds& govde, Vec3 yon) const
{
    // The legs are counted in the automatic style alone; an explicit style decides by itself.
    const bool orumcek =
        stil == Stil::Otomatik ? BacakSay(*object()) >= spiderLegs : stil == Stil::OrumcekSirtUstu;
    if (orumcek) {
        // Rolls about its own length by 158 to 178 degrees, round the middle of its box, so it
        // lands a little askew.
        return {.eksen = forward(),
                .pivot = govde.center,
                .hedefAci = 168 + rng().range(-10, 10),
                .sure = 0.42f,
                .egri = ease::outCubic,
                .sicrama = 0.28f,
                .geriAci = -9};
    }
    // An axis square to the hit tips the body along it, pivoting at the height of the object's
    // origin. If the cross product is zero there is no such axis, and the body's right is used.
    const Vec3 yan = normalized(cross(axis::up, yon));
    return {.eksen = yan == Vec3(0) ? object()->right() : yan,
            .pivot = withY(govde.center, position().y),
            .hedefAci = 84,
            .sure = 0.48f,
            .egri = ease::in,
            .sicrama = 0,
            .geriAci = -7};
}

Sequence OlumEfekti::Dus(Devrilme dusus, Vec3 yon)
{
    // Turning both this arm and the orientation by the same amount rotates the body rigidly about
    // the pivot. Each frame starts from the standing pose, so no error builds up, and the hop is
    // zero at both ends.
    const Vec3 kol = position() - dusus.pivot;
    const Quat ayakta = rotation();
    co_await realTween(dusus.sure, [&](float t) {
        const float eased = dusus.egri(t);
        const Quat turn = aroundAxis(eased * dusus.hedefAci, dusus.eksen);
        const Vec3 hop = axis::up * dusus.sicrama * std::sin(t * pi);
        object()->setPose(dusus.pivot + turn * kol + hop + yon * 0.25f * eased, turn * ayakta);
    });
}

Sequence OlumEfekti::Sek(Devrilme dusus)
{
    const Vec3 yer = position();
    const Quat yatis = rotation();
    co_await realTween(0.3f, [&](float t) {
        // The sine is zero at the start and the damping at the end, so the rocking leaves the body
        // as it found it. With `geriAci` at -7 and t at 0.2, the angle is about -4.5 degrees and
        // the lift 0.027.
        const float angle = dusus.geriAci * square(1 - t) * std::sin(2.4f * pi * t);
        object()->setPose(yer + axis::up * std::abs(angle) * 0.006f,
                          aroundAxis(angle, dusus.eksen) * yatis);
    });
}

Sequence OlumEfekti::Otur(float destekSapma)
{
    float toplamKaldirma = 0;
    const auto drop = [&] {
        // Positive lowers the body, negative raises it by no more than is left of `mostLift`.
        // After a lift of 0.1, a gap of -0.4 is cut to -0.15.
        return std::max(ZeminFarki() - destekSapma, std::min(toplamKaldirma - mostLift, 0.0f));
    };

    // A larger error is closed in one quick move; the second that follows then tracks what
    // remains.
    if (const float gap = drop(); std::abs(gap) > 0.03f) {
        toplamKaldirma = std::max(-gap, 0.0f);
        co_await Kay(axis::down * gap, 0.12f, linear);
    }
    co_await realTween(1, [&](float) {
        const float gap = drop();
        if (std::abs(gap) <= restingGap)
            return;
        // Closes about a sixth of the gap per frame at 60 frames a second. The cap of 1 keeps a
        // long frame from overshooting.
        const float step = clamp(gap, -3, 3) * std::min(10 * clocks::realDelta(), 1.0f);
        object()->move(axis::down * step);
        toplamKaldirma += std::max(-step, 0.0f);
    });
}

Sequence OlumEfekti::Kay(Vec3 yol, float sure, float (*egri)(float))
{
    const Vec3 from = position();
    co_await realTween(sure, [&](float t) { object()->setPosition(from + yol * egri(t)); });
}

float OlumEfekti::ZeminFarki()
{
    if (const Ref<Collider> collider = get<Collider>()) {
        const Bounds destek = collider->bounds();
        const auto ground = groundUnder(destek.center + axis::up * 1.5f);
        return ground ? bottomOver(destek.min().y, *ground) : 0;
    }

    const Bounds govde = visibleBounds(*object()).value_or(Bounds::ofSize(position(), Vec3(0.4f)));
    const auto ground = groundUnder(withY(govde.center, govde.max().y + 0.5f));
    if (!ground)
        return 0;
    const float gap = bottomOver(govde.min().y, *ground);
    // Without a collider the first measurement becomes the zero point and returns 0, so it must be
    // taken before the body moves. Oynat does so when it reads `destekSapma`.
    if (!rendererSapma)
        rendererSapma = gap;
    return gap - *rendererSapma;
}

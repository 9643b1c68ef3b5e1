/// The player's executions, and the moves that they share. All of them run in real time.
#pragma once

#include "enemies/enemy_ai.h"
#include "enemies/finishers/finisher_system.h"
#include "platform/render/camera.h"
#include "platform/scene/tween.h"

class AudioClip;
class AudioManager;

/// Who performs an execution, and on whom. The enemy may vanish in any frame, and the player may
/// have no camera: then the view is left alone, and the arms stay hidden.
struct Execution {
    /// A camera's field of view, when there is none to read it from.
    static constexpr float usualFov = 60;

    Ref<FinisherSystem> finisher;
    Ref<Camera> cam;
    ArmsRig* arms;  ///< The finisher's own.
    Ref<EnemyAI> enemy;

    /// The camera's object, or nothing.
    Ref<Object> eye() const { return cam ? cam->object() : Ref<Object>{}; }
    /// The camera's local rotation, or none.
    Quat view() const { return cam ? cam->object()->localRotation() : Quat(); }
    float fov() const { return cam ? cam->fieldOfView : usualFov; }
    void setFov(float degrees) const;
    /// Where the player looks: along the camera, or else his own forward.
    Vec3 sight() const;
    /// A world point in the camera's space, or `fallback` without a camera.
    Vec3 toView(Vec3 point, Vec3 fallback) const;
    /// The horizontal offset from the player to the enemy.
    Vec3 gap() const { return flat(enemy->position() - finisher->position()); }

    /// Moves the player towards the enemy, unless something is in the way.
    void stepIn(float step) const;
    /// Turns the camera that share of the way towards a point.
    void lookAt(Vec3 point, float share) const;
    /// Both points are in the camera's space.
    void placeHands(Vec3 right, Vec3 left) const;
    void charge(float level) const;
    void discharge() const;
    /// Hides the arms and the axe, and brings the gun back.
    void putAway() const;
    /// The end of a king's or the judge's execution: the charge let go, a breath, the arms put
    /// away, and the view turned back to `view` and widened back to `wide` over a fifth of a
    /// second.
    Sequence standDown(Quat view, float wide) const;
};

/// What sets one king's execution apart from the other's.
struct KralInfaziAyari {
    std::string_view adOneki;  ///< How his object's name begins.
    int odul = 60;
    Color lanet{0.3f, 1, 0.5f, 1};        ///< The curse's bursts and its light.
    Color kilicIsik{0.35f, 1, 0.55f, 1};  ///< The glow and trail of his sword.
    Color flas{0.75f, 1, 0.82f, 1};
};

/// The king whose execution suits that enemy, by its name; none for any other.
const KralInfaziAyari* KralAyari(const EnemyAI& enemy);
/// Brings a king to his knees and runs him through with his own sword.
Sequence KralInfazi(Execution run, const KralInfaziAyari& ayar);
/// The judge of time's own: chained to his knees, his time gathered and broken by the fist.
Sequence RumetadraInfazi(Execution run);
/// Quick execution: a punch through an ordinary enemy of the campaign.
Sequence HizliInfaz(Execution run);
/// The axe execution of the endless mode.
Sequence DoFinisher(Execution run);
/// Fells a giant of the campaign and smashes its head.
Sequence DoPunchFinisher(Execution run);

namespace execution {

inline constexpr LayerMask engelMask = layers::allBut(layers::player, layers::enemy);
/// From the feet to where obstacles are felt for.
inline constexpr Vec3 waist{0, 0.9f, 0};

/// Calls `step(t)` once a frame as t rises to 1, for at most `maxFrames` and while `goOn()`.
template <class Condition, class Step>
Sequence phaseWhile(Condition goOn, float duration, int maxFrames, Step step)
{
    float elapsed = 0;
    for (int frames = 0; elapsed < duration && frames < maxFrames && goOn(); ++frames) {
        elapsed += FinisherSystem::Step();
        step(clamp01(elapsed / duration));
        co_await nextFrame();
    }
}

template <class Step>
Sequence phase(float duration, int maxFrames, Step step)
{
    return phaseWhile([] { return true; }, duration, maxFrames, std::move(step));
}

/// Whether the enemy is still there to be executed.
bool Canli(Ref<EnemyAI> enemy);

inline auto alive(Ref<EnemyAI> enemy)
{
    return [enemy] { return Canli(enemy); };
}

bool isGiant(const EnemyAI& enemy);

/// Stops the animator and the feet, so that the body can be posed.
void freezePose(EnemyAI& enemy);
/// Stops its brains, a boss's own included, and its navigation too.
void freeze(EnemyAI& enemy);
void hideBody(EnemyAI& enemy);
void forfeitDrop(EnemyAI& enemy);
/// The last active node of that name.
Ref<Object> findBone(EnemyAI& enemy, std::string_view name);

void play(Shared<AudioClip> AudioManager::* clip, float volume);
/// All but stops time for a moment, and then goes on at `resumeScale`.
Sequence hitStop(float scale, float duration, float resumeScale);
/// Both do nothing without an eye.
Sequence KameraPunch(Ref<Object> eye);
Sequence returnView(Ref<Object> eye, Quat view, float duration, float rate);

}  // namespace execution

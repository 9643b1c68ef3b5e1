/// A player of modest skill. It reads the scene freely, but acts through touches alone.
#pragma once

#include "content/scenes/route.h"
#include "platform/scene/object.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

class MobileLookController;
class WeaponSystem;
struct WeaponData;

/// The warm-up's lessons, by the number that each one's panel shows.
enum class Lesson {
    None,
    Walk,
    Look,
    Jump,
    Dash,
    Slam,
    Shoot,
    Reload,
    SwitchWeapons,
    Punch,
    Parry,
    TearApart,
    Combo,
    Exit
};

class Bot {
public:
    /// What a gun must hold for the bot to want it in hand.
    using GunFit = bool (*)(const WeaponSystem& guns, const WeaponData& gun);

    /// Plays for that much real time, or until the player dies, completes the level or its scene
    /// gives way to another. `step` runs one frame. The fingers stay down for the next `play`, so
    /// that a look or a stick is one stroke however the play is cut: `letGo` lifts them. False
    /// when the play ended before its time.
    bool play(float seconds, const std::function<void()>& step);
    void letGo() { liftAll(); }
    /// After the player's death, starts again as a player would: lets the death screen's offer of
    /// a revival run out, and taps the button that offers a restart, read off the screen. Returns
    /// once the scene is there again with a living player; false when no restart shows within a
    /// minute.
    bool restartAfterDeath(const std::function<void()>& step);
    bool isPlaying() const { return playing_; }

private:
    /// Clear of the ids that scripts and the stand-in fingers use.
    enum Finger { Tap = 80, Stick, Look, Fire, Wheel };

    /// What a lesson of the warm-up has the bot do in a frame, beside its taps.
    struct Drill {
        Vec3 heading{0};
        std::optional<Vec3> gaze;  ///< A point to look at.
        bool fire = false;
    };

    void act();
    /// Plays the sword duel while its buttons show, reading the samurai's blade and the duel's
    /// HUD; false when there is no duel on screen.
    bool fightDuel();
    /// Does what the warm-up's lesson on the panel asks, as a player who reads it would.
    void takeLesson(Lesson lesson);
    Drill drillFor(Lesson lesson, Vec3 body, Vec3 eye);
    Drill shootTargets(Vec3 eye);
    Drill reloadEarly(Vec3 eye);
    /// Holds the wheel's button, slides to another gun that passes `fit` and lets go.
    void switchWeapons(GunFit fit);
    /// Takes up a gun that passes `fit` when the one in hand does not: by its slot where one holds
    /// it, or else by the wheel.
    void takeUp(GunFit fit);
    Drill punchDummy(Vec3 body, Vec3 eye);
    /// Faces the turret and punches each of its shots as it comes within the gauntlet's reach.
    Drill parryShots(Vec3 eye);
    /// Shoots the runner shot by shot until it staggers, then tears it apart.
    Drill tearApart(Vec3 body, Vec3 eye);
    Drill openExit(Vec3 body, Vec3 eye);
    /// Fights the hospital's mutant while its bar is up: keeps just beyond the reach of its slam
    /// and vomit, circling it so that a thrown corpse lands where the bot was, out of the fan that
    /// a slam lays on the floor and off the acid, and goes for health on the rim when hurt. Gives
    /// the heading, or nothing while no mutant is awake.
    std::optional<Vec3> fightMutant(Vec3 body, Vec3 eye, std::span<const Ref<Object>> enemies);
    /// The supply that the bot needs and sees, or while `calm` (no enemy in sight) the one it saw
    /// last and still needs, though a wall or a well hides it on the way: a player who saw the
    /// ammunition he needs goes for it.
    std::optional<Vec3> supplyInSight(Vec3 body, Vec3 eye, bool calm);
    /// Where a part of a lock lies that the bot has seen and not yet taken: the lift's key or
    /// fuse, or the arena's seal, which spin and glow where they lie.
    std::optional<Vec3> partInSight(Vec3 eye);
    /// Where the objective compass puts the lift's key, read off its arrow and its metres, once
    /// the bot has come within a room of it; empty while the compass leads elsewhere or hides.
    std::optional<Vec3> keyOnCompass(Vec3 body) const;
    /// Where the compass puts the target of that name, within `within` metres.
    std::optional<Vec3> onCompass(Vec3 body, std::string_view target, float within) const;
    /// The hospital's lift, as a player works it: fits each part that it carries in the slot whose
    /// red lamp it sees, and once the route's next leg lies upstairs, goes where the compass puts
    /// the lift and rides it by the button that offers the ride. Gives the heading, or nothing
    /// when the lift has nothing for it to do.
    std::optional<Vec3> workTheLift(Vec3 body, Vec3 eye, const Route::Waypoint& goal);
    /// Whether a shot now would go that way.
    bool isAimedAt(Vec3 eye, Vec3 point) const;
    /// The heading along the scene's route, if it has one that is not yet walked. Takes the
    /// route's own actions (jump, dash, interact) on the way.
    std::optional<Vec3> followRoute(Vec3 body, std::span<const Ref<Object>> enemies,
                                    std::optional<Vec3> target);
    /// Where to go with no route: away from the crowd, and after gems; in an endless run also
    /// after pickups and chests that it can pay for, over the arena, and round what it is stuck on.
    Vec3 roam(Vec3 body, Vec3 eye, std::span<const Ref<Object>> enemies,
              std::optional<Vec3> target);
    /// Across the path of an elite or a boss that lunges at the bot, if one does.
    std::optional<Vec3> sidestep(Vec3 body, std::span<const Ref<Object>> enemies);
    /// Out of a corner or against a wall where enemies press it, by the way that stays open
    /// furthest past the fewest of them, kept to for a while: a player backed into a wall does not
    /// stay there.
    Vec3 breakOut(Vec3 body, Vec3 eye, std::span<const Ref<Object>> enemies, Vec3 heading);
    /// On along `heading` through enemies pressing close, at a dash when it has a charge.
    Vec3 dashThrough(Vec3 body, std::span<const Ref<Object>> enemies, Vec3 heading);
    /// Out of the rings that mark where a blow will land, when the bot stands in one: in the
    /// campaign, where `roam` does not look for them.
    Vec3 dodge(Vec3 body, Vec3 eye, std::span<const Ref<Object>> enemies, Vec3 heading);
    /// Back out of reach of a samurai whose blade is raised for a cut.
    Vec3 keepFromCuts(Vec3 body, std::span<const Ref<Object>> enemies, Vec3 heading);
    /// The target led to where a samurai that springs aside is going.
    std::optional<Vec3> leadSamurai(std::span<const Ref<Object>> enemies,
                                    std::optional<Vec3> target);
    /// Out of the line of the orbs that fly at the bot, which it sees by how they moved since the
    /// frame before; dashes when no step is quick enough.
    Vec3 dodgeOrbs(Vec3 body, Vec3 eye, Vec3 heading);
    /// Jumps each sweeping arm of light as it reaches the bot, and stands to meet it, so that it
    /// comes on at its own steady pace. Too near the root, where an arm passes slower than a jump
    /// lasts, walks out instead. Gives the heading that this needs, if any.
    std::optional<Vec3> jumpSweeps(Vec3 body, Vec3 eye);
    /// Off the skeleton king's discs and cracks, out of the way of his bones, and out of reach
    /// of his sword.
    Vec3 dodgeKing(Vec3 body, std::span<const Ref<Object>> enemies, Vec3 heading);
    /// Out of his reach by the most open way, at a dash when he has it pinned where it stands.
    Vec3 escapeKing(Vec3 body, Vec3 king);
    /// The king of hell's fight: to his throne, out of his slam and his fire ring, out of his
    /// beam's way and away from his sword, in close while his eye is open, and to him when he
    /// kneels.
    Vec3 fightHellKing(Vec3 body, std::span<const Ref<Object>> enemies, Vec3 heading);
    /// While the king of hell's eye is open, his chest, if it is in plain sight: a shot at him
    /// then counts in full, and his minions wait.
    std::optional<Vec3> openEyeAim(Vec3 eye) const;
    /// Whether a shot at `target` would be one that his shielded eye halves, from the last
    /// magazine that the gun in hand holds: that is kept for when the eye opens.
    bool savesForTheEye(Vec3 target) const;
    /// The judge of time's fight: out of his rings and his leap's disc, off
    /// his arrows' line, behind cover from the minute hand, and to him when he reels.
    Vec3 fightJudge(Vec3 body, Vec3 heading);
    /// While the judge rewinds his time, his chest, at which it aims and throws the chain.
    std::optional<Vec3> judgeAim(Vec3 eye);
    /// Whether the judge is rewinding his time: from his warning, which leaves the screen before
    /// his rewind ends, until its end shows or the time that a rewind lasts has run out.
    bool judgeRewinds();
    /// Watches the clock faces of the keepers of time: one whose minute hand spins is winding
    /// back its time. It is added to `enemies` should it be missing from them.
    void watchClockFaces(std::vector<Ref<Object>>& enemies);
    /// Whether the hook pays against this enemy, so far off, with `pressed` enemies on the bot.
    bool worthHooking(const Ref<Object>& enemy, float range, int pressed) const;
    /// Taps the chain hook's button when it shows ready, the aim is on the target and the hook
    /// pays against it.
    void throwHook(Vec3 body, Vec3 eye, std::span<const Ref<Object>> enemies,
                   std::optional<Vec3> target);
    /// While hell's countdown shows: dashes along the way out, and steps from under the debris.
    Vec3 runFromCollapse(Vec3 body, Vec3 heading);
    /// Each takes the bot towards a waypoint of its kind, or is empty once the waypoint is done.
    std::optional<Vec3> walkLeg(Vec3 body, const Route::Waypoint& goal, float away, bool there);
    std::optional<Vec3> interactLeg(Vec3 body, const Route::Waypoint& goal, float away);
    std::optional<Vec3> fightLeg(Vec3 body, std::span<const Ref<Object>> enemies,
                                 std::optional<Vec3> target, const Route::Waypoint& goal,
                                 float away, bool there);
    /// Checked once every few frames: whether the bot moved less than a metre since the last check.
    bool hasStoodStill(Vec3 body);
    /// Jumps, and for a while walks turned by `degrees`, the other way from the last swerve.
    void jumpAndSwerve(float degrees, int frames);
    /// Towards `goal` over the navigation mesh, or straight where there is none.
    Vec3 steerTo(Vec3 body, Vec3 goal);
    void leapGaps(Vec3 body, Vec3 heading, float remaining);
    void startRoute(Ref<Route> route, Vec3 body);
    void nextWaypoint();
    void answerScreen();
    void walk(Vec2 deflection);
    void turn(const MobileLookController& controller, Vec2 angles);
    void holdTrigger(bool held);
    void tap(std::optional<Vec2> point);
    /// Puts the finger down unless it is; true if it already was.
    bool hold(Finger finger, Vec2 point);
    void lift(Finger finger);
    void liftAll();

    /// Forgets what it saw, held and meant, if the scene has been loaded since it last played.
    void forgetAnEarlierScene();

    bool playing_ = false;
    Ref<MobileLookController> player_;  ///< Whom it last played: a load makes another.
    std::map<Finger, Vec2> fingers_;    ///< Those that are down, with where each landed or looks.
    int frame_ = 0;                     ///< Frames played, over every `play` in this scene.

    std::size_t waypoint_ = 0;
    int waypointFrame_ = 0;  ///< When the bot set out for it.
    std::vector<Vec3> path_;
    int pathFrame_ = -1000;
    Vec3 pathGoal_{0};
    bool pathCutOff_ = false;     ///< The mesh ends short of the goal.
    Vec3 lastSpot_{0};            ///< Where it was at the last check for being stuck.
    int stillChecks_ = 0;         ///< Checks in a row at which it had not moved.
    std::optional<Vec3> lookAt_;  ///< What the route wants faced this frame.
    int swerveUntil_ = 0;
    int breakUntil_ = 0;   ///< While it runs out of a corner that way.
    Vec3 lastBody_{0};     ///< Where it stood the frame before.
    int stillFrames_ = 0;  ///< Frames in a row that it pushed on and did not move.
    Vec3 breakWay_{0};
    float swerve_ = 0;
    std::map<Ref<Object>, Vec3> giantsSeen_;
    /// A sweep as last seen: its first arm's bearing and the bot's from its root, and when.
    struct SweepSeen {
        float arm;
        float bot;
        float time;
    };
    std::optional<SweepSeen> sweepSeen_;       ///< Where each elite and boss was the frame before.
    std::map<Ref<Object>, Vec3> orbsSeen_;     ///< Where each orb was the frame before.
    std::map<Ref<Object>, Vec3> samuraiSeen_;  ///< Where each samurai was the frame before.
    std::map<Ref<Object>, Vec3> bonesSeen_;    ///< Where each of the king's bones was.
    std::map<Ref<Object>, Vec3> hellBonesSeen_;  ///< The same for the king of hell's.
    std::map<Ref<Object>, Vec3> arrowsSeen_;     ///< The same for the judge's arrows.
    std::optional<float> rewindWarned_;          ///< When the judge's warning of his rewind came.
    std::map<Ref<Object>, Quat> handsSeen_;  ///< Each keeper's minute hand on its face, the same.
    std::set<Ref<Object>> rewinding_;        ///< The keepers whose minute hands spin now.
    std::map<Ref<Object>, float> hookedAt_;  ///< When the bot last threw the hook at each.
    Vec3 kingSpot_{0};                       ///< Where it stood at the last check near him.
    int kingPinned_ = 0;                     ///< Checks in a row at which he held it there.
    int wheelSince_ = 0;                     ///< When the finger on the wheel's button came down.
    Vec3 mutantHeading_{0};                  ///< The way it last circled the mutant.
    std::optional<Vec3> partSeen_;           ///< A part of a lock that it saw and goes for.
    std::optional<Vec3> supplySeen_;         ///< A supply that it needs, saw and goes for.
    std::optional<Vec3> supplyWanted_;       ///< The supply that it goes for this frame.
    int supplySince_ = 0;                    ///< When it first saw that one.
    std::optional<Vec3> liftSeen_;           ///< Where the compass last put the lift.
    Vec3 hellRetreat_{0};                    ///< The way it last backed off from the king of hell.
    Vec3 hellKingSeen_{0};                   ///< Where he stood the frame before.
    float hellCircling_ = 1;                 ///< Which way round him it keeps: 1 or −1.
    int hellDashed_ = -1000;                 ///< When it last dashed out of his lunge.
    bool atTheLift_ = false;  ///< It stood still at a slot or in the cabin on purpose last frame.
};

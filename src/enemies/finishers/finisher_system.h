/// The player's executions: offers the finisher button when a staggered enemy is in reach, and
/// plays the execution that suits it.
#pragma once

#include "enemies/finishers/arms_rig.h"
#include "platform/scene/component.h"

class Camera;
class EnemyAI;
class FinisherSystem;
class HealthSystem;
class HellGauntlet;

/// A boss with an execution of its own. It sits beside the boss's `EnemyAI`.
class IOwnExecution {
public:
    virtual ~IOwnExecution() = default;
    /// Runs on the player's finisher, which protects him and hides his gun meanwhile.
    virtual Sequence Execute(Ref<FinisherSystem> finisher) = 0;
};

class FinisherSystem : public Component {
public:
    Ref<Object> finisherButton;
    Ref<Object> axeRig;
    Ref<Object> finisherArms;
    Ref<Object> armsHolder;
    Ref<Object> weaponHolder;
    Ref<HellGauntlet> gauntlet;
    /// The screen pieces of the kings' executions: the letterbox bands while one runs, and the
    /// flash, which stays as a clear image once made.
    Ref<Object> infazBantUst;
    Ref<Object> infazBantAlt;
    Ref<Object> infazFlas;
    float rigGeriOfset = 0.16f;
    float rigAsagiOfset = 0.09f;
    float range = 3.2f;
    float scanInterval = 0.15f;
    float slowmoScale = 0.22f;
    float hitStopScale = 0.02f;
    float hitStopDuration = 0.055f;

    void OnFinisherPressed();
    /// Whether an execution is running.
    bool Infazda() const { return executing; }

    /// A quick jab of the fist, at a world point or straight ahead.
    void YumrukSalla(Vec3 dunyaHedef, bool hedefVar);
    /// How far the jab has lowered the gun, in 0..1.
    static float SilahIndirme() { return silahIndirme; }

    /// For executions: heals the player, and turns what is left over into armour.
    void OdulVer(int miktar) const;
    /// An execution's frame time: real, and never tiny.
    static float Step() { return std::max(clocks::realDelta(), 0.005f); }
    /// Waits in real time, for at most that many frames.
    static Sequence Bekle(float sure, int maxKare);

    /// Black bands, 90 units high, across the top and bottom of "Canvas"; nothing without one.
    void InfazBantlariAc();
    void InfazBantlariKapat();
    /// A full-screen flash of that colour that fades from `tepe` over `sure` real seconds. Start
    /// it beside the execution; it does not wait for it.
    Sequence InfazFlasi(Color renk, float tepe, float sure);
    /// Something that an execution has put into the scene and takes away itself at its end. Should
    /// the execution be cancelled first, the cancel takes it away.
    void InfazArtigi(Ref<Object> artik);

private:
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override;

    Ref<EnemyAI> Scan() const;
    /// Takes away what an execution leaves on the screen and in the scene.
    void InfazIzleriniSil();
    void SetTarget(Ref<EnemyAI> enemy);
    /// The execution of a target that brings none of its own.
    Sequence CommonExecution();
    /// Plays an execution inside the guards that all of them share.
    Sequence Perform(Sequence execution);
    void InfazIptal();
    void FinisherKorumaAc();
    void FinisherKorumaKapat();
    void YumrukIptal();

    static inline float silahIndirme = 0;

    Ref<HealthSystem> playerHealth;
    Ref<Camera> cam;
    Ref<EnemyAI> target;
    ArmsRig arms;
    float scanTimer = 0;
    float infazBaslangic = 0;
    bool executing = false;
    bool finisherInvulBizden = false;  ///< The player's invulnerability is the execution's to end.
    float ykT = -1;                    ///< Seconds into the jab; negative when there is none.
    Vec3 ykHedef{0};
    std::vector<Ref<Object>> artiklar;
};

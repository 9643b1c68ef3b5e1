/// Level-start hints: a short grace period at the start of a campaign level. The enemies near the
/// player sleep while a line of instructions teaches a newcomer to walk and look, announces the
/// goal and the enemies' arrival; then they wake. Later, at the level's first stagger, the same
/// line tells the player to use the finisher. Started again at a checkpoint, the level keeps its
/// grace period but neither teaches nor gives the goal again.
#pragma once

#include "platform/scene/component.h"

class EnemyAI;
class Label;

class OnboardingSystem : public Component {
public:
    /// Starts after the level intro, which hides this object until it hands the level over: its
    /// lessons then begin when the player can act. Started first, they would stop where the intro
    /// hid them, and their first line would stay on the screen.
    static constexpr int executionOrder = 200;

    /// Shared with the tutorial: a player who has learned the controls is not taught them again.
    static constexpr std::string_view OGRENILDI = "ZIVO_KontrolOgrenildi";

    bool kontrolIpucuGoster = true;  ///< The controls lessons and the controls line.
    Ref<Label> talimatText;          ///< Built under "Canvas" when the scene gives none.
    float uyutmaYaricapi = 16;       ///< Metres round the player in which enemies sleep.
    float hazirlanmaSuresi = 3;      ///< Least seconds of game time before they wake.

    /// The instruction line, under the HUD's canvas; empty without one.
    static Ref<Label> OlusturTalimatText();

private:
    void onStart() override;
    void onUpdate() override;

    Sequence Baslangic();
    /// Puts the enemies within `uyutmaYaricapi` to sleep, unhurt, and returns them.
    std::vector<Ref<EnemyAI>> YakindakileriUyut() const;
    static void Uyandir(const std::vector<Ref<EnemyAI>>& uyuyanlar);
    /// Walk, then look round; each lesson gives up after 7 seconds. Remembered once done.
    Sequence KontrolleriOgret();
    Sequence Goster(std::string mesaj, float sure);
    Sequence EylemBekle(std::string mesaj, std::function<bool()> tamam, float tavan);
    Sequence FinisherIpucu();
    bool Dondu();

    Ref<Object> player;
    Vec3 adimBasPoz{0};
    float sonYaw = 0;
    float toplamDonus = 0;
    bool finisherIpucuGosterildi = false;
    float _tara = 0;
};

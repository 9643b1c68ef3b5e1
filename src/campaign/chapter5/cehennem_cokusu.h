/// Hell's collapse, and the escape from it: once started it clears the way back, opens the great
/// door at the level's mouth, places the exit behind it, and counts down while the ground trembles
/// harder and debris rains round the player. A player still in hell when the count runs out dies.
#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

class HealthSystem;
class Label;

class CehennemCokusu : public Component {
public:
    /// Where the exit stands, in the level's mouth behind the great door.
    static constexpr Vec3 CikisKonumu{0, 1.6f, -7.2f};
    static constexpr Vec3 CikisBoyutu{4.5f, 3.2f, 2.2f};

    Ref<Object> cikis;  ///< Switched off until the collapse; it completes the level.
    float sure = 75;    ///< Seconds of the countdown.
    Ref<Object> kapiKanatL;
    Ref<Object> kapiKanatR;
    Ref<Object> kaldirilacakBariyer;
    Ref<Object> kapiTikac;  ///< The plug in the doorway; the object named "Kapi_Kor" when unset.
    Shared<Material> enkazMat;
    /// Seconds that a revived player is given, when the count had already run out, to reach the
    /// exit from wherever he stands.
    float dirilisSuresi = 30;

    /// Starts it, once.
    void Baslat();

    bool Basladi() const { return basladi; }
    float Kalan() const { return kalan; }
    /// The countdown is running: the danger of the escape is on.
    bool Sayiyor() const { return sayiyor; }

    /// The countdown's text for this many seconds left, after its label.
    static std::string SayacMetni(float kalan);
    /// Its colour at this many seconds left, at game time `zaman`.
    static Color SayacRengi(float kalan, float zaman);
    /// The strength of the trembling at this many seconds left of `sure`.
    static float TitremeGucu(float kalan, float sure);
    /// How far each wing has slid, `t` seconds into the opening.
    static float KanatKaymasi(float t);

private:
    Sequence Sekans();
    Sequence GeriSay();
    Sequence KapiAc();
    void KurUI();
    void YaziyiYenile();
    void EnkazDusur();
    /// The level is complete, and the player alive: he is out.
    bool KacildiMi() const;

    bool basladi = false;
    bool sayiyor = false;
    Ref<Object> oyuncu;
    Ref<HealthSystem> oyuncuCan;
    float kalan = 0;
    Ref<Object> uiKok;
    Ref<Label> sayacYazi;
    float titremeSayac = 0;
    float enkazSayac = 0;
};

/// Debris of the collapse: its first contact hurts a player standing close by, and shakes the
/// camera.
class EnkazCarpma : public Component {
public:
    static constexpr float Yaricap = 2.1f;
    static constexpr int Hasar = 14;

    bool vurdu = false;

    void onCollision(const Collision& collision) override;
};

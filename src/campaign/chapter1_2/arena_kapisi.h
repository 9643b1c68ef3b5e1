/// The gate of the mutant's arena: sealed until the arena seal is taken, when it slides up with a
/// grind. The boss shuts it again for the fight and opens it for good at its death. While it is
/// shut its obstacle carves the navigation mesh, so that enemies route round it. Near the sealed
/// gate a line tells the player to find the seal. A scene started again at a checkpoint taken
/// after the seal finds the gate unsealed and the seal gone.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

class AudioSource;
class Label;
class NavObstacle;

class ArenaKapisi : public Component {
public:
    float kapaliY = 6.2f;  ///< Local height when shut,
    float acikY = 9.6f;    ///< and when open.
    float hiz = 4;         ///< Metres a second.
    bool girisKilitli = true;
    float uyariMesafesi = 6;
    std::string kilitliMetni = "ARENA MÜHÜRLÜ - MÜHRÜ BUL";
    std::string acildiMetni = "ARENA MÜHRÜ AÇILDI";

    /// The seal breaks: it opens, only while sealed.
    void KilidiAc();
    /// Shuts it for the boss fight.
    void Kapat();
    /// Opens it for good.
    void Ac();
    /// Translated. With `sure` above 0 it hides after that many seconds, else it stays.
    void Mesaj(std::string_view metin, float sure);
    void MesajGizle();

    /// 1.1 s of a stone door dragging, shared by every gate.
    static Shared<AudioClip> SentezGrind();
    static Shared<AudioClip> GrindKlip() { return grindKlip; }

    float HedefY() const { return hedefY; }
    bool DovusModu() const { return dovusModu; }
    Ref<Label> MesajYazisi() const { return mesajYazi; }
    Ref<NavObstacle> Engel() const { return engel; }

    /// The gate's obstacle, across the passage.
    static constexpr Vec3 EngelBoyu{6.4f, 3.4f, 0.8f};

private:
    void onStart() override;
    void onUpdate() override;
    void Grind();
    /// Whether the gate stood unsealed when the checkpoint was taken.
    void NoktadaKaydet();
    /// Starts unsealed, as the checkpoint found it: open, with its seals gone.
    void MuhursuzBasla();

    float hedefY = 0;
    Ref<AudioSource> ses;
    Ref<Object> player;
    Ref<NavObstacle> engel;
    bool dovusModu = false;
    Vec3 ilkYer{0};         ///< Where the scene set it, by which it is known again.
    float mesajGizle = -1;  ///< −1 none; 0 the sealed line, untimed; else when a timed one hides.
    Ref<Label> mesajYazi;

    static inline Shared<AudioClip> grindKlip;
};

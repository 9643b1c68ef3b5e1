/// Rewinder: a keeper of time's two answers to being hurt. When hit, at most once every few
/// seconds, it blinks a few metres away over the navigation mesh, leaving an echo at both ends.
/// Once in its life, the first hit that leaves it at or below a third of its health starts a
/// warning of spinning hands and a rewind sound, after which its health runs back to 70 percent
/// and the HUD says so. The rewind restores health alone: the keeper stays where it stands.
///
/// While the warning runs the keeper keeps its brain; should anything switch the brain off
/// meanwhile, the rewinder still tells the chain hook that it may be caught.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "player/zincir_hedefi.h"

class BekciAnim;
class EnemyAI;
class HealthSystem;
class NavAgent;
class Renderer;

class GeriSarici : public Component, public IZincirHedefi {
public:
    float sekmeAraligi = 5;  ///< Seconds between blinks, and before the first.
    float sekmeYaricap = 6;
    float sekmeMinMesafe = 3.5f;
    float esik = 0.35f;           ///< Health share at or below which the rewind starts.
    float geriSarmaOrani = 0.7f;  ///< Health share that the rewind restores.
    float telegrafSuresi = 1.4f;
    Shared<AudioClip> sekmeSes;
    Shared<AudioClip> geriSarmaSes;

    static constexpr int sekmeDenemesi = 8;
    static constexpr float oyuncuPayi = 3;    ///< A spot nearer the player than this is refused.
    static constexpr float agPayi = 2;        ///< How far from a spot the mesh may be.
    static constexpr float yankiOmru = 0.5f;  ///< Seconds.
    static constexpr const char* mesaj = "BEKÇİ ZAMANI GERİ SARDI";

    /// Its warning runs: the rewind is coming.
    bool GeriSariyor() const { return uyariyor; }
    bool GeriSardi() const { return geriSardi; }
    bool ZincireAcik() const override { return uyariyor; }
    float SonrakiSekme() const { return sonrakiSekme; }

    void HasarAldi();
    /// One blink attempt. Returns whether it blinked.
    bool Sek();
    /// Leaves an echo of the keeper's present pose at `konum`, or nothing without a skinned mesh.
    Ref<Object> Iz(Vec3 konum);

    /// The health that a rewind brings `azami` back to: the nearest whole number, a half going
    /// to the even one.
    static int HedefCan(int azami, float oran);
    /// Shared by every echo, and kept for the launch.
    static Shared<Material> YankiMat();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    bool Yasiyor() const;
    Sequence GeriSar();

    Ref<EnemyAI> ai;
    Ref<HealthSystem> can;
    Ref<NavAgent> ajan;
    Ref<BekciAnim> anim;
    float sonrakiSekme = 0;
    bool geriSardi = false;
    bool uyariyor = false;
};

/// An echo's fade: pale cyan thinning to nothing within half a second as it grows a little.
class YankiSolma : public Component {
public:
    static constexpr Color renk{0.4f, 0.95f, 1, 0.35f};

    float Yas() const { return t; }

private:
    void onCreate() override;
    void onUpdate() override;

    Ref<Renderer> cizim;
    float t = 0;
};

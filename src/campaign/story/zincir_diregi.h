/// Chain post: one anchor of a chain gate's chains. Facing it within reach, the player presses the
/// gate's chain button and swings the finisher's axe at the chain in a short slow-motion cut; the
/// post breaks, its glow dies, its ambush wakes, its chain falls, and the gate rises a step.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

#include <functional>

class Camera;
class FinisherSystem;
class Light;
class MobileLookController;
class PlayerController;
class Renderer;
class ZincirCizici;
class ZincirKapisi;

class ZincirDiregi : public Component {
public:
    int sira = 1;  ///< The gate drops this lock, counted from 1, when the post breaks.
    std::string direkAdi = "ZINCIR";
    std::string kirilmaMesaji;  ///< Added to the gate's message on the break.
    Ref<ZincirKapisi> kapi;
    Ref<Object> zincirUcu;     ///< The chain's end at the post: where the axe strikes.
    Ref<ZincirCizici> zincir;  ///< Its chain to the gate, along a path that its fall edits.
    Ref<Renderer> govdeRenderer;
    Ref<Light> akkorIsik;
    float etkilesimMenzili = 3.4f;  ///< Reach on the ground plane.
    float bakisEsigi = 0.35f;       ///< Least cosine between the view and the post's bearing.
    float kameraYerlesme = 0.22f;
    float savurmaSuresi = 0.38f;
    float geriDonus = 0.26f;
    float yavaslatma = 0.45f;    ///< Time scale during the pull.
    float darbeDonmasi = 0.06f;  ///< Real seconds of the freeze at the hit.
    float kameraYaw = 32;
    float kameraPitch = 6;
    float kameraRoll = -5;
    Vec3 kameraOfset{0.3f, -0.2f, 0.15f};
    float fovDelta = -7;
    float dusmeSuresi = 0.9f;
    float yerdeKalmaSuresi = 4;
    float sonmeSuresi = 1.2f;
    std::vector<Ref<Object>> pusuDusmanlari;  ///< Shown on the break.
    bool cehennemUyansin = false;
    std::vector<Ref<Object>> cehennemDalgasi;  ///< Shown when hell wakes.
    Color cehennemRengi{1, 0.22f, 0.06f, 1};

    bool Kirildi() const { return kirildi; }
    bool CekimAktif() const { return cekimAktif; }
    /// Whether the player can strike it now: in reach, facing it, intact, and not already pulling.
    bool VurulabilirMi();
    /// Straight-line; the largest float without a player.
    float OyuncuyaMesafe() const;
    /// Starts the axe pull, if the post can be struck.
    void BaltayiSavur();
    /// Breaks it, once: effects, ambush, hell, the chain's fall, and word to the gate.
    void Kir();
    /// Stands broken from the start, as the break left it, with nothing of the break itself: its
    /// glow out, its body dark, its chain gone, and, for the post that wakes hell, the lights red
    /// and the filter over the screen. Its ambush and hell's wave stay hidden, no zone is woken,
    /// nothing is announced and the gate is not told.
    void KirikBasla();

    /// Oriented along `sap` (the handle), with the edge facing across `kesim`.
    static Quat AgizRotasyonu(Vec3 sap, Vec3 kesim);
    /// A step of the pull: `adim(0..1)` once a frame over `sure` real seconds, and 1 at the end.
    static Sequence Gecis(float sure, std::function<void(float)> adim);

    /// A pull still running after this many real seconds is stuck, and is undone.
    static constexpr float TakilmaSuresi = 6;

private:
    struct Cekim;
    struct CekimPozu;

    void onStart() override;
    void onUpdate() override;

    void KamerayiTazele();
    Sequence BaltaCekimi();
    void KamerayiKoy(Quat rot, Vec3 pos, float fov) const;
    void PozaGec(const CekimPozu& nereden, const CekimPozu& nereye, float s) const;
    void CekimiBaslat(Cekim& c, Vec3 uc);
    void VurusuNisanla(Cekim& c, Vec3 uc) const;
    void CekimiBitir(Cekim& c);
    void KontrolleriAl(Cekim& c);
    void KontrolleriVer(const Cekim& c) const;
    void ZorlaToparla();
    void CehennemiUyandir();
    Sequence AkkorSon(Ref<Light> isik);
    Sequence CehennemIsigi();
    Sequence ZinciriDusur();

    bool kirildi = false;
    bool cehennemBekliyor = false;  ///< Stood broken from the start; hell's light is still to come.
    Ref<Object> oyuncu;
    Ref<Camera> kam;
    Ref<Object> kamPivot;
    bool cekimAktif = false;
    float cekimBaslangic = 0;
    Quat kamRotBas;
    Vec3 kamPosBas{0};
    float fovBas = 0;
    std::vector<Vec3> zincirTaban;
    Shared<Material> zincirMat;
    Ref<MobileLookController> bakis;
    Ref<PlayerController> hareket;
    Ref<FinisherSystem> infaz;

    static inline Shared<AudioClip> kopmaKlip;
};

/// The unbroken post nearest to a point, of those that `uygun` lets through (every one when it is
/// empty); none when none is left.
Ref<ZincirDiregi> EnYakinKirilmamisDirek(const std::vector<Ref<ZincirDiregi>>& direkler, Vec3 nokta,
                                         const std::function<bool(ZincirDiregi&)>& uygun = {});

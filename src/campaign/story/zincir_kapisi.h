/// Chain gate: a gate held down by the chains of several posts. It offers the HUD's chain button
/// while an intact post is in reach and faced, rises a step and drops a lock for each broken post,
/// reminds a player who comes near how many chains are left and where the nearest lies, and opens
/// fully when the last one breaks.
#pragma once

#include "campaign/story/i_interactable.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/geometry.h"
#include "platform/scene/component.h"

class Button;
class ZincirDiregi;
class ZincirRehberi;

class ZincirKapisi : public Component, public IInteractable {
public:
    /// A gate that begins open breaks its posts before they and their guards start.
    static constexpr int executionOrder = -50;

    std::vector<Ref<ZincirDiregi>> direkler;
    Ref<Object> zincirKanca;  ///< Where the chains meet on the gate.
    float kapaliY = 1.5f;     ///< Local height when shut.
    float tamAcikY = 4.9f;
    float acilmaHizi = 1.5f;  ///< Metres a second.
    /// The share of the way up by the number of broken posts, the first entry for one.
    std::vector<float> acilmaEgrisi{0.13f, 0.27f, 0.44f, 1.0f};
    std::vector<Ref<Object>> kilitler;  ///< Lock k falls when the post numbered k breaks.
    float kilitDusmeSuresi = 3;         ///< Seconds a fallen lock tumbles before it settles.
    Ref<ZincirRehberi> rehber;
    Ref<Object> zincirButonu;
    std::string kilitliMetni = "ZİNCİRLERİ KIR";
    float uyariMesafesi = 10;  ///< The reminder repeats within this distance.
    /// The ground that the gate shuts off. Only the open gate leads into it, so a checkpoint there
    /// was reached with every chain broken: a level started at one begins with the gate open.
    std::optional<Bounds> muhurluAlan;

    int KirilanSayisi() const { return kirilanSayisi; }
    int ToplamDirek() const { return countOf(direkler); }
    bool TamamenAcik() const { return kirilanSayisi >= ToplamDirek(); }
    float HedefY() const { return hedefY; }
    /// This scene's checkpoint lies in the ground that the gate shuts off.
    bool KontrolNoktasiOtesinde() const;
    /// The intact post nearest to a point, the first listed on a tie; empty when none is left.
    Ref<ZincirDiregi> EnYakinKirilmamis(Vec3 nokta) const;

    /// A post has broken.
    void ZincirKirildi(Ref<ZincirDiregi> direk);
    void ButonuGizle();
    /// Answers with the reminder, a rattle of the locks and a small shake.
    void Interact(Ref<Object> interactor) override;

    /// The compass point from one place to another, as a Turkish key. Height is ignored.
    static std::string_view YonAdi(float dx, float dy, float dz);

private:
    void onStart() override;
    void onUpdate() override;

    void AcikBasla();
    /// The local height with this many posts broken, along the opening curve.
    float Yukseklik(int kirilan) const;
    void Yuksel();
    void ButonuGoster(bool gorunur);
    Ref<ZincirDiregi> VurulabilirEnYakin() const;
    void Uyar() const;
    void ButonaBasildi();
    Sequence KilidiDusur(int sira);
    Sequence TamAcilis();

    int kirilanSayisi = 0;
    float hedefY = 0;
    Ref<Object> oyuncu;
    Ref<ZincirDiregi> aktifDirek;
    bool butonGorunur = true;
    float uyariBitis = -1;

    static inline Shared<AudioClip> grindKlip;
    static inline Shared<AudioClip> kilitKlip;
};

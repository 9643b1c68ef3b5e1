/// Hospital lift: locked until both of its parts, the cabin key and the power fuse, have been
/// fitted into their slots; then its doors slide open, and a player standing in the cabin is
/// offered a "go up" button that closes the doors and carries him to the upper floor, once. The
/// upper floor's zombies sleep until then.
#pragma once

#include "platform/scene/component.h"

class CharacterController;
class Collider;
class EnemyAI;
class Label;

class Elevator : public Component {
public:
    Ref<Object> kabin;
    float altKatY = 0.2f;  ///< The cabin's world height on the ground floor,
    float ustKatY = 4.7f;  ///< and on the upper one.
    float hareketSuresi = 3;
    Ref<Object> solKapi;
    Ref<Object> sagKapi;
    float kapiAcilma = 1.3f;  ///< Metres that each leaf slides aside, along its local x.
    float kapiSuresi = 1;
    Ref<Collider> tetikBolge;  ///< Its bounds tell whether the player is in the cabin.
    float uyariMesafesi = 6;
    std::string kilitliMetni = "KİLİTLİ - ANAHTAR GEREKLİ";
    std::string acildiMetni = "ASANSÖR AÇILDI";
    bool toplucaUyandir = false;  ///< Wake the upper floor's zombies as the cabin sets off.
    Ref<Object> ustKatZombiKok;   ///< When empty, the enemies above the floors' divide.

    bool anahtarCepte = false;  ///< The player carries the cabin key,
    bool sigortaCepte = false;  ///< and the power fuse.

    /// A part has been fitted: the cabin key, or else the power fuse.
    void ParcaTak(bool anahtar);
    /// Unlocks it once and opens the doors.
    void KilidiAc();
    /// The "go up" button's press: only unlocked, at rest, below, with the player in the cabin.
    void AsansoruCalistir();
    void UstKatZombiUyut(bool uyut);
    /// For a scene started again upstairs: both parts fitted, the cabin up with its doors open,
    /// the ride spent, and the upper floor awake.
    void UstteBasla();
    void ButonGoster(bool goster);
    /// Translated; an empty text hides the line.
    void MesajAyarla(std::string_view metin);

    bool Kilitli() const { return kilitli; }
    bool AnahtarVar() const { return anahtarVar; }
    bool SigortaVar() const { return sigortaVar; }
    bool OyuncuIcerde() const { return oyuncuIcerde; }
    bool UstKatta() const { return ustKatta; }
    bool HareketEdiyor() const { return hareketediyor; }
    Ref<Object> Buton() const { return butonUI; }
    Ref<Label> MesajYazisi() const { return mesajYazi; }
    const std::vector<Ref<EnemyAI>>& UstZombiler() const { return ustZombiler; }

    /// The cabin's height at `t` seconds into a trip.
    float KabinYuksekligi(float t) const;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void OyuncuyuBul();
    bool IcerdeMi() const;
    void VarligiIzle();
    void KilitMetni();
    void SureliMesaj(std::string_view metin, float sure);
    void KapiKonumlari();
    bool CalisabilirMi() const;
    Sequence KapiHareket(bool ac);
    Sequence AsansorAkisi();
    Sequence Yuksel();
    void OyuncuyuTasi(float yukselis);

    bool kilitli = true;
    bool anahtarVar = false;
    bool sigortaVar = false;
    bool oyuncuIcerde = false;
    bool ustKatta = false;
    bool hareketediyor = false;
    Ref<Object> player;
    Ref<CharacterController> playerCC;
    std::vector<Ref<EnemyAI>> ustZombiler;
    Ref<Object> butonUI;
    Ref<Object> canvas;
    Vec3 solKapali{0};
    Vec3 sagKapali{0};
    Vec3 solAcik{0};
    Vec3 sagAcik{0};
    bool kapiKonumHazir = false;
    Ref<Label> mesajYazi;
    float mesajGizleZamani = -1;
};

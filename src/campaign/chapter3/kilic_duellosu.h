/// Sword duel: the player's side of the fight with the samurai. It puts the gun away for a katana
/// and the shooter's controls for four buttons (strike, heavy strike, dodge and a guard held while
/// the finger stays down), and runs the light combo, the heavy strike, the counter-strike after a
/// perfect parry, the guard whose first moment is the parry, the dodge with its short evasion, and
/// the stamina that all of them spend. The katana is moved between a few poses rather than
/// animated; with each swing the camera rolls and widens a little.
#pragma once

#include "platform/scene/component.h"
#include "player/boss_roles.h"

class AudioClip;
class AudioSource;
class Camera;
class CharacterController;
class RoninBoss;
class Trail;
class WeaponSystem;

/// The duel's rules apart from the scene.
namespace duello {

/// One strike of the player's: its damage, how long it lasts and when it can land.
struct Vurus {
    float hasar;
    float sure;
    bool agir;  ///< A heavy strike, or the light combo's finishing one: both land as heavy.
    bool finis;
    float pencere;  ///< How long the hit can land, from `sure` × 0.32.
};

/// The strike that a press starts at combo position `komboIndex`; gives the new position.
Vurus SaldiriSec(bool agir, int& komboIndex, float hafifHasar, float agirHasar, float finisCarpan);
/// Whether a target at `mesafe`, `aci` degrees off the view, is within the strike.
bool Menzilde(float mesafe, float aci, float menzil, float vurusAcisi);
/// Stamina after `saniye`: none comes back while the guard is up or a strike runs.
float StaminaYenile(float stamina, float saniye, float hiz, float enCok, bool blok, bool mesgul);

}  // namespace duello

class KilicDuellosu : public Component, public ISwordDuel {
public:
    static inline Ref<KilicDuellosu> Instance;
    /// The shooter's controls that the duel hides, children of "Canvas".
    static constexpr const char* gizlenecekler[] = {
        "FireButton", "ReloadButton", "ZiplaButton", "CarkButonu",  "WeaponWheelSystem",
        "Crosshair",  "AMMO",         "WeaponName",  "Ikon_Cephane"};

    Ref<WeaponSystem> weaponSystem;  ///< Among the children when unset.
    Ref<Object> weaponHolder;
    Ref<Object> katanaRoot;  ///< The katana's view model under the camera, its blade along z.
    Ref<Object> duelloPanel;
    Ref<CharacterController> cc;  ///< Its own when unset.
    float hafifHasar = 25;
    float agirHasar = 60;
    float menzil = 4.8f;
    float vurusAcisi = 55;
    float riposteHasar = 140;
    float ripostePencere = 1.5f;
    float komboPencere = 0.9f;
    float girdiBuffer = 0.28f;
    float finisCarpan = 1.9f;
    float staminaMax = 100;
    float staminaYenilenme = 24;
    float staminaHafif = 16;
    float staminaAgir = 32;
    float staminaDash = 22;
    float kilitHiz = 10;
    float kilitMenzil = 9;
    Shared<AudioClip> sesSavurma;
    Shared<AudioClip> sesAgirSavurma;
    Shared<AudioClip> sesVurus;
    Shared<AudioClip> sesBlok;
    Shared<AudioClip> sesPerfectParry;
    Shared<AudioClip> sesDash;
    float dashMesafe = 4.5f;
    float dashSure = 0.3f;
    float dashBekleme = 1.1f;

    bool Aktif() const override { return aktif; }
    bool BlokAktif() const { return blokAktif; }
    bool KacinmaAktif() const { return kacinmaAktif; }
    float SonBlokAcilis() const { return sonBlokAcilis; }
    float Stamina() const { return stamina; }
    float StaminaOran() const { return staminaMax > 0 ? stamina / staminaMax : 0; }
    bool RiposteHazir() const { return clocks::now() < riposteBitis; }
    /// Game time until which the counter-strike is ready.
    float RiposteBitis() const { return riposteBitis; }
    bool SaldiriMesgul() const { return saldiriMesgul; }
    int KomboIndex() const { return komboIndex; }
    Ref<RoninBoss> boss;

    void DuelloBaslat(Ref<RoninBoss> hedefBoss);
    /// Gives the gun back.
    void DuelloBitir();
    /// A perfect parry opens the counter-strike.
    void RiposteAc();
    void SaldirHafif() { SaldiriIste(false); }
    void SaldirAgir() { SaldiriIste(true); }
    void Kacin();
    void BlokDegistir(bool b);

private:
    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;
    void onLateUpdate() override;

    void ArayuzuGizle();
    void ArayuzuGoster();
    void ButonlariBagla();
    void SaldiriIste(bool agir);
    void SaldiriBasla(bool agir);
    Sequence SaldirAkis(duello::Vurus vurus);
    bool VurusDene(float hasar, bool agir);
    Sequence HitStop(float sure);
    Sequence RiposteAkis();
    Sequence YumusakKilit(float sure);
    Sequence DashAkis();
    Vec3 GorusYonu(Vec2 joystick) const;
    void Cal(const Shared<AudioClip>& clip, float volume, float pitchMin, float pitchMax);
    void BossaFlas() const;

    // The katana in view, and the camera's swing.
    void KilicCek();
    void SavurmaGorsel(float sure, bool agir, int yonIsr);
    void BlokGorsel(bool ac);
    void IzAc(bool ac);
    Sequence KameraSavurma(int yon, bool agir, float sure);
    Sequence Gecis(Vec3 p, Quat q, float sure, int egri = 0);
    Sequence SavurmaAkis(float sure, bool agir, int yonIsr);
    void KamTiltSifirla();
    void GorunumBaslat(Sequence hareket);
    Ref<Camera> AnaKamera() const;

    bool aktif = false;
    bool blokAktif = false;
    bool kacinmaAktif = false;
    float sonBlokAcilis = 0;
    float stamina = 0;
    bool saldiriMesgul = false;
    int komboIndex = 0;
    float sonKomboZaman = -99;
    float bufferZaman = -99;
    bool bufferAgir = false;
    float riposteBitis = -99;
    float sonDash = -99;
    Vec3 sonHareketYon{0};
    float sonHareketZaman = -99;
    int yonIsaret = 1;
    Ref<Object> cam;
    Ref<AudioSource> sfx;
    std::vector<Ref<Object>> gizlenenUi;

    Vec3 katanaBasPoz{0};
    Quat katanaBasRot{};
    SequenceHandle viewCo;
    Ref<Trail> kilicIz;
    float kamTilt = 0;
    bool kamTiltUygulandi = false;
    float bazFovKayit = -1;
};

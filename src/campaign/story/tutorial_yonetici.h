/// Tutorial manager: runs the warm-up level. Thirteen short lessons teach the touch controls, each
/// with a task panel that points at its control, until the player has done the thing or its time
/// is up. Then it leaves for the first chapter, or for the main menu when that opened it. The
/// player cannot be hurt here, and kills pay no gold.
#pragma once

#include "hud/tus_rehberi.h"
#include "platform/scene/component.h"

#include <span>
#include <string_view>
#include <vector>

class EnemyAI;
class FinisherSystem;
class HealthSystem;
class Image;
class Label;
class PlayerController;
class UiRect;
class UltraHareket;
class WeaponSystem;

class TutorialYonetici : public Component {
public:
    static constexpr std::string_view SAHNE = "Tutorial";
    static constexpr std::string_view SONRAKI = "Level1_Vitrin";
    /// 1 once the tutorial has been left, finished or not.
    static constexpr std::string_view KEY_BITTI = "ZIVO_TutorialBitti";
    /// 1 once the controls are learned; the level-start hints read and write it too.
    static constexpr std::string_view KEY_KONTROL = "ZIVO_KontrolOgrenildi";
    static constexpr int TOPLAM = 13;

    static constexpr Color ALTIN{1, 0.8f, 0.32f, 1};
    static constexpr Color YESIL{0.55f, 1, 0.45f, 1};

    static inline Ref<TutorialYonetici> Instance;
    /// Set when the main menu opens the tutorial, which then returns there. Leaving the tutorial
    /// clears it, and so does the end of the prologue.
    static inline bool MenudenAcildi = false;

    /// From the tutorial's first frame until its component is gone. Its kills pay no gold.
    static bool Aktif() { return aktif; }

    /// The scene that the prologue goes on to, in place of `varsayilan`: the tutorial whenever the
    /// game has it. Called by the prologue's end step, which is never the menu's warm-up, so it
    /// also clears `MenudenAcildi`.
    static std::string PrologSonrasi(std::string_view varsayilan);

    Ref<Object> orumcekPrefab;  ///< Spider: shooting targets, punch target and most of the wave.
    Ref<Object> kosucuPrefab;   ///< Runner: the finisher's victim, and one of the wave.
    Ref<Object> nisanciPrefab;  ///< Marksman: the parry lesson's turret.
    Ref<Object> mermiPrefab;    ///< Carries the turret's `Projectile`.
    Ref<Object> cikisKapisi;    ///< Becomes the exit in the last lesson.
    /// The ground where enemies may appear: x from `sinir.x` to `sinir.y`, z from `sinir.z` to
    /// `sinir.w`.
    Vec4 sinir{2, 30, 30, 55};
    /// The arena's reference point. Its height is the floor's, spawns turn to it from a wall, the
    /// combo wave stands round it and the exit light leans toward it.
    Vec3 kuzey{16, 0, 49};

    /// The skip button: one tap asks, a second within 2.5 s leaves.
    void AtlaBasildi();

    /// Where an object faces on the ground, in degrees clockwise from +z.
    static float Yaw(const Object& o);
    /// A turn in degrees, from -180 to 180.
    static float YawFarki(float onceki, float simdi);
    /// Dead, gone or switched off in the scene.
    static bool OlduMu(const Ref<EnemyAI>& e);
    static bool HepsiOldu(const std::vector<Ref<EnemyAI>>& liste);
    /// How far something goes in front of the player, given the wanted and the free distance.
    static float DogumMesafesi(float mesafe, float bos);
    /// Where the skip button goes, from the minimap frame's lower left corner as measured from the
    /// top left of a root of the given size.
    static Vec2 AtlaKonumu(Vec2 koseYerel, Vec2 kokBoyu);
    /// How wide a line centred across the screen in the band `serit` may be, to stay `pay` clear
    /// of each of `engeller` (HUD controls) beside it in that band: the band's own width at most,
    /// and `enDar` at least. All in pixels.
    static float AcikGenislik(Rect serit, std::span<const Rect> engeller, float pay, float enDar);

private:
    /// What one run of the lessons remembers between its tests.
    struct Ders {
        Ref<UltraHareket> u;
        Vec3 son{0};
        float yol = 0;
        float sonYaw = 0;
        float donus = 0;
        int z0 = 0;
        float a0 = 0;
        int atilma = 0;
        float i0 = 0;
        int inis = 0;
        int s0 = 0;
        std::vector<Ref<EnemyAI>> hedefler;
        Ref<EnemyAI> kule;
        Ref<EnemyAI> kurban;
        std::vector<Ref<EnemyAI>> dalga;
        int y0 = 0;
        int sv0 = 0;
        bool infazGoruldu = false;
        int idx0 = -1;
    };

    using Isaret = TusRehberi::Isaret;

    static inline bool aktif = false;

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    Sequence Basla();
    void Ziplandi();
    void Savusturdu() { ++savusturma; }
    void Yumrukladi() { ++yumruk; }

    // The lessons, in order.
    Sequence Akis();
    Sequence Acilis();
    Sequence Yuru();
    Sequence EtrafaBak();
    Sequence Zipla();
    Sequence Atil();
    Sequence Cakil();
    Sequence AtesEt();
    Sequence Doldur();
    Sequence SilahDegistir();
    Sequence YumrukAt();
    Sequence Savustur();
    Sequence Parcala();
    Sequence Kombo();
    Sequence Cikis();
    Sequence Adim(int no, std::string baslik, std::string aciklama, std::vector<Isaret> isaretler,
                  std::function<bool()> tamam, float tavan);
    Sequence Tamam();
    /// Real seconds that stand still while the pause menu is open.
    static Sequence Bekle(float s);

    void Ayril(bool tamamlandi);
    Sequence AyrilAkis(bool tamamlandi);
    Sequence AtlaGeriAl(float dokunus);

    // The enemies, the turret, the ammunition and the door.
    Ref<EnemyAI> DogurMutlak(Ref<Object> sablon, Vec3 p, bool uyusun);
    Ref<EnemyAI> Dogur(Ref<Object> sablon, Vec3 ofset, bool uyusun);
    /// A direction and a distance for something about `mesafe` in front of the player.
    std::pair<Vec3, float> DogumYonu(float mesafe) const;
    Vec3 DuzIleri() const;
    float BosMesafe(Vec3 yon, float maks) const;
    Vec3 KuzeyNokta(Vec3 ofset) const;
    void GorusDisiUyar(Vec3 yon);
    Ref<EnemyAI> KurbanDogur();
    Sequence KuleAtesi(std::function<Ref<EnemyAI>()> kuleAl);
    void KuleAtesle(const EnemyAI& kule);
    void Temizle();
    void CephaneVer();
    int SilahBul(std::string_view ad) const;
    void StilHedefiKur();
    void KapiHazirla();
    Sequence KapiNabiz(Ref<Object> isik);

    // The screen layer.
    void UIKur();
    void AtlaYerlestir();
    static std::vector<Rect> HudAlanlari();
    void Sigdir(const Ref<UiRect>& rt, float genislik, std::span<const Rect> engeller) const;
    Sequence Kart(std::string baslik, std::string alt, float sure);
    void Flas(std::string metin);
    void Ipucu(std::string metin, float sure);
    Sequence FlasAkis(std::string metin);
    Sequence IpucuAkis(std::string metin, float sure);
    static std::string JoystickHedefi();

    Ref<PlayerController> pc;
    Ref<Object> oyuncu;
    Ref<HealthSystem> can;
    Ref<WeaponSystem> ws;
    Ref<FinisherSystem> fs;
    int ziplama = 0;
    int sekme = 0;
    int savusturma = 0;
    int yumruk = 0;
    bool kapiAcildi = false;
    bool ayriliyor = false;
    float atlaOnay = -9;
    Ders d;
    std::vector<Ref<EnemyAI>> dogan;

    Ref<UiRect> kok;
    Ref<UiRect> atlaRt;
    Ref<Label> atlaYazi;
    Ref<Label> flasYazi;
    Ref<Label> ipucuYazi;
    Ref<Image> kartZemin;
    Ref<Label> kartBaslik;
    Ref<Label> kartAlt;
    Ref<Image> karartma;
    SequenceHandle flasCo;
    SequenceHandle ipucuCo;
};

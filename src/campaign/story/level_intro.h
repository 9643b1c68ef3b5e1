/// Level intro: a camera fly-through between black bars, with the hero's thoughts, before a level
/// entered from its beginning is handed to the player. The player, the enemies, the HUD and the
/// level's music are held meanwhile; a tap from 0.9 s on cuts it short. A level resumed from a
/// checkpoint skips it.
#pragma once

#include "platform/scene/component.h"

#include <string>
#include <vector>

class AudioClip;
class AudioSource;
class Camera;
class EnemyAI;
class Graphic;
class Image;
class Label;
class UiGroup;

class LevelIntro : public Component {
public:
    /// One shot of the fly-through.
    struct Sahne {
        Vec3 basPos{0};
        Vec3 sonPos{0};
        Vec3 basBakis{0};
        Vec3 sonBakis{0};
        float sure = 3;
        /// In Turkish; a backslash and an n stand for a line break. Empty shows nothing.
        std::string metin;
    };

    /// Starts after the level's other pieces, so that what they put to sleep as they start (a
    /// wake zone's enemies) is already off when the intro holds the enemies, and stays off after.
    static constexpr int executionOrder = 100;

    static constexpr float atlamaGecikmesi = 0.9f;

    Vec3 oyuncuBaslangic{0, 0.2f, -32};
    std::vector<Sahne> sahneler;  ///< When empty, the hospital's four shots.
    Shared<AudioClip> introMuzik;
    float introMuzikSes = 0.55f;

    /// The hospital's shots, which a level without its own plays.
    static std::vector<Sahne> VarsayilanSahneler();
    /// A shot's length, raised so that its thought is held long enough to be read.
    static float OkumaSuresi(const Sahne& sahne);

    /// The skip button's handler.
    void AtlamaIstegi();
    /// Cuts the fly-through short at once, as a skip does, and takes the thought off the screen:
    /// for a screen that comes over it, such as the death screen.
    void Kes();
    bool Atlandi() const { return atlandi; }

private:
    void onStart() override;
    void onDestroy() override;

    bool Kur();
    void OyuncuyuKilitle();
    void DusmanlariTut();
    void UIKur();
    Ref<Image> YeniImage(std::string ad, Vec2 aMin, Vec2 aMax, Vec2 oMin, Vec2 oMax);
    void HudGizle();
    void OyuncuyuYerlestir();

    Sequence Akis();
    Sequence Cekim(Sahne sahne);
    Sequence MetinGoster(std::string metin, float sure);
    Sequence Solgunluk(Ref<Graphic> g, float bas, float son, float sure);
    Sequence AtlamaAc(Ref<Object> atla);
    Sequence MuzikBaslat();
    Sequence MuzikGeriYukle();
    /// Lets the pause menu be seen and used while it is open, and holds the shots meanwhile.
    Sequence DuraklatmayaYerAc();
    void Birak();
    void MuzikleriAc();
    void KamerayiGeriTak();

    Ref<AudioSource> introKaynak;
    std::vector<Ref<AudioSource>> susturulanKaynaklar;
    Ref<Component> muzikYoneticisi;
    Ref<Object> introCanvas;
    Ref<Label> metinUI;
    Ref<Image> ustBant;
    Ref<Image> altBant;
    Ref<Image> karartma;
    bool atlandi = false;
    bool duraklatildi = false;  ///< The pause menu is open.
    bool birakildi = false;     ///< The player, the HUD and the enemies have been handed back.
    float skipHazir = infinity;
    std::vector<Ref<Component>> kilitler;
    Ref<Object> player;
    Ref<Object> kamera;
    Ref<Object> kameraEbeveyn;  ///< The player, or the object under it that holds the camera.
    Vec3 kamLocalPos{0};
    Quat kamLocalRot{};
    Ref<Object> silahTutucu;
    Ref<Object> onboarding;
    Ref<UiGroup> hudGrup;
    std::vector<Ref<EnemyAI>> dusmanlar;
    Ref<Camera> minimapKamera;
};

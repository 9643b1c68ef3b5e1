/// The glow, sparks and impact sounds of the gauntlet on the finisher's arms, in real time.
///
/// Every part is optional, and those left empty are looked up by name. Nothing answers until the
/// component has first been enabled.
#pragma once

#include "platform/scene/component.h"

#include <optional>
#include <vector>

class AudioClip;
class AudioSource;
class Light;
class ParticleEmitter;
class PostVolume;
class Renderer;
class Trail;

class HellGauntlet : public Component {
public:
    /// Picks the sound of an impact: plain, bone or wall.
    enum class DarbeTuru { Normal, Kemik, Duvar };

    std::vector<Ref<Renderer>> kristaller;
    Ref<Renderer> cekirdek;
    Ref<Light> cekirdekIsik;
    Ref<ParticleEmitter> enerjiAgi;
    Ref<ParticleEmitter> kivilcim;
    Ref<ParticleEmitter> duman;
    Ref<Trail> yumrukIzi;
    Ref<PostVolume> postVolume;

    // "Bosta" is at rest and "Doruk" at full charge.
    Color kristalBosta{1.8f, 0.14f, 0.08f};
    Color kristalDoruk{3.4f, 0.52f, 0.14f};
    Color cekirdekBosta{3.4f, 0.28f, 0.1f};
    Color cekirdekDoruk{5.8f, 1.05f, 0.3f};
    Color isikRengiBosta{1, 0.34f, 0.1f};
    Color isikRengiDoruk{1, 0.68f, 0.36f};
    float isikBosta = 1.3f;
    float isikDoruk = 3.2f;
    float postDoruk = 0.45f;
    float nabizHizi = 2.1f;  ///< Of the pulse, in radians a second.
    float nabizDerinlik = 0.22f;

    Shared<AudioClip> darbeSesi;
    Shared<AudioClip> darbeSesiKemik;
    Shared<AudioClip> darbeSesiDuvar;
    float darbeSesSeviye = 1;
    Vec2 darbePerdeAralik{0.94f, 1.06f};  ///< The range of the impact's pitch.

    /// Charges the glow towards `hedef`, in 0..1, and starts the trail.
    void Sarj(float hedef);
    /// A blow: full glow, a shake, a sound, and this share of the sparks.
    void Darbe(DarbeTuru tur = DarbeTuru::Normal, float kivilcimOrani = 1);
    /// Lets the glow fall back to rest.
    void Normale();

private:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

    Ref<Object> KolKoku() const;
    void ParcalariBul();
    void KristalEkle(Ref<Object> kok, std::string_view ad);
    void ParcalariGoster();
    void Uygula(float y, float nabiz);
    void PostAyarla(float agirlik);
    void KivilcimSac(float oran);
    void DarbeSesiCal(DarbeTuru tur);
    void IziDurdur();
    Sequence IziGecDurdur();

    bool aktif = false;  ///< Set for good at the first enabling.
    float yogunluk = 0;  ///< The charge, in 0..1.
    float hedefYogunluk = 0;
    float postAgirlik = 0;
    std::optional<Vec2> kivilcimSayi0;  ///< The authored range of the spark count.
    Ref<AudioSource> darbeKaynak;
};

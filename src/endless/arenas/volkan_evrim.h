/// The volcano's evolution: as the run goes on the air reddens, the ash thickens, and from the
/// tenth minute the mountain erupts ever more often.
#pragma once

#include "endless/arenas/sonsuz_atmosfer.h"

class Light;
class Material;
class ParticleEmitter;

class VolkanEvrim : public Component {
public:
    /// The crater's mouth, and where eruptions flash.
    static inline Shared<Material> agizMat;
    static inline Vec3 agizPoz{0};

private:
    struct Faz {
        float dk = 0;  ///< The run minute from which it holds.
        Hava hava;
        float agiz = 0;  ///< The crater's glow.
        float kul = 0;   ///< Flakes of ash a second.
        Color gunes;
        Vec2 patlamaArasi{0};  ///< The least and most seconds between eruptions.
        float sarsinti = 0;    ///< Seconds that each shakes the camera.
    };

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void KulKur();
    void FazaGec(int faz);
    void Karistir(float t);
    void Patla();
    Sequence AgizFlas();

    std::vector<Faz> fazlar;
    int aktif = -1;
    Faz kaynak;
    Faz hedef;
    float gecis = 1;  ///< From 0 to 1 while one blends into the other.
    float patlamaSayac = 0;
    Ref<Light> gunes;
    Ref<ParticleEmitter> kul;
};

/// Flashes: pooled blinks of light for explosions and lightning.
#pragma once

#include "platform/scene/component.h"

class Light;
class Line;

class SonsuzFlas : public Component {
public:
    /// Further flashes show their bolt and ring, but give no light.
    static constexpr int MAX_ISIK = 3;

    static void Patlama(Vec3 merkez);
    static void Yildirim(Vec3 zemin);

private:
    void onUpdate() override;
    /// Destroyed with its scene, it leaves the spares and gives its light back, so that the next
    /// scene starts with none lit.
    void onDestroy() override;

    static Ref<SonsuzFlas> Al();
    static Ref<SonsuzFlas> Yarat();
    void IsikYak(Vec3 poz, Color renk, float menzil, float siddet);
    void HalkayiBuyut();
    void Birak();

    static inline std::vector<Ref<SonsuzFlas>> havuz;
    static inline int aktifIsik = 0;
    static inline Ref<Object> kok;

    float omur = 0;
    float halkaOmur = 0;
    Ref<Line> simsek;
    Ref<Object> carpmaHalkasi;
    Ref<Light> isik;
};

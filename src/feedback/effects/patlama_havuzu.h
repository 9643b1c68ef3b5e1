/// Explosion pool: a scene's few reusable explosions. When too many burn, the oldest goes out.
#pragma once

#include "platform/scene/component.h"

#include <array>

class Light;
class Material;
class ParticleEmitter;
class Renderer;

class PatlamaHavuzu : public Component {
public:
    static constexpr Color HalkaRengi{1, 0.42f, 0.12f};

    /// Only read when a slot is built.
    struct Materials {
        Shared<Material> fire;
        Shared<Material> smoke;
        Shared<Material> debris;
        Shared<Material> ring;
    };

    /// Game code calls `Efektler::BombaPatlamasi`.
    static void Goster(Vec3 pos, float radius, const Materials& materials);

    /// How many slots are playing, and how many have been built.
    int AktifSayisi() const;
    int Olusturulan() const;

private:
    struct Slot {
        Ref<Object> root;
        Ref<ParticleEmitter> fire;
        Ref<ParticleEmitter> smoke;
        Ref<ParticleEmitter> debris;
        Ref<Renderer> ring;
        Ref<Light> light;
        bool active = false;
        float elapsed = 0;
        float radius = 0;
        int sequence = 0;  ///< Lower is older.

        void Oynat(Vec3 pos, float blastRadius, int number);
        void Ilerle(float dt);
        void HalkayiCiz() const;
        void Kapat();
    };

    static inline Ref<PatlamaHavuzu> instance;

    void onUpdate() override;
    void onDestroy() override;
    void Oynat(Vec3 pos, float radius, const Materials& materials);
    Slot Olustur(const Materials& materials) const;
    void Sinirla(int limit);

    std::array<Slot, 8> slots;
    int sequence = 0;
};

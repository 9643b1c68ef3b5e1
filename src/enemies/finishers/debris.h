/// The tumbling cubes that executions leave behind.
#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

#include <array>

class Collider;

/// Breaks a giant's body into rubble.
void SpawnBossDebris(const Object& bossRoot);
/// Bursts a head of that size.
void SpawnHeadGib(Vec3 pos, float boyut, const Shared<Material>& mat);

/// Execution chunks: the scene's pool of small pieces, of which the oldest are reused first.
class InfazTopak : public Component {
public:
    /// Throws 1 to 14 chunks, which pass through `oyuncu`.
    static void Sac(Vec3 merkez, float boyut, const Shared<Material>& mat, Vec3 yon, float hiz,
                    int adet, Ref<Collider> oyuncu);

private:
    static constexpr int HAVUZ = 28;

    struct Chunk {
        Ref<Object> object;
        float olcek = 0;  ///< Its full size.
        float bitis = 0;  ///< When it is gone.
    };

    void onCreate() override;
    void onUpdate() override;

    static inline Ref<InfazTopak> ornek;

    std::array<Chunk, HAVUZ> chunks;
    int sira = 0;
};

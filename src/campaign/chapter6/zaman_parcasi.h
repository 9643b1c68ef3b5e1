/// Time shard: a small glowing cube of broken time that flies off under gravity, tumbles, keeps
/// its size for most of its life and shrinks away over the rest. All shards share one cube mesh and
/// two materials, cyan and gold.
///
/// A shard whose component is switched off neither moves nor dies: whoever switched it off steers
/// it and destroys it.
#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

class ZamanKirintisi : public Component {
public:
    static constexpr Color cyan{0.4f, 0.95f, 1};
    static constexpr Color altin{0.85f, 0.68f, 0.25f};
    /// The least lifetime of a launched shard.
    static constexpr float enKisaOmur = 0.2f;

    Vec3 hiz{0};     ///< Metres per second; zero until launched.
    float omur = 0;  ///< Seconds; 0 until launched.
    float gecenSure = 0;
    Vec3 tabanOlcek{0};  ///< The full scale, taken on its first frame.

    /// One shard at `pos`, turned at random, `boyut` across. The colour only chooses between the
    /// two materials: gold for a golden colour, else cyan.
    static Ref<ZamanKirintisi> Yarat(Vec3 pos, float boyut, Color renk);
    /// Whether a colour picks the gold material.
    static bool AltinMi(Color renk);
    /// The makers colour every third shard gold, from the first on.
    static Color Renk(int sira) { return sira % 3 == 0 ? altin : cyan; }
    static const Shared<Material>& CyanMat();
    static const Shared<Material>& AltinMat();

    void Firlat(Vec3 hizVektoru, float omurSuresi);

private:
    void onUpdate() override;

    static Shared<Material> YeniMat(Color renk);

    /// Shared by every shard: taken on first use and kept for the run.
    static inline Shared<Mesh> _mesh;
    static inline Shared<Material> _cyanMat;
    static inline Shared<Material> _altinMat;
};

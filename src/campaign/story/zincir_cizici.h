/// Chain drawer: a chain of identical rings laid between two ends, with an optional sag and a
/// travelling wave, drawn anew after each frame's animation in one instanced draw.
///
/// The ring mesh and material come from the chain resource unless they are set before the drawer
/// is enabled; they are resolved then, and changing them later changes nothing until it is
/// enabled again.
#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

#include <array>

class ZincirCizici : public Component {
public:
    /// After whatever moves the ends in its own late update.
    static constexpr int executionOrder = 100;
    /// Most rings drawn: a longer chain spreads them out.
    static constexpr int MAKS = 400;

    Shared<Mesh> halkaMesh;
    Shared<Material> halkaMat;
    float adim = 0.072f;  ///< Spacing of the rings, metres.
    float olcek = 1;      ///< Scale of a ring, and a factor on the spacing.
    Ref<Object> basT;     ///< The start; when empty, `bas` is.
    Ref<Object> sonT;     ///< The finish; when empty, `son` is.
    Vec3 bas{0};
    Vec3 son{0};
    Vec3 basYerelKayma{0};  ///< Offsets in the ends' own space.
    Vec3 sonYerelKayma{0};
    float sarkma = 0;     ///< Sag at mid-chain, metres.
    float dalga = 0;      ///< Size of the travelling wave, metres.
    float dalgaHizi = 6;  ///< Speed of its phase, per second.
    bool gorunur = true;

    Vec3 BasNoktasi() const;
    Vec3 SonNoktasi() const;
    /// Whether a mesh and a material were found when it was enabled.
    bool Hazir() const { return hazir; }
    /// The rings laid in this frame's drawing: empty when nothing was drawn.
    std::span<const Mat4> Halkalar() const { return {matrisler.data(), cizilen}; }

    /// A point of the chain from start (0) to finish (1), with its sag and wave. `yon` is the
    /// chain's unit direction, `yan` and `ust` the axes across it.
    Vec3 Nokta(float u, Vec3 a, Vec3 yon, float uzunluk, Vec3 yan, Vec3 ust, float faz) const;

private:
    void onEnable() override;
    void onLateUpdate() override;

    void Ciz();

    std::array<Mat4, MAKS> matrisler{};
    std::size_t cizilen = 0;
    bool hazir = false;
};

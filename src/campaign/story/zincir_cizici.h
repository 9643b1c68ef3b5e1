/// Chain drawer: a chain of identical rings laid between two ends, or along a path of many points,
/// with an optional sag and a travelling wave, drawn anew after each frame's animation in one
/// instanced draw.
///
/// The ring mesh and material come from the chain resource unless they are set before the drawer
/// is enabled; they are resolved then, and changing them later changes nothing until it is
/// enabled again. A chain that must glow, cool or fade on its own takes its own copy of the
/// material with `KendiMalzemesi`.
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
    /// World points that the chain runs through in turn, when there are two or more: the ends
    /// above are then left aside. They may be moved at any time, as a falling chain's are.
    std::vector<Vec3> noktalar;
    float sarkma = 0;     ///< Sag at mid-chain, metres.
    float dalga = 0;      ///< Size of the travelling wave, metres.
    float dalgaHizi = 6;  ///< Speed of its phase, per second.
    bool gorunur = true;

    /// The path's first and last points when it has one.
    Vec3 BasNoktasi() const;
    Vec3 SonNoktasi() const;
    /// Its own copy of the ring material, made on the first call and kept: recoloured, lit or
    /// faded, it changes this chain alone. While its colour's alpha is below 1 the rings blend
    /// by it, and at 0 none is drawn. Empty while the drawer has no material.
    Shared<Material> KendiMalzemesi();
    /// Whether a mesh and a material were found when it was enabled.
    bool Hazir() const { return hazir; }
    /// The rings laid in this frame's drawing: empty when nothing was drawn.
    std::span<const Mat4> Halkalar() const { return {matrisler.data(), cizilen}; }

private:
    /// A ring's place on the straight line or path, before its sag and wave.
    struct Yer {
        Vec3 nokta;
        Vec3 yon;  ///< Along the stretch that it lies on.
        Vec3 yan;  ///< Across it, and the wave's first axis.
        Vec3 ust;
    };

    void onEnable() override;
    void onLateUpdate() override;

    /// Fills what is missing of the ring and its material from the chain resource.
    void Cozumle();
    void Ciz();
    /// The places of `sayi` rings spread evenly over the chain's length.
    void Yerlestir(int sayi, float uzunluk);
    float Uzunluk() const;
    /// Lets the rings blend while the chain's own material fades; whether any is to be seen.
    bool SaydamligiUygula();

    std::array<Mat4, MAKS> matrisler{};
    std::array<Yer, MAKS> yerler{};
    Transient<std::weak_ptr<Material>> kendi;
    std::size_t cizilen = 0;
    bool hazir = false;
};

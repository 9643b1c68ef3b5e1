/// Exit portal: the look of a level's exit, a green swirl in a bright ring with a pulsing light and
/// circling sparks. It builds itself when it first runs. It ends nothing: a separate trigger does.
#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

class Light;

class CikisPortali : public Component {
public:
    Vec3 yerelKayma{0};  ///< The portal's offset from this object.
    float yonY = 180;    ///< Its turn about the vertical, in degrees.
    float olcek = 1.6f;
    float donusHizi = 55;     ///< Degrees a second of the outer swirl.
    float icDonusHizi = -90;  ///< Degrees a second of the inner swirl, the other way.
    float isikSiddeti = 5.5f;
    float isikMenzili = 16;

    /// The material "PortalMat/<ad>", or one made in code in `renk`, with the swirl's or the ring's
    /// picture when `ad` names one of them.
    static Shared<Material> Mat(std::string_view ad, Color renk);
    /// A square of the shared quad under `ebeveyn`, `boy` metres to a side.
    static Ref<Object> Quad(Ref<Object> ebeveyn, std::string ad, Vec3 yerel, float boy,
                            Shared<Material> mat);
    static Ref<Object> Parcacik(Ref<Object> ebeveyn);
    /// The unit quad that every portal shares.
    static const Shared<Mesh>& QuadMesh();

    Ref<Object> Girdap() const { return girdap; }
    Ref<Object> IcDisk() const { return icDisk; }
    Ref<Light> Isik() const { return isik; }

private:
    void onStart() override;
    void onUpdate() override;
    void Kur();

    Ref<Object> girdap;
    Ref<Object> icDisk;
    Ref<Light> isik;
    float isikTaban = 0;
};

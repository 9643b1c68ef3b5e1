/// Hell's living sky: a slow vortex of faint soul wisps high above, each breathing, rising and
/// swaying as it circles, and a field of embers that drifts upwards and wraps round. Two meshes of
/// quads that face the camera, their vertices rewritten after every frame; nothing in it is
/// touched by play. Its vertices are laid out in world terms, so its object stands at the origin,
/// unturned and unscaled.
#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

class Camera;

class CehennemGokyuzu : public Component {
public:
    int ruhSayisi = 42;
    Ref<Object> merkez;  ///< The vortex's centre: the sky's own object when unset.
    float icYaricap = 26;
    float disYaricap = 95;
    float altYukseklik = 22;
    float ustYukseklik = 62;
    float donusHizi = 9;  ///< Degrees a second, times each wisp's own speed.
    float ruhBoyu = 3.4f;
    int korSayisi = 90;
    float korYukselisHizi = 3.2f;
    Color ruhRengi{0.55f, 0.16f, 0.1f, 1};
    Color korRengi{1, 0.45f, 0.12f, 1};

    /// A wisp's start angle in degrees, radius and height; its phase, speed and size.
    struct Ruh {
        Vec3 taban{0};
        float faz = 0;
        float hiz = 1;
        float olcek = 1;
    };
    struct Kor {
        Vec3 taban{0};
        float faz = 0;
    };

    const std::vector<Ruh>& Ruhlar() const { return ruhlar; }
    const std::vector<Kor>& Korlar() const { return korlar; }
    Shared<Mesh> RuhMesh() const { return ruhMesh; }
    Shared<Mesh> KorMesh() const { return korMesh; }

    /// A wisp's opacity at radius `r`: more opaque near the inner edge.
    static float RuhAlfasi(float r, float ic, float dis);
    /// An ember's height above its base plane at game time `t`, its rise wrapped into 0..48.
    static float KorYuksekligi(float tabanY, int sira, float t, float yukselisHizi);
    /// The alpha of the wisp's picture, column `j` and row `i` of 64 (row 0 at the bottom).
    static std::uint8_t RuhPikseli(int j, int i);
    static std::uint8_t KorPikseli(int j, int i);

private:
    void onStart() override;
    void onLateUpdate() override;

    void RuhlariKur();
    void KorlariKur();
    void RuhlariYerlestir(Vec3 sag, Vec3 yukari, Vec3 c, float t);
    void KorlariYerlestir(Vec3 sag, Vec3 yukari, float t);

    std::vector<Ruh> ruhlar;
    std::vector<Kor> korlar;
    Shared<Mesh> ruhMesh;
    Shared<Mesh> korMesh;
    Ref<Camera> kam;
};

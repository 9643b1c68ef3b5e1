/// Enemy level of detail: far and unseen enemies plan, avoid, animate and draw more cheaply.
/// Distances are from the camera.
#pragma once

#include "platform/scene/component.h"

class Animator;
class Camera;
class EnemyAI;
class Mesh;
class SkinnedRenderer;

class DusmanLOD : public Component {
public:
    float tamPerformans = 18;  ///< Up to here an enemy plans its path every frame.
    float ortaMesafe = 35;
    float uzakMesafe = 55;
    float ortaAralik = 0.2f;  ///< Seconds between plans up to `ortaMesafe`,
    float uzakAralik = 0.5f;  ///< up to `uzakMesafe`
    float cokUzakAralik = 1;  ///< and beyond.
    float animatorMesafe = 45;
    float kacinmaMesafe = 25;  ///< Up to here enemies avoid each other.
    float tarama = 5;          ///< Visits a second,
    int dilim = 4;             ///< each to one of this many slices of the enemies.

    Shared<Mesh> zombiLOD0;  ///< The zombie's body, most detailed first.
    Shared<Mesh> zombiLOD1;
    Shared<Mesh> zombiLOD2;
    float meshLOD1Mesafe = 8;
    float meshLOD2Mesafe = 18;
    float meshHisterezis = 0.12f;  ///< As a share of those distances.

    /// Seconds between path plans for an enemy that counts as this far away.
    float YolAraligi(float mesafe) const;
    /// The detail, from 0 to 2, that a body now at detail `simdiki` should have.
    int Detay(int simdiki, float mesafe) const;

private:
    void onStart() override;
    void onUpdate() override;

    void MeshLODHazirla();
    void Tara(const Camera& kamera);
    void Ziyaret(EnemyAI& dusman, const Camera& kamera);
    /// Sets the mesh detail, and returns whether the enemy is in view.
    bool GorselleriIsle(const Object& dusman, const Camera& kamera, float mesafe) const;
    void MeshSec(SkinnedRenderer& govde, float mesafe) const;
    void AnimatoruAyarla(Animator& animator, float mesafe) const;

    std::vector<Shared<Mesh>> zombiMeshleri;  ///< Every mesh that counts as the zombie's body.
    std::vector<Ref<EnemyAI>> liste;          ///< A snapshot, which keeps its order.
    int imlec = 0;
    float sayac = 0;
    float yenilemeSayac = 0;
};

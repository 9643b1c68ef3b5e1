/*
 * Spreads the cost of enemies over time by visiting a slice of them at each scan. `onUpdate` runs
 * two countdowns, one renewing the snapshot of enemies and one starting a scan, and `imlec`
 * carries the place in the list from scan to scan. A visit measures the distance to the camera,
 * picks the mesh detail, learns whether the enemy is in view, and from that sets path interval,
 * avoidance and animator.
 */
#include "shell/dusman_lod.h"

#include "enemies/enemy_ai.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace {

constexpr float YenilemeAraligi = 2;
constexpr float GorusDisiCarpani = 1.6f;  ///< An enemy out of view counts as this much farther.
constexpr float AnimatorHisterezis = 0.15f;

/// Visits the running renderers of a tree, particles aside, without allocating.
void GovdeleriGez(const Object& kok, auto& ziyaret)
{
    for (Component* bilesen : kok.componentsView()) {
        auto* govde = dynamic_cast<Renderer*>(bilesen);
        if (govde && govde->isRunning() && !dynamic_cast<ParticleEmitter*>(govde))
            ziyaret(*govde);
    }
    for (const Object* cocuk : kok.childrenView())
        GovdeleriGez(*cocuk, ziyaret);
}

}  // namespace

float DusmanLOD::YolAraligi(float mesafe) const
{
    if (mesafe <= tamPerformans)
        return 0;
    if (mesafe <= ortaMesafe)
        return ortaAralik;
    return mesafe <= uzakMesafe ? uzakAralik : cokUzakAralik;
}

int DusmanLOD::Detay(int simdiki, float mesafe) const
{
    // Each threshold leans away from the side that the body is on, so that it does not flicker.
    const auto otesinde = [&](int detay, float esik) {
        // With the defaults, detail 2 begins beyond 20.16 and is left below 15.84, and detail 1
        // begins beyond 8.96 and is left below 7.04.
        return simdiki >= detay ? mesafe >= esik * (1 - meshHisterezis)
                                : mesafe > esik * (1 + meshHisterezis);
    };
    // The farthest threshold goes first, so a body can pass from 0 to 2 in one visit.
    if (otesinde(2, meshLOD2Mesafe))
        return 2;
    return otesinde(1, meshLOD1Mesafe) ? 1 : 0;
}

void DusmanLOD::onStart()
{
    liste = EnemyAI::Aktifler;
    MeshLODHazirla();
}

void DusmanLOD::MeshLODHazirla()
{
    // Unless all three meshes are set the list stays empty, and `MeshSec` then leaves every body
    // as it is.
    if (!zombiLOD0 || !zombiLOD1 || !zombiLOD2)
        return;
    // The place in the list is the detail, so these three must come first and in this order.
    zombiMeshleri = {zombiLOD0, zombiLOD1, zombiLOD2};
    for (const Ref<EnemyAI>& dusman : liste) {
        const Ref<SkinnedRenderer> govde = dusman->getInChildren<SkinnedRenderer>();
        // Adds each other zombie mesh worn by the enemies present at the start, once. A mesh that
        // is not in the list is never replaced.
        if (govde && govde->mesh && govde->mesh->name.starts_with("zombie") &&
            std::ranges::count(zombiMeshleri, govde->mesh) == 0)
            zombiMeshleri.push_back(govde->mesh);
    }
}

void DusmanLOD::onUpdate()
{
    yenilemeSayac -= clocks::delta();
    if (yenilemeSayac <= 0) {
        yenilemeSayac = YenilemeAraligi;
        liste = EnemyAI::Aktifler;
    }
    sayac -= clocks::delta();
    if (sayac > 0)
        return;
    // At least one scan a second, which also rules out a division by zero. The default of 5 gives
    // one every 0.2 seconds.
    sayac = 1 / std::max(1.0f, tarama);
    // `Tara` takes a remainder by the list's size, so the list must not be empty.
    if (const Ref<Camera> kamera = Camera::main(); kamera && !liste.empty())
        Tara(*kamera);
}

void DusmanLOD::Tara(const Camera& kamera)
{
    // Of 40 enemies in 4 slices, 10 are visited per scan, and all of them within 4 scans. With 3
    // enemies the division gives 0, raised to 1 so that the scan still advances.
    const int adet = std::max(1, countOf(liste) / std::max(1, dilim));
    for (int i = 0; i < adet; ++i) {
        // The remainder also brings the cursor back into range after a refresh has shortened the
        // list.
        imlec = (imlec + 1) % countOf(liste);
        // An enemy may have gone since the snapshot was taken. Its place is then passed over, but
        // still counts towards the slice.
        if (const Ref<EnemyAI> dusman = liste[imlec]; dusman && dusman->isEnabled())
            Ziyaret(*dusman, kamera);
    }
}

void DusmanLOD::Ziyaret(EnemyAI& dusman, const Camera& kamera)
{
    const float mesafe = distance(kamera.position(), dusman.position());
    const bool gorunur = GorselleriIsle(*dusman.object(), kamera, mesafe);
    // An unseen enemy at 25 counts as 40, so its path interval rises from 0.2 to 0.5 seconds. Mesh
    // and animator go by the true distance.
    const float etkin = gorunur ? mesafe : mesafe * GorusDisiCarpani;

    dusman.yolAraligi = YolAraligi(etkin);
    if (const Ref<NavAgent> ajan = dusman.get<NavAgent>(); ajan && ajan->isEnabled())
        ajan->avoidance = etkin <= kacinmaMesafe ? Avoidance::Low : Avoidance::None;
    if (const Ref<Animator> animator = dusman.getInChildren<Animator>())
        AnimatoruAyarla(*animator, mesafe);
}

bool DusmanLOD::GorselleriIsle(const Object& dusman, const Camera& kamera, float mesafe) const
{
    bool govdeVar = false;
    bool gorunur = false;
    const auto isle = [&](Renderer& govde) {
        govdeVar = true;
        // Once one body is in view the remaining frustum tests are skipped, but the mesh is still
        // chosen for every skinned body.
        gorunur = gorunur || kamera.frustum().overlaps(govde.cullingBounds());
        if (auto* derili = dynamic_cast<SkinnedRenderer*>(&govde))
            MeshSec(*derili, mesafe);
    };
    GovdeleriGez(dusman, isle);
    // An enemy with no running renderer has no bounds to test, and counts as in view.
    return gorunur || !govdeVar;
}

void DusmanLOD::MeshSec(SkinnedRenderer& govde, float mesafe) const
{
    const auto mesh = std::ranges::find(zombiMeshleri, govde.mesh);
    if (mesh == zombiMeshleri.end())
        return;
    // The three details lead the list; any other body counts as the most detailed.
    const int sira = static_cast<int>(mesh - zombiMeshleri.begin());
    // A mesh at place 3 or later is treated as detail 0, and is exchanged for one of the three at
    // its first visit.
    govde.mesh = zombiMeshleri[Detay(sira <= 2 ? sira : 0, mesafe)];
}

void DusmanLOD::AnimatoruAyarla(Animator& animator, float mesafe) const
{
    // A running animator stops beyond 45 * 1.15 = 51.75, and a stopped one starts again at 45 *
    // 0.85 = 38.25 or nearer.
    const float pay = animator.isEnabled() ? AnimatorHisterezis : -AnimatorHisterezis;
    animator.cullsOffScreen = true;
    animator.setEnabled(mesafe <= animatorMesafe * (1 + pay));
}

/*
 * Sets `occludable` on renderers from three timers that run before rendering. One gathers the
 * renderers of enemies, one switches them by their distance from the camera, and one turns the
 * flag off for other moving renderers. The sets are shared between the steps and rebuilt at each
 * scene load.
 */
#include "shell/gorunurluk_koruma.h"

#include "endless/core/sonsuz_mod.h"
#include "enemies/enemy_ai.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"

#include <set>

namespace {

constexpr float ToplamaAraligi = 1;
constexpr float GuncellemeAraligi = 0.25f;
constexpr float TaramaAraligi = 5;
constexpr float YakinMesafe = 10;

float sonToplama = 0;
float sonGuncelleme = 0;
float sonTarama = 0;
// Enemies whose renderers are already in `dusmanSet`, so that each hierarchy is searched only
// once.
std::set<Ref<EnemyAI>> bilinen;
std::set<Ref<Renderer>> dusmanSet;

// A reference tests false once its object is gone.
void OluleriAt(auto& kume)
{
    std::erase_if(kume, [](const auto& uye) { return !uye; });
}

void DusmanTopla()
{
    sonToplama = clocks::sinceLaunch();
    OluleriAt(bilinen);
    for (const Ref<EnemyAI>& dusman :
         SonsuzMod::Aktif() ? EnemyAI::Aktifler : findAll<EnemyAI>(Search::IncludeInactive)) {
        // `insert` reports false for an enemy already known.
        if (!dusman || !bilinen.insert(dusman).second)
            continue;
        for (const auto& govde : dusman->getAllInChildren<Renderer>(Search::IncludeInactive)) {
            if (!govde.as<ParticleEmitter>())
                dusmanSet.insert(govde);
        }
    }
}

void DusmanGuncelle()
{
    sonGuncelleme = clocks::sinceLaunch();
    OluleriAt(dusmanSet);
    const Ref<Camera> kamera = Camera::main();
    if (!kamera)
        return;
    for (const Ref<Renderer>& govde : dusmanSet) {
        // Within 10 units an enemy is never culled; beyond that it may be. Inactive ones keep
        // their last value until they are active again.
        if (govde->object()->isActive())
            govde->occludable = distance(kamera->position(), govde->bounds().center) > YakinMesafe;
    }
}

// Passes over enemies because `DusmanGuncelle` decides for them, and would otherwise be overruled
// at each sweep.
void Tara()
{
    sonTarama = clocks::sinceLaunch();
    for (const Ref<Renderer>& govde : findAll<Renderer>()) {
        if (!govde->object()->isStatic && !govde.as<ParticleEmitter>() &&
            !dusmanSet.contains(govde))
            govde->occludable = false;
    }
}

void Periyodik()
{
    // With culling switched off on the camera the flags have no use, so the work is skipped.
    if (const Ref<Camera> kamera = Camera::main(); kamera && !kamera->occlusionCulling)
        return;
    const float simdi = clocks::sinceLaunch();
    if (simdi - sonToplama >= ToplamaAraligi)
        DusmanTopla();
    if (simdi - sonGuncelleme >= GuncellemeAraligi)
        DusmanGuncelle();
    if (simdi - sonTarama >= TaramaAraligi)
        Tara();
}

void SahneYuklendi(const std::string& /*sahne*/)
{
    bilinen.clear();
    dusmanSet.clear();
    // Must come before `Tara`, which tells enemies by `dusmanSet`.
    DusmanTopla();
    Tara();
}

}  // namespace

void GorunurlukKoruma::Kur()
{
    scenes::followLoads(SahneYuklendi);
    frame::beforeRender.subscribe(Periyodik);
}

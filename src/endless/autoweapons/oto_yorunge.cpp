/*
 * Keeps a ring of blades turning around the player and hurts the enemies near them. The level sets
 * the number of blades, their speed and the radius; each frame places them, and a third of the
 * frames test a given blade for cuts. One table of cut times serves the whole ring. With the
 * evolution on, the blades are repainted and drop patches of flame.
 */
#include "endless/autoweapons/oto_yorunge.h"

#include "endless/arenas/arena_uretici.h"
#include "endless/autoweapons/alev_izi.h"
#include "endless/autoweapons/oto_kit.h"
#include "endless/core/sonsuz_davranis.h"
#include "enemies/enemy_ai.h"
#include "feedback/effects/effect_shape.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"

namespace {

constexpr float cutRadius = 0.85f;
constexpr float cutCooldown = 0.45f;
constexpr int framesPerTest = 3;
constexpr float patchInterval = 0.55f;
constexpr float cleanUpInterval = 4;

Ref<Object> BicakYap()
{
    const Ref<Object> model = resources::loadTemplate("SonsuzModel/Bicak_Model");
    const Ref<Object> blade = model
                                  ? clone(model)
                                  : effectShape(Shape::Cube, Material::lit({0.55f, 1, 0.5f}, 2.6f),
                                                {.scale = {0.16f, 0.6f, 0.34f}});
    blade->name = "RuhBicagi";
    return blade;
}

}  // namespace

void OtoYorunge::SeviyeAyarla(int level)
{
    // Blades are only ever added, so a second call with the same level, as from onStart, makes
    // none. Clearing the flag lets Burn paint the new ones too.
    seviye = level;
    while (countOf(bicaklar) < Adet(level))
        bicaklar.push_back(BicakYap());
    alevKimligiVerildi = false;
}

void OtoYorunge::onUpdate()
{
    aci += (150 + 14 * seviye) * oto::fireRate() * clocks::delta();
    const float radius = (2.3f + 0.26f * seviye) * SonsuzStat::Alan();
    for (int i = 0; i < countOf(bicaklar); ++i) {
        // Spacing follows the present count: three blades stand 120 degrees apart, and a fourth
        // closes all the gaps to 90.
        const float angle = aci + 360.0f / countOf(bicaklar) * i;
        const Vec3 point = position() + onCircle(angle * degToRad, radius) + axis::up;
        bicaklar[i]->setPose(point, euler(0, -angle, 20));
        // Staggers the tests by index: blades 0 and 3 share a frame, while 1 and 2 have their own.
        if ((i + scenes::frame()) % framesPerTest == 0)
            Cut(point);
    }
    if (SonsuzDavranis::AlevliCark)
        Burn();
    // Without this, entries of dead or destroyed enemies would pile up.
    if (oto::tick(temizlikSayac, cleanUpInterval))
        std::erase_if(sonVurus, [](const auto& cut) { return !cut.first || cut.first->IsDead(); });
}

void OtoYorunge::onDestroy()
{
    for (const Ref<Object>& blade : bicaklar)
        destroy(blade);
}

void OtoYorunge::Cut(Vec3 point)
{
    oto::forEachEnemy({.center = point, .radius = cutRadius, .slots = 10},
                      [&](Ref<HealthSystem> enemy) {
                          // A first touch starts at minus infinity and so passes the cooldown. The
                          // time is kept per enemy, not per blade, so two blades cannot cut the
                          // same one within 0.45 seconds.
                          float& lastCut = sonVurus.try_emplace(enemy, -infinity).first->second;
                          if (clocks::now() - lastCut < cutCooldown)
                              return;
                          lastCut = clocks::now();
                          oto::hit("cark", enemy, oto::damage(3 * seviye + 7));
                      });
}

void OtoYorunge::Burn()
{
    if (!std::exchange(alevKimligiVerildi, true)) {
        static const Shared<Material> alevBicakMat = Material::lit({1, 0.45f, 0.1f}, 3.2f);
        for (const Ref<Object>& blade : bicaklar) {
            if (const Ref<Renderer> renderer = blade->getInChildren<Renderer>())
                renderer->setMaterial(alevBicakMat);
        }
    }
    if (!oto::tick(alevSayac, patchInterval))
        return;
    const Vec3 blade = rng().pick(bicaklar)->position();
    // On the endless ground the height is looked up under the blade, as the player may stand
    // higher or lower than that spot.
    const float ground =
        EnemyAI::SonsuzZemin ? ArenaUretici::GorunenYukseklik(blade.x, blade.z) : position().y;
    AlevIzi::Birak(withY(blade, ground + 0.05f), 0.95f, 2.4f, oto::damage(6), seviye);
}

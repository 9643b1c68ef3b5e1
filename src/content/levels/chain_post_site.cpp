/*
 * Lays out a chain post with its dressing and guide beacon, and adds the route's steps for
 * breaking it. The encounter supplies the post's guards and ambushers, and breakPost later waits
 * on the same encounter, so both calls need the same one.
 */
#include "content/levels/chain_post_site.h"

#include "campaign/story/guide_beacon.h"
#include "campaign/story/zincir_diregi.h"
#include "content/props/campaign_props.h"
#include "content/props/direk_isareti.h"
#include "player/health_system.h"

namespace level {

Ref<ZincirDiregi> chainPost(LevelKit& kit, const Ref<ZincirKapisi>& gate, const Encounter& around,
                            ChainPostSite site)
{
    constexpr float daisHeight = 0.3f;
    const Vec3 base = site.base;
    kit.block(base, {5, daisHeight, 5}, site.dais);
    kit.prop(Prop::ChainPile, base + Vec3{2.6f, daisHeight, 1});
    kit.prop(Prop::Spikes, base + Vec3{-3.4f, 0, -1.5f});
    kit.prop(Prop::Spikes, base + Vec3{3, 0, -3.2f}, 70);
    kit.lamp(base + Vec3{-3.5f, 0, 3.5f}, {1, 0.35f, 0.1f});
    const Ref<GuideBeacon> beacon = addGuideBeacon(base + site.beacon, {1, 0.45f, 0.12f}, 8);
    // Read before the wave is moved into the post's settings, after which the list can no longer
    // be asked.
    const bool wakesHell = !site.hellWave.empty();
    const Ref<ZincirDiregi> post = addChainPost(
        gate, base + axis::up * daisHeight,
        {.sira = site.order,
         .pusuDusmanlari = around.ambushers(),
         .cehennemUyansin = wakesHell,
         .cehennemDalgasi = std::move(site.hellWave),
         .cehennemRengi = site.hellColour,
         .muhafizlar = site.guarded ? around.guards() : std::vector<Ref<HealthSystem>>{},
         .zincirYolu = std::move(site.chainOver)});
    // The marker sits on the beacon's parent and is handed the beacon's own object, so the beacon
    // must have a parent.
    beacon->object()->parent()->add<DirekIsareti>([&](DirekIsareti& it) {
        it.direk = post;
        it.isin = beacon->object();
    });
    return post;
}

void breakPost(LevelKit& kit, const Ref<ZincirDiregi>& post, const Encounter& around, Vec3 standing)
{
    kit.fight(standing, around.cleared());
    // An empty reference counts as broken, so the route goes on if the post is gone.
    kit.interact(post->position(), [post] { return !post || post->Kirildi(); });
    kit.fight(standing, around.ambushCleared());
}

}  // namespace level

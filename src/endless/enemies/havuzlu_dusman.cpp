/*
 * Ties an enemy's lives together through one snapshot. Kaydet records the poses, the enabled flags
 * and the ids of the object tree; Pasiflestir later destroys what has no recorded id, and Hazirla
 * writes the recorded values back. The id set therefore decides what belongs to the enemy and what
 * to a single life. A death hook, bound for each life, passes the enemy to the spawner.
 */
#include "endless/enemies/havuzlu_dusman.h"

#include "endless/enemies/mutant_varyant.h"
#include "endless/enemies/sonsuz_itme.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "enemies/enemy_flinch.h"
#include "platform/audio/audio_source.h"
#include "platform/render/renderer.h"
#include "player/health_system.h"

namespace {

/// What nearly every life would only add again.
bool isWorthKeeping(const Component* added)
{
    return dynamic_cast<const AudioSource*>(added) || dynamic_cast<const EnemyFlinch*>(added) ||
           dynamic_cast<const SonsuzItme*>(added);
}

}  // namespace

// Must run before a life adds anything, since whatever is present now counts as original. The
// lists are appended to and not cleared, so it is meant for one call per enemy.
void HavuzluDusman::Kaydet()
{
    for (const Ref<Object>& node : object()->tree()) {
        duruslar.push_back(
            {node, node->localPosition(), node->localRotation(), node->localScale()});
        ilkKimlikler.insert(node.id());
        for (Component* part : node->componentsView()) {
            bilesenler.push_back({part, part->isEnabled()});
            ilkKimlikler.insert(part->id());
        }
    }
    sifirlanir = getAllInChildren<IHavuzSifirlanir>(Search::IncludeInactive);
    for (const auto& skin : getAllInChildren<SkinnedRenderer>(Search::IncludeInactive))
        skinler.push_back({.cizici = skin, .lod0 = skin->mesh});
}

void HavuzluDusman::Hazirla()
{
    ++hayat;
    zarflarYerinde = false;
    // The parts reset themselves first, so that the recorded poses and flags below have the last
    // word over whatever a reset changed.
    for (const Ref<IHavuzSifirlanir>& part : sifirlanir) {
        if (part)
            part->HavuzSifirla();
    }
    for (const auto& [node, place, turn, scale] : duruslar) {
        if (node)
            node->setLocalPose(place, turn, scale);
    }
    for (const auto& [part, enabled] : bilesenler) {
        if (part)
            part->setEnabled(enabled);
    }
    // These two switch themselves on when they are next needed.
    if (const Ref<EnemyFlinch> flinch = get<EnemyFlinch>())
        flinch->setEnabled(false);
    // Either component may have been added by an earlier life and kept by isWorthKeeping. It is
    // then absent from bilesenler, and the loop above does not reach it.
    if (const Ref<SonsuzItme> push = get<SonsuzItme>())
        push->setEnabled(false);
}

void HavuzluDusman::Pasiflestir()
{
    KancaBirak();
    object()->setActive(false);
    for (const Durus& recorded : duruslar) {
        if (recorded.obje)
            EklenenleriSok(*recorded.obje);
    }
    // Overrides sit on renderers that outlive the life, so a mutant's rim colour would otherwise
    // show on the next one.
    for (const Bilesen& recorded : bilesenler) {
        if (const Ref<Renderer> renderer = recorded.bilesen.as<Renderer>())
            renderer->overrides.clear();
    }
}

void HavuzluDusman::EklenenleriSok(const Object& obje) const
{
    for (Component* part : obje.componentsView()) {
        if (ilkKimlikler.contains(part->id()) || isWorthKeeping(part))
            continue;
        // MutantVaryant has no onDestroy that unsubscribes, so its death hook is released here,
        // before it goes.
        if (auto* mutant = dynamic_cast<MutantVaryant*>(part))
            mutant->KancalariBirak();
        destroy(part);
    }
    for (Object* child : obje.childrenView()) {
        if (!ilkKimlikler.contains(child->id()))
            destroy(child);
    }
}

void HavuzluDusman::KancaBagla(Ref<HealthSystem> hs, Ref<SonsuzSpawner> spawner)
{
    // Dropping the former hook first keeps one death from being reported twice.
    KancaBirak();
    kancaHs = hs;
    kancaSpawner = spawner;
    hs->OnDeath.subscribe(this, &HavuzluDusman::KancaCalis);
}

void HavuzluDusman::KancaBirak()
{
    if (kancaHs)
        kancaHs->OnDeath.unsubscribe(this);
    kancaHs = nullptr;
}

void HavuzluDusman::KancaCalis()
{
    if (kancaSpawner)
        kancaSpawner->NormalOlum(*this);
}

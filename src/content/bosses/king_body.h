/// A king's body, as both kings of the campaign are built: a humanoid rig with an animator, a great
/// sword "KralKilic" in the right hand, a capsule, an agent and a brain, and the bone of his salvo.
/// Each king gives a table of his own: his figure and clips, his numbers, his bone's look, what he
/// wears besides (eyes, glows) and the component that fights with it all.
///
/// Under the king's folder `F` (as "Bosses/IskeletKral") the table registers `F` itself, the
/// template of the whole king, and `F/Beden`, `F/BedenMat` and `F/Kilic`, his skinned body, its
/// material and his sword's mesh; his bone is the template at `bonePath`.
#pragma once

#include "content/creatures/figure.h"
#include "feedback/sound/muzik_hazirlayici.h"
#include "platform/core/ref.h"

#include <span>
#include <string_view>

class AnimationGraph;
class AudioClip;
class Object;

namespace kingBody {

/// The femur that a king's salvo throws, spinning and trailing his colour, and what it leaves
/// where it breaks: a few splinters and a flash of his light.
struct Bone {
    const char* name;  ///< Its mesh's name; its break is the template "<name>Patlama".
    float speed;
    Color shaft, knobs;
    kit::Paint head;
    /// A smaller ball inside the head in another paint, or a core of no size for none.
    kit::Paint core;
    float coreRadius = 0;
    Color shards;
    Color light;
    float lightIntensity;
    float trailLife, trailWidth;
};

/// How his brain fights: his sight, reach, ordinary strike and stagger.
struct Fight {
    float sightRange;
    float attackRange;
    float attackDamage;
    float attackCooldown;
    bool canBeStaggered;
    float staggerHealthFraction;
    float staggerDuration;
};

struct Body {
    const char* folder;    ///< The king's template, and the folder of his resources.
    const char* bonePath;  ///< His bone's template.
    const char* name;      ///< His brain's enemy name.
    const char* materialName;
    const char* swordMesh;  ///< The name of his sword's mesh.
    creatures::Figure (*figure)();
    Shared<AnimationGraph> (*graph)(const creatures::Figure&);
    kit::Solid (*sword)();  ///< About its grip, the blade up along +y.
    float swordGrip;        ///< How far along the forearm's line from the hand the grip sits.
    float speed;
    int health;
    float radius, height;  ///< Of his capsule and his agent.
    float angularSpeed, stoppingDistance;
    Fight fight;
    Bone bone;
    /// What he wears besides, on the model once the sword is in his hand.
    void (*dress)(Ref<Object> model);
    /// The components of his own, added to the root after the brain, before the tree takes the
    /// enemies' layer.
    void (*own)(Ref<Object> root, Ref<Object> model);
};

/// Registers the king's body, material, sword, template and bone. `body` must outlive the
/// resources: a table with static storage.
void registerKing(const Body& body);

/// One of a king's sounds and the field of his component that holds it.
template <class King>
struct Voice {
    Shared<AudioClip> King::* field;
    std::string_view clip;  ///< Under the king's sound folder.
};

Shared<AudioClip> loadClip(std::string_view path);
Shared<AudioClip> loadVoice(std::string_view folder, std::string_view clip);

/// Fills the king's theme from `music` and his voices from `folder`.
template <class King>
void wireSounds(King& king, std::string_view music, std::string_view folder,
                std::span<const Voice<King>> voices)
{
    king.bossMuzik = loadClip(music);
    MuzikHazirlayici::Ekle(king.object(), {king.bossMuzik});
    for (const Voice<King>& voice : voices)
        king.*voice.field = loadVoice(folder, voice.clip);
}

}  // namespace kingBody

/// An executed enemy, and the death that suits its kind.
#pragma once

#include "platform/core/geometry.h"
#include "platform/scene/object.h"

class EnemyAI;
struct Execution;

/// Kinds of death.
enum class InfazTuru {
    Orumcek,  ///< A spider is squashed.
    Zombi,    ///< Loses its head and is thrown back.
    Iskelet,  ///< Shatters into bones.
    Iblis,    ///< A demon is punched through.
    Bosluk,   ///< A void priest implodes.
    Kor,      ///< An ember creature explodes.
    Bekci,    ///< A guardian breaks like glass.
};

/// Tells the kind from the names of the enemy and of its mesh.
InfazTuru TurBul(const EnemyAI& enemy);
/// The box round its bones, or else round its meshes.
Bounds GovdeSiniri(const EnemyAI& enemy);
/// Empty for the kinds that have no head to aim at.
Ref<Object> KafaKemigiBul(const EnemyAI& enemy, InfazTuru tur);

/// Pays the player `reward` and his style, and starts the living enemy's death from a blow at
/// `vurus`. The death outlasts the execution.
void slay(const Execution& run, Vec3 vurus, Vec3 yon, int reward);

/// The judge of time, his summons and his salvo, as resources and one call for a level.
///
/// - "Bosses/Rumetadra": the judge, dormant: a tall gaunt figure in a deep-blue robe banded with
///   gold, a clock's dial standing behind his head like a halo, a cyan fire for a face. Under
///   "Model" (a humanoid rig with an animator and a chest bone) hangs his light "Aura".
/// - "Bosses/Rumetadra/CarkDusmani": his gear, a bronze cogwheel with a cyan heart that rolls at
///   the player and bites, and leaves a box of slugs where it is shot down.
/// - "Projectiles/ZamanOku": the arrow of his salvo, a gilded clock hand trailing cyan.
/// - "Bosses/Rumetadra/…": his meshes and materials.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class Object;
class Rumetadra;

void registerTimeJudge();

/// Adds the judge of time, dormant, at `at` facing −z, with his templates, clips and music. The
/// scene sets his barrier, throne point and exits, and brings the navigation mesh, the "Canvas"
/// and the player.
Ref<Rumetadra> addTimeJudge(Vec3 at);

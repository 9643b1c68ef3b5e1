/// The creatures and their shots, as resources.
///
/// - "Creatures/<name>": a whole enemy for each row of `bestiary.cpp`, and the hero "Kahraman",
///   who has only an animator with the states "Bekle" (the first) and "Yuru" (0.93 m/s).
/// - "Projectiles/": KorTopu, BoslukKuresi, LanetKuresi and Diken.
/// - "Zombi/LOD0" to "Zombi/LOD2": the zombie's meshes, for `DusmanLOD`.
/// - "Sonsuz/SonsuzMeshVeri": the distant meshes of all the kinds in `rosters.h`.
///
/// The tutorial's spider, runner and marksman are Huskling, Kosucu and Nisanci, whose shot is
/// KorTopu.
#pragma once

/// Also defines the enemies' shader, "ZIVO/DusmanLit".
void registerCreatures();

namespace creatures {

/// Lets go of the sculpted figures that no model wears any more, as once the templates made of
/// them are let go: each holds its body's solid, mesh and material. One wanted again is sculpted
/// anew, the same.
void forgetUnwornSculpts();

}  // namespace creatures

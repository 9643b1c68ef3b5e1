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

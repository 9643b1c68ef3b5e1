/// The burning eye, as resources.
///
/// - "Bosses/IronMaw_InfernalGoz": the whole boss, asleep until its encounter wakes it. Its first
///   child "Model" is the eye in its shell; "Bosses/InfernalGoz/Faz2" and "…/Faz2Mat" are the body
///   that it bursts into in the second phase.
/// - "Bosses/InfernalGoz/Kabuk" and "…/KabukMat": the shell's mesh and material.
#pragma once

void registerBurningEye();

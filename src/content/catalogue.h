/// The catalogue of all that is authored: templates, textures, sprites, sounds and shaders.
#pragma once

/// Registers every resource under its path. Nothing is made until it is first loaded.
void registerContent();

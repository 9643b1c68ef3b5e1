/// "Prolog": the hero's workshop at night, his time-machine console, and the cinematic that plays
/// on it. There is no player and no HUD.
#pragma once

void buildPrologScene();

/// The samurai's duel on a bare courtyard, with the player a few steps from him: walk up to him to
/// start it. A scene of the drive tool's, for playing and photographing the duel.
#pragma once

void buildDuelTrial();

/// A paved square at dusk, walled with concrete, where a zone holds back each kind of keeper of
/// time until the player steps forward: two light ones, a rewinder and a heavy one. A scene of
/// the drive tool's, for playing and photographing them.
#pragma once

void buildKeeperTrial();

/// What the scenes left behind: the creatures, bosses, sounds and skies of places already left.
#pragma once

namespace leftBehind {

/// From now on, once each scene is built, lets go of the creatures, bosses, sounds and skies
/// that neither its build nor the play of the scene before it loaded: tens of megabytes over the
/// campaign, which a player who goes on to the next chapter does not meet again. What is met again
/// is made anew, as on its first load; a chapter started again keeps all it had, as its build
/// loads it again.
void forgetAfterEachLoad();

}  // namespace leftBehind

/// The bosses' own folders of resources, let go once the scenes that fight them are left.
#pragma once

namespace bosses {

/// From now on, once each scene is built, lets go of each boss whom neither its build nor the play
/// of the scene before it loaded: his template, meshes, materials, textures, sounds and theme,
/// tens of megabytes over the campaign, which a player who goes on to the next chapter never
/// meets again. A boss met again is made anew, as on his first load; a chapter started again
/// keeps him, as its build loads him.
void forgetThoseLeftBehind();

}  // namespace bosses

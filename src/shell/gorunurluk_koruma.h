/// Visibility guard: keeps occlusion culling from hiding what moves. Only static scenery, and
/// enemies far from the camera, stay `occludable`.
#pragma once

namespace GorunurlukKoruma {

/// Start-up hook, after the first scene.
void Kur();

}  // namespace GorunurlukKoruma

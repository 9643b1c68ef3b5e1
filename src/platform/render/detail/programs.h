/// The compiled variants of a shader.
#pragma once

#include "platform/render/detail/draw_queue.h"
#include "platform/render/detail/gl.h"

#include <map>
#include <set>

namespace gpu {

inline constexpr int lightsPerDraw = 12;
inline constexpr int bonesPerRow = 128;

/// The texture units that the passes keep; a material's textures come after them.
inline constexpr int bonesUnit = 1;
inline constexpr int shadowMapUnit = 2;
inline constexpr int firstMaterialUnit = 3;

/// What a variant is compiled with, so that no draw pays for what it does not use.
struct Features {
    bool skinned = false;
    bool shadowed = false;
    bool cutout = false;
    bool baseMap = false;
    bool emissionMap = false;

    std::string defines() const;
    auto operator<=>(const Features&) const = default;
};

class Programs {
public:
    /// Makes the look's program current, with all its properties set. Null for a shader that does
    /// not compile, which is logged once.
    static const Program* use(const Look& look, bool skinned, bool shadowed);
    /// Compiles the look's program if it is not yet; which program is in use after it is not said.
    static void prepare(const Look& look, bool skinned, bool shadowed);

    bool hasFailed() const { return failed_; }
    int variantCount() const { return countOf(variants_); }
    /// Lets go of the variants that no frame has drawn with since the last call, and says how
    /// many. The driver keeps a great deal for each, and more for each state that it was drawn in.
    int forgetUnused();

private:
    static const Program* variantFor(const Look& look, bool skinned, bool shadowed);
    const Program* variant(const ShaderRecipe& recipe, Features features);

    std::map<Features, Program> variants_;
    std::set<Features> used_;
    bool failed_ = false;
};

/// While one lives, what is drawn with does not count as drawn with by a frame. A photograph is
/// taken once, as a scene loads (its map, seen from above and unshadowed), and draws with variants
/// that the scene's frames may never use.
class UncountedDrawing {
public:
    UncountedDrawing();
    ~UncountedDrawing();
    UncountedDrawing(const UncountedDrawing&) = delete;
    UncountedDrawing& operator=(const UncountedDrawing&) = delete;

private:
    bool counted_;
};

/// A load keeps the variants that the scene before it drew with, so that those that both draw
/// with need not compile again. Once the new scene has drawn for a few seconds, this lets go of
/// those that its frames have not drawn with: the last scene's, and its own photographs'. They
/// would otherwise stay until the next load, so that a scene held more after a larger one than on
/// its own, and the programs of its map beside those of its frames. Called as each frame begins,
/// before it compiles what it lacks; says whether any went.
bool forgetVariantsLeftOver();

}  // namespace gpu

/// The king of hell and his throne, as resources and one call for a level.
///
/// - "Bosses/KralCehennem": the king, seated and asleep: a towering horned demon of cracked black
///   hide with lava in the cracks, a crown of horns and a single great eye in his brow. Under
///   "Model" (a humanoid rig with an animator) hang his burning sword "KralKilic" in the right
///   hand, and on his head the eye "KralGoz" with its light "KralGozIsik", 2 m above the floor.
/// - "Projectiles/CehennemKemik": the bone of his salvo, a charred femur trailing embers.
/// - "Bosses/KralCehennem/…": his meshes and materials.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class KralCehennem;
class Object;

void registerHellKing();

namespace hellKing {

/// The throne's place in the level's own frame: its seat's front edge is this high and this far
/// along z, and the dress of spikes is laid out round `tahtMerkez`.
inline constexpr Vec3 tahtMerkez{0, 0, 176.4f};
inline constexpr float oturakOnY = 7.15f;
inline constexpr float oturakOnZ = 174.4f;
/// Where he lands from his leap, on the arena's floor in front of the throne's dais.
inline constexpr float inisZ = 167;
/// The dais's top, just below the seat, and its four steps' fronts and common back along z from the
/// seat's front edge: each step higher and further back, the first 4.2 m before the edge.
inline constexpr float daisTop = oturakOnY - 0.55f;
inline constexpr float daisFronts[] = {-4.2f, -3.0f, -1.6f, -0.2f};
inline constexpr float daisBack = 2.6f;

}  // namespace hellKing

/// What a scene gets from `addHellKing`.
struct HellKing {
    Ref<KralCehennem> kral;
    Ref<Object> taht;
    Ref<Object> girisBariyer;
};

/// Adds the throne, facing −z with its seat's front edge at `hellKing::oturakOnY` and
/// `oturakOnZ`, its back rising to 10.3 m, and its dress of spikes and veins built on start. With
/// `withDais` it stands on a dais of its own; without, on the level's, whose top must be at
/// `hellKing::daisTop` from z 174.2 back.
Ref<Object> addHellThrone(bool withDais);

/// Adds the king of hell asleep on the seat of `taht`, from `addHellThrone`, and the point he leaps
/// to. `arenaMerkez` wakes him (at 14 m) and centres his supply drops; `heykeller` are the statues
/// that bow in his intro; `girisBariyer` is shown as his intro begins and hidden at his death.
Ref<KralCehennem> addHellKingOnThrone(Ref<Object> taht, Ref<Object> arenaMerkez,
                                      std::vector<Ref<Object>> heykeller, Ref<Object> girisBariyer);

/// Adds the king of hell, asleep on his throne, to the scene being built: the throne on its tall
/// dais at `hellKing::tahtMerkez` facing −z, with its dress of spikes and veins built on start;
/// the king on its seat; the point where he lands; and the entry barrier across the throne room
/// at `girisZ`, `girisGenislik` wide, hidden until his intro begins. `arenaMerkez` wakes him (at
/// 14 m) and centres his supply drops; `heykeller` are the statues that bow in his intro. His
/// minions are ember hounds in his second phase and zombies in his third, and his supplies the
/// slug rounds and the medicine case of the campaign.
///
/// The scene brings the floor on the navigation mesh round the arena, the walls, the player tagged
/// "Player", a `GameManager` and the HUD. Unless it sets `KralCehennem::olumKancasi`, his death
/// reports the boss victory.
HellKing addHellKing(Ref<Object> arenaMerkez, std::vector<Ref<Object>> heykeller, float girisZ,
                     float girisGenislik);

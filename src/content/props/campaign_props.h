/// The campaign's level props, each placed with its model and its wiring by one call from a level's
/// file: doors, wake zones, wave gates, collapsing bridges, beacons, the exit portal, and the chain
/// gate with its posts. Positions are world positions of the prop's foot; yaw turns it about y, and
/// at 0 a prop faces +z (a door or gate then closes a passage that runs along z).
#pragma once

#include "campaign/story/door_and_key_system.h"
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <optional>
#include <string>
#include <vector>

class BolgeUyandirici;
class CikisPortali;
class DalgaKapisi;
class GuideBeacon;
class HealthSystem;
class KopruCokusu;
class Object;
class ZincirDiregi;
class ZincirKapisi;

/// Registers the props' meshes, materials and the portal's pictures.
void registerCampaignProps();

/// A sliding iron door, `size` wide and high, that rises into its frame. The frame keeps 3 m clear
/// above the opening, which is where the door goes.
Ref<DoorAndKeySystem> addDoor(Vec3 position, float yaw, Vec2 size = {3, 3},
                              DoorAndKeySystem::KeyType key = DoorAndKeySystem::KeyType::None,
                              bool isExitDoor = false);

/// An empty wake zone: put the zone's enemies under `zone->object()`, and they sleep until the
/// player comes within `radius` of any of them (1 or less: only when woken by script or damage).
Ref<BolgeUyandirici> addWakeZone(Vec3 position, float radius = 10);

/// Bars `width` wide across a passage, which lift once every enemy under the `watched` groups has
/// died (after one of the groups has been shown). `alsoShown` are further objects that appear then.
Ref<DalgaKapisi> addWaveGate(Vec3 position, float yaw, float width,
                             std::vector<Ref<Object>> watched,
                             std::vector<Ref<Object>> alsoShown = {});

/// A stone slab of `size` whose middle is at `position` (its top at y + size.y / 2), with a trigger
/// over it: when the player steps on, it shakes, sinks and is gone. The slab moves, so it is not
/// static: list `bridge->segment` in the scene's `NavSurface::included` for enemies to cross it.
Ref<KopruCokusu> addCollapsingBridge(Vec3 position, float yaw, Vec3 size = {3, 0.5f, 4});

/// A pulsing column of light that leads the way. With `fadeDistance` above 0 it fades away as the
/// player comes within that much of it.
Ref<GuideBeacon> addGuideBeacon(Vec3 position, Color color = {1, 0.55f, 0.15f},
                                float fadeDistance = 0);

/// The green exit portal standing on its plinth, facing along `yaw`; with `completesLevel` a
/// trigger in it completes the level when the player walks in.
Ref<CikisPortali> addExitPortal(Vec3 position, float yaw = 0, bool completesLevel = true);

/// A portcullis `width` wide held shut by four locks and by the chains of its posts, with the guide
/// marker that floats over the nearest post, the compass on the HUD, and the HUD's chain button. It
/// needs the HUD's "Canvas", so call it after `addPlayable`. Add its posts with `addChainPost`.
Ref<ZincirKapisi> addChainGate(Vec3 position, float yaw = 0, float width = 6);

struct ChainPostSetup {
    int sira = 1;               ///< 1 to 4: which of the gate's locks falls when it breaks.
    std::string kirilmaMesaji;  ///< Appended to the gate's message when it breaks.
    std::vector<Ref<Object>> pusuDusmanlari;  ///< Inactive objects shown when it breaks.
    bool cehennemUyansin = false;  ///< Its break turns the lights red and wakes every zone.
    std::vector<Ref<Object>> cehennemDalgasi;  ///< Inactive objects shown when hell wakes.
    /// What hell's waking turns the lights and the picture towards: the post's own red without it.
    std::optional<Color> cehennemRengi;
    /// With any, the post stays locked until they are dead.
    std::vector<Ref<HealthSystem>> muhafizlar;
    /// World points that the chain is slung over on its way to the gate, in order from the post:
    /// the tops of the walls between, so that it never runs through them. It sags between each two.
    std::vector<Vec3> zincirYolu;
};

/// A glowing post that anchors one of `gate`'s chains, which runs from it to the gate, over the
/// points of `setup.zincirYolu`.
Ref<ZincirDiregi> addChainPost(Ref<ZincirKapisi> gate, Vec3 position,
                               const ChainPostSetup& setup = {});

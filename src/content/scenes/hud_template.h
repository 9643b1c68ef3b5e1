/// What every playable scene has besides its level and its player: the HUD with its touch controls
/// and minimap, the pause menu and its settings, the game manager and the audio manager.
#pragma once

#include "platform/scene/component.h"

class GameManager;
class MinimapController;
class UIManager;

struct HudOptions {
    /// The minimap's square: its least world x and z, and its side.
    Vec2 mapMin{-25, -25};
    float mapSize = 50;
    /// The height that the map is photographed from. In a roofed level, keep it below the ceilings.
    float mapCameraHeight = 80;
    /// Metres across a window that follows the player; 0 shows the whole square.
    float mapWindow = 0;
    /// In a building of storeys, the height of each floor, the lowest first: the map shows the
    /// storey that the player is on, each photographed from as high above its floor as the
    /// camera stands above the lowest.
    std::vector<float> mapStoreys;
    /// Metres of the map's fog that the player clears.
    float revealRadius = 12;
    /// An endless run has no weapon slots and no keys.
    bool endless = false;
};

/// The parts that a scene may want to adjust.
struct Hud {
    Ref<Object> canvas;
    Ref<UIManager> manager;
    Ref<MinimapController> minimap;
    Ref<GameManager> game;
};

/// Call it while building a scene, once the player has all its components.
Hud addHud(Ref<Object> player, const HudOptions& options = {});

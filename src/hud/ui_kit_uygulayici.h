/// UI kit restyler: gives the flat buttons and panels of every screen the kit's nine-slice sprites,
/// tinted by their own colour. Each image is judged once, when first seen. It outlives the scenes.
#pragma once

#include "platform/scene/component.h"

#include <optional>
#include <unordered_set>

class Image;
struct Sprite;

class UIKitUygulayici : public Component {
public:
    /// Start-up hook, after the first scene.
    static void Kur();
    /// Whether a sprite is only a flat placeholder, or none at all.
    static bool DuzBeyaz(const Shared<Sprite>& sprite);

private:
    void onCreate() override;
    void onUpdate() override;
    void Sahne(const std::string& ad);
    void Tara();
    void Giydir(Image& image) const;

    Shared<Sprite> buton;
    Shared<Sprite> panel;
    std::unordered_set<int> islenen;  ///< The ids of the images judged in this scene.
    float sonraki = 0;                ///< Real time of the next periodic scan,
    std::optional<float> gecikmeli;   ///< and of the single one that follows a change of screen.
    int sonSurum = -1;
    bool sonPause = false;
    bool menu = false;
};

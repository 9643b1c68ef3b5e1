/// HUD style applier: for a while after each load it looks for the standard buttons by name, puts
/// each in its corner and dresses it. It outlives the scenes.
#pragma once

#include "platform/scene/component.h"

#include <bitset>
#include <optional>

class UiRect;

class HudStilUygulayici : public Component {
public:
    static constexpr int kuralSayisi = 11;
    /// The HUD's canvas is scaled from this screen, matched on its height, so the buttons keep
    /// their size and their distance from the corners on every landscape screen (and on its width
    /// where a window is too narrow for that, `KanvasOlcegi`).
    static constexpr Vec2 kanvas{1280, 720};
    /// Where a standard button stands: its centre's offset from a right-hand corner, and its size.
    struct Yer {
        Vec2 ofset;
        Vec2 boy;
        bool ustSag = false;
    };

    /// Start-up hook, after the first scene.
    static void Kur();
    /// The standard offset and width of the named button in this mode; false and zeros for an
    /// unknown name.
    static bool Varsayilan(std::string_view ad, Vec2& ofset, float& boy);
    /// The standard place of the named button in a mode, or nothing for an unknown name.
    static std::optional<Yer> VarsayilanYer(std::string_view ad, std::string_view mod);
    /// Puts a button's centre at `ofset` from the bottom right corner of the safe area, or from its
    /// top right.
    static void Yerlestir(Ref<UiRect> rt, Vec2 ofset, float en, float boy, bool ustSag);
    static void Yerlestir(Ref<UiRect> rt, Vec2 ofset, float kenar, bool ustSag);

private:
    void onCreate() override;
    void onUpdate() override;
    void Sahne(const std::string& ad);

    std::bitset<kuralSayisi> yapildi;  ///< The rules that have found their button in this scene.
    float bitis = 0;                   ///< When it gives up, in real time.
    float sonraki = 0;
};

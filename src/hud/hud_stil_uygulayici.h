/// HUD style applier: for a while after each load it looks for the standard buttons by name, puts
/// each in its corner and dresses it. It outlives the scenes.
#pragma once

#include "platform/scene/component.h"

#include <bitset>

class UiRect;

class HudStilUygulayici : public Component {
public:
    static constexpr int kuralSayisi = 11;

    /// Start-up hook, after the first scene.
    static void Kur();
    /// The standard offset and width of the named button in this mode; false and zeros for an
    /// unknown name.
    static bool Varsayilan(std::string_view ad, Vec2& ofset, float& boy);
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

/// Character picker: a scrolling grid of portraits, and the details of the one that is viewed.
#pragma once

#include "platform/scene/component.h"

#include <optional>

class Image;

class SonsuzKarakterUI : public Component {
public:
    /// Does nothing while a picker is open. However this one closes, `kapandiginda` is then called.
    static void Ac(std::function<void()> kapandiginda);

private:
    void onUpdate() override;
    void Kur();
    /// The grid and the details side by side, or on an upright window one above the other.
    void Yerlestir();
    void BuildGrid(Ref<Object> panel);
    void HucreYap(Ref<Object> content, int index);
    void Yenile();
    void BuildDetails();
    void Onayla();
    void Kapat();

    static inline Ref<SonsuzKarakterUI> aktif;

    std::function<void()> kapaninca;
    int bakilan = 0;  ///< The viewed character, who may be locked.
    std::vector<Ref<Image>> hucreCerceve;
    Ref<Object> ekran;
    Ref<Object> gridPanel;
    Ref<Object> detailPanel;
    std::optional<bool> dik;  ///< The panels stand one above the other.
};

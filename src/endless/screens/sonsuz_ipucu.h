/// Tips: two lines of advice, shown once ever, the first time that each situation arises in a run.
#pragma once

#include "platform/scene/component.h"

#include <deque>
#include <span>

class Label;
class UiGroup;
class UiRect;

namespace ui {
struct SeenArea;
}

class SonsuzIpucu : public Component {
public:
    /// Start-up hook. A player who has unlocked a second tier gets no tips.
    static void Kur();
    static bool Goruldu(std::string_view id);
    /// Stores, without saving, that the tip needs no showing.
    static void MarkSeen(std::string_view id);
    /// How far, in pixels, a panel at `panel` must come down for its edge to stay `gap` clear of
    /// every text and control in `areas`. Zero when it needs no moving, or when it would have to
    /// come lower than `lowest` with its bottom edge.
    static float Inis(std::span<const ui::SeenArea> areas, Rect panel, float lowest, float gap);

private:
    struct Ipucu {
        std::string_view id;
        std::string_view metin;
    };

    void onCreate() override;
    void onUpdate() override;
    void Gosterim();
    void Show(const Ipucu& tip);
    void Yerlestir();
    void Scan(Vec3 player);
    void Iste(std::string_view id, std::string_view metin);

    std::deque<Ipucu> kuyruk;
    std::set<std::string_view> istendi;
    Ref<Label> yazi;
    Ref<UiGroup> grup;
    Ref<UiRect> canvasRect, panelRect;
    float kalan = 0;  ///< Of the tip on the screen,
    float bekle = 0;  ///< of the gap after it,
    float tara = 0;   ///< and until the next scan.
    bool kartAcildiGoruldu = false;
};

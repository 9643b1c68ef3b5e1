/// Toast: a card that slides in at the bottom right, and out again. It moves in real time.
#pragma once

#include "platform/scene/component.h"

class UiGroup;
class UiRect;
struct Sprite;

namespace SonsuzGorev {
struct Gorev;
}

class SonsuzGorevToast : public Component {
public:
    /// The lines are already translated. The third may be empty, and the icon null.
    static void Metin(std::string_view ustSatir, std::string_view altSatir,
                      std::string_view altSatir2, Shared<Sprite> ikon);
    /// Announces a completed quest. `ilkKez`: it has never been claimed.
    static void Goster(const SonsuzGorev::Gorev* gorev, bool ilkKez);

private:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

    Ref<UiRect> rt;
    Ref<UiGroup> grup;
    float yas = 0;
    int sira = 0;  ///< Its slot, counted from the bottom.
    float hedefY = 0;
};

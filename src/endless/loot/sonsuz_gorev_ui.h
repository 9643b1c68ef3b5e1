/// Quest panel: every quest with its progress, and the buttons that claim rewards.
#pragma once

#include "platform/scene/component.h"

class Image;
class Label;

namespace SonsuzGorev {
struct Gorev;
}

class SonsuzGorevUI : public Component {
public:
    /// Builds the panel on first use, under the scene's first canvas.
    void Ac();
    void Kapat();
    void Yenile();
    void OdulAl(const SonsuzGorev::Gorev* gorev);

private:
    /// The back key closes the panel, as its close button does; a window of another size lays it
    /// out again.
    void onUpdate() override;
    struct Satir {
        const SonsuzGorev::Gorev* gorev = nullptr;
        Ref<Image> cubukDolgusu;
        Ref<Label> ilerlemeYazisi;
        Ref<Image> rozetArkasi;
        Ref<Label> rozetYazisi;
        Ref<Object> alButonu;

        void Yenile() const;
    };

    void Kur();
    void SatirKur(Ref<Object> icerik, const SonsuzGorev::Gorev& gorev, float en);

    Ref<Object> panel;
    Vec2 boy{0};  ///< The canvas that the panel was laid out for.
    std::vector<Satir> satirlar;
};

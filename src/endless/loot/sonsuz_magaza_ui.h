/// Endless shop: the panel in which permanent powers are bought.
#pragma once

#include "platform/scene/component.h"

class Image;
class Label;

namespace SonsuzMeta {
struct Guc;
}

class SonsuzMagazaUI : public Component {
public:
    /// Builds the panel on first use, under the scene's first canvas.
    void Ac();
    void Kapat();

private:
    /// The back key closes the panel, as its close button does; a window of another size lays it
    /// out again.
    void onUpdate() override;
    struct Satir {
        const SonsuzMeta::Guc* guc = nullptr;
        Ref<Label> seviyeYazisi;
        Ref<Label> etkiYazisi;
        Ref<Label> fiyatYazisi;
        Ref<Image> buton;
    };

    void Kur();
    /// `lower`: how far the header stands below its place, to clear the tabs.
    void SatirKur(const SonsuzMeta::Guc& guc, Vec2 boyut, float lower);
    void Yenile();
    void SatinAl(const SonsuzMeta::Guc& guc);

    Ref<Object> panel;
    Vec2 boy{0};  ///< The canvas that the panel was laid out for.
    Ref<Label> altinYazi;
    std::vector<Satir> satirlar;
};

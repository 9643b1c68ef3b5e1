/// What makes a pool of acid read as acid: a glossy surface that swirls slowly, bubbles that swell
/// and burst on it, and a green light that it throws round itself. It sits on the pool's flat
/// object, however squashed that is, and goes with it.
#pragma once

#include "platform/scene/component.h"

class Light;

class AsitYuzeyi : public Component {
public:
    /// The pool's radius in metres, for the reach of its light.
    float yaricap = 1;

private:
    struct Kabarcik {
        Ref<Object> govde;
        Vec2 yer{0};  ///< On the pool's unit disc.
        float boy = 0.1f;
        float yas = 0;
        float omur = 1;
    };

    void onStart() override;
    void onUpdate() override;
    void Yenile(Kabarcik& kabarcik);

    std::vector<Kabarcik> kabarciklar;
    Ref<Light> isik;
    float isikGucu = 0;
    float ilkGenislik = 1;  ///< The pool's width when it was made, to tell how far it has dried.
};

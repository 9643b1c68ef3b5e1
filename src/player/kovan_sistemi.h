/// Casing system: a small ring of brass casings that fly from the gun, bounce and shrink away.
#pragma once

#include "platform/scene/component.h"

class KovanSistemi : public Component {
public:
    static inline Ref<KovanSistemi> Instance;

    /// The scene's one system, made on first use.
    static Ref<KovanSistemi> Al();
    /// Throws a casing from beside the muzzle `source`, reusing the oldest. A casing that someone
    /// has destroyed is skipped.
    void At(Ref<Object> source, float strength);

private:
    static constexpr int HAVUZ = 10;

    struct Kovan {
        Ref<Object> tr;
        Vec3 hiz{0};
        Vec3 acisalHiz{0};
        float dogum = 0;
        float zeminY = 0;
        bool durdu = false;
        bool tinladi = false;

        void Fly(float dt);
    };

    void onCreate() override;
    void onUpdate() override;

    std::array<Kovan, HAVUZ> kovanlar;
    int siradaki = 0;
};

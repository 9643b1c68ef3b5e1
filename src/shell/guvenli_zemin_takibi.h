/// Safe-ground tracker: remembers where the player has lately stood out of harm's way.
#pragma once

#include "platform/scene/component.h"

#include <array>
#include <optional>

class GuvenliZeminTakibi : public Component {
public:
    static inline Ref<GuvenliZeminTakibi> Aktif;

    /// Start-up hook: adds one to the player of every scene.
    static void Kur();
    /// Whether feet at `p` would touch a `LavAlani`.
    static bool LavIcinde(Vec3 p);

    /// The newest safe place that is at least 0.8 s old.
    std::optional<Vec3> SonGuvenli() const;

private:
    static constexpr int KAPASITE = 24;

    struct Kayit {
        Vec3 poz{0};
        float zaman = 0;  ///< 0 marks an empty slot.
    };

    void onCreate() override { Aktif = this; }
    void onUpdate() override;
    bool GuvendeMi() const;

    std::array<Kayit, KAPASITE> tampon{};  ///< A ring.
    int yaz = 0;
    float sayac = 0;
};

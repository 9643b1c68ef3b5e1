/// Chest placer: spreads the run's paid and free chests over the arena, and keeps adding more.
#pragma once

#include "platform/scene/component.h"

#include <optional>

class SonsuzKasaDagitici : public Component {
public:
    /// Rolls a paid chest's tier, which rises with the run's clock.
    static int KademeCek();

    /// The placements whose search found no point.
    int YerBulunamadi() const { return yerBulunamadi; }

private:
    /// The least distances from the player and from other chests, and the points to try.
    struct Arama {
        float minOyuncu;
        float minAra;
        int deneme = 40;
    };

    void onStart() override;
    void onUpdate() override;

    void UcretlileriDagit();
    void BedavaKoy();
    void YenisiniKoy();
    std::optional<Vec3> Ara(Arama arama) const;
    /// A point on the ring 22 m round the player, for when the searches have found nothing.
    std::optional<Vec3> SonYol() const;
    void Koy(Vec3 poz, int kademe, bool bedava = false);

    float sonrakiDogum = 0;
    std::vector<Vec3> konumlar;  ///< What new chests keep away from.
    int yerBulunamadi = 0;
    int dogurulan = 0;
    bool ilkDogumYapildi = false;  ///< The cheap chest near the player has been placed.
};

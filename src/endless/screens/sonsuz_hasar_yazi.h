/// Damage numbers, floating over the enemies of an endless run. Quick hits on one target add up.
#pragma once

#include "platform/scene/component.h"

class Camera;
class HealthSystem;
class WorldText;

class SonsuzHasarYazi : public Component {
public:
    /// Does nothing outside a run.
    static void Goster(Ref<HealthSystem> hedef, Vec3 poz, int hasar, bool olumcul);
    /// As in 999, 1.5K, 15K and 2.5M.
    static std::string Bicim(int value);

private:
    struct Sayi {
        Ref<WorldText> tm;
        Ref<HealthSystem> hedef{};
        int toplam = 0;
        float dogum = 0;  ///< Later hits move its birth forward.
        float sonEk = 0;
        float zipla = 0;  ///< The pop after a hit, from 1 to 0.
        float taban = 0;
        bool aktif = false;

        void Add(int amount, bool olumcul);
        void Animate(const Camera& camera);
        static void KoseyeGirmesin(Object& number, const Camera& camera);
    };

    void onLateUpdate() override;
    void Ekle(Ref<HealthSystem> hedef, Vec3 poz, int hasar, bool olumcul);
    /// Null when the pool is spent.
    Sayi* BosBul();

    std::vector<Sayi> havuz;
};

/// Light level of detail: keeps only the lamps nearest the player lit, and fades between them.
///
/// It manages the point lights that exist when it starts. Others may go on animating a light's
/// intensity: the fade is applied after the updates and taken off again before the next ones.
#pragma once

#include "platform/scene/component.h"

class Light;

/// The square of a distance in which height counts four times, so that other floors are far away.
inline float weightedDistanceSquared(Vec3 a, Vec3 b)
{
    return lengthSquared((a - b) * Vec3(1, 4, 1));
}

class IsikLOD : public Component {
public:
    static constexpr int executionOrder = -100;

    int aktifIsikSayisi = 10;   ///< The most lights lit at once.
    float maksMesafe = 45;      ///< The weighted distance beyond which none is lit.
    float tarama = 0.25f;       ///< Seconds between two selections.
    float gecisSuresi = 0.22f;  ///< Seconds of a whole fade.
    std::string isikAdiOneki;   ///< Only lights whose name begins with this are managed.
    /// Lights whose name contains one of these, in any case, are left alone.
    std::vector<std::string> korunanlar{"Finisher", "Boss", "Muzzle", "Namlu", "Kral", "Sinematik"};

    int YonetilenSayisi() const { return countOf(isiklar); }

private:
    struct Lamp {
        Ref<Light> light;
        float score = infinity;  ///< Lower is chosen first; infinite when it may not be lit.
        float gain = 0;
        float raw = 0;      ///< Its own intensity.
        float applied = 0;  ///< What was written in its place.
        bool wanted = false;
        bool written = false;

        bool isAvailable() const;
        bool isLit() const { return gain > 0 && isAvailable(); }
        void apply();
        void restore();
    };

    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override;
    bool Yonetilir(const Light& light) const;
    void Sec();
    void Soldur(float step);
    int Butce() const { return std::max(aktifIsikSayisi, 0); }

    std::vector<Lamp> isiklar;  ///< The nearest first.
    Ref<Object> oyuncu;
    float sonrakiTarama = 0;
};

/// Death effect: topples a campaign enemy and, in time, takes its corpse away. It runs in real
/// time, so slow motion and pauses do not hold it up.
#pragma once

#include "platform/scene/component.h"

#include <optional>

class OlumEfekti : public Component {
public:
    enum class Stil {
        Otomatik,         ///< One of the next two, by the number of legs; one lying keeps its pose.
        OrumcekSirtUstu,  ///< Flips onto its back.
        IleriDevrilme,    ///< Falls along the hit.
        Basit,            ///< Keeps its pose.
    };

    /// The direction of the hit being dealt, along which its victim would fall. Store it first.
    static inline Vec3 sonVurusYonu = axis::forward;

    Stil stil = Stil::Otomatik;
    float govdeSuresi = 7;  ///< Seconds that the corpse lies before it sinks.

    /// Switches the enemy off and begins. A second call does nothing.
    void Baslat();

private:
    struct Devrilme;

    Sequence Oynat();
    void Sustur();
    Devrilme DevrilmeSec(const Bounds& govde, Vec3 yon) const;
    Sequence Dus(Devrilme dusus, Vec3 yon);
    Sequence Sek(Devrilme dusus);
    Sequence Otur(float destekSapma);
    Sequence Kay(Vec3 yol, float sure, float (*egri)(float));
    /// How far the body is above the ground.
    float ZeminFarki();

    bool basladi = false;
    /// The first gap of a body that has no collider to be measured by.
    std::optional<float> rendererSapma;
};

/// Ambience source: repeats a synthesised noise from its place in the world.
#pragma once

#include "feedback/sound/muzik_sistemi.h"

class AmbiyansKaynagi : public Component, public IOwnsItsSound {
public:
    enum class Tip {
        Jenerator,        ///< A generator.
        Floresan,         ///< A buzzing lamp.
        Damla,            ///< A drip.
        Havalandirma,     ///< Ventilation.
        Monitor,          ///< A patient's monitor.
        UzakInleme,       ///< A distant moan.
        LavKaynamasi,     ///< Boiling lava.
        CehennemRuzgari,  ///< The wind of hell.
        ZincirSalinimi,   ///< Swinging chains.
        AtesCitirtisi,    ///< A crackling fire.
        DerinUgultu,      ///< A deep hum.
        AlarmZili,        ///< A shop's alarm bell that nobody has come to silence.
    };

    /// All three are read at creation, so that the noise is made while the scene loads.
    Tip tip = Tip::Jenerator;
    float ses = 0.35f;
    float menzil = 14;  ///< Where it falls silent.

private:
    void onCreate() override;
};

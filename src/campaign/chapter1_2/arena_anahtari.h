/// The arena seal, floating where it lies: taking it unseals the mutant's gate.
#pragma once

#include "platform/scene/component.h"

class ArenaKapisi;

class ArenaAnahtari : public Component {
public:
    Ref<ArenaKapisi> arenaKapisi;
    float donusHizi = 80;  ///< Degrees a second about the vertical.
    float salinimYuksekligi = 0.25f;
    float salinimHizi = 2;  ///< Radians a second.
    std::string alindiMetni = "ARENA MÜHRÜ ALINDI";

    bool Alindi() const { return alindi; }

private:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void Al();

    Vec3 basPos{0};
    bool alindi = false;
};

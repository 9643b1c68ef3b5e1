/// The square's entrance seal: a trigger at the square's mouth. When the player steps in, it
/// raises the judge's barrier behind him and dissolves into shards of time the enemies that chased
/// him up to it and are left outside; those inside the square and those still asleep outside are
/// left alone.
#pragma once

#include "platform/scene/component.h"

class EnemyAI;
class Rumetadra;

class ArenaGirisi : public Component {
public:
    Ref<Rumetadra> boss;
    float temizlemeYaricapi = 80;

    /// Seals the square, once, from the trigger or from any caller.
    void Muhurle();
    bool Muhurlendi() const { return oldu; }
    /// Whether an enemy at `z` stands on the entry side of the barrier's line.
    static bool GirisTarafinda(float z, float cizgi) { return z < cizgi + 0.5f; }

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    Sequence Coz(Ref<EnemyAI> ai);

    bool oldu = false;
};

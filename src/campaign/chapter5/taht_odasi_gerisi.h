/// The throne room's story across its checkpoints. When the king dies it keeps a checkpoint where
/// he fell, takes the room's barriers away and starts hell's collapse. A level started again at
/// that checkpoint finds him dead and the collapse begun afresh; one started at the door's
/// checkpoint finds the door shut behind the player.
#pragma once

#include "platform/scene/component.h"

#include <vector>

class CehennemCokusu;
class HealthSystem;
class TahtOdasiKapisi;

class TahtOdasiGerisi : public Component {
public:
    /// After the door, the collapse and the king have been made, before they start.
    static constexpr int executionOrder = -40;

    Ref<HealthSystem> kral;  ///< With none in the room, the player's arrival stands for his fall.
    Ref<CehennemCokusu> cokus;
    Ref<TahtOdasiKapisi> kapi;
    /// The room's barriers, taken away at his death.
    std::vector<Ref<Object>> bariyerler;
    Vec3 kontrolNoktasi{0};  ///< Where the checkpoint of his death starts the player.
    Vec3 arenaMerkez{0};
    float varisYaricapi = 14;

    bool KralOldu() const { return oldu; }

private:
    void onStart() override;
    void onUpdate() override;

    /// The checkpoint of this scene is the one of his death.
    bool OlumdenBasliyor() const;
    void Coksun(bool kaydet);

    bool oldu = false;
    Ref<Object> oyuncu;
};

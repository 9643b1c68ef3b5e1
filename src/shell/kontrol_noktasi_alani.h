/// Checkpoint zone: a trigger that records the checkpoint when the player first walks in.
#pragma once

#include "platform/scene/component.h"

#include <string>

class KontrolNoktasiAlani : public Component {
public:
    Ref<Object> dogmaNoktasi;  ///< Where the player reappears. When empty, the zone itself.
    bool mesajGoster = true;
    std::string mesaj = "KONTROL NOKTASI";  ///< Untranslated.

    void onTriggerEnter(Collider& other) override;

private:
    bool _kaydedildi = false;
};

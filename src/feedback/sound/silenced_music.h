/// What a boss's theme has silenced, so that it can give it back.
#pragma once

#include "platform/audio/audio_source.h"

class SilencedMusic {
public:
    void mute(Ref<AudioSource> source)
    {
        source->mute = true;
        susturulan.push_back(source);
    }

    /// Switches off every music player of this class that is on.
    template <class Player>
    void disableAll()
    {
        for (const Ref<Player>& player : findAll<Player>()) {
            if (player->isEnabled()) {
                player->setEnabled(false);
                kapatilan.push_back(player);
            }
        }
    }

    void giveBack()
    {
        for (const Ref<AudioSource>& source : std::exchange(susturulan, {})) {
            if (source)
                source->mute = false;
        }
        for (const Ref<Component>& player : std::exchange(kapatilan, {})) {
            if (player)
                player->setEnabled(true);
        }
    }

private:
    std::vector<Ref<AudioSource>> susturulan;
    std::vector<Ref<Component>> kapatilan;
};

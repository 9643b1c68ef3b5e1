/// What a boss's theme has silenced, so that it can give it back.
#pragma once

#include "platform/audio/audio_source.h"

class SilencedMusic {
public:
    void mute(Ref<AudioSource> source)
    {
        source->mute = true;
        muted.push_back(source);
    }

    /// Switches off every music player of this class that is on.
    template <class Player>
    void disableAll()
    {
        for (const Ref<Player>& player : findAll<Player>()) {
            if (player->isEnabled()) {
                player->setEnabled(false);
                disabled.push_back(player);
            }
        }
    }

    void giveBack()
    {
        for (const Ref<AudioSource>& source : std::exchange(muted, {})) {
            if (source)
                source->mute = false;
        }
        for (const Ref<Component>& player : std::exchange(disabled, {})) {
            if (player)
                player->setEnabled(true);
        }
    }

private:
    std::vector<Ref<AudioSource>> muted;
    std::vector<Ref<Component>> disabled;
};

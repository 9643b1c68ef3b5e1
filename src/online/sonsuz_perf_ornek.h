/// Endless performance sample: at a few minutes of a run, reports how smooth the frames have been.
#pragma once

#include "platform/scene/component.h"

class SonsuzPerfOrnek : public Component {
public:
    /// Start-up hook, after the first scene: every load of the endless scene gets a sampler.
    static void Kur();

private:
    static void SahneYuklendi(const std::string& sahne);

    void onCreate() override;
    void onUpdate() override;
    void Gonder();

    std::vector<float> kareler;  ///< The frame times since the last report, in seconds.
    int sonrakiEsik = 0;
};

/// Ad card: what the game shows where an ad would be, since it has no ad network.
///
/// The card says so, counts down and then closes by itself. Closing it sooner gives no reward.
#pragma once

#include "platform/scene/component.h"
#include "platform/services/ads.h"

class Label;
class Image;

class ReklamKarti : public Component {
public:
    static constexpr float SURE = 3;  ///< Seconds of real time.

    /// An ad network whose every ad is this card.
    static Shared<services::AdNetwork> Ag();
    /// The card promises a reward when the listener has a `rewarded` callback.
    static void Ac(services::Ad::Listener dinleyici);

private:
    void onCreate() override;
    void onUpdate() override;
    void SayaciYaz();
    void Kapat();

    services::Ad::Listener dinleyici;
    float kalan = SURE;
    Ref<Label> sayac;
    Ref<Image> dolum;
};

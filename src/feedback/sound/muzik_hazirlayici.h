/// Music made ahead: makes a place's songs on another thread, one after another, once the player
/// comes within `mesafe` of it, so that they are ready before they play. A load costs none of
/// them, and a player who never comes this way never makes them.
#pragma once

#include "platform/scene/component.h"

#include <vector>

class AudioClip;

class MuzikHazirlayici : public Component {
public:
    std::vector<Shared<AudioClip>> sarkilar;
    /// Far enough out that a song is ready long before the player can reach what plays it.
    float mesafe = 60;

    /// Puts one on `yer` for `sarkilar`, those that are empty left out.
    static Ref<MuzikHazirlayici> Ekle(Ref<Object> yer, std::vector<Shared<AudioClip>> sarkilar);

private:
    void onUpdate() override;

    Ref<Object> oyuncu;
    bool basladi = false;  ///< The player has come near: it goes on though he turns back.
};

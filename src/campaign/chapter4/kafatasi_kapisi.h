/// The sealed double door before the skeleton king's hall. It watches the player's keys in each
/// frame: a socket lights up for each skull key held, a message counts them, and once all three
/// are held the leaves slide apart for good. A player who comes near while it is sealed is told
/// what it needs, every 5 s.
#pragma once

#include "campaign/story/door_and_key_system.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

#include <array>

class KeyInventory;
class Renderer;

class KafatasiKapisi : public Component {
public:
    using KeyType = DoorAndKeySystem::KeyType;
    static constexpr std::array<KeyType, 3> ANAHTARLAR{KeyType::AmberSigil, KeyType::CobaltSeal,
                                                       KeyType::VerdantCore};

    Ref<Object> solKanat;
    Ref<Object> sagKanat;
    float acilmaMesafesi = 3.6f;
    float acilmaSuresi = 2.2f;
    /// In the order in which they light up.
    std::vector<Ref<Renderer>> yuvalar;
    Shared<Material> yanmisMat;
    float uyariMesafesi = 6;
    std::string kilitliMetni = "KAPI MÜHÜRLÜ - 3 KAFATASI ANAHTARI GEREKLİ";

    bool Acildi() const { return acildi; }

private:
    void onStart() override;
    void onUpdate() override;
    Sequence Acil();

    Ref<KeyInventory> env;
    Ref<Object> oyuncu;
    int sonSayi = -1;
    bool acildi = false;
    float uyariCd = 0;
};

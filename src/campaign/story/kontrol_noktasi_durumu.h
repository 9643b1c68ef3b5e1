/// What the player has with him when he reaches a checkpoint: his weapons, their magazines and his
/// ammunition, his keys, his armour, what he has seen of the map, the supplies and bought guns he
/// has taken, the level's count of his kills and secrets, and what the purse held when the level
/// began, from which the summary counts the gold earned. Started again at that checkpoint, he has
/// it all back as it was. His health is full, as at any start.
#pragma once

#include "platform/scene/component.h"

class PickupSystem;

class KontrolNoktasiDurumu : public Component {
public:
    /// After the weapons, the health, the map, the pickups and what lies behind the checkpoint
    /// have started.
    static constexpr int executionOrder = 300;

    struct Durum;

private:
    void onStart() override;
    void Kaydet();

    // What is given back at the checkpoint, each beside where it is taken.
    void OyuncuyaVer(const Durum& eski);
    void OyuncudanAl(Durum& yeni);
    void AlinanlariKaldir(const Durum& eski);
    void KalanlariAl(Durum& yeni);
    void SayilariVer(const Durum& eski);
    void SayilariAl(Durum& yeni);

    /// The supplies that the level itself laid, and not those that enemies dropped since: only
    /// theirs are known again by where they lay when the level is started once more.
    std::vector<Ref<PickupSystem>> seviyeninkiler;
};

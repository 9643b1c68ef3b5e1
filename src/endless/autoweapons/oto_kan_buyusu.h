/// Blood magic: drains random enemies, and now and then turns a kill into maximum health.
#pragma once

#include "platform/scene/component.h"

class OtoKanBuyusu : public Component {
public:
    /// The maximum health gained in this run.
    static inline int KazanilanCan = 0;

    int seviye = 1;

private:
    void onStart() override;
    void onUpdate() override;

    int Hasar() const;
    /// Enemies at a strike.
    int Adet() const;
    /// The chance that a kill adds maximum health, and how much.
    float CanSansi() const;
    int CanMiktar() const;
    float Periyot() const;

    void Oldurme();
    /// Draws a stream of blood from a point to the player.
    void Isaret(Vec3 point);
    Sequence KanDamlasi(Vec3 from, float duration);

    float sonraki = 0;
    std::vector<Ref<Object>> hedefler;
};

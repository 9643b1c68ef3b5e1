/// Menu leaderboard: the world's best five, in the main menu's corner. It fades in when the list
/// arrives, and stays unseen if none does.
#pragma once

#include "online/skor_satiri.h"

class MenuLiderTablosu : public Component {
private:
    void onStart() override;
    void Kur(Ref<Object> anaPanel);
    void Yukle();
    void ListeyiYaz(const std::vector<DunyaSkor::Kayit>& kayitlar, int siram);
    void SatirYaz(int konum, const DunyaSkor::Kayit& kayit);
    Sequence Belir();

    std::vector<SkorSatiri> satirlar;
    Ref<Label> durum;
    Ref<Label> benim;
    Ref<UiGroup> panelGrup;
};

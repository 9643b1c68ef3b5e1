/// Menu leaderboard: the world's best five, in the main menu's corner. It fades in when the list
/// arrives, and stays unseen if none does.
#pragma once

#include "online/skor_satiri.h"

class MenuLiderTablosu : public Component {
private:
    void onStart() override;
    void Kur(Ref<Object> anaPanel);
    void Yukle();
    void ListeyiYaz(const std::vector<DunyaSkor::Kayit>& kayitlar, int siram,
                    const DunyaSkor::Hata& hata);
    void SatirGizle(int konum);
    void SatirYaz(int konum, const DunyaSkor::Kayit& kayit);
    /// Fades the panel in or out, from wherever a fade under way has left it.
    void Goster(bool acik);
    Sequence Sol(float hedef);

    std::vector<SkorSatiri> satirlar;
    std::vector<Ref<Image>> vurgular;
    Ref<Label> durum;
    Ref<Label> benim;
    Ref<UiGroup> panelGrup;
    SequenceHandle solma;
    int istek = 0;  ///< Numbers the requests: only the latest one's answer is shown.
};

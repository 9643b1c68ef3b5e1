/// World table: the full-screen ranking of the best fifty, and the panel for choosing a nickname.
#pragma once

#include "online/skor_satiri.h"

class DunyaTabloUI : public Component {
public:
    /// Opens the screen, unless it is open. It asks for a nickname until one has been saved.
    static void Ac();

private:
    /// The back key cancels the nickname panel, or else closes the screen.
    void onUpdate() override;
    void Kur();
    void ListeKur(Ref<Object> panel);
    void AdPaneliKur();

    void Yukle();
    void ListeyiYaz(const std::vector<DunyaSkor::Kayit>& kayitlar, int siram,
                    const DunyaSkor::Hata& hata);
    void SatirYaz(int konum, const DunyaSkor::Kayit& kayit);

    /// The field starts empty the first time (`ilk`), and otherwise with the current name.
    void AdPaneliAc(bool ilk);
    void AdKaydet();
    void AdCevabi(const DunyaSkor::Hata& hata);
    void AdYaziGuncelle();

    static inline Ref<DunyaTabloUI> acik;

    std::vector<SkorSatiri> satirlar;
    Ref<Label> durum;
    Ref<Label> benim;
    Ref<Label> adYazi;
    Ref<Label> adHata;
    Ref<Object> adPanel;
    Ref<TextField> adGiris;
    int istek = 0;  ///< Numbers the requests: only the latest one's answer is shown.
    bool adKaydediliyor = false;
};

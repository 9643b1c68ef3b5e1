/// Shop: the main menu's weapon shop. A weapon bought here can then be found in the campaign.
#pragma once

#include "platform/ui/builder.h"

class MagazaUI : public Component {
public:
    struct Urun {
        std::string silahAdi;
        std::string aciklama;  ///< This and the next are keys for `Dil::T`.
        std::string istatistik;
        int fiyat = 0;
        Shared<Sprite> gorsel{};  ///< Null: the weapon's icon among the resources.
    };

    /// The shop's own guns, before the special weapons.
    static std::vector<Urun> Yerlesikler()
    {
        return {
            {"Iron Judge", "KORVAN ZARNETH OLMAK İSTEYENLER İÇİN İDEAL",
             "Revolver · 6 mermi · 26 hasar", 450},
            {"Twin Fang", "NİŞAN ALMAK ZOR MU GELİYOR? BİZ DE ÖYLE DÜŞÜNDÜK.",
             "Çifte · 2 mermi · 8 saçma · yakın mesafe", 950},
            {"Zivo Tube", "İNCE İŞLERE UYGUN DEĞİLDİR. HİÇBİR İNCE İŞE.",
             "Bombaatar · 1 mermi · 120 hasar + alan", 1700},
        };
    }

    /// In display order. Opening the shop appends the special weapons.
    std::vector<Urun> urunler = Yerlesikler();

    /// The button that a scene wires to this, by this name, gets the quests' notification dot.
    void MagazaAc();
    void MagazaKapat();
    void SatinAl(const std::string& silahAdi, int fiyat);

private:
    void onStart() override { MenuButonunaNoktaTak(); }
    void onUpdate() override;

    void MenuButonunaNoktaTak();
    void OzelSilahlariYukle();
    void Kur();
    /// `lower`: how far the header stands below its place, to clear the tabs.
    void KurReklamButonu(float lower);
    void KurSekmeler();
    void Yenile();
    void ReklamButonuTazele();
    void ReklamTiklandi();
    Sequence ReklamHatasi();

    Ref<Object> panel;
    Vec2 boy{0};           ///< The canvas that the panel was laid out for.
    Ref<Label> altinYazi;  ///< The balance, or for a while a message.
    std::vector<Ref<Label>> butonYazilari;
    Ref<Label> reklamYazi;
    Ref<Button> reklamBtn;
};

/// Card screen: pauses the run and offers up to three upgrades for each level gained. A tap selects
/// a card and a second one confirms it; a few charges a run reroll the offer or banish a card.
#pragma once

#include "endless/core/sonsuz_kart_yuzu.h"
#include "platform/scene/component.h"

class SonsuzKartUI : public Component {
public:
    static inline Ref<SonsuzKartUI> Instance;

    bool Acik() const { return static_cast<bool>(kok); }
    /// Spends a pending card and opens the screen, when it may.
    void Ac();
    void Kapat();

    /// The cards on show, from the left.
    const std::vector<SonsuzKartYuzu>& Kartlar() const { return kartlar; }
    void Isaretle(int index);
    /// Picks or banishes the selected card, unless it was selected only just now.
    void Onayla();
    /// Without a charge, these two offer one for an ad.
    void Yenile();
    void YokEtmeModuDegistir();

private:
    using Aday = SonsuzYukseltmeler::Aday;

    /// A button that spends charges.
    struct HakButonu {
        Ref<Image> arka;
        Ref<Label> yazi;
        Ref<Object> reklam;

        void Goster(std::string_view ad, int hak, Color renk) const;
    };

    void onCreate() override;

    void EkranKur();
    HakButonu ButonKur(float x, std::function<void()> action) const;
    void Dagit(const std::vector<Aday>& adaylar);
    void YenidenDagit();
    void Tazele() const;
    void Sec(const Aday& aday);
    void YokEt(const Aday& aday);
    void ReklamlaHak(bool yenilemeMi);
    void ReklamIzle(bool yenilemeMi);

    Ref<WeaponSystem> ws;
    Ref<Object> kok;  ///< The overlay, while the screen is open.
    Ref<Object> reklamPenceresi;
    Ref<Label> baslikYazi;
    HakButonu yenileButonu;
    HakButonu yokEtButonu;
    std::vector<SonsuzKartYuzu> kartlar;
    std::optional<int> seciliIndex;
    float onayAcilma = 0;  ///< Real time from which a confirm counts.
    bool yokEtmeModu = false;
};

/// Card face: one upgrade candidate drawn as a tall card, for the card screen.
#pragma once

#include "endless/core/sonsuz_yukseltmeler.h"
#include "platform/ui/builder.h"

struct SonsuzKartYuzu {
    /// How the screen's selection bears on a card.
    enum class Vurgu { Yok, Secili, Soluk };

    /// Builds the card round the share `x` of the screen's width. Its two buttons do nothing yet.
    static SonsuzKartYuzu Kart(Ref<Object> kok, const SonsuzYukseltmeler::Aday& aday, float x,
                               Ref<WeaponSystem> ws);
    /// A centred text in the cards' font.
    static ui::Builder<Label> Yazi(ui::Parent parent, std::string_view text, int size, Color color);

    void Tazele(Vurgu vurgu, bool yokEtmeModu) const;

    SonsuzYukseltmeler::Aday aday;
    Color arkaRengi;
    Ref<Button> kart{};
    Ref<Label> ipucu{};
    Ref<Button> onaySeridi{};  ///< Shown on the selected card only.
    Ref<Label> onayYazisi{};
};

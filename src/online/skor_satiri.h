/// Score row: what the menu's leaderboard panel and the full ranking have in common.
#pragma once

#include "online/dunya_skor.h"
#include "platform/ui/builder.h"

/// The four texts of one entry, or of the column heads.
struct SkorSatiri {
    struct Sutun {
        float x;  ///< Its left edge.
        float genislik;
    };

    /// Rank, nickname, tier and kills.
    using Sutunlar = std::array<Sutun, 4>;

    static constexpr Color ALTIN{1, 0.8f, 0.3f};
    static constexpr Color BIRINCI{1, 0.85f, 0.35f};  ///< The leader's text.
    static constexpr Color VURGU{1, 0.75f, 0.2f};     ///< The bar behind a marked row.

    /// Lays empty texts into `satir`, which shrink from `boyut` to `enAzBoyut` to fit.
    static SkorSatiri Kur(ui::Parent satir, const Sutunlar& sutunlar, int boyut, int enAzBoyut);

    static bool Benim(const DunyaSkor::Kayit& kayit);
    /// The player's own line, for a rank as `DunyaSkor` gives it.
    static std::string BenimMetni(int siram);
    /// What stands in place of an empty list.
    static std::string BosListeMetni();

    void BasliklariYaz(Color renk) const;
    /// `konum` counts from 0. The player's own entry shows the name on the device.
    void Yaz(int konum, const DunyaSkor::Kayit& kayit, Color renk) const;

    Ref<Object> go;
    Ref<Label> sira;
    Ref<Label> ad;
    Ref<Label> kat;
    Ref<Label> kill;

private:
    void Boya(Color renk) const;
};

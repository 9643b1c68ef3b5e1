/*
 * Builds the four labels of one leaderboard row and rewrites them in place, as column heads or as
 * an entry. `Kur` must come first, since the writing methods use the labels it returns. Both of
 * them finish in `Boya`, so a row has one colour throughout.
 */
#include "online/skor_satiri.h"

#include "shell/dil.h"
#include "shell/zivo_font.h"

SkorSatiri SkorSatiri::Kur(ui::Parent satir, const Sutunlar& sutunlar, int boyut, int enAzBoyut)
{
    // The anchors span the row's full height at its left edge, so a column with x 100 and width 50
    // runs from 100 to 150.
    const auto SutunYazi = [&](Sutun sutun, Vec2 alignment) {
        return ui::label(satir, "Yazi")
            .font(ZivoFont::Baslik(), boyut)
            .bestFit(enAzBoyut)
            .align(alignment)
            .truncate()
            .noMarkup()
            .anchors(ui::bottomLeft, ui::topLeft)
            .offsets({sutun.x, 0}, {sutun.x + sutun.genislik, 0});
    };
    return {
        .go = satir.object,
        .sira = SutunYazi(sutunlar[0], ui::left),
        .ad = SutunYazi(sutunlar[1], ui::left),
        .kat = SutunYazi(sutunlar[2], ui::center),
        .kill = SutunYazi(sutunlar[3], ui::right),
    };
}

bool SkorSatiri::Benim(const DunyaSkor::Kayit& kayit)
{
    // Without the first test, a player with no id yet would match an entry whose id is empty.
    return !DunyaSkor::Uid().empty() && kayit.uid == DunyaSkor::Uid();
}

std::string SkorSatiri::BenimMetni(int siram)
{
    constexpr int firstUncountedRank = 1000;
    const int best = DunyaSkor::EnIyi();
    if (best == 0)
        return Dil::T("HENÜZ DÜNYA SKORUN YOK\nBİR SONSUZ KOŞU BİTİR");
    if (siram >= firstUncountedRank)
        return Dil::T("SIRAN: 1000+   {0} KILL", best);
    // Rank 12 with 340 kills gives "#12   340 KILL"; a rank of 0 or less gives no text.
    return siram > 0 ? Dil::T("SIRAN: #{0}   {1} KILL", siram, best) : "";
}

std::string SkorSatiri::BosListeMetni()
{
    return Dil::T("HENÜZ SKOR YOK\nİLK KANI SEN DÖK");
}

void SkorSatiri::BasliklariYaz(Color renk) const
{
    sira->text = "#";
    ad->text = Dil::T("OYUNCU");
    kat->text = Dil::T("KAT");
    kat->wrap = false;
    kill->text = Dil::T("KILL");
    Boya(renk);
}

void SkorSatiri::Yaz(int konum, const DunyaSkor::Kayit& kayit, Color renk) const
{
    sira->text = std::to_string(konum + 1);
    ad->text = Benim(kayit) ? DunyaSkor::Ad() : kayit.ad;
    kat->text = std::to_string(kayit.kat);
    kill->text = std::to_string(kayit.skor);
    Boya(renk);
    // This only switches a row on; hiding an unused one is the caller's task.
    go->setActive(true);
}

void SkorSatiri::Boya(Color renk) const
{
    for (const Ref<Label>& label : {sira, ad, kat, kill})
        label->color = renk;
}

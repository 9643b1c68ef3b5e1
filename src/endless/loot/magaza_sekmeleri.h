/// Shop tabs: the row that leads between the gun shop, the permanent powers and the quests.
#pragma once

#include "platform/ui/builder.h"

#include <functional>

enum class MagazaSekmesi { Silahlar, SonsuzMod, Gorevler };

/// One tab along the top of `panel`: an image "Sekme_" + `ad` at `x`, with `ad` on it, in
/// `aktifRenk` when it is the page shown.
ui::Builder<Image> SekmeYap(Ref<Object> panel, const std::string& ad, float x, bool aktif,
                            Color aktifRenk, const Shared<Font>& font);

/// How much lower a page's header stands, so that its title, in the middle of the top edge, clears
/// the tabs at its left: nothing on a canvas wide enough for both side by side.
float SekmeAltiPayi(const Ref<Label>& baslik, float kanvasGenisligi);

/// The title of a page that sells for gold, and the balance beneath it, as low as the tabs need.
struct SatisBasligi {
    Ref<Label> altin;
    float asagi;  ///< `SekmeAltiPayi` of the title.
};
SatisBasligi SatisBasligiKur(Ref<Object> panel, std::string_view baslik, Color renk,
                             float kanvasGenisligi);

/// The "KAPAT" button at the foot of a shop page.
ui::Builder<Button> KapatButonuYap(Ref<Object> panel);

/// Adds the three tabs to `panel`, which is the page of `aktif` and belongs to `sahip`. Each of the
/// other two hides the panel and opens its own.
void MagazaSekmeleriniKur(Ref<Object> sahip, Ref<Object> panel, MagazaSekmesi aktif,
                          Color aktifRenk, const Shared<Font>& font);

/// Brings a shop page to the front, building it with `kur` the first time: `panel` is the page's
/// own field, which `kur` fills, and `boy` the size of the canvas that it was built for. False when
/// there is still no page, for want of a canvas.
bool MagazaSayfasiniAc(const Ref<Object>& panel, Vec2& boy, const std::function<void()>& kur);

/// Hides a shop page, if there is one.
void MagazaSayfasiniKapat(const Ref<Object>& panel);

/// Builds an open shop page afresh, where its canvas is no longer `boy`, the size that it was built
/// for, as when the window turns: its rows and columns are laid out for the canvas's shape. True
/// when it has, so that the caller fills the new page in.
bool MagazaSayfasiniTazele(Ref<Object>& panel, Vec2& boy, const std::function<void()>& kur);

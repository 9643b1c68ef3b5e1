/// Language: the player's choice of Turkish, English or Spanish, and the texts in it.
///
/// Every text is written in Turkish where it is used, and is its own key in translations.tsv:
///
///     baslik->setText(Dil::T("AYARLAR"));
///     aciklama->setText(Dil::T("HASAR +%{0}", yuzde));
///
/// Translate when showing, not when storing, so that a change of language reaches the text.
#pragma once

#include "platform/core/event.h"
#include "platform/core/number_format.h"

#include <string>
#include <string_view>

class Dil {
public:
    /// The values of `Kod`, as they are stored.
    static constexpr int Turkce = 0;
    static constexpr int Ingilizce = 1;
    static constexpr int Ispanyolca = 2;

    /// Raised after a new language has been stored and its culture made current.
    static inline Event<> Degisti;

    /// The language. The first call reads the stored choice, or else takes the device's language.
    static int Kod();
    /// Chooses a language and saves the choice. The code is clamped to the three.
    static void SetKod(int kod);
    /// Whether texts are being translated: the language is not Turkish.
    static bool Ceviri();

    /// The text to show for a Turkish text, matched exactly. An unknown one comes back unchanged.
    static std::string T(std::string_view tr);

    /// Translates, then fills "{0}", "{1}" and so on with numbers or texts, as `text::format` does.
    template <class... Degerler>
    static std::string T(std::string_view tr, const Degerler&... degerler)
    {
        return text::format(Bul(tr), degerler...);
    }

    /// `T` without the copy: a view of the table or of `tr` itself.
    static std::string_view Bul(std::string_view tr);

    /// Picks among the three forms of a text that is not in the table.
    static std::string M(std::string_view tr, std::string_view en, std::string_view es);

    /// A number by a pattern such as "0.#" or "0.00", with the language's decimal separator.
    static std::string Sayi(float deger, std::string_view bicim);

    /// A weapon's name, which is the same in every language.
    static std::string Silah(std::string_view ad) { return std::string(ad); }

    /// Whether the table has a Spanish text for `tr`.
    static bool EsVar(std::string_view tr);
};

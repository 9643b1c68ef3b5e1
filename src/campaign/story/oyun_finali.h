/// The campaign's ending: closing thoughts, the credits and the choice of where to go on. It plays
/// in real time, over the paused level.
#pragma once

#include "platform/scene/component.h"

class Label;

class OyunFinali : public Component {
public:
    static constexpr std::string_view ANAHTAR_BITTI = "ZIVO_KampanyaBitti";
    static inline Ref<OyunFinali> Instance;

    std::vector<std::string> kapanisKartlari{
        "Kral dustu. Taht bos kaldi.\nOturmayi dusundum, ama koltuk kanliydi.",
        "Bes zaman dilimi, bes olu tanri.\nHicbiri beni tanimadi. Hepsi beni ogrendi.",
        "Cehennemin kalbini durdurdum.\nAcikcasi biraz kucuk geldi.",
        "Kadran hala elimde ve hala bozuk.\nYani: bir yeri daha var.\nSize iyi eglenceler dilerim. "
        "Bana da.",
    };
    float kartSuresi = 3.4f;
    float jenerikHizi = 62;  ///< Canvas units a second.

    /// Starts the ending, once.
    void Baslat();

    /// The campaign-finished flag; writing it saves the preferences at once.
    static bool KampanyaBitti();
    static void KampanyaBitti(bool bitti);

private:
    void onCreate() override { Instance = this; }

    Sequence Akis();
    Sequence ShowClosingCards();
    Sequence ShowTitle();
    Sequence RollCredits();
    Sequence SecimEkrani(bool yeniOdul);
    /// A text that is not yet visible.
    Ref<Label> MetinKur(std::string_view yazi, int boyut, Color renk, float y, Vec2 kutu) const;

    Ref<Object> canvas;
    Ref<Object> texts;
    bool calisti = false;
};

/// Level summary: the grade of a finished chapter and its figures, which count up in real time.
#pragma once

#include "platform/scene/component.h"

#include <array>

class Image;
class Label;

struct LevelSonucu {
    int kills = 0;
    int secrets = 0;
    int totalSecrets = 0;
    float sure = 0;  ///< Seconds.
    int altin = 0;
};

struct LevelDerecesi {
    std::string_view harf;
    float enAzPuan;  ///< The least score that earns it.
    Color renk;
};

LevelDerecesi DereceBul(const LevelSonucu& sonuc);

class LevelOzet : public Component {
public:
    /// Builds it over the scene's "Canvas", if there is one. It stays until the next scene.
    static void LevelOzetKur(int kills, int secrets, int totalSecrets);

private:
    static constexpr int satirSayisi = 4;

    void BaslikKur(Ref<Object> panel);
    void SatirlariKur(Ref<Object> panel);
    void ButonKur(Ref<Object> panel);
    Sequence OzetAnimasyon();
    Sequence SatiriSay(int satir);

    LevelSonucu sonuc;
    Ref<Object> derece;
    std::array<Ref<Label>, satirSayisi> satirlar;
    std::array<Ref<Image>, satirSayisi> kutular;
    Ref<Object> btn;
};

/// Language keeper: translates the Turkish labels that it finds on screen, and puts them back when
/// the language returns to Turkish.
#pragma once

#include "platform/scene/component.h"

#include <string>
#include <string_view>
#include <unordered_map>

class Label;

class DilUIKoruyucu : public Component {
public:
    /// Start-up hook, after the first scene: makes the one persistent keeper.
    static void Kur();
    /// The translation of a text as it is shown, or the text itself.
    static std::string Cevir(std::string_view metin);
    /// Whether the object, or one above it, holds a name, which is never translated.
    static bool IsimAlani(Ref<Object> t);

private:
    void onEnable() override;
    void onDisable() override;

    Sequence TaramaDongusu();
    void DilDegisti();
    void Tara();
    void TurkceyiGeriYukle();

    static inline Ref<DilUIKoruyucu> instance;

    SequenceHandle dongu;
    /// What each label said when it was first translated.
    std::unordered_map<Ref<Label>, std::string> orijinaller;
};

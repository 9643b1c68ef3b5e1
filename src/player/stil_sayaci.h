/// Style meter: points for kills and tricks, shown as a rank in the campaign. The points are
/// static; the component, on the object "StilSayaci", draws and drains them.
#pragma once

#include "platform/scene/component.h"

#include <array>
#include <string_view>

class HealthSystem;
class Image;
class Label;
class UiGroup;

/// What dealt a hit: a gun, a parried shot, a ground pound or a punch.
enum class StilKaynak { Silah = 0, Savusturma = 1, Cakilma = 3, Yumruk = 4 };

class StilSayaci : public Component {
public:
    static constexpr std::array<std::string_view, 8> RUTBE{"D", "C",  "B",   "A",
                                                           "S", "SS", "SSS", "ZAMANSIZ"};

    static constexpr std::string_view ETIKET_HAVADA = "+ HAVADA";
    static constexpr std::string_view ETIKET_KAFA = "+ KAFADAN";
    static constexpr std::string_view ETIKET_COKLU = "+ ÇOKLU";
    static constexpr std::string_view ETIKET_DEGISIM = "+ HIZLI DEĞİŞİM";
    static constexpr std::string_view ETIKET_SAVUSTURMA = "+ SAVUŞTURMA";
    static constexpr std::string_view ETIKET_EZME = "+ EZME";
    static constexpr std::string_view ETIKET_YUMRUK = "+ YUMRUK";
    static constexpr std::string_view ETIKET_HASAR = "- HASAR";
    static constexpr std::string_view ETIKET_INFAZ = "+ İNFAZ";

    /// Whether the gun's last hit was to the head.
    static inline bool SonKafa = false;

    /// Adds points. `etiket`, untranslated, goes to the feed unless it is empty.
    static void Ekle(float miktar, std::string_view etiket = {});
    /// Notes what is about to hit `h`, which gets the credit if it dies.
    static void Isaretle(Ref<HealthSystem> h, StilKaynak k);
    /// Notes a change of weapon.
    static void SilahDegisti();
    /// The player has lost this much health.
    static void HasarAlindi(int miktar);
    /// Scores a kill.
    static void Oldurme(Ref<HealthSystem> h);
    /// The present rank, as an index of `RUTBE`.
    static int Rutbe();
    static float Puan();

    /// Starts afresh in a newly loaded scene.
    static void Hazirla();
    /// Start-up hook, at registration.
    static void Sifirla();

private:
    struct FeedLine {
        Ref<Label> label;
        Ref<UiGroup> group;
        float remaining = 0;
    };

    void onCreate() override;
    void onUpdate() override;

    void ShowRank();
    void Announce(std::string_view etiket, Color color);

    static inline Ref<StilSayaci> ins;

    /// How much of the HUD a cinematic leaves on the screen: the meter is shown as much.
    float HudGorunurlugu();

    Ref<UiGroup> grup;
    Ref<Object> hud;
    float gorunum = 0;  ///< The meter's own fade, apart from the HUD's.
    Ref<Label> rutbeYazi;
    Ref<Image> bar;
    std::array<FeedLine, 4> akis;
    int akisSira = -1;  ///< The line of the feed that was used last.
    int sonRutbe = -1;
};

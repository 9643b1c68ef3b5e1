/// Analytics: the one way in which the game reports what happens.
///
///     Analitik::Olay("kampanya_bolum_bitti", "bolum", 2, "kill", 31);
#pragma once

#include "platform/services/analytics.h"

#include <initializer_list>
#include <string_view>

class Analitik {
public:
    /// A key or a value of an event. Made implicitly.
    struct Deger {
        Deger(int sayi) : deger(std::int64_t{sayi}) {}
        Deger(std::int64_t sayi) : deger(sayi) {}
        Deger(bool evet) : deger(std::int64_t{evet}) {}
        Deger(float sayi) : deger(double{sayi}) {}
        Deger(double sayi) : deger(sayi) {}
        Deger(std::string_view metin) : deger(std::string(metin)) {}
        Deger(std::string metin) : deger(std::move(metin)) {}
        /// A null text is an empty value, and no key.
        Deger(const char* metin) : deger(std::string(metin ? metin : "")), yok(!metin) {}
        /// Integers of the other widths go as text.
        Deger(std::integral auto sayi) : deger(std::to_string(sayi)) {}

        decltype(services::Analytics::Parameter::value) deger;
        bool yok = false;
    };

    /// Start-up hook, before the first scene: sends what is queued once the gate opens.
    static void Baslat();

    /// Reports an event; `kv` alternates keys and values. Never throws.
    template <class... Degerler>
    static void Olay(const std::string& ad, const Degerler&... kv)
    {
        Bildir(ad, {Deger(kv)...});
    }

private:
    static void Bildir(const std::string& ad, std::initializer_list<Deger> kv);
};

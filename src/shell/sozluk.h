/// Dictionary: Turkish texts with their English and Spanish. The game reaches it through `Dil`.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

class Sozluk {
public:
    struct Karsilik {
        std::string en;
        std::string es;
    };
    using Tablo = std::map<std::string, Karsilik, std::less<>>;

    /// Reads rows of three cells split by tabs, in which "\n" is a line break. Empty lines and
    /// those that start with "#" are skipped. A malformed or repeated row is logged as an error and
    /// left out.
    explicit Sozluk(std::string_view tsv);

    /// Where a translation is missing, Spanish falls back to English and English to `tr` itself.
    std::string_view Ingilizce(std::string_view tr) const;
    std::string_view Ispanyolca(std::string_view tr) const;
    bool EsVar(std::string_view tr) const;

    const Tablo& Satirlar() const { return satirlar_; }

private:
    void Ekle(std::string_view satir);
    const Karsilik* Bul(std::string_view tr) const;

    Tablo satirlar_;
};

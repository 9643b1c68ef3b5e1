/// Chest rewards: what any chest pays out, and how that is rolled.
#pragma once

#include "endless/core/sonsuz_esya_veri.h"
#include "endless/core/sonsuz_yuzuk.h"
#include "endless/loot/sonsuz_nadirlik_veri.h"

namespace SonsuzKasaOdul {

enum class Tur { Esya, Yuzuk, Gumus, Can };

/// An item wins over a ring, and a ring over the kind.
struct Odul {
    Tur tur = Tur::Esya;
    Nadirlik nadirlik = Nadirlik::Sikca;
    const SonsuzEsyaVeri::Tanim* esya = nullptr;
    const SonsuzYuzuk::Tanim* yuzuk = nullptr;
    int miktar = 0;  ///< Of silver or health.

    std::string Ad() const;
    /// Of the level that taking it would reach.
    std::string Aciklama() const;
    std::string IkonId() const;
    void Uygula() const;
};

/// An item of the chest's tier or better while there is one, then a lesser one, then silver.
Odul Cek(int kademe);
/// Tries not to give the same item twice.
std::vector<Odul> CekCoklu(int kademe, int adet);
/// An item that the player can still take, of the highest rarity up to `hedef` that has one.
const SonsuzEsyaVeri::Tanim* RastgeleEsya(Nadirlik hedef);
/// The winner among items that are only there to slide past.
std::vector<Odul> RuletSeridi(const Odul& kazanan, int uzunluk, int kazananIndex);

}  // namespace SonsuzKasaOdul

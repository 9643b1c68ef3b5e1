/// Rings: four slots of five levels, each level applying the ring's effect once more.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace SonsuzStat {
enum class Kanal;
}

namespace SonsuzYuzuk {

struct Tanim {
    static constexpr int MaksSeviye = 5;

    const char* id;
    const char* ad;  ///< The Turkish key: translate it when it is shown.
    const char* ikonId;
    std::string (*aciklama)(int seviye);
    void (*uygula)() = nullptr;
};

std::span<const Tanim> Tumu();
const Tanim* Bul(std::string_view id);

/// 0 for a ring that is not worn.
int Seviye(std::string_view id);
bool MaksMi(const Tanim* t);
bool SlotVar();
int DoluSlot();
/// The worn rings' ids, in the order they were taken.
const std::vector<std::string>& Takili();
/// Whether the ring can take another level, and has a slot.
bool Uygun(const Tanim* t);
void SeviyeVer(const Tanim* t);
void Sifirla();

/// The chaos ring's level: raises one of eight channels, drawn evenly.
void KaosUygula();
/// A channel's name as the chaos ring lists it.
std::string KanalAdi(SonsuzStat::Kanal k);
/// The channels the chaos ring has raised in this run, in order, joined by " + ".
std::string KaosOzeti();

/// The seconds without damage after which the armour ring refills wholly.
float ZirhSure(int seviye);

}  // namespace SonsuzYuzuk

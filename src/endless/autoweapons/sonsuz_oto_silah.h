/// Auto-weapons: the table of the weapons that fire by themselves, and their levels in this run.
#pragma once

#include "platform/core/color.h"
#include "platform/core/utility.h"

#include <span>
#include <string>
#include <string_view>

class Material;

namespace SonsuzOtoSilah {

struct Tanim {
    const char* id;  ///< Also its icon's id.
    const char* ad;  ///< The Turkish key.
    std::string (*aciklama)(int seviye);
    int maxSeviye = 5;

    std::string Ad() const;
};

std::span<const Tanim> Tumu();
const Tanim* Bul(std::string_view id);
/// 0 for a weapon that was not taken.
int Seviye(std::string_view id);
int AlinanSayisi();
void SeviyeVer(const Tanim* t);
void Sifirla();

/// A new lit material that glows in its own colour.
Shared<Material> EmisyonMat(Color c, float guc);

}  // namespace SonsuzOtoSilah

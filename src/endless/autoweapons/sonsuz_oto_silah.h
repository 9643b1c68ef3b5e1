/// Auto-weapons: the table of the weapons that fire by themselves, their levels in this run, and
/// the ways in which they pick targets.
#pragma once

#include "platform/core/color.h"
#include "platform/core/ref.h"
#include "platform/core/utility.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Collider;
class EnemyAI;
class Material;
class Object;
class SonsuzSpawner;

namespace SonsuzOtoSilah {

struct Tanim {
    const char* id;  ///< Also its icon's id, and the source of its damage.
    const char* ad;  ///< The Turkish key.
    std::string (*aciklama)(int seviye);
    /// Gives the player the weapon's component at this level.
    void (*Kur)(Object& oyuncu, int seviye) = nullptr;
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

/// The scene's spawner, if it has one. The searches below look at its living enemies, within
/// `menzil` times the run's range factor.
Ref<SonsuzSpawner> Spawner();
/// The nearest, and the one with the most health.
Ref<EnemyAI> EnYakinDusman(Vec3 poz, float menzil);
Ref<EnemyAI> EnKalinDusman(Vec3 poz, float menzil);
/// Where the enemy with the most neighbours stands.
std::optional<Vec3> EnYogunNokta(Vec3 poz, float menzil);
/// Replaces `sonuc` with up to `adet` different enemies.
void RastgeleDusmanlar(Vec3 poz, float menzil, int adet, std::vector<Ref<Object>>& sonuc);
/// The nearest `tavan` colliders, sorted unless they all fit. A cap of 0 sorts and keeps them all.
std::span<Ref<Collider>> HedefKirp(Vec3 merkez, std::span<Ref<Collider>> tampon, int tavan);

/// A new lit material that glows in its own colour.
Shared<Material> EmisyonMat(Color c, float guc);

}  // namespace SonsuzOtoSilah

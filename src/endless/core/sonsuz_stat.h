/// Run stats: the channels that every source of power writes and every endless rule reads.
///
/// A channel is (base + sum) × product × its named factors, clamped. Outside a run each holds its
/// base, so the campaign reads them too.
#pragma once

#include <string_view>

namespace SonsuzStat {

enum class Kanal {
    Hasar,
    OtoHasar,
    AtisHizi,
    HareketHizi,
    Miknatis,
    Rejen,
    KritikSans,
    KritikHasar,
    Kacinma,
    Itme,
    HasarAzaltma,
    CanCalma,
    XP,
    Gumus,
    Sans,
    Alan,
    MaksCan,
    DoldurmaHizi,
    SarjorEk,
    KafaHasari,
    Delme,
    AlinanHasar,
};
inline constexpr int KanalSayisi = static_cast<int>(Kanal::AlinanHasar) + 1;

/// Start-up hook: resets the channels now and at every scene load.
void Kur();
void Sifirla();

float Al(Kanal k);
/// The value before its clamp.
float HamAl(Kanal k);
/// Whether the clamp is holding the value down.
bool TavandaMi(Kanal k);

void Ekle(Kanal k, float miktar);
void Carp(Kanal k, float carpan);
/// Sets a named factor, which can be replaced and removed again.
void Ayarla(Kanal k, std::string_view ad, float carpan);
void Kaldir(Kanal k, std::string_view ad);

float Hasar();
/// The auto-weapons' multiplier: the `Hasar` and `OtoHasar` channels together, capped.
float OtoHasar();
float AtisHizi();
float HareketHizi();
float Miknatis();
float Rejen();
float KritikSans();
float KritikHasar();
float Kacinma();
float Itme();
float HasarAzaltma();
float CanCalma();
float XP();
float Gumus();
float Sans();
float Alan();
float AlinanHasar();

/// Rolls the hand gun's critical multiplier for one hit: 1 when it is not critical.
float KritikVurus();
/// Rolls whether the player dodges a hit.
bool KacindiMi();
/// The factor on damage that the player takes, given that of the armour passive.
float AlinanHasarCarpani(float mevcutCarpan);

}  // namespace SonsuzStat

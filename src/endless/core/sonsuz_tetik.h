/// Triggers: the hub through which combat reaches the item effects without knowing of them.
/// Every scene load drops all of its subscribers. A subscriber that throws ends that raise.
#pragma once

#include "platform/core/event.h"
#include "platform/core/math.h"

class HealthSystem;

namespace SonsuzTetik {

/// A kill: where, and whether by a headshot.
inline Event<Vec3, bool> Oldurme;
inline Event<Vec3, Ref<HealthSystem>> KafaVurusu;
/// A hand-gun shot, with its number in the run.
inline Event<int> Atis;
inline Event<> Doldurma;
/// Damage to the player, and the fraction of health that is left.
inline Event<int, float> HasarAlindi;
inline Event<> HasarsizPencere;

/// Written by the hand gun before each hit, and read by the hit pipeline.
inline bool SonVurusKafa = false;
inline bool SonVurusKritik = false;

int AtisSayaci();
/// The current streak of headshots.
int KafaSerisi();
/// In real time.
float SonHasarZamani();

/// Start-up hook: resets the hub now and at every scene load.
void Kur();
void Sifirla();

void DusmanOldu(Vec3 poz, bool kafaVurusuyla);
void Kafa(Vec3 poz, Ref<HealthSystem> hedef);
void GovdeVurusu();
void MermiAtildi();
void DoldurmaBitti();
void OyuncuHasarAldi(int hasar, float canOrani);
/// Raises `HasarsizPencere`, once, when the player has gone this long without damage.
void HasarsizKontrol(float esikSaniye);

}  // namespace SonsuzTetik

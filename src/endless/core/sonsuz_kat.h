/// Tiers: the endless mode's three difficulties, numbered from 0 and shown from 1.
#pragma once

#include <string>

namespace SonsuzKat {

/// The tier of the current run.
int Aktif();
/// The highest unlocked tier, and the one chosen for the next run. Both are stored.
int AcikKat();
int Secili();
void SetSecili(int kat);
/// Makes the chosen tier the run's.
void KosuBasla();
/// Unlocks the next tier if this run may. Returns whether it did.
bool HedefeUlasildi();
std::string Ad(int kat);

float SpawnHizCarpan();
int TavanEk();
int SunakSayisi(int kat = Aktif());
float AltinCarpan();
float CanCarpan();
float HasarCarpan();
float HizCarpan();

}  // namespace SonsuzKat

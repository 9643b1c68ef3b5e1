/// Purse: the silver of one run, which buys chests. It is never stored.
#pragma once

#include "platform/core/event.h"

enum class Nadirlik;

namespace SonsuzKese {

/// With the new balance. Emptying the purse drops the subscribers.
inline Event<int> Degisti;

int Gumus();
int ToplamKazanilan();
int ToplamHarcanan();
/// The chests bought with silver so far: all of them, and those of one tier.
int AcilanKasa();
int KademeAcilan(Nadirlik n);

bool Yeterli(int miktar);
/// Each purchase makes the next chest of its tier dearer.
int KasaFiyati(Nadirlik n);
int EnUcuzKasaFiyati();

void Ekle(int miktar);
/// Pays the whole part, and carries the fraction over to the next call.
void HamEkle(float miktar);
/// Pays a bounty that grows with the run.
void OldurmeOdulu(float taban);
/// False, with nothing changed, when there is too little.
bool Harca(int miktar);
/// Counts a chest that was bought with silver.
void KasaAcildi(Nadirlik n);

void Sifirla();
/// Start-up hook: empties the purse now and at every scene load.
void Kur();

}  // namespace SonsuzKese

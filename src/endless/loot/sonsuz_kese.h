/// Purse: the silver of one run, which buys chests.
#pragma once

namespace SonsuzKese {

int Gumus();
int ToplamKazanilan();
/// The paid chests opened so far.
int AcilanKasa();
bool Yeterli(int miktar);
int EnUcuzKasaFiyati();

void Ekle(int miktar);
/// Pays a bounty that grows with the run, carrying fractions over.
void OldurmeOdulu(float taban);
void Sifirla();

}  // namespace SonsuzKese

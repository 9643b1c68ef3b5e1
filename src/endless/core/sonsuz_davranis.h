/// Behaviour passives: what items and evolutions change about hits, and the limiters that cap every
/// heal and life steal of a run.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class Collider;
class HealthSystem;

namespace SonsuzDavranis {

inline int Nisanci = 0;     ///< Headshots hurt more.
inline int Delici = 0;      ///< Extra targets that a bullet passes through.
inline int SonMermi = 0;    ///< A magazine's last shot hurts more.
inline int Sogukkanli = 0;  ///< Hits hurt more at low health.
inline int Zincir = 0;      ///< Quick kills stack a damage bonus.
inline int KanVergisi = 0;  ///< Life-steal tiers.
inline int Balta = 0;       ///< Finishers are allowed, and from level 2 they heal.
inline int Zirh = 0;        ///< Less damage is taken.
inline bool CesetPatlamasi = false;
inline bool AlevliCark = false;

/// Start-up hook: resets everything now, and the passives at every scene load.
void Kur();
/// The passives, for a new scene: the limiters' second and the special weapons' stolen fraction
/// run on.
void Sifirla();
/// Everything, the limiters' second too, as a new launch finds it.
void SifirdanBaslat();

/// The low-health and kill-chain multiplier of any hit.
float OtoCarpani();
/// The hand gun's multiplier.
float VurusCarpani(bool kafa, bool sonMermiAtisi);
/// Whether a hit at this point of this collider is a headshot.
bool KafaMi(Vec3 nokta, Ref<Collider> collider, Ref<HealthSystem> hp);

/// The part of a heal that the limiter grants.
float IyilesmeTalep(float istek, Ref<HealthSystem> hs);
/// The life steal that is still allowed in this second, and the part of a request that is granted.
float EmisButcesi(Ref<HealthSystem> hs, float ekKademe);
float EmisTalep(float istek, Ref<HealthSystem> hs, float ekKademe);
/// Whole points of a special weapon's life steal, for the caller to heal.
int SilahEmisi(float istek, Ref<HealthSystem> hs);

/// Life steal and the kill chain, after a hit.
void HasarSonrasi(Ref<HealthSystem> hedef, int hasar, bool manuelSilah);
void CesetPatlat(Vec3 poz);

float AlinanHasarCarpani();
int ZincirYigin();
bool InfazAcik();
int InfazCanGeri();

}  // namespace SonsuzDavranis

/// Variants: gives some freshly spawned enemies one extra behaviour, and holds what those share.
#pragma once

#include "platform/scene/component.h"

class EnemyAI;
class HealthSystem;
class Line;

namespace SonsuzVaryant {

/// What blocks a variant's sight.
inline constexpr LayerMask DUNYA =
    layers::allBut(layers::ignoreRays, layers::player, layers::enemy);

/// The master switch. While it is off, endless enemies do not lead their shots either.
inline bool Acik = true;
/// Set while an enemy is being copied, so that the copy is an ordinary one.
inline bool Bastir = false;
/// The living snipers, gunners and divers.
inline int NisanciSayi = 0;
inline int TopcuSayi = 0;
inline int DaliciSayi = 0;

/// Rolls whether a new enemy becomes a variant, and which.
void Uygula(Ref<Object> go, Ref<Object> sablon, Ref<EnemyAI> ai, Ref<HealthSystem> hs, int tabanHP,
            float dk);
/// How many of a kind may be alive at minute `dk`.
int Tavan(int taban, float dk);

/// The player, in either mode; empty when there is none.
Ref<Object> Oyuncu();
Ref<HealthSystem> OyuncuCan();
/// The arena's ground height, or `yedek` where there is no arena.
float Zemin(float x, float z, float yedek);
/// Whether no scenery stands between two points.
bool GorusAcik(Vec3 bas, Vec3 son);
/// Hurts the player, by at least 1, from `kaynak`. False when he cannot be hurt now.
bool OyuncuyaVur(Vec3 kaynak, int hasar);
/// The same, if he is within a horizontal radius.
bool OyuncuyaAlan(Vec3 merkez, float yaricap, int hasar);

/// A hidden line on a new object, in the material of warnings.
Ref<Line> CizgiOlustur(std::string ad, Ref<Object> ebeveyn = {});
/// A hidden warning ring. The caller destroys its object.
Ref<Line> HalkaOlustur();
/// Lays the ring on the ground and shows it.
void HalkaCiz(Line& lr, Vec3 merkez, float yaricap);
/// Blinks the ring between a pale yellow and `renk`, so many times a second.
void HalkaYanipSon(Line& lr, Color renk, float siklik);

/// Start-up hook.
void Sifirla();

}  // namespace SonsuzVaryant

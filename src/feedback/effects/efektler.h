/// Effects: the splashes, sparks and explosions of combat, one call each.
#pragma once

#include "platform/core/color.h"
#include "platform/core/ref.h"
#include "platform/core/utility.h"

class Material;
class Object;

namespace Efektler {

/// Blood, in the colours of the target if there is one.
void KanSicramasi(Vec3 pos, Vec3 normal, Ref<Object> hedef = {});
void IsabetKivilcimi(Vec3 pos, Vec3 normal);
void EnerjiPatlamasi(Vec3 pos, Color renk, float guc = 1);
void BombaPatlamasi(Vec3 pos, float yaricap);
/// A column of hell fire, which follows `parent` if there is one.
void CehennemAtesi(Vec3 pos, Ref<Object> parent, float sure);
void TasParcalari(Vec3 pos, Vec3 yon, int adet);
/// The shared material of soft particles.
Shared<Material> YumusakMat(bool additive);

}  // namespace Efektler

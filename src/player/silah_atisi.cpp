/*
 * Resolves one pellet at a time. `Gonder` either launches a projectile, which carries its damage
 * with it, or casts a ray whose whole effect is settled within the call. The ray first slips past
 * corpses, and may then be swapped for a near miss. What it finds is handled in a fixed order:
 * targets behind the first hit, then the blast, then the direct hit. Both earlier steps leave the
 * first target out, so that the direct hit is left to deal with it.
 */
#include "player/silah_atisi.h"

#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_istatistik.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/core/sonsuz_tetik.h"
#include "endless/core/sonsuz_vurus_seti.h"
#include "endless/core/sonsuz_yukseltmeler.h"
#include "endless/enemies/sonsuz_itme.h"
#include "feedback/effects/bullet_tracer.h"
#include "feedback/effects/efektler.h"
#include "feedback/effects/hit_stop.h"
#include "feedback/effects/hitmarker.h"
#include "feedback/effects/olum_efekti.h"
#include "hud/ui_manager.h"
#include "player/atis_teshisi.h"
#include "player/camera_shake.h"
#include "player/ozel_silah_efektleri.h"
#include "player/projectile.h"
#include "player/silah_hasari.h"
#include "player/stil_sayaci.h"
#include "player/weapon_system.h"
#include "player/yakin_iyilesme.h"

using SilahHasari::CanliDusman;
using SilahHasari::Dusman;
using SonsuzYukseltmeler::HasarCarpan;

namespace {

// Three corpses are passed, which takes up to four casts. If the fourth finds a corpse too, the
// shot counts as a miss.
constexpr int gecilenCeset = 3;
constexpr float cesetAdimi = 0.06f;  ///< How far into a corpse the ray starts again.
constexpr float delmeAdimi = 0.12f;
// A critical multiplier above this marks the hit as critical. The margin over 1 keeps float
// rounding from doing so.
constexpr float kritikEsigi = 1.001f;
constexpr int iriCani = 110;
constexpr float iriDurusAraligi = 1.2f;

/// Lends out a spare `T`, so that it keeps its memory from shot to shot. A hit may set off another
/// shot, which then finds the spare gone and makes do with a fresh one.
template <class T>
class Odunc {
public:
    // Leaves the spare empty while it is on loan. `clear` drops the old contents, and a vector
    // keeps its capacity.
    Odunc() : deger(std::exchange(yedek, {})) { deger.clear(); }
    Odunc(const Odunc&) = delete;
    Odunc& operator=(const Odunc&) = delete;
    // With nested loans the outer one ends last, so its memory replaces what the inner one gave
    // back.
    ~Odunc() { yedek = std::move(deger); }

    T& operator*() { return deger; }
    T* operator->() { return &deger; }

private:
    static inline T yedek;
    T deger;
};

// Null after a miss, and for scenery with no `HealthSystem` above its collider. Callers may pass
// the result straight to `Dusman`, which takes null.
Ref<HealthSystem> Cani(const std::optional<RayHit>& isabet)
{
    return isabet && isabet->collider ? isabet->collider->getInParents<HealthSystem>() : nullptr;
}

/// The targets that a run's upgrades let every bullet pierce.
int EkDelme()
{
    return SonsuzDavranis::Delici + roundToInt(SonsuzStat::Al(SonsuzStat::Kanal::Delme));
}

void KafaHissi(Vec3 nokta, Ref<HealthSystem> hedef)
{
    SonsuzTetik::Kafa(nokta, hedef);
    HitStop::Dur(0.055f, 0.72f);
    CameraShake::Request(0.1f, 0.22f);
}

/// A heavy kill holds the world for a blink, but not so often that play stutters.
void OldurmeHissi(const HealthSystem& olen)
{
    // Starts in the past, so that the first heavy kill is not refused. Real time keeps the gap
    // independent of the pause.
    static clocks::Moment sonIriDurus{-10};
    if (olen.maxHealth >= iriCani && clocks::realNow() - sonIriDurus >= iriDurusAraligi) {
        sonIriDurus = clocks::realNow();
        HitStop::Dur(0.07f, 0.3f);
        CameraShake::Request(0.12f, 0.18f);
    } else {
        HitStop::Dur(0.045f, 0.82f);
    }
}

// Has to follow the damage, since `IsDead` decides between the marker of a hit and that of a kill.
void IsabetHissi(const RayHit& isabet, const HealthSystem& hedef, bool kafa)
{
    Hitmarker::Goster(hedef.IsDead(), kafa);
    if (hedef.IsDead())
        OldurmeHissi(hedef);
    Efektler::KanSicramasi(isabet.point, isabet.normal, hedef.object());
    if (UIManager::Instance)
        UIManager::Instance->ShowHitMarker();
}

}  // namespace

// `silah` and `w` are kept as references, so both must outlive this object.
SilahAtisi::SilahAtisi(const WeaponSystem& silah, const WeaponData& w, std::string kaynakAd,
                       Vec3 goz, Vec3 namlu)
    : silah(silah), w(w), kaynakAd(std::move(kaynakAd)), goz(goz), namlu(namlu)
{
}

bool SilahAtisi::GorusVar(Vec3 goz, Vec3 nokta)
{
    constexpr LayerMask engeller = layers::allBut(layers::player, layers::enemy);
    return !physics::linecast(goz, nokta, engeller, Triggers::Ignore);
}

void SilahAtisi::Gonder(Vec3 yon) const
{
    if (w.projectileTemplate)
        MermiFirlat(yon);
    else
        IsinAt(yon);
}

/// From the muzzle, towards whatever is under the crosshair.
void SilahAtisi::MermiFirlat(Vec3 yon) const
{
    // The aim is taken from the eye but the flight starts at the muzzle, so the two lines meet at
    // the point aimed at. With nothing in range, they meet at the end of the range.
    const std::optional<RayHit> nisan = Isin(goz, yon, w.range);
    const Vec3 cikis = namlu + yon * 0.5f;
    Vec3 ucus = normalized((nisan ? nisan->point : goz + yon * w.range) - cikis);
    // A unit vector has a squared length of 1, so less than 0.5 means that no direction came out,
    // as when the aim point lies on the exit point.
    if (lengthSquared(ucus) < 0.5f)
        ucus = yon;

    const auto mermi = clone(w.projectileTemplate, cikis, lookRotation(ucus))->get<Projectile>();
    // Asked once, so that the critical flag and the damage come from the same result.
    const float kritik = SonsuzStat::KritikVurus();
    mermi->sonsuzKritik = SonsuzMod::Aktif() && kritik > kritikEsigi;
    mermi->sonsuzDelme = SonsuzMod::Aktif() ? EkDelme() : 0;
    mermi->sonsuzKaynakAd = kaynakAd;
    mermi->Init(SilahHasari::Payi(w.damage, kritik * HasarCarpan()), ucus, true);
}

void SilahAtisi::IsinAt(Vec3 yon) const
{
    const bool patlayici = w.patlamaYaricap > 0;
    std::optional<RayHit> isabet = CesetleriGec(yon);
    // Help is given only if the ray found no living enemy, so it never takes a shot away from one.
    // Explosive shots keep the ray's own result.
    if (silah.isabetAffi && !patlayici && !CanliDusman(Cani(isabet)))
        isabet = Affet(yon, isabet);

    Vec3 izSonu = goz + yon * w.range;
    if (isabet) {
        const Ref<HealthSystem> hedef = Cani(isabet);
        const std::optional<Vec3> delmeSonu = Del(yon, *isabet);
        // Only a `Delici` weapon's tracer may run past the first hit. The others stop there, even
        // if upgrades let the bullet pierce.
        izSonu = w.ozelEfekt == OzelEfekt::Delici ? delmeSonu.value_or(izSonu) : isabet->point;
        if (patlayici)
            Patlat(isabet->point, hedef);
        else if (!hedef)
            Efektler::IsabetKivilcimi(isabet->point, isabet->normal);
        // An enemy here was alive when the ray found it, because neither `CesetleriGec` nor
        // `Affet` returns a corpse.
        if (Dusman(hedef))
            DogrudanVur(yon, *isabet, hedef);
    }
    if (w.showTracer && !w.AlevliMi())
        BulletTracer::Spawn(namlu + yon * 0.4f, izSonu);
    if (silah.atisTeshisi)
        AtisTeshisi::AtisRaporu(goz, yon, isabet);
}

std::optional<RayHit> SilahAtisi::Isin(Vec3 baslangic, Vec3 yon, float boy) const
{
    // Without the player's layer, the shooter's own colliders cannot stop the ray.
    const LayerMask maske = silah.hitMask & layers::allBut(layers::player);
    return physics::raycast(baslangic, yon, boy, maske, Triggers::Ignore);
}

std::optional<RayHit> SilahAtisi::CesetleriGec(Vec3 yon) const
{
    Vec3 baslangic = goz;
    float kalan = w.range;
    for (int ceset = 0; ceset <= gecilenCeset && kalan > 0.05f; ++ceset) {
        std::optional<RayHit> isabet = Isin(baslangic, yon, kalan);
        const Ref<HealthSystem> can = Cani(isabet);
        // A corpse is an enemy whose health has run out. Anything else ends the search, a miss
        // included.
        if (!isabet || !Dusman(can) || can->currentHealth > 0)
            return isabet;
        baslangic = isabet->point + yon * cesetAdimi;
        // With a range of 50 and a corpse at 10, the next cast starts at 10.06 and has 39.94 left.
        kalan -= isabet->distance + cesetAdimi;
    }
    return std::nullopt;
}

/// A hit on the enemy that the ray only just missed, or else the ray's own result.
std::optional<RayHit> SilahAtisi::Affet(Vec3 yon, const std::optional<RayHit>& isabet) const
{
    // Room for a single candidate. If that one is refused below, no other is tried.
    std::array<RayHit, 1> enYakin;
    if (physics::sphereCastAll(goz, silah.affiYaricap, yon, isabet ? isabet->distance : w.range,
                               enYakin, layers::only(layers::enemy), Triggers::Ignore)
            .empty())
        return isabet;

    RayHit& aday = enYakin.front();
    // Such a hit carries a zero point, which would spoil the angle and sight tests. The centre of
    // the bounds stands in for it.
    if (aday.point == Vec3(0)) {  // The sphere began inside it.
        aday.point = aday.collider->bounds().center;
        aday.normal = -yon;
    }
    const float tolerans = w.SacmaliMi() ? silah.affiPelletAci : silah.affiAci;
    // The sweep sees only the enemy layer, so walls do not stop it. `GorusVar` is what refuses an
    // enemy behind scenery.
    const bool sayilir = CanliDusman(Cani(aday)) &&
                         angleBetween(yon, aday.point - goz) <= tolerans &&
                         GorusVar(goz, aday.point);
    return sayilir ? aday : isabet;
}

std::optional<Vec3> SilahAtisi::Del(Vec3 yon, const RayHit& ilk) const
{
    const int hak = (w.ozelEfekt == OzelEfekt::Delici ? w.deliciHedef : 0) + EkDelme();
    Odunc<SonsuzVurusSeti> gecilenler;
    // The first target is entered at once, so that another of its colliders further along is not
    // taken for a new target.
    gecilenler->add(Cani(ilk));
    Vec3 baslangic = ilk.point + yon * delmeAdimi;
    float kalan = w.range - ilk.distance;
    int delinen = 0;
    while (delinen < hak && kalan > 0.2f) {
        const std::optional<RayHit> isabet = Isin(baslangic, yon, kalan);
        const Ref<HealthSystem> hedef = Cani(isabet);
        if (!isabet || !Dusman(hedef))
            break;
        // Corpses and bodies already hit are passed without using up a pierce. With 100 damage,
        // the first one pierced takes 82 and the second about 67, before the multipliers.
        if (hedef->currentHealth > 0 && gecilenler->add(hedef)) {
            const auto taban = float(SilahHasari::Delme(w.damage, ++delinen));
            // Pierced targets get neither the headshot bonus nor the one for the last round.
            const float carpan = SonsuzDavranis::VurusCarpani(false, false);
            Vur(hedef, roundToInt(taban * HasarCarpan() * carpan), yon,
                clamp(w.recoilKick, 0.5f, 1.6f));
            Efektler::KanSicramasi(isabet->point, isabet->normal, hedef->object());
        }
        // Advances even if nobody was hurt, at least 0.12 each time, so the loop must end.
        baslangic += yon * (isabet->distance + delmeAdimi);
        kalan -= isabet->distance + delmeAdimi;
    }
    // The point just beyond the last body passed, not the next obstacle.
    return delinen > 0 ? std::optional(baslangic) : std::nullopt;
}

/// Spares `vurulan`, which takes the direct hit instead.
void SilahAtisi::Patlat(Vec3 merkez, Ref<HealthSystem> vurulan) const
{
    constexpr float agirlik = 1.5f;
    Efektler::BombaPatlamasi(merkez, w.patlamaYaricap);
    CameraShake::Request(0.3f, 0.7f);

    const float yaricap = w.patlamaYaricap * (SonsuzMod::Aktif() ? SonsuzStat::Alan() : 1);
    Odunc<std::vector<Ref<Collider>>> yakindakiler;
    physics::overlapSphereAll(merkez, yaricap, *yakindakiler);
    Odunc<SonsuzVurusSeti> vurulanlar;
    vurulanlar->add(vurulan);
    for (const Ref<Collider>& collider : *yakindakiler) {
        const Ref<HealthSystem> hedef = collider ? collider->getInParents<HealthSystem>() : nullptr;
        // A body with several colliders is hurt once, through whichever of them is listed first.
        if (!Dusman(hedef) || !vurulanlar->add(hedef))
            continue;
        // Measured to the collider's surface, not to its middle. In a radius of 4, a surface 2
        // away gets 1 - 0.65 * 0.5 = 0.675, so 40 damage becomes 27 before upgrades.
        const float mesafe = distance(merkez, collider->closestPoint(merkez));
        const float oran = SilahHasari::PatlamaOrani(mesafe, yaricap);
        const int hasar = roundToInt(oran * HasarCarpan() * float(w.damage));
        const Vec3 disari = hedef->position() - merkez;
        if (SonsuzMod::Aktif()) {
            Vur(hedef, hasar, disari, agirlik);
        } else {
            // The same preparation as in `Vur`, but the damage bypasses the run's statistics.
            hedef->PrepareImpact(disari, agirlik);
            StilSayaci::Isaretle(hedef, StilKaynak::Silah);
            hedef->TakeDamage(hasar);
        }
    }
}

void SilahAtisi::DogrudanVur(Vec3 yon, const RayHit& isabet, Ref<HealthSystem> hedef) const
{
    // For a shotgun pellet of 10 damage, 12.5 m is halfway through the falloff and leaves 6.
    const int taban = w.SacmaliMi() ? SilahHasari::Sacma(w.damage, isabet.distance) : w.damage;
    const bool kafa = SonsuzDavranis::KafaMi(isabet.point, isabet.collider, hedef);
    // Relies on the round having left the magazine before the pellets are sent.
    const bool sonMermi = w.SarjorluMu() && w.sarjorda == 0;
    const float carpan = SonsuzDavranis::VurusCarpani(kafa, sonMermi) *
                         (kafa ? SonsuzStat::Al(SonsuzStat::Kanal::KafaHasari) : 1);
    const float kritik = SonsuzStat::KritikVurus();
    const int hasar = roundToInt(carpan * kritik * HasarCarpan() * float(taban));

    // All of these are read during the hit, by the death that it may cause.
    SonsuzTetik::SonVurusKafa = StilSayaci::SonKafa = kafa;
    SonsuzTetik::SonVurusKritik = kritik > kritikEsigi;
    OlumEfekti::sonVurusYonu = yon;
    // The weapon's kick doubles as the weight of the impact. A shotgun with a kick of 1.5 would
    // reach 1.95 and is held at 1.8.
    Vur(hedef, hasar, yon, clamp(w.recoilKick * (w.SacmaliMi() ? 1.3f : 1), 0.5f, 1.8f));

    // The target may have died by now but is still used below, so a death must not destroy it on
    // the spot.
    if (SonsuzStat::Itme() > 0)
        SonsuzItme::Uygula(hedef->object(), yon, SonsuzStat::Itme());
    if (kafa)
        KafaHissi(isabet.point, hedef);
    else
        SonsuzTetik::GovdeVurusu();
    // Gets the damage before criticals and upgrades, so that these do not swell the special
    // effect.
    OzelSilahEfektleri::Uygula(w.ozelEfekt, hedef, isabet.point, taban, silah.object());
    IsabetHissi(isabet, *hedef, kafa);
    YakinIyilesme::Vurus(silah.object(), isabet.point, hasar);
}

// The impact and the style mark come before the damage, because the death that it may cause
// happens inside the last call.
void SilahAtisi::Vur(Ref<HealthSystem> hedef, int hasar, Vec3 yon, float agirlik) const
{
    hedef->PrepareImpact(yon, agirlik);
    StilSayaci::Isaretle(hedef, StilKaynak::Silah);
    SonsuzIstatistik::Vur(SonsuzIstatistik::ElSilahi, kaynakAd, hedef, hasar);
}

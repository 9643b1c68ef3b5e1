/*
 * Carries out what a special weapon's hit does beyond its own damage. `Uygula` chooses by effect:
 * chain lightning and life steal act at once, while burning, freezing and nailing are components
 * that are added to the target, or renewed if already there. Arcs and flashes are separate objects
 * with a timed end, so nothing has to track them. An endless run affects life steal through the
 * weapon's level and `SonsuzDavranis`.
 */
#include "player/ozel_silah_efektleri.h"

#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_silah_seviye.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/render/ribbon.h"
#include "player/boss_roles.h"
#include "player/buz_etkisi.h"
#include "player/civi_etkisi.h"
#include "player/health_system.h"
#include "player/silah_hasari.h"
#include "player/yanma_etkisi.h"

namespace {

constexpr int bossCani = 600;
constexpr int zincirSicramasi = 3;
constexpr float zincirMenzili = 6.5f;
constexpr float zincirPayi = 0.62f;
constexpr float yayOmru = 0.12f;
constexpr float yanmaPayi = 0.45f;
constexpr int tabanCanVurus = 3;

void IsikCak(std::string ad, Vec3 poz, Color renk, float siddet, float menzil, float omur)
{
    const Ref<Object> isik = Object::create(std::move(ad));
    isik->setPosition(poz);
    addPointLight(isik, renk, siddet, menzil);
    destroy(isik, omur);
}

void YayCiz(Vec3 a, Vec3 b)
{
    constexpr int parcaSayisi = 6;
    const Ref<Line> yay = Object::create("ArcYay")->add<Line>();
    yay->points.push_back(a);
    // Only the five inner points are scattered; both ends stay exact, so the arc visibly joins its
    // two targets.
    for (int i = 1; i < parcaSayisi; ++i)
        yay->points.push_back(lerp(a, b, float(i) / parcaSayisi) + rng().insideSphere() * 0.38f);
    yay->points.push_back(b);
    yay->setWidth(0.09f);
    yay->capVertices = 2;
    yay->setColor({0.8f, 0.95f, 1}, {0.25f, 0.6f, 1});
    yay->setMaterial(OzelSilahEfektleri::IsiltiMateryali({0.55f, 0.85f, 1}));
    destroy(yay->object(), yayOmru);
    IsikCak("ArcIsik", lerp(a, b, 0.5f), {0.5f, 0.8f, 1}, 5, 7, yayOmru);
}

/// The nearest living enemy within the reach of an arc that is not yet in the chain.
Ref<HealthSystem> SonrakiHalka(Vec3 nokta, std::span<const Ref<HealthSystem>> zincir)
{
    // Kept between calls to reuse its storage. All callers share it, so searches must not overlap.
    static std::vector<Ref<Collider>> yakindakiler;
    physics::overlapSphereAll(nokta, zincirMenzili, yakindakiler);

    Ref<HealthSystem> enYakin;
    // A collider can touch the sphere while its owner's position lies farther away; starting at
    // the full range rejects such an enemy.
    float enKisa = zincirMenzili;
    for (const Ref<Collider>& collider : yakindakiler) {
        const Ref<HealthSystem> aday = collider->getInParents<HealthSystem>();
        // An enemy with several colliders turns up more than once, so the chain is compared by
        // health component and not by collider.
        if (!SilahHasari::CanliDusman(aday) || std::ranges::count(zincir, aday) > 0)
            continue;
        if (const float uzaklik = distance(nokta, aday->position()); uzaklik < enKisa) {
            enKisa = uzaklik;
            enYakin = aday;
        }
    }
    return enYakin;
}

void Zincirle(Ref<HealthSystem> ilk, Vec3 nokta, int hasar)
{
    // Slot 0 holds the enemy already hit, which takes no further damage here but must not be
    // chosen again.
    std::array<Ref<HealthSystem>, zincirSicramasi + 1> zincir{ilk};
    for (int sira = 1; sira <= zincirSicramasi; ++sira) {
        const Ref<HealthSystem> hedef = SonrakiHalka(nokta, zincir);
        if (!hedef)
            return;
        const Vec3 gogus = hedef->position() + axis::up;
        // The share is taken from the previous jump's damage, so it compounds: 0.62, then about
        // 0.38, then about 0.24 of the hit, before any rounding.
        hasar = SilahHasari::Payi(hasar, zincirPayi);
        YayCiz(nokta, gogus);
        hedef->TakeDamage(hasar);
        zincir[sira] = hedef;
        // The next search starts from the enemy just struck, so the chain can travel beyond the
        // first one's surroundings.
        nokta = gogus;
    }
}

/// The life that one hit steals.
int CAN_VURUS()
{
    // At level 2, for example, a hit asks for 3 + 2 = 5 health.
    return tabanCanVurus + OzelSilahEfektleri::Kademe();
}

void CanCal(Ref<Object> oyuncu)
{
    const Ref<HealthSystem> can = oyuncu ? oyuncu->getInParents<HealthSystem>() : nullptr;
    if (!can || !can->isPlayer)
        return;
    const int istek = CAN_VURUS();
    const int miktar = SonsuzMod::Aktif() ? SonsuzDavranis::SilahEmisi(float(istek), can) : istek;
    // When the endless rules grant nothing, there is neither healing nor a flash.
    if (miktar <= 0)
        return;
    can->AddHealth(miktar);
    IsikCak("CanCalmaIsik", oyuncu->position(), {0.7f, 0.1f, 0.25f}, 3.5f, 4, 0.18f);
}

}  // namespace

void OzelSilahEfektleri::Uygula(OzelEfekt efekt, Ref<HealthSystem> hedef, Vec3 nokta, int hasar,
                                Ref<Object> oyuncu)
{
    if (!hedef || hedef->isPlayer)
        return;
    // The hit may have sent its target to the pool, where nothing would ever end a lasting effect.
    Object& govde = *hedef->object();
    const bool sahnede = govde.isActive();

    switch (efekt) {
    case OzelEfekt::ArcZincir: Zincirle(hedef, nokta, hasar); break;
    case OzelEfekt::Yakma:
        if (sahnede)
            govde.getOrAdd<YanmaEtkisi>()->Tazele(SilahHasari::Payi(hasar, yanmaPayi));
        break;
    case OzelEfekt::CanCalma:
        // A hit that did no damage steals no life.
        if (hasar > 0)
            CanCal(oyuncu);
        break;
    case OzelEfekt::Buz:
        if (sahnede)
            govde.getOrAdd<BuzEtkisi>()->Tazele();
        break;
    case OzelEfekt::Civileme:
        // Bosses can burn and freeze like others, but are never nailed in place.
        if (sahnede && !BossMu(hedef))
            govde.getOrAdd<CiviEtkisi>()->Tazele(nokta);
        break;
    case OzelEfekt::Yok:
    case OzelEfekt::Delici: break;
    }
}

bool OzelSilahEfektleri::BossMu(Ref<HealthSystem> h)
{
    return h && (h->maxHealth >= bossCani || h->get<ICampaignBoss>());
}

int OzelSilahEfektleri::Kademe()
{
    // The stored level is read only during an endless run, so whatever it holds has no effect on
    // campaign shots.
    return SonsuzMod::Aktif() ? SonsuzSilahSeviye::AktifOzelKademe : 0;
}

Shared<Material> OzelSilahEfektleri::IsiltiMateryali(Color renk)
{
    Shared<Material> materyal = Material::particle(Blend::Premultiplied);
    materyal->setColor(renk);
    // Placed after the ordinary transparent queue, so the glow is drawn over other transparent
    // surfaces.
    materyal->queue = Material::transparentQueue + 100;
    return materyal;
}

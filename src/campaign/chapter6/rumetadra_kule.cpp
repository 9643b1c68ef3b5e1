// The judge's clock tower, and the effects that all his sequences share.

#include "campaign/chapter6/rumetadra.h"
#include "campaign/chapter6/zaman_donmus.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/character_controller.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"
#include "player/health_system.h"

namespace {

constexpr Vec3 kuleYedek{125, 13, 254};
constexpr float kuleYariBoyYedek = 13;
constexpr float kadranOne = 5;
constexpr float kadranUstu = 2.5f;
constexpr float sokSuresi = 0.45f;

}  // namespace

// Meant to be called again and again: the tower is looked up anew while it is missing, but its
// arms and its light's base values are gathered once. The child "Govde" is preferred, because
// KuleGobek and KadranNoktasi measure the tower by the scale of the object kept here.
void Rumetadra::KuleBul()
{
    if (!saatKulesi) {
        if (const Ref<Object> kule = findObject("SaatKulesi")) {
            const Ref<Object> govde = kule->findChild("Govde");
            saatKulesi = govde ? govde : kule;
        }
    }
    if (saatKulesi && !kollarToplandi) {
        kollarToplandi = true;
        // The search starts at the body's parent, so arms that hang beside the body are found as
        // well as those below it.
        const Ref<Object> kok = saatKulesi->parent() ? saatKulesi->parent() : saatKulesi;
        kuleKollari = kok->getAllInChildren<ZamanDonmus>(Search::IncludeInactive);
        // kolTaban runs parallel to kuleKollari and holds the spins as they were before KolHizi
        // touched them. Filling it a second time would take scaled spins for the base.
        kolTaban.clear();
        for (const Ref<ZamanDonmus>& kol : kuleKollari)
            kolTaban.push_back(kol->donusHizi);
        if (!kuleIsik)
            kuleIsik = kok->getInChildren<Light>(Search::IncludeInactive);
    }
    // A negative base means the light has not been read yet. Reading it once keeps KuleIsigi's own
    // changes out of the base.
    if (kuleIsik && kuleIsikTaban < 0) {
        kuleIsikTaban = kuleIsik->intensity;
        kuleIsikRenk = kuleIsik->color;
    }
}

// Scales the recorded spin, not the current one, so calls don't compound: KolHizi(40) followed by
// KolHizi(6) leaves six times the base, not 240 times.
void Rumetadra::KolHizi(float carpan)
{
    for (std::size_t i = 0; i < kuleKollari.size() && i < kolTaban.size(); ++i)
        if (kuleKollari[i])
            kuleKollari[i]->donusHizi = kolTaban[i] * carpan;
}

void Rumetadra::KuleIsigi(float carpan, Color renk)
{
    if (!kuleIsik || kuleIsikTaban < 0)
        return;
    kuleIsik->intensity = kuleIsikTaban * carpan;
    kuleIsik->color = renk;
}

// The tower's x and z at the arena's floor height. The sweep turns about this point.
Vec3 Rumetadra::KuleZemin() const
{
    const Vec3 p = saatKulesi ? saatKulesi->position() : kuleYedek;
    return {p.x, arenaMerkez.y, p.z};
}

// Distance from the tower's axis at which the minute hand and its sight line begin: half the wider
// horizontal scale plus a margin. A tower 8 wide gives 8 / 2 + 0.8 = 4.8, the same as the value
// used without a tower.
float Rumetadra::KuleGobek() const
{
    if (!saatKulesi)
        return 4.8f;
    const Vec3 s = saatKulesi->worldScale();
    return std::max(std::abs(s.x), std::abs(s.z)) / 2 + 0.8f;
}

// A point 2.5 above the tower's top, moved 5 towards the arena's centre. With the fallback values
// its height is 13 + 13 + 2.5 = 28.5.
Vec3 Rumetadra::KadranNoktasi() const
{
    const Vec3 p = saatKulesi ? saatKulesi->position() : kuleYedek;
    const float yariBoy = saatKulesi ? std::abs(saatKulesi->worldScale().y) / 2 : kuleYariBoyYedek;
    Vec3 yon = flat(arenaMerkez - p);
    // A tower standing over the arena's centre has no direction towards it; the zero vector then
    // leaves the point on the tower's axis.
    yon = lengthSquared(yon) < 1e-6f ? Vec3(0) : normalized(yon);
    return withY(p + yon * kadranOne, p.y + yariBoy + kadranUstu);
}

void Rumetadra::SesCal(const Shared<AudioClip>& klip, float ses)
{
    if (!klip)
        return;
    // The source is added with the first clip that really plays and is reused after that.
    if (!sesKaynak)
        sesKaynak = object()->add<AudioSource>([](AudioSource& it) {
            it.playOnEnable = false;
            it.spatialBlend = 0.35f;
            it.minDistance = 18;
            it.maxDistance = 120;
        });
    sesKaynak->playOneShot(klip, ses);
}

// Returns a fresh material on each call, so a caller can fade its colour without changing the
// template or another effect.
Shared<Material> Rumetadra::EfektMateryal(Color renk) const
{
    Shared<Material> mat = efektMat ? efektMat->copy() : Material::unlit(renk, Blend::Additive);
    if (!efektMat)
        mat->queue = Material::transparentQueue;
    mat->setColor(renk);
    return mat;
}

Sequence Rumetadra::SokHalkasi(Vec3 poz, float yaricap, Color renk)
{
    const Shared<Material> mat = EfektMateryal(renk);
    const Ref<Object> halka = createShape(Shape::Cylinder, "RumetadraSok", {}, mat);
    halka->get<Renderer>()->castsShadows = false;
    halka->setPosition(poz + axis::up * 0.08f);
    // Whoever stops his sequences stops this one too: the ring must not stay on the floor.
    const ScopeGuard git([halka] {
        if (halka)
            destroy(halka);
    });
    // The ring is drawn before the time is tested, so the last pass shows it at full radius and
    // zero alpha even after a long frame. The radius grows evenly while alpha falls with the
    // square of time: halfway through, 75% is left.
    for (float t = 0;;) {
        const float f = clamp01(t / sokSuresi);
        const float r = 0.5f + f * (yaricap - 0.5f);
        halka->setLocalScale({2 * r, 0.05f, 2 * r});
        mat->setColor(renk.withAlpha(renk.a * (1 - f * f)));
        if (t >= sokSuresi)
            break;
        co_await nextFrame();
        t += clocks::delta();
    }
    co_await nextFrame();
}

Sequence Rumetadra::Itme(Vec3 yon, float hiz, float sure)
{
    const Ref<CharacterController> govde =
        oyuncu ? oyuncu->get<CharacterController>() : Ref<CharacterController>{};
    if (!govde)
        co_return;
    yon.y = 0;
    // The controller is tested again after each wait, because it may have been destroyed or
    // disabled between frames.
    for (float t = 0; t < sure && govde && govde->isEnabled();) {
        const float dt = clocks::delta();
        t += dt;
        govde->move(yon * hiz * (1 - t / sure) * dt);
        co_await nextFrame();
    }
}

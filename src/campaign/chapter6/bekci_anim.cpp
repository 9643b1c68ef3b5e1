/*
 * Adds procedural motion and light on top of the guard's animation clips: spinning parts, a
 * throwing pose, a pop-in on appearing, and a glow that reacts to speech and hits. Other code sets
 * targets and weights, and onLateUpdate turns them into poses and colours each frame. Since clips
 * may or may not drive the same parts, it remembers what it wrote last and compares, so that its
 * offsets do not pile up. Death ends all of this for good, hiding only until Belir is called.
 */
#include "campaign/chapter6/bekci_anim.h"

#include "enemies/enemy_ai.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_random.h"
#include "player/health_system.h"

namespace {

constexpr Vec3 yuzIsigiYeri{0, 0.3f, 0.45f};
constexpr float yuzIsigiMenzili = 3.4f;
constexpr float yuzIsigiGucu = 1.2f;
constexpr float yuzIsigiCarpani = 1.1f;
constexpr float enKisaBelirme = 0.05f;
constexpr float esik = 0.01f;  ///< Below this a weight or an angle counts as none.

bool IsikMi(const Shared<Material>& malzeme)
{
    return malzeme && malzeme->name.starts_with("Bekci_Isik");
}

}  // namespace

// Grows past full size and settles back: 0 at b = 0, about 1.05 near b = 0.64, and exactly 1 at b
// = 1.
float BekciAnim::BelirmeOlcegi(float b)
{
    const float c = clamp01(b) - 1;
    return std::max(0.0f, 1 + 2.2f * c * c * c + 1.2f * c * c);
}

// 1 at rest. Full speech makes it waver between 1.4 and 3, and a fresh hit adds 3 more.
float BekciAnim::IsikSeviyesi(float konusma, float flas, float zaman)
{
    return 1 + konusma * (1.2f + 0.8f * std::sin(21 * zaman)) + 3 * flas;
}

void BekciAnim::onCreate()
{
    // A random offset in time, so that several guards do not flicker in step.
    faz = scenes::random<BekciAnim, 61>().range(0, 10);
    ilkOlcek = object()->localScale();
    ai = getInParents<EnemyAI>();
    can = getInParents<HealthSystem>();

    const auto bul = [&](std::string_view ad) { return object()->findInTree(ad); };
    akrep.parca = bul("Akrep");
    yelkovan.parca = bul("Yelkovan");
    hale.parca = bul("Hale");
    for (Donen* donen : {&akrep, &yelkovan, &hale}) {
        if (donen->parca)
            donen->taban = donen->yazilan = donen->parca->localRotation();
    }
    kafa = bul("Kafa");
    const Ref<Object> sag = bul("KolSag"), sol = bul("KolSol");
    if (sag && sol) {
        // The throwing arm is the one with the larger x in the body's own space, whatever the
        // names say. With a single arm found, that one throws and digerKol stays empty, which
        // KolHazirla and KolYaz accept.
        const float sagX = object()->toLocalPoint(sag->position()).x;
        const float solX = object()->toLocalPoint(sol->position()).x;
        atanKol = sagX >= solX ? sag : sol;
        digerKol = sagX >= solX ? sol : sag;
    } else {
        atanKol = sag ? sag : sol;
    }

    govde = getInChildren<SkinnedRenderer>(Search::IncludeInactive);
    if (govde) {
        for (int i = 0; i < countOf(govde->materials); ++i) {
            if (IsikMi(govde->materials[i])) {
                isikSlotu = i;
                break;
            }
        }
    }

    // Hung on the head when there is one, so that the light follows its movement.
    const Ref<Object> isik = Object::create("YuzIsigi", kafa ? kafa : object());
    isik->setLocalPosition(yuzIsigiYeri);
    yuzIsigi = addPointLight(isik, isikRengi, yuzIsigiGucu, yuzIsigiMenzili);
}

void BekciAnim::onEnable()
{
    if (ai)
        ai->OnHasarAldi.subscribe(this, &BekciAnim::Vuruldu);
    if (can)
        can->OnDeath.subscribe(this, &BekciAnim::OluyorHandler);
}

// The death subscription is kept until onDestroy, so a death while this component is disabled
// still puts the lights out.
void BekciAnim::onDisable()
{
    if (ai)
        ai->OnHasarAldi.unsubscribe(this);
}

void BekciAnim::onDestroy()
{
    if (can)
        can->OnDeath.unsubscribe(this);
}

void BekciAnim::Vuruldu()
{
    sonVurus = clocks::now();
}

void BekciAnim::OluyorHandler()
{
    if (std::exchange(olu, true))
        return;
    konusma = konusmaHedef = 0;
    if (yuzIsigi)
        yuzIsigi->setEnabled(false);
    IsikYaz(colors::black);
}

void BekciAnim::Belir(float sure)
{
    gizli = false;
    Goster(true);
    belirmeBasi = clocks::now();
    // The lower bound also keeps the division by belirmeSuresi in onLateUpdate away from zero.
    belirmeSuresi = std::max(sure, enKisaBelirme);
    // Starts at nothing, so he is not seen at full size before the first update scales him.
    object()->setLocalScale(Vec3(0));
}

void BekciAnim::Goster(bool acik)
{
    for (const Ref<Renderer>& cizim : getAllInChildren<Renderer>(Search::IncludeInactive))
        cizim->setEnabled(acik);
    // Showing a dead guard again must not relight his face.
    if (yuzIsigi)
        yuzIsigi->setEnabled(acik && !olu);
}

void BekciAnim::Gizle()
{
    gizli = true;
    Goster(false);
}

void BekciAnim::IsikYaz(Color renk)
{
    if (govde && isikSlotu >= 0)
        govde->slotOverrides(isikSlotu).set(Property::emissionColor, renk);
}

void BekciAnim::onLateUpdate()
{
    if (olu || gizli)
        return;
    const float dt = clocks::delta();
    konusma = moveTowards(konusma, konusmaHedef, konusmaHizi * dt);

    // A negative start time means that no appearance is running. The final scale is written
    // exactly before the mark is cleared.
    if (belirmeBasi >= 0) {
        const float b = clamp01((clocks::now() - belirmeBasi) / belirmeSuresi);
        object()->setLocalScale(ilkOlcek * BelirmeOlcegi(b));
        if (b >= 1) {
            belirmeBasi = -1;
            object()->setLocalScale(ilkOlcek);
        }
    }

    // The spin speeds up and dies down with konusma, and the parts keep the angle they have
    // reached when speech stops.
    const float surme = konusma > esik ? dt * konusma : 0;
    Dondur(akrep, surme * akrepHizi);
    Dondur(yelkovan, surme * yelkovanHizi);
    Dondur(hale, surme * haleHizi);
    FirlatmaUygula();
    IsiklariYaz();
}

void BekciAnim::Dondur(Donen& donen, float artis)
{
    if (!donen.parca)
        return;
    donen.aci += artis;
    // A clip that drives the part has written this frame's pose over the offset; one that does
    // not leaves the last write standing, and the offset goes on from the part's own pose.
    const Quat simdiki = donen.parca->localRotation();
    // Suppose the base is 0 and the last write was 10 degrees. If no clip moved the part, the base
    // stays 0 and an angle of 12 gives 12; taking the current pose as base would give 22.
    if (simdiki != donen.yazilan)
        donen.taban = simdiki;
    if (std::abs(donen.aci) <= esik)
        return;
    donen.yazilan = donen.taban * aroundAxis(donen.aci, axis::up);
    donen.parca->setLocalRotation(donen.yazilan);
}

void BekciAnim::KolHazirla(Kol& kol)
{
    if (!kol.kol)
        return;
    // A clip that drives the arm has written this frame's pose; one that does not leaves the
    // last throw pose standing, which is taken back before it is laid on again.
    if (kol.yazildi && kol.kol->localRotation() == kol.yazilan)
        kol.kol->setLocalRotation(kol.taban);
    else
        kol.taban = kol.kol->localRotation();
    kol.yazildi = false;
}

void BekciAnim::KolYaz(Kol& kol, Quat hedef, float agirlik)
{
    if (!kol.kol)
        return;
    // Blended in world space, since the target is a world direction, but remembered as a local
    // rotation because KolHazirla compares that.
    kol.kol->setRotation(slerp(kol.kol->rotation(), hedef, agirlik));
    kol.yazilan = kol.kol->localRotation();
    kol.yazildi = true;
}

void BekciAnim::FirlatmaUygula()
{
    atan.kol = atanKol;
    diger.kol = digerKol;
    // Both arms are prepared before the weight is tested, so that the last throw pose is taken off
    // once the weight has dropped to none.
    KolHazirla(atan);
    KolHazirla(diger);
    if (firlatAgirlik <= esik || !atanKol)
        return;
    const Vec3 ileri = object()->forward();
    // The arm's up axis is pointed about 30 degrees above straight ahead.
    const Vec3 nisan = normalized(ileri * 0.85f + axis::up * 0.5f);
    KolYaz(atan, rotationBetween(axis::up, nisan), firlatAgirlik);
    // The other arm swings down and slightly back as a counterweight, at 60 percent of the throw's
    // weight.
    const Vec3 denge = normalized(axis::down * 0.9f - ileri * 0.25f);
    KolYaz(diger, rotationBetween(axis::up, denge), 0.6f * firlatAgirlik);
}

void BekciAnim::IsiklariYaz()
{
    // 1 at the moment of a hit, falling evenly to 0 over flasSuresi. It both brightens the glow
    // and pulls its colour towards white.
    const float flas = clamp01(1 - (clocks::now() - sonVurus) / flasSuresi);
    const float seviye = IsikSeviyesi(konusma, flas, clocks::now() + faz);
    const Color renk = lerp(isikRengi, colors::white, flas);
    IsikYaz(Color(renk.r * isikGuc * seviye, renk.g * isikGuc * seviye, renk.b * isikGuc * seviye,
                  renk.a * isikGuc * seviye));
    if (yuzIsigi)
        yuzIsigi->intensity = yuzIsigiCarpani * seviye;
}

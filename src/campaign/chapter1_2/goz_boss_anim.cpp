/*
 * Animates the boss's model in code, through scale, position, rotation and emission, in three
 * modes that share one transform. The idle hover with its shakes and glow runs in the late update
 * and stands aside while the phase change or the death coroutine is at work. Idle and phase change
 * both build on the rest pose stored at start, and the phase change replaces the rest scale so
 * that idling resumes at the new size. Death works from the scale it finds, and ends by destroying
 * the object.
 */
#include "campaign/chapter1_2/goz_boss_anim.h"

#include "campaign/chapter1_2/boss_ai.h"

#include "feedback/effects/efektler.h"
#include "feedback/titresim.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"
#include "platform/ui/builder.h"
#include "player/camera_shake.h"
#include "shell/game_manager.h"
#include "shell/zaman_yonetici.h"

namespace {

constexpr float zaferGecikmesi = 3.5f;
constexpr float bakisYuksekligi = 1.2f;
constexpr float titremeGenligi = 0.08f;
constexpr float sonmeHizi = 0.8f;  ///< Of the glow, a second.
constexpr int kabukParcasi = 16;
constexpr float olumKamerasiUzakligi = 4.5f;
/// Higher than this above where it rests, it was killed aloft, in a leap, and falls as it swells:
/// its burst belongs where the player can see it, not in the sky.
constexpr float havadaPayi = 1.5f;
constexpr int kanSicramasi = 5;

Color kor(float e, float g, float b)
{
    // Red carries the full strength and the other two are shares of it: kor(1.5, 0.25, 0.15) gives
    // 1.5, 0.375, 0.225, with alpha 1.5 too.
    return {e, g * e, b * e, e};
}

}  // namespace

void GozBossAnim::Sinyal(std::string_view tur, float deger)
{
    if (!I)
        return;
    // The value is a shaking time in seconds, which onLateUpdate counts down: 0.8 shakes for 0.8 s
    // on "charge" and 0.4 s on "zipla". "lazer" ignores it and sets the glow to full; other kinds
    // do nothing.
    if (tur == "charge")
        I->titreme = deger;
    else if (tur == "lazer")
        I->parlaklik = 1;
    else if (tur == "zipla")
        I->titreme = deger * 0.5f;
}

void GozBossAnim::onCreate()
{
    I = this;
}

void GozBossAnim::onDestroy()
{
    // Clears the shared reference only if it is still this one, so an older instance going away
    // cannot unregister a newer one.
    if (I == this)
        I = {};
}

void GozBossAnim::onStart()
{
    oyuncu = findByTag("Player");
    if (!model && object()->childCount() > 0)
        model = object()->child(0);
    // Without a model the idle and the phase change do nothing, but the death sequence still runs.
    if (!model)
        return;
    tabanOlcek = model->localScale();
    tabanY = model->localPosition().y;
    IsiklariTopla();
}

void GozBossAnim::IsiklariTopla()
{
    rens = model->getAllInChildren<Renderer>(Search::IncludeInactive);
}

void GozBossAnim::Isit(Color renk)
{
    for (const Ref<Renderer>& gorsel : rens) {
        // Set as an override on the renderer, which Faz2Co can remove again to let the material's
        // own emission show.
        if (gorsel)
            gorsel->overrides.set(Property::emissionColor, renk);
    }
}

void GozBossAnim::onLateUpdate()
{
    if (!model || olumSekansiBasladi || faz2Geciyor)
        return;
    Bak();
    const float dt = clocks::delta();
    bobFaz += dt;
    const float h = std::sin(1.6f * bobFaz);
    float c = 1 + 0.025f * std::sin(2.3f * bobFaz);
    Vec3 sapma{0};
    if (titreme > 0) {
        titreme -= dt;
        sapma = rng().insideSphere() * titremeGenligi;
        c *= 1.06f;
    }
    if (parlaklik > 0) {
        parlaklik -= sonmeHizi * dt;
        // A full glow fades in 1 / 0.8 = 1.25 s. The last step can go below zero, and the clamp
        // makes it write exactly no glow.
        const float seviye = std::max(parlaklik, 0.0f);
        Isit(kor(seviye * 1.5f, 0.25f, 0.15f));
        c *= 1 - 0.12f * seviye;
    }
    // Rebuilt from the rest pose every frame instead of added to the last one, so shakes and
    // swelling leave no drift behind.
    model->setLocalPosition(sapma + axis::up * (tabanY + hoverMiktari * h));
    model->setLocalScale(tabanOlcek * c);
}

void GozBossAnim::Bak()
{
    if (!oyuncu)
        return;
    const Vec3 d = oyuncu->position() + axis::up * bakisYuksekligi - model->position();
    // Within about 0.32 of the target the direction is too short to be reliable, so the model
    // keeps its rotation.
    if (lengthSquared(d) <= 0.1f)
        return;
    const Quat istenen = lookRotation(d) * euler(bakisOfset);
    model->setRotation(slerp(model->rotation(), istenen, 5 * clocks::delta()));
}

void GozBossAnim::Faz2Gorunum()
{
    if (model && !faz2Geciyor)
        start(Faz2Co());
}

Sequence GozBossAnim::Faz2Co()
{
    faz2Geciyor = true;
    // The guard lifts the flag however the coroutine ends; left set, it would freeze the idle
    // motion for good.
    const ScopeGuard bitir([this] { faz2Geciyor = false; });
    const Ref<MeshRenderer> kabuk = model->get<MeshRenderer>();
    const Shared<Material> eski = kabuk ? kabuk->material() : nullptr;
    const Vec3 olcek0 = tabanOlcek;

    co_await tween(0.35f, [&](float t) {
        // Half a sine wave: scale and glow peak midway, at 1.22 times the size and strength 3.5,
        // and are back at their start when the tween ends.
        const float s = std::sin(pi * t);
        model->setLocalScale(olcek0 * (1 + 0.22f * s));
        model->setLocalPosition({rng().range(-0.04f, 0.04f), tabanY, rng().range(-0.04f, 0.04f)});
        Isit(kor(3.5f * s, 0.18f, 0.06f));
    });

    // Taken before the mesh is swapped, so the shards fly from the middle of the old shell and
    // wear its material.
    const Vec3 merkez = kabuk ? kabuk->bounds().center : model->position();
    KabukPatlat(merkez, eski);
    if (kabuk && faz2Mesh && kabuk->mesh)
        kabuk->mesh = faz2Mesh;
    if (kabuk && faz2Materyal && eski)
        kabuk->setMaterial(faz2Materyal);
    IsiklariTopla();
    for (const Ref<Renderer>& gorsel : rens)
        gorsel->overrides.remove(Property::emissionColor);
    Efektler::BombaPatlamasi(merkez, 3.5f);
    CameraShake::Request(0.5f, 0.3f);
    Titresim::Titret(40, 150);

    const Vec3 hedef = olcek0 * faz2Buyume;
    co_await tween(0.4f, [&](float t) {
        model->setLocalScale(lerp(olcek0 * 1.22f, hedef, t));
        model->setLocalPosition(axis::up * tabanY);
    });
    // Must be replaced before the guard lets onLateUpdate back in, or the model would snap to its
    // old size.
    tabanOlcek = hedef;
    model->setLocalScale(hedef);
}

void GozBossAnim::KabukPatlat(Vec3 merkez, Shared<Material> eski)
{
    // One parent holds all the shards, so a single delayed destroy clears them together.
    const Ref<Object> debris = Object::create("GozKabukDebris");
    for (int i = 0; i < kabukParcasi; ++i) {
        const Ref<Object> parca = createShape(Shape::Cube, "Kabuk", {}, eski);
        parca->setPose(merkez + rng().insideSphere() * 1.1f, rng().rotation());
        parca->setLocalScale(rng().range(0.16f, 0.42f));
        parca->setParent(debris);
        const Ref<RigidBody> govde = parca->add<RigidBody>();
        govde->mass = 0.3f;
        govde->addExplosionImpulse(rng().range(200, 340), merkez, 4, 1.2f);
        govde->addAngularImpulse(rng().insideSphere() * 12.0f);
    }
    destroy(debris, 4);
}

void GozBossAnim::OlumSekansi()
{
    if (GameManager::Instance)
        GameManager::Instance->BossZaferi(zaferGecikmesi);
    if (olumSekansiBasladi)
        return;
    olumSekansiBasladi = true;
    start(OlumCo());
}

void GozBossAnim::DigerleriniKapat()
{
    for (Component* parca : object()->componentsView()) {
        // This component is spared because it still has the death coroutine to run. The agent is
        // switched off separately, so that it does not steer the object while OlumCo lowers it.
        if (parca != this && parca->isGameLogic())
            parca->setEnabled(false);
    }
    if (const Ref<NavAgent> ajan = get<NavAgent>())
        ajan->setEnabled(false);
}

Ref<Camera> GozBossAnim::OlumKamerasi(float dusus)
{
    const Ref<Camera> ana = Camera::main();
    if (!ana || !model)
        return nullptr;
    const Ref<Camera> kamera = Object::create("GozOlumKamera")->add<Camera>();
    kamera->settings() = ana->settings();
    kamera->order = ana->order + 2;
    kamera->postProcessing = true;
    // Placed for where the model will lie, it watches a falling body come down to it.
    const Vec3 yerde = model->position() + axis::down * dusus;
    const Vec3 v = normalized(ana->position() - yerde);
    // Keeps the side the main camera was on but flattens the height, for a low shot. A direction
    // of (0.8, 0.6, 0) becomes (0.8, 0.15, 0), and once normalized puts the camera about 4.42 away
    // and 0.83 up.
    const Vec3 w = normalized(Vec3(v.x, 0.15f, v.z));
    kamera->object()->setPosition(yerde + w * olumKamerasiUzakligi);
    kamera->object()->lookAt(model->position());
    return kamera;
}

Ref<Image> GozBossAnim::Flas()
{
    const Ref<Object> canvas = findObject("Canvas");
    if (!canvas)
        return nullptr;
    return ui::image(canvas, "GozFlas", colors::white).stretch().untouchable();
}

float GozBossAnim::DususYuksekligi() const
{
    // It rests as high above the ground as its agent holds it.
    const Ref<NavAgent> ajan = get<NavAgent>();
    const float durus = ajan ? ajan->baseOffset * object()->worldScale().y : 0;
    // At height 6 over ground at 0, with an agent offset of 1 and a scale of 2, the fall is 4. A
    // result of 1.5 or less counts as standing, and the body stays where it is.
    const float yukseklik = position().y - BossAI::ZeminUstu(position()) - durus;
    return yukseklik > havadaPayi ? yukseklik : 0;
}

Sequence GozBossAnim::OlumCo()
{
    DigerleriniKapat();
    ZamanYonetici::AraDegerYaz(0.25f);
    const Vec3 p0 = position();
    const float dusus = DususYuksekligi();
    // Lets the camera follow the falling object at the model's height without picking up the
    // model's jitter.
    const Vec3 modelOfseti = model ? model->position() - p0 : Vec3(0);
    const Ref<Camera> kamera = OlumKamerasi(dusus);
    Ref<Image> flas;
    // Cleans up however the coroutine ends. The flash is captured by reference because it is
    // created only later, after the burst.
    const ScopeGuard bitir([kamera, &flas] {
        ZamanYonetici::AraDegerYaz(1);
        destroy(kamera ? kamera->object() : nullptr);
        destroy(flas ? flas->object() : nullptr);
    });
    const Vec3 olcek0 = model ? model->localScale() : Vec3(1);

    // The tweens and the wait run on real time, 1.1 + 0.28 + 1.6 + 0.8 = 3.78 s in all, whatever
    // the game clock does.
    co_await realTween(1.1f, [&](float k) {
        if (dusus > 0) {
            object()->setPosition(p0 + axis::down * (dusus * ease::in(k)));
            if (kamera)
                kamera->object()->lookAt(position() + modelOfseti);
        }
        if (!model)
            return;
        model->setLocalScale(olcek0 * (1 + 0.3f * k));
        model->setLocalPosition(model->localPosition() + rng().insideSphere() * 0.05f);
        Isit(kor(2.5f * k, 0.2f, 0.1f));
    });
    co_await realTween(0.28f, [&](float t) {
        // Picks up at 1.3, where the swelling stopped, so the collapse starts without a jump.
        if (model)
            model->setLocalScale(lerp(olcek0 * 1.3f, olcek0 * 0.03f, t));
    });

    // Read after the fall, so the burst happens where the body came down.
    const Vec3 p = position() + axis::up * 1.5f;
    for (int i = 0; i < kanSicramasi; ++i)
        Efektler::KanSicramasi(p + rng().insideSphere() * 0.8f, axis::up);
    Efektler::BombaPatlamasi(p, 5);
    Titresim::Titret(60, 150);
    flas = Flas();
    co_await realTween(1.6f, [&](float t) {
        if (flas)
            flas->color = colors::white.withAlpha(1 - t);
    });
    co_await realSeconds(0.8f);
    destroy(object());
}

/*
 * Takes the boss from the second phase to the end of the fight. Faz2Gecis makes it faster and
 * starts IkizAyrilma, which pulls the twin off the body and has IkizKur put a live enemy in its
 * place. YenikDur halts the beaten boss and offers the finisher button, whose press leads through
 * OnBossFinisher to BossFinisheri and from there to Olum. The flags yenik and oldu gate that path:
 * the finisher needs the first set and the second clear, and Olum acts only while the second is
 * clear. The split counts game time, the finisher real time, because it slows the game while it
 * plays.
 */
#include "campaign/chapter1_2/arena_kapisi.h"
#include "campaign/chapter1_2/ikiz_can_bari.h"
#include "campaign/chapter1_2/ucan_parca.h"
#include "campaign/chapter1_2/zombi_boss_ai.h"
#include "campaign/story/key_inventory.h"
#include "enemies/enemy_ai.h"
#include "feedback/effects/efektler.h"
#include "feedback/sound/boss_muzik.h"
#include "hud/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/shapes.h"
#include "platform/ui/builder.h"
#include "platform/ui/ui_rect.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/player_controller.h"
#include "player/weapon_system.h"
#include "shell/dil.h"
#include "shell/game_manager.h"
#include "shell/zaman_yonetici.h"
#include "shell/zivo_font.h"

namespace {

constexpr float zaferGecikmesi = 3;
/// The finisher button's height over the bottom of the screen, and its gap over the punch
/// button where that would come under it.
constexpr float FinisherButonuY = 210;
constexpr float FinisherButonuPayi = 12;
constexpr float ayrilmaSuresi = 0.7f;
constexpr int enerjiKupu = 5;
constexpr int ikizCani = 220;
constexpr float ikizOlcek = 1.65f;
// Only gives gorus0 a value when there is no main camera; every write of the view tests the camera
// first.
constexpr float varsayilanGorus = 60;

// Reaches every material slot of the mesh and skinned renderers below `kok`; other kinds, such as
// particle renderers, keep their look.
void Parlat(Ref<Object> kok, Color emis)
{
    for (const Ref<Renderer>& gorsel : kok->getAllInChildren<Renderer>()) {
        if (!gorsel->object()->get<MeshRenderer>() && !gorsel->object()->get<SkinnedRenderer>())
            continue;
        for (int i = 0; i < std::ssize(gorsel->materials); ++i)
            gorsel->ownMaterial(i)->setEmission(emis);
    }
}

// `yer` is local to `ebeveyn`, so the light travels with its parent.
Ref<Object> Isik(std::string ad, Ref<Object> ebeveyn, Vec3 yer, Color renk, float guc, float menzil)
{
    const Ref<Object> isik = Object::create(std::move(ad), ebeveyn);
    isik->setLocalPosition(yer);
    addPointLight(isik, renk, guc, menzil);
    return isik;
}

}  // namespace

void ZombiBossAI::Faz2Gecis()
{
    faz2 = true;
    SesCal(sesCiglik, 1.6f);
    CameraShake::Request(0.7f, 0.7f);
    // Worked out from takipHizi and not from the agent's present speed, so a slowdown in force at
    // this moment does not carry over.
    if (agent)
        agent->speed = takipHizi * 1.3f;
    slamCooldown *= 0.75f;
    cesetCooldown *= 0.75f;
    kusmukCooldown *= 0.75f;
    ciglikCooldown *= 0.8f;
    minyonAralik = 10;
    maxMinyon = 4;
    Parlat(object(), {0.385f, 1.1f, 0.22f, 1.1f});
    Isik("Faz2Isik", object(), {0, 1.2f, 0}, {0.5f, 1, 0.2f}, 3.5f, 12);
    if (faz2Mat) {
        // Inactive children are included, so that a part switched on later matches the rest.
        // Objects with an emitter keep their own particle material.
        for (const Ref<Renderer>& gorsel : getAllInChildren<Renderer>(Search::IncludeInactive)) {
            if (!gorsel->object()->get<ParticleEmitter>())
                gorsel->setMaterial(faz2Mat);
        }
    }
    start(IkizAyrilma());
}

// Needs the child "zombie_ikiz" and minyonSablon; lacking either, the second phase goes on without
// a twin.
Sequence ZombiBossAI::IkizAyrilma()
{
    const Ref<Object> ikiz = object()->findChild("zombie_ikiz");
    if (!ikiz || !minyonSablon)
        co_return;
    SesCal(sesCiglik, 1.3f);
    for (const Ref<Object>& uzuv : ikizUzuvlar) {
        if (uzuv)
            uzuv->setLocalScale(1);
    }
    ikizUzuvlar.clear();

    // The start values are taken once and each frame is worked out from them, so no error builds
    // up over the frames.
    const Vec3 s = object()->right();
    const Vec3 p0 = position();
    const Vec3 l0 = ikiz->localPosition();
    parcalar.push_back(ikiz);
    std::vector<Ref<Object>> kupler;
    for (int i = 0; i < enerjiKupu; ++i)
        kupler.push_back(Parca(Shape::Cube, "AyrilmaEnerji", asitMat));
    const Ref<Object> isik = Object::create("AyrilmaIsik");
    parcalar.push_back(isik);
    isik->setPosition(position() + axis::up * 2.5f);
    const Ref<Light> lamba = addPointLight(isik, {0.5f, 1, 0.3f}, 4, 12);

    for (float t = 0; t < ayrilmaSuresi;) {
        // Time is added before it is used, so the last pass has k at 1 or just over. At t = 0.72 k
        // is 1.03, but h stays at 1 and the twin ends at a scale of exactly 1.4.
        t += clocks::delta();
        const float k = t / ayrilmaSuresi;
        const float h = clamp(k, 0, 1);
        // Other code runs between frames and may have destroyed the twin, so the handle is tested
        // on every pass.
        if (!ikiz)
            co_return;
        object()->setPosition(p0 - s * (0.6f * k) + axis::up * (0.15f * std::sin(pi * k)));
        ikiz->setLocalPose(l0 + Vec3(2.2f * k, 0, 0), euler(0, 15 - 25 * h, 8 * std::sin(pi * k)),
                           Vec3(0.85f + 0.55f * h));
        const Vec3 a = position() + axis::up * 1.6f;
        const Vec3 b = ikiz->position() + axis::up;
        for (int i = 0; i < enerjiKupu; ++i) {
            // Spreads the cubes evenly between the two bodies without touching either: for five of
            // them f is 0.1, 0.3, 0.5, 0.7 and 0.9.
            const float f = (float(i) + 0.5f) / enerjiKupu;
            if (!kupler[i])
                continue;
            kupler[i]->setPosition(lerp(a, b, f) +
                                   axis::up * (0.2f * std::sin(pi * f + 20 * clocks::now())));
            kupler[i]->setLocalScale(0.12f * (1 - 0.5f * k));
        }
        if (lamba) {
            // A triangle wave: w runs from 0 to 6 twice a second, so the intensity climbs from 4
            // to 7 at w = 3 and falls back to 4.
            const float w = std::fmod(12 * t, 6.0f);
            lamba->intensity = 7 - std::abs(w - 3);
            isik->setPosition(lerp(a, b, 0.5f));
        }
        co_await nextFrame();
    }

    Efektler::EnerjiPatlamasi(ikiz->position() + axis::up * 1.2f, {0.4f, 1, 0.3f, 1}, 1.3f);
    CameraShake::Request(0.5f, 0.7f);
    for (const Ref<Object>& kup : kupler)
        destroy(kup);
    // The place is read before the twin is destroyed. The rotation is the boss's own, so the tilt
    // of the split does not pass to the new enemy.
    const Vec3 q = ikiz->position();
    const Quat r = rotation();
    destroy(ikiz);
    destroy(isik, 0.3f);
    IkizKur(q, r);
}

// Turns the minion template into the twin: the boss's look, its own health, damage and speed, a
// light and a health bar.
void ZombiBossAI::IkizKur(Vec3 q, Quat r)
{
    // Only x and z come from the split; the height is the boss's, as the twin hung at another one.
    // With no walkable point within 3 of there, this point itself is used.
    const Vec3 yer{q.x, position().y, q.z};
    const Vec3 nokta = navigation::nearestPoint(yer, 3).value_or(yer);
    const Ref<Object> ikiz = clone(minyonSablon, nokta, r);
    ikiz->name = "Mutant_Ikiz";
    ikiz->setLocalScale(ikizOlcek);
    Shared<Material> mat;
    // The boss's first renderer supplies the look, so the twin matches the present phase. Without
    // one, the template's materials stay.
    if (const Ref<Renderer> ilk = getInChildren<Renderer>())
        mat = ilk->material();
    for (const Ref<Renderer>& gorsel : ikiz->getAllInChildren<Renderer>(Search::IncludeInactive)) {
        if (mat)
            gorsel->setMaterial(mat);
    }
    const Ref<HealthSystem> can = ikiz->get<HealthSystem>();
    if (can) {
        // Both values are set, so that the twin starts at full health whatever the template held.
        can->maxHealth = can->currentHealth = ikizCani;
        can->invulnerable = false;
        can->dropOnDeath = {};
    }
    if (const Ref<EnemyAI> beyin = ikiz->get<EnemyAI>()) {
        beyin->attackDamage = 24;
        beyin->attackCooldown = 1;
        beyin->setEnabled(true);
    }
    if (const Ref<NavAgent> ajan = ikiz->get<NavAgent>())
        ajan->speed = 4.2f;
    if (const Ref<Animator> an = ikiz->getInChildren<Animator>(Search::IncludeInactive))
        an->cullsOffScreen = true;
    Isik("IkizIsik", ikiz, {0, 2, 0}, {0.8f, 0.5f, 1}, 1.6f, 6);
    // Switched on after its values are set, so that a template kept inactive does not act with the
    // old ones first.
    ikiz->setActive(true);
    if (!can)
        return;
    const Ref<Object> govde = ikiz;
    // The handler holds its own handle and tests it, as the twin may be gone by the time it runs.
    can->OnDeath.subscribe(this, [govde] {
        if (govde)
            OluKaydet(govde->position());
    });
    ikiz->add<IkizCanBari>()->Kur(can);
}

// The halt comes before the two poses are started, so that it does not take them down too. The
// boss stays invulnerable from here until BossFinisheri lifts that right before Olum, so shots
// cannot end the fight ahead of the finisher.
void ZombiBossAI::YenikDur()
{
    yenik = true;
    SekanslariDurdur();
    kolEkstra = kolYaw = 0;
    YavasiGeriVer();
    if (hp)
        hp->invulnerable = true;
    AjanDur();
    OyuncuyaDon();
    start(GovdeEgil(34, 0.12f, 0.5f));
    start(KolAnim(45, 0.5f));
    SesCal(sesCiglik, 0.7f);
    CameraShake::Request(0.4f, 0.4f);
    Isik("YenikIsik", object(), {0, 1.5f, 0}, {0.4f, 1, 0.2f}, 3, 10);
    if (UIManager::Instance)
        UIManager::Instance->ShowMessage(Dil::T("MUTANT ÇÖKTÜ - BİTİR!"));
    FinisherButonuKur();
}

void ZombiBossAI::FinisherButonuKur()
{
    const Ref<Object> canvas = findObject("Canvas");
    if (!canvas)
        return;
    const auto buton = ui::button(canvas, "BossFinisherButonu", {0.6f, 0.05f, 0.08f, 0.95f})
                           .pin({0.5f, 0})
                           .at(0, FinisherButonuY)
                           .size(420, 92)
                           .onClick(object(), [this] { OnBossFinisher(); });
    ui::label(buton, "Yazi", Dil::T("PARÇALA"))
        .font(ZivoFont::Baslik(), 44)
        .color(colors::white)
        .noWrap()
        .stretch(12, 0)
        .bestFit(20);
    // Set before the placing, which reads the button from this field.
    finisherButonu = buton;
    FinisherButonuYerlestir();
}

// Call it only while finisherButonu holds a button, as it is used untested. The button keeps its
// base height when the punch button is missing, switched off or clear of it.
void ZombiBossAI::FinisherButonuYerlestir()
{
    const Ref<UiRect> yer = finisherButonu->get<UiRect>();
    const Ref<Object> yumruk = findObject("YumrukButonu");
    const Ref<UiRect> yumrukYeri =
        yumruk && yumruk->isActive() ? yumruk->get<UiRect>() : Ref<UiRect>();
    if (!yer)
        return;
    // From its own place each time, so that it goes back down when the screen widens again.
    yer->anchoredPosition = {0, FinisherButonuY};
    if (!yumrukYeri)
        return;
    const Rect kendi = yer->screenBounds();
    const Rect oteki = yumrukYeri->screenBounds();
    // The height test also guards the division below against a rectangle that has no size yet.
    if (!kendi.overlaps(oteki) || kendi.height <= 0)
        return;
    const float birim = kendi.height / yer->height();  // Pixels to a canvas unit.
    // The overlap is measured in pixels and turned into canvas units. A button 92 units high
    // covering 138 pixels gives birim 1.5; with its bottom at 315 and the punch button's top at
    // 400 it rises 85 / 1.5 + 12, about 68.7 units.
    yer->anchoredPosition.y += (oteki.max().y - kendi.y) / birim + FinisherButonuPayi;
}

void ZombiBossAI::OnBossFinisher()
{
    if (!yenik || oldu)
        return;
    // The field is emptied as the button goes, so that nothing keeps a handle to it.
    destroy(std::exchange(finisherButonu, {}));
    start(BossFinisheri());
}

// Rises, draws in a ring, drops a column, bursts the body and fades the flash, all in real
// seconds. In game time the 0.7 seconds of the rise would last over 3 at a speed of 0.22.
Sequence ZombiBossAI::BossFinisheri()
{
    // Serves as a lock while the show runs: a second press and a call to Olum from elsewhere both
    // return at once.
    oldu = true;
    const Ref<Camera> kamera = Camera::main();
    const float gorus0 = kamera ? kamera->fieldOfView : varsayilanGorus;
    const Vec3 b = position();
    // Cut short, the finisher gives back the view and the time as it found them.
    bool bitti = false;
    // Reads `bitti` by reference as the sequence is torn down. Locals go in reverse order, so
    // `bitti` has to stay declared above the guard.
    const ScopeGuard geriVer([this, kamera, gorus0, b, &bitti] {
        if (bitti)
            return;
        ZamanYonetici::AraDegerYaz(1);
        if (kamera)
            kamera->fieldOfView = gorus0;
        destroy(flas);
        object()->setPosition(b);
    });
    ZamanYonetici::AraDegerYaz(0.22f);
    if (kamera)
        kamera->fieldOfView = gorus0 - 14;
    CameraShake::Request(0.5f, 0.6f);
    // The gun goes down for the show, and comes back up once the body has burst.
    const Ref<Object> govde = gorselKok ? gorselKok : object();
    if (player)
        if (const Ref<WeaponSystem> silahlar = player->getInChildren<WeaponSystem>())
            silahlar->BossOlumundeIndir(govde);
    // The body is moved by hand from here on, and the agent must not steer the same object.
    if (agent)
        agent->setEnabled(false);
    // A height on the body that grows with its scale: at a scale of 1.5 it is 3.3 above the
    // ground. The later effects add 2.4 to it, the height of the rise.
    const Vec3 c = b + axis::up * (2.2f * object()->localScale().y);
    // Ten orbs 36 degrees apart make a full circle. They last from 0.9 to 1.44 seconds, so they
    // trail off one after another.
    for (int i = 0; i < 10; ++i)
        start(EnerjiOrb(b, 36 * float(i), 0.9f + 0.06f * float(i)));
    start(GovdeEgil(-30, 0.1f, 0.6f));

    for (float t = 0; t < 0.7f;) {
        t += clocks::realDelta();
        const float k = clamp(t / 0.7f, 0, 1);
        // Smoothstep, so that the rise starts and stops softly: k = 0.5 gives 1.2, k = 1 gives
        // 2.4.
        object()->setPosition(b + axis::up * (2.4f * (3 * k * k - 2 * k * k * k)));
        object()->rotateWorld(euler(0, 40 * clocks::realDelta(), 0));
        co_await nextFrame();
    }

    const Ref<Object> halka = Parca(Shape::Cylinder, "FinisherHalka", asitMat);
    halka->setPosition(c + axis::up * 2.4f);
    for (float t = 0; t < 0.4f && halka;) {
        t += clocks::realDelta();
        // Shrinks from 14 to 1.2 with the square of the time, slowly at first: halfway through it
        // is still 10.8 wide.
        const float w = 14 - 12.8f * std::min(1.0f, (t / 0.4f) * (t / 0.4f));
        halka->setLocalScale({w, 0.06f, w});
        halka->rotateLocal(euler(0, 300 * clocks::realDelta(), 0));
        co_await nextFrame();
    }
    destroy(halka);

    if (const Ref<Object> canvas = findObject("Canvas")) {
        // Starts clear and goes last among its siblings, to lie over the rest of the HUD. Without
        // a canvas `flas` stays empty, hence the tests further on.
        flas = ui::image(canvas, "FinisherFlas", {0.7f, 1, 0.6f, 0}).stretch().touchable();
        flas->moveToLastSibling();
    }
    const Ref<Object> sutun = Parca(Shape::Cylinder, "FinisherSutun", asitMat);
    sutun->setLocalScale({1.6f, 22, 1.6f});
    sutun->setPosition(c + axis::up * 22.4f);
    SesCal(sesCiglik, 1.2f);
    for (float t = 0; t < 0.22f;) {
        t += clocks::realDelta();
        const float k = clamp(t / 0.22f, 0, 1);
        if (sutun)
            sutun->setPosition(lerp(c + axis::up * 22.4f, c + axis::up * 8.0f, k));
        if (flas)
            flas->get<Image>()->color.a = 0.9f * k;
        co_await nextFrame();
    }

    SesCal(sesSlam, 1.4f);
    CameraShake::Request(0.6f, 1.2f);
    for (const float aci : {45.0f, -45.0f}) {
        const Ref<Object> cubuk = Parca(Shape::Cube, "FinisherCarpi", dalgaMat);
        cubuk->setPose(c + axis::up * 2.4f, euler(0, 0, aci));
        cubuk->setLocalScale({9, 0.12f, 0.5f});
        destroy(cubuk, 0.3f);
    }
    destroy(sutun, 0.25f);
    co_await realSeconds(0.12f);

    ZamanYonetici::AraDegerYaz(0.05f);
    // Switched off one by one, which hides the body even when there is no separate visual root.
    for (const Ref<Renderer>& gorsel : getAllInChildren<Renderer>())
        gorsel->setEnabled(false);
    // The boss's own object stays active, as this sequence still has to finish on it.
    if (govde != object())
        govde->setActive(false);
    // Nothing is left to glow where the body was.
    for (const Ref<Light>& isik : getAllInChildren<Light>())
        isik->setEnabled(false);
    // Inside this loop `govde` is a collider and hides the outer `govde`.
    for (const Ref<Collider>& govde : getAllInChildren<Collider>())
        govde->setEnabled(false);
    Parcala(c + axis::up * 2.4f);
    start(ZeminSokHalkasi(b));
    co_await realSeconds(0.14f);

    ZamanYonetici::AraDegerYaz(1);
    // Fades from the same 0.9 that the column's fall reached, so the flash does not jump.
    for (float t = 0; t < 0.45f;) {
        t += clocks::realDelta();
        if (flas)
            flas->get<Image>()->color.a = 0.9f * (1 - clamp(t / 0.45f, 0, 1));
        co_await nextFrame();
    }
    destroy(flas);

    // Set ahead of Olum, which calls SekanslariDurdur: however this sequence ends from here, the
    // guard has nothing to undo.
    bitti = true;
    if (kamera)
        kamera->fieldOfView = gorus0;
    object()->setPosition(b);
    // Olum returns at once while this is set, so the lock is released first. No wait lies between
    // the two, so nothing else can step in.
    oldu = false;
    if (hp)
        hp->invulnerable = false;
    Olum();
}

void ZombiBossAI::Parcala(Vec3 g)
{
    // A copy, since the shock ring started right after the burst uses dalgaMat too and must not
    // turn red. dalgaMat has to be set.
    const Shared<Material> kan = dalgaMat->copy();
    kan->setColor({0.45f, 0.08f, 0.1f, 1});
    const auto at = [](Vec3 yer, float olcek, Shared<Material> mat, Vec3 hiz) {
        const Ref<Object> parca = createShape(Shape::Cube, "FinisherParca", {}, std::move(mat));
        parca->setPosition(yer);
        parca->setLocalScale(olcek);
        parca->add<UcanParca>([&](UcanParca& it) {
            it.hiz = hiz;
            it.donus = {400, 250, 0};
            it.omur = 1.2f;
        });
    };
    for (int i = 0; i < 26; ++i)
        at(g + rng().insideSphere() * 0.7f, rng().range(0.16f, 0.42f), kan,
           {rng().range(-6, 6), rng().range(2, 9), rng().range(-6, 6)});
    for (int i = 0; i < 14; ++i)
        at(g, rng().range(0.06f, 0.13f), asitMat,
           {rng().range(-8, 8), rng().range(4, 11), rng().range(-8, 8)});
}

// Climbs 5.2 in a spiral of one and a half turns while the radius closes from 2.6 to 0.6. With
// `acibas` 36 and k = 0.5 it stands at 306 degrees, radius 1.6, height 2.6. `taban` is fixed, so
// it does not follow the boss.
Sequence ZombiBossAI::EnerjiOrb(Vec3 taban, float acibas, float sure)
{
    const Ref<Object> kure = Parca(Shape::Sphere, "FinisherOrb", asitMat);
    kure->setLocalScale(0.22f);
    for (float t = 0; t < sure && kure;) {
        t += clocks::realDelta();
        const float k = t / sure;
        const float aci = (acibas + 540 * k) * degToRad;
        const float yaricap = 2.6f - 2 * clamp(k, 0, 1);
        kure->setPosition(taban + Vec3(yaricap * std::cos(aci), 5.2f * k, yaricap * std::sin(aci)));
        co_await nextFrame();
    }
    destroy(kure);
}

// Opens from 1 to 16 wide in half a second. It starts while the game runs at 0.05, so it has to
// count real time.
Sequence ZombiBossAI::ZeminSokHalkasi(Vec3 taban)
{
    taban = Yere(taban, 1, 6);
    const Ref<Object> halka = Parca(Shape::Cylinder, "FinisherSok", dalgaMat);
    halka->setPosition(taban + axis::up * 0.06f);
    for (float t = 0; t < 0.5f && halka;) {
        t += clocks::realDelta();
        const float w = 1 + 15 * clamp(2 * t, 0, 1);
        halka->setLocalScale({w, 0.05f, w});
        co_await nextFrame();
    }
    destroy(halka);
}

// Works once, however often it is called. Each reward step tests its own object, so a missing gate
// or player does not hold back the victory.
void ZombiBossAI::Olum()
{
    if (oldu)
        return;
    oldu = true;
    SekanslariDurdur();
    BossMuzik::Bitir();
    YavasiGeriVer();
    destroy(barKok);
    if (arenaKapisi)
        arenaKapisi->Ac();
    if (player)
        player->getOrAdd<KeyInventory>()->AddKey(DoorAndKeySystem::KeyType::AmberSigil);
    if (GameManager::Instance)
        GameManager::Instance->BossZaferi(zaferGecikmesi);
    CameraShake::Request(0.3f, 0.6f);
}

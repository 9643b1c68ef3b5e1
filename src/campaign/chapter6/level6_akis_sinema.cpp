// The opening cinematic in the diner: the meal, the crash, the keepers and the hook.

#include "campaign/chapter6/bekci_anim.h"
#include "campaign/chapter6/level6_akis.h"
#include "campaign/story/zincir_cizici.h"
#include "campaign/story/zincir_kaynak.h"
#include "enemies/enemy_ai.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/ribbon.h"
#include "platform/render/shapes.h"
#include "player/camera_shake.h"
#include "player/health_system.h"

namespace {

// Samples per second of the keepers' voice; sesOrnekSayisi follows from it, as 22,050 * 1.7 s =
// 37,485. Changing the rate or the length means changing both, and the fade-out in
// BekciSesiOrnekleri that counts back from 1.7 s.
constexpr int sesHizi = 22050;
constexpr int sesOrnekSayisi = 37485;
constexpr int camParcaSayisi = 18;

// Smoothstep: 0.25 gives 0.156, 0.5 gives 0.5, with no speed at either end. The clamp matters to
// callers: BekcilerGelsin passes negative values for keepers whose turn has not come, and loops
// that count past their length pass more than 1.
float yumusak(float k)
{
    k = clamp01(k);
    return k * k * (3 - 2 * k);
}

Vec3 yatay(Vec3 v)
{
    return {v.x, 0, v.z};
}

// Returns zero when the horizontal part is shorter than about 0.00001, instead of normalizing a
// vector without a direction. Callers multiply the result by a speed, so zero means no push.
Vec3 yatayYon(Vec3 v)
{
    const Vec3 y = yatay(v);
    return lengthSquared(y) < 1e-10f ? Vec3(0) : normalized(y);
}

}  // namespace

// Builds the voice sample by sample: two low tones and a warbling high one under a slow tremolo,
// plus short noise clicks, all under one envelope. The random source is drawn from only inside a
// click, so altering the click's length or spacing shifts all later draws.
std::vector<float> Level6Akis::BekciSesiOrnekleri(Random& zar)
{
    std::vector<float> ornekler(sesOrnekSayisi);
    constexpr float tau = 2 * pi;
    for (int n = 0; n < sesOrnekSayisi; ++n) {
        const float t = float(n) / float(sesHizi);
        const float w = tau * t;
        // Because w is 2 * pi * t, the factors of w read as hertz: a tremolo of 3.6 Hz here, tones
        // of 82, 123 and 410 Hz below. The inner sine shifts the tremolo's phase by up to one
        // radian so that it does not sound regular. The result stays between 0.1 and 1.
        const float govde = 0.55f + 0.45f * std::sin(std::sin(5 * t) + 3.6f * w);
        const float ses = (0.5f * std::sin(82 * w) + 0.3f * std::sin(123 * w)) * govde +
                          0.25f * std::sin(410 * w) * std::sin(7 * w) * govde;
        // A click starts every 0.14 s and its noise falls linearly to nothing over 6 ms: at 3 ms
        // it has half its strength.
        const float faz = std::fmod(t, 0.14f);
        const float tik = faz < 0.006f ? (1 - faz / 0.006f) * (2 * zar.value() - 1) * 0.9f : 0;
        // Fades in over 50 ms and out over the last 0.2 s, so the clip neither starts nor ends
        // with a pop. At 1.6 s the factor is 0.1 / 0.2 = 0.5.
        const float zarf = clamp01(t / 0.05f) * clamp01((1.7f - t) / 0.2f);
        ornekler[std::size_t(n)] = zarf * (ses + tik) * 0.55f;
    }
    return ornekler;
}

// The static keeps the clip alive for the rest of the run, so later lines reuse it. The fixed seed
// gives the clicks the same noise whenever the clip is built.
Shared<AudioClip> Level6Akis::BekciSesi()
{
    static Shared<AudioClip> klip;
    if (!klip) {
        Random zar(1706);
        klip = AudioClip::create("BekciSesi", BekciSesiOrnekleri(zar), sesHizi);
    }
    return klip;
}

// The cinematic's one timeline. Awaited steps run one after another; those passed to start() run
// alongside what follows. The order carries state: the props are used while the player is seated,
// the ship must be down before its hatch opens, and the keepers must be inside before their leader
// speaks and throws. SinemaBitir comes last, once the hook is in.
Sequence Level6Akis::Perde1()
{
    // Measured on the real clock, so a scaled or paused game time does not delay the skip. It
    // opens 1 s in, while the 1.4 s fade from black is still running.
    atlamaHazir = clocks::realNow() + atlamaGecikmesi;
    OyuncuyuOturt();
    co_await Solgun(karartma, 1, 0, 1.4f);
    if (ugultu) {
        ugultu->volume = efektSes * 0.05f;
        ugultu->play();
    }
    co_await Bekle(0.5f);

    // The line's start is noted before the clip plays, and the wait runs to start plus length.
    // Without a clip the subtitle stands for the fallback, here 1.3 s.
    float an = clocks::now();
    Seslendir(voSonunda);
    Altyazi("Sonunda.");
    co_await BekleKadar(an + Sure(voSonunda, 1.3f));
    Altyazi("Kirazlı kola.");
    co_await Bekle(0.9f);
    AltyaziGizle();
    co_await PropAgza(icecek, 0.75f, yudumSes, 2, 0.45f);
    co_await Bekle(0.25f);
    co_await PropAgza(burger, 0.6f, isirmaSes, 2, 0.35f);
    co_await Bekle(0.15f);
    if (pencereBakis)
        co_await BakisaDon(pencereBakis->position() + axis::up * 1.5f, 1.1f);

    an = clocks::now();
    Seslendir(voIsim);
    Altyazi("DcMonalds'ın adı QEVDonalds olmuş.");
    co_await BekleKadar(an + Sure(voIsim, 2.4f));
    if (tepsi)
        co_await BakisaDon(tepsi->position(), 0.8f);
    Altyazi("...Neyse. Kola aynı.");
    co_await PropAgza(patates, 0.5f, citirSes, 3, 0.18f);

    AltyaziGizle();
    // Not awaited: the tremor has to go on while the player waits and turns to the window. Those
    // take 1 + 0.9 = 1.9 s, so the tray, at 3.4 s, is still rattling for the first 1.5 s of the
    // ship's fall. It starts after the last PropAgza, so the two never move the same prop at once.
    start(TepsiTitret(3.4f));
    start(IsikTitret(3.2f));
    if (ugultu)
        start(SesRampa(ugultu, efektSes * 0.05f, efektSes * 0.55f, 2.2f, 0.45f, 0.8f));
    Sarsinti(2.5f, 0.04f);
    co_await Bekle(1);
    if (pencereBakis)
        co_await BakisaDon(UfoGorusNoktasi(), 0.9f);
    co_await UfoDusur();
    co_await Bekle(0.6f);
    // Standing up has to come after the meal, because PropAgza writes the seated eye height into
    // the camera on each frame of a bite.
    co_await AyagaKalk(0.7f);
    co_await UfoKapakAc();
    co_await BekcilerGelsin();

    const Ref<EnemyAI> lider = Lider();
    if (lider)
        co_await BakisaDon(lider->position() + axis::up * 2.0f, 0.6f);
    // Without a leader this is empty too; the lines are still subtitled and voiced, just without a
    // moving speaker.
    const Ref<BekciAnim> anim = Anim(lider);
    co_await BekciSoyle(anim, "BİZ ZAMANIN BEKÇİLERİYİZ.", 0.85f);
    co_await BekciSoyle(anim, "ZAMAN YASASINI ÇİĞNEDİN.", 0.8f);
    co_await BekciSoyle(anim, "HAKKINDA İNFAZ KARARI VAR.", 0.7f);
    co_await Bekle(0.35f);

    an = clocks::now();
    Seslendir(voYolAl);
    Altyazi("Yol al.");
    co_await BekleKadar(an + Sure(voYolAl, 1));
    AltyaziGizle();
    co_await Bekle(0.25f);
    co_await KancaSapla(lider, anim);
    co_await Bekle(0.35f);
    SinemaBitir();
}

// Puts the player on the seat marker, or leaves him where he is without one, and lowers the eye to
// oturmaYuksekligi while keeping its resting x and z. AyagaKalk undoes the lowering. TabaniTazele
// is called after the camera's move, in both methods.
void Level6Akis::OyuncuyuOturt()
{
    if (oturma)
        Isinla(oturma->position(), oturma->eulerAngles().y);
    if (kam) {
        kam->setLocalPosition({kamDinlenme.x, oturmaYuksekligi, kamDinlenme.z});
        if (const Ref<CameraShake> sarsinti = kam->get<CameraShake>())
            sarsinti->TabaniTazele();
    }
    if (tepsi)
        BakisAyarla(tepsi->position(), 1);
}

// The controller is off while the pose is written and comes back on only if it was on before, so
// one that was already disabled stays so. Pitch and roll of the body are reset to zero.
void Level6Akis::Isinla(Vec3 konum, float yaw)
{
    if (!oyuncu)
        return;
    const bool acikti = karakter && karakter->isEnabled();
    if (acikti)
        karakter->setEnabled(false);
    oyuncu->setPose(konum, euler(0, yaw, 0));
    if (acikti)
        karakter->setEnabled(true);
}

Sequence Level6Akis::AyagaKalk(float sure)
{
    if (!kam)
        co_return;
    const Vec3 bas = kam->localPosition();
    for (float t = 0; t < sure && !Kesildi(); t += clocks::delta()) {
        kam->setLocalPosition(lerp(bas, kamDinlenme, yumusak(t / sure)));
        co_await nextFrame();
    }
    // Reached after a skip as well as after the full time, so the eye ends at its exact resting
    // place either way.
    kam->setLocalPosition(kamDinlenme);
    if (const Ref<CameraShake> sarsinti = kam->get<CameraShake>())
        sarsinti->TabaniTazele();
}

// Brings a prop to the mouth in `sure` seconds, takes `kez` bites of `aralik` seconds and puts it
// back in 0.8 * `sure`. The cola's call lasts 0.75 + 2 * 0.45 + 0.6 = 2.25 s. A skip ends all
// three stages, and the prop goes straight to its starting pose.
Sequence Level6Akis::PropAgza(Ref<Object> prop, float sure, Shared<AudioClip> klip, int kez,
                              float aralik)
{
    // Tests atlandi and not Kesildi(), which turns false again once the cinematic has ended.
    if (!prop || atlandi || !kam)
        co_return;
    const Vec3 basKonum = prop->position();
    const Quat basDonus = prop->rotation();
    // Worked out afresh on each frame, since the camera may still be moving while the prop
    // approaches.
    const auto agiz = [this] {
        return kam->position() + kam->forward() * 0.27f - kam->up() * 0.07f;
    };
    const auto agizDonus = [this] {
        return lookRotation(-kam->forward(), axis::up) * euler(-25, 0, 0);
    };
    for (float t = 0; prop && kam && !Kesildi();) {
        // Time advances before the pose is set and the loop leaves after it, so the last frame is
        // placed at k = 1, exactly at the mouth. The sine lifts the path by 5 cm halfway and by
        // nothing at its ends.
        t += clocks::delta();
        const float k = yumusak(t / sure);
        prop->setPose(lerp(basKonum, agiz(), k) + axis::up * (0.05f * std::sin(k * pi)),
                      slerp(basDonus, agizDonus(), k));
        if (t >= sure)
            break;
        co_await nextFrame();
    }
    for (int i = 0; i < kez && prop && kam && !Kesildi(); ++i) {
        FxCal(klip, 0.8f, rng().range(0.9f, 1.1f));
        for (float c = 0; c < aralik && prop && kam && !Kesildi(); c += clocks::delta()) {
            const Vec3 yer = kam->localPosition();
            // The height is set from oturmaYuksekligi and not added to the current one, so the 1.2
            // cm nod cannot build up over the bites. This also ties the method to a seated player.
            kam->setLocalPosition(
                {yer.x, oturmaYuksekligi - 0.012f * std::sin(c / aralik * pi), yer.z});
            prop->move(kam->forward() * (0.0015f * std::cos(c / aralik * 2 * pi)));
            co_await nextFrame();
        }
    }
    if (!prop)
        co_return;
    const Vec3 donusKonum = prop->position();
    const Quat donusDonus = prop->rotation();
    const float geri = 0.8f * sure;
    for (float t = 0; t < geri && prop && !Kesildi(); t += clocks::delta()) {
        const float k = yumusak(t / geri);
        prop->setPose(lerp(donusKonum, basKonum, k), slerp(donusDonus, basDonus, k));
        co_await nextFrame();
    }
    // Outside the loop, because the last frame stops short of the end and a skip leaves the prop
    // anywhere on the way.
    if (prop)
        prop->setPose(basKonum, basDonus);
}

// Shakes the food about its remembered local places, so the random offsets do not add up to a
// drift. The reach grows to 6 mm at the end, being 3 mm halfway, and the vertical part is never
// negative, so nothing sinks into the tray. The places are restored at the end.
Sequence Level6Akis::TepsiTitret(float sure)
{
    std::vector<std::pair<Ref<Object>, Vec3>> parcalar;
    for (const Ref<Object>& prop : {burger, patates, icecek})
        if (prop)
            parcalar.emplace_back(prop, prop->localPosition());
    for (float t = 0; t < sure; t += clocks::delta()) {
        const float a = 0.006f * clamp01(t / sure);
        for (const auto& [prop, yer] : parcalar)
            if (prop)
                prop->setLocalPosition(
                    yer + Vec3(rng().range(-a, a), rng().range(0, a), rng().range(-a, a)));
        co_await nextFrame();
    }
    for (const auto& [prop, yer] : parcalar)
        if (prop)
            prop->setLocalPosition(yer);
}

// Reads the lights' intensities before touching them and derives all later values from those. In
// about a third of the passes all lights drop together to 8 %; otherwise each gets its own 60 to
// 110 %. A light of 2 thus flickers between 0.16 and 2.2, and is left at 1.5: the room stays
// dimmer after the crash.
Sequence Level6Akis::IsikTitret(float sure)
{
    if (!salonIsiklari)
        co_return;
    std::vector<std::pair<Ref<Light>, float>> isiklar;
    for (const Ref<Light>& isik : salonIsiklari->getAllInChildren<Light>(Search::IncludeInactive))
        isiklar.emplace_back(isik, isik->intensity);
    for (float sayac = 0; sayac < sure;) {
        sayac += clocks::delta();
        const bool sonuk = rng().value() < 0.35f;
        for (const auto& [isik, taban] : isiklar)
            if (isik)
                isik->intensity = sonuk ? 0.08f * taban : taban * rng().range(0.6f, 1.1f);
        co_await seconds(rng().range(0.04f, 0.13f));
    }
    for (const auto& [isik, taban] : isiklar)
        if (isik)
            isik->intensity = 0.75f * taban;
}

// Looks a little past the middle of the ship's path, so the player faces it before it appears.
// With a path marker missing it falls back to 8 m above the window's point, then to 10 m ahead of
// the camera.
Vec3 Level6Akis::UfoGorusNoktasi() const
{
    if (ufoBas && ufoSon)
        return lerp(ufoBas->position(), ufoSon->position(), 0.55f);
    if (pencereBakis)
        return pencereBakis->position() + axis::up * 8.0f;
    return kam ? kam->position() + kam->forward() * 10.0f : position();
}

// Flies the ship along a curve in 2.3 s, then sets off the blast, the glass and the car. Without
// the ship or one of its two markers there is no flight or blast, but UfoSonDurum still shows the
// crater.
Sequence Level6Akis::UfoDusur()
{
    if (!ufo || !ufoBas || !ufoSon) {
        UfoSonDurum();
        co_return;
    }
    ufo->setActive(true);
    const Ref<Trail> iz = IzEkle(ufo);
    const Vec3 a = ufoBas->position();
    const Vec3 b = ufoSon->position();
    // The control point 3 m above the middle bends the path to 1.5 m above the straight line
    // there, since a quadratic curve goes halfway to its control point.
    const Vec3 m = lerp(a, b, 0.5f) + axis::up * 3.0f;
    FxCal(ugultuSes, 0.9f, 1.6f);
    for (float t = 0; t < 2.3f && !Kesildi() && ufo;) {
        t += clocks::delta();
        // Squared progress makes the ship speed up as it falls: after half the time, 1.15 s, s is
        // only 0.25.
        const float s = clamp01(t / 2.3f) * clamp01(t / 2.3f);
        ufo->setPose(Egri(a, m, b, s),
                     euler(18 + 6 * std::sin(9 * t), 420 * t, 22 + 5 * std::cos(7 * t)));
        BakisAyarla(lerp(ufo->position(), b, 0.25f), 0.12f);
        co_await nextFrame();
    }
    // The tumbling leaves the ship at an arbitrary angle, and a skip leaves it in mid-air; this
    // puts it in its wreck's exact pose in both cases.
    UfoSonDurum();
    // UfoSonDurum does nothing when ufoDustu is already set, so the trail is stopped here as well.
    if (iz)
        iz->emitting = false;
    FxCal(patlamaSes, 1, 0.7f);
    FxCal(derinPatlamaSes, 1, 0.8f);
    start(Flas(flas, {1, 0.95f, 0.85f}, 0.9f, 0.7f));
    Sarsinti(0.9f, 0.55f);
    co_await Bekle(0.12f);
    CamlariKir();
    co_await Bekle(0.3f);
    if (araba)
        start(ArabaDevir());
    // Starts from the hum's present volume and pitch, so that there is no jump whatever the
    // earlier ramp has reached.
    if (ugultu)
        start(SesRampa(ugultu, ugultu->volume, efektSes * 0.18f, 1.5f, ugultu->pitch, 0.5f));
}

// Brings the crash to its end state without playing it. The flag makes it run once. The trail is
// cleared after the ship has been placed, so no streak remains from where it was.
void Level6Akis::UfoSonDurum()
{
    if (std::exchange(ufoDustu, true))
        return;
    if (ufo && ufoSon) {
        ufo->setActive(true);
        ufo->setPose(ufoSon->position(), ufoSon->rotation());
        if (const Ref<Trail> iz = ufo->get<Trail>()) {
            iz->emitting = false;
            iz->clear();
        }
    }
    if (kraterGrup)
        kraterGrup->setActive(true);
}

Ref<Trail> Level6Akis::IzEkle(Ref<Object> hedef)
{
    if (!hedef)
        return {};
    const Ref<Trail> iz = hedef->getOrAdd<Trail>();
    iz->lifetime = 0.9f;
    iz->setWidth(5, 0.3f);
    iz->pointSpacing = 0.8f;
    iz->castsShadows = false;
    if (atesIziMat)
        iz->setMaterial(atesIziMat);
    iz->gradient =
        Gradient({{0, {1, 0.85f, 0.5f}}, {0.4f, {1, 0.35f, 0.1f}}, {1, {0.2f, 0.2f, 0.2f}}},
                 {{0, 1}, {0.5f, 0.7f}, {1, 0}});
    // Old points go before emission starts; a reused trail would otherwise begin with remains of
    // its last use.
    iz->clear();
    iz->emitting = true;
    return iz;
}

// Runs once. Switches off kirikCamlar and, unless the cinematic was skipped, throws 18 shards from
// the window's point towards the player.
void Level6Akis::CamlariKir()
{
    if (std::exchange(camKirildi, true))
        return;
    FxCal(camSes, 1, 0.9f);
    FxCal(camSes, 0.8f, 0.7f);
    if (kirikCamlar)
        kirikCamlar->setActive(false);
    if (!camKirikNokta || atlandi)
        return;
    const Vec3 merkez = camKirikNokta->position();
    // Zero when there is no player or he stands directly above or below the point; the shards then
    // have just their lift and scatter.
    const Vec3 oyuncuYonu = oyuncu ? yatayYon(oyuncu->position() - merkez) : Vec3(0);
    for (int i = 0; i < camParcaSayisi; ++i) {
        const Ref<Object> parca = createShape(Shape::Cube, "CamParca", {}, camKirikMat);
        // Keeps the shards out of the way of ray tests that leave out this layer.
        parca->setLayer(layers::ignoreRays);
        parca->setPose(
            merkez + Vec3(rng().range(-1.4f, 1.4f), rng().range(0.2f, 2), rng().range(-0.2f, 0.2f)),
            rng().rotation());
        parca->setLocalScale({rng().range(0.05f, 0.22f), rng().range(0.05f, 0.25f), 0.012f});
        if (const Ref<Renderer> gorsel = parca->get<Renderer>())
            gorsel->castsShadows = false;
        parca->add<BoxCollider>();
        const Ref<RigidBody> govde = parca->add<RigidBody>();
        govde->mass = 0.05f;
        govde->velocity = oyuncuYonu * rng().range(4, 9) + axis::up * rng().range(0.5f, 3) +
                          rng().insideSphere() * 1.5f;
        govde->angularVelocity = rng().insideSphere() * 12.0f;
        // Bounds the cost: the shards and their rigid bodies are gone after four seconds.
        destroy(parca, 4);
    }
}

// Throws the car 2.5 m along the world's x axis and onto its roof in 0.9 s. The caller checks that
// there is a car; the loop checks again because it may be destroyed between frames.
Sequence Level6Akis::ArabaDevir()
{
    const Vec3 p = araba->position();
    const Quat q = araba->rotation();
    const Vec3 son = p + axis::right * 2.5f;
    const Quat sonDonus = q * euler(0, 25, 175);
    for (float t = 0; araba;) {
        t += clocks::delta();
        const float k = clamp01(t / 0.9f);
        // The sine is the jump and 0.9 * k a lift that stays: 2.2 + 0.45 = 2.65 m up halfway, 0.9
        // m at the end, where the car is turned over by 175 degrees.
        araba->setPose(lerp(p, son, k) + axis::up * (2.2f * std::sin(k * pi) + 0.9f * k),
                       slerp(q, sonDonus, k));
        if (k >= 1)
            break;
        co_await nextFrame();
    }
    FxCal(patlamaSes, 0.6f, 1.2f);
}

Sequence Level6Akis::UfoKapakAc()
{
    if (ufoIsigi)
        ufoIsigi->setActive(true);
    if (!ufoKapak || atlandi) {
        KapakAcik();
        co_return;
    }
    FxCal(kapakSes, 0.8f, 0.7f);
    const Quat bas = ufoKapak->localRotation();
    const Quat acik = euler(72, 0, 0);
    for (float t = 0; t < 0.9f && !Kesildi() && ufoKapak; t += clocks::delta()) {
        ufoKapak->setLocalRotation(slerp(bas, acik, yumusak(t / 0.9f)));
        co_await nextFrame();
    }
    // Sets the open angle outright, since the loop ends just short of it or is cut by a skip.
    KapakAcik();
}

void Level6Akis::KapakAcik()
{
    if (ufoKapak)
        ufoKapak->setLocalRotation(euler(72, 0, 0));
    if (ufoIsigi)
        ufoIsigi->setActive(true);
}

// Shows the keepers at the hatch and moves them to their marks in overlapping hops, while the view
// drifts towards their middle. Without the hatch's point they appear at their marks directly.
Sequence Level6Akis::BekcilerGelsin()
{
    if (!bekciCikis) {
        BekcileriYerlestir();
        co_return;
    }
    FxCal(isinlanmaSes, 0.8f, 0.8f);
    // As long as introBekciler, gaps included, so one index serves both lists.
    std::vector<Vec3> baslar(introBekciler.size());
    for (std::size_t i = 0; i < introBekciler.size(); ++i) {
        const Ref<EnemyAI> bekci = introBekciler[i];
        if (!bekci)
            continue;
        bekci->object()->setActive(true);
        // Side by side at -1.2, 0 and 1.2 m for three keepers.
        baslar[i] = bekciCikis->position() + Vec3((float(i) - 1) * 1.2f, 0, 0);
        bekci->object()->setPosition(baslar[i]);
        if (const Ref<BekciAnim> anim = Anim(bekci))
            anim->Belir(0.6f + 0.15f * float(i));
    }
    for (float t = 0; t < 3 && !Kesildi();) {
        t += clocks::delta();
        for (std::size_t i = 0; i < introBekciler.size() && i < 3; ++i) {
            const Ref<EnemyAI> bekci = introBekciler[i];
            if (!bekci || !bekciGiris[i])
                continue;
            // Each keeper leaves 0.25 s after the one before and travels for 2.5 s. The third
            // starts at 0.5 s and lands at 3 s, just as the loop ends; a longer delay or flight
            // needs a longer loop.
            const float k = yumusak((t - 0.25f * float(i)) / 2.5f);
            bekci->object()->setPosition(lerp(baslar[i], bekciGiris[i]->position(), k) +
                                         axis::up * (1.8f * std::sin(k * pi)));
            YuzunuDon(bekci->object());
        }
        if (Lider())
            BakisAyarla(OrtaNokta() + axis::up * 1.6f, 0.06f);
        co_await nextFrame();
    }
    BekcileriYerlestir();
}

// Makes sure that the keepers are visible, at their marks and facing the player, however the
// entrance ended. The flag matters: a second run would pull them back to their marks. A keeper
// without a mark stays where he is.
void Level6Akis::BekcileriYerlestir()
{
    if (std::exchange(bekcilerIceride, true))
        return;
    for (std::size_t i = 0; i < introBekciler.size(); ++i) {
        const Ref<EnemyAI> bekci = introBekciler[i];
        if (!bekci)
            continue;
        bekci->object()->setActive(true);
        if (const Ref<BekciAnim> anim = Anim(bekci))
            anim->Belir(0.01f);
        if (i < 3 && bekciGiris[i])
            bekci->object()->setPosition(bekciGiris[i]->position());
        YuzunuDon(bekci->object());
    }
}

void Level6Akis::YuzunuDon(Ref<Object> bekci) const
{
    if (!bekci || !oyuncu)
        return;
    const Vec3 yon = yatay(oyuncu->position() - bekci->position());
    // Within 10 cm the direction is too unsteady to turn to, so the old rotation stays.
    if (length(yon) > 0.1f)
        bekci->setRotation(lookRotation(normalized(yon)));
}

// Averages the keepers that exist; with none it gives a point 5 m ahead of the camera, which
// avoids a division by zero.
Vec3 Level6Akis::OrtaNokta() const
{
    Vec3 toplam{0};
    int sayi = 0;
    for (const Ref<EnemyAI>& bekci : introBekciler)
        if (bekci) {
            toplam += bekci->position();
            ++sayi;
        }
    if (sayi > 0)
        return toplam / float(sayi);
    return kam ? kam->position() + kam->forward() * 5.0f : position();
}

// Speaks one line in 1.7 s of voice, `tut` seconds of pause and 0.15 s of silence: 2.7 s for the
// first. A skip shortens the waits but the code after them still runs, so the mouth stops and the
// subtitle goes. Lines not yet begun return at once.
Sequence Level6Akis::BekciSoyle(Ref<BekciAnim> anim, std::string satir, float tut)
{
    if (atlandi)
        co_return;
    if (anim)
        anim->Konus(true);
    if (vo) {
        vo->stop();
        vo->pitch = rng().range(0.92f, 1.04f);
        vo->volume = efektSes * 0.75f;
        vo->play(BekciSesi());
    }
    FxCal(stingerSes, 0.25f, 1.6f);
    Altyazi(satir, BEKCI_RENK);
    co_await Bekle(1.7f);
    if (anim)
        anim->Konus(false);
    co_await Bekle(tut);
    AltyaziGizle();
    co_await Bekle(0.15f);
}

// Winds up for 0.35 s, flies the hook for 0.22 s, then strikes. A skip before the strike leaves
// without attaching the chain or hurting the player here.
Sequence Level6Akis::KancaSapla(Ref<EnemyAI> lider, Ref<BekciAnim> anim)
{
    for (float t = 0; t < 0.35f; t += clocks::delta()) {
        if (Kesildi())
            co_return;
        if (anim)
            anim->FirlatPozu(t / 0.35f);
        co_await nextFrame();
    }
    if (Kesildi())
        co_return;
    // Has to come before BasNoktasi is asked, as it creates the chain and ties its start to the
    // arm.
    ZincirKur(lider, anim);
    if (introKanca && introZincir && gogusNokta) {
        const Vec3 bas = introZincir->BasNoktasi();
        const Vec3 hedef = gogusNokta->position();
        introKanca->setPosition(bas);
        introKanca->setActive(true);
        // The chain's end follows the flying hook, so the chain pays out with it.
        introZincir->sonT = introKanca;
        introZincir->sonYerelKayma = Vec3(0);
        introZincir->gorunur = true;
        introZincir->dalga = 0.12f;
        FxCal(zincirSes, 0.9f, 1.1f);
        for (float t = 0; t < 0.22f && introKanca; t += clocks::delta()) {
            if (Kesildi())
                co_return;
            // The start stays fixed but the chest is read on each frame, so the hook lands on it
            // even if the player moves.
            introKanca->setPose(lerp(bas, gogusNokta->position(), t / 0.22f),
                                lookRotation(hedef - bas, axis::up));
            co_await nextFrame();
        }
    } else {
        FxCal(zincirSes, 0.9f, 1.1f);
    }
    if (Kesildi())
        co_return;
    ZincirTak();
    FxCal(saplanmaSes, 1, 0.8f);
    FxCal(zincirSes, 0.8f, 0.8f);
    start(Flas(kizil, {0.8f, 0.05f, 0.02f}, 0.75f, 0.9f));
    if (can)
        can->TakeDamage(saplanmaHasari);
    Sarsinti(0.35f, 0.3f);
    // The pull goes towards the leader, or straight ahead without one: 2.6 m/s for 0.3 s, about
    // 0.78 m. It goes through the controller's move.
    Vec3 itme = oyuncu ? yatayYon(oyuncu->forward()) : Vec3(0);
    if (lider && oyuncu)
        itme = yatayYon(lider->position() - oyuncu->position());
    const float pitch = KameraPitch();
    for (float t = 0; t < 0.3f; t += clocks::delta()) {
        if (Kesildi())
            co_return;
        if (karakter && karakter->isEnabled())
            karakter->move(itme * (2.6f * clocks::delta()));
        // Added to the pitch saved before the loop, so the jolt peaks at 14 degrees and returns
        // without building up.
        KameraPitchKoy(pitch + 14 * std::sin(t / 0.3f * pi));
        co_await nextFrame();
    }
    KameraPitchKoy(pitch);
    if (anim)
        anim->FirlatPozu(0.35f);
}

// Creates the chain and the hook on the first call and reuses them later; the chain starts hidden.
// Its start is tied to the throwing arm if there is one, else to a point beside the leader's body.
void Level6Akis::ZincirKur(Ref<EnemyAI> lider, Ref<BekciAnim> anim)
{
    if (!introZincir) {
        const Ref<Object> zincir = Object::create("L6_IntroZincir");
        introZincir = zincir->add<ZincirCizici>([](ZincirCizici& it) { it.gorunur = false; });
    }
    if (!introKanca)
        introKanca = ZincirKaynak::KancaUret("L6_IntroKanca");
    if (anim && anim->AtanKol()) {
        introZincir->basT = anim->AtanKol();
        introZincir->basYerelKayma = {0, -1.02f, 0.04f};
    } else if (lider) {
        introZincir->basT = lider->object();
        introZincir->basYerelKayma = {0.4f, 1.1f, 0.4f};
    }
}

// Puts the chain in its fastened state, once. It calls ZincirKur itself, so it needs no throw
// beforehand and can use introZincir without a check.
void Level6Akis::ZincirTak()
{
    if (std::exchange(zincirTakili, true))
        return;
    const Ref<EnemyAI> lider = Lider();
    ZincirKur(lider, Anim(lider));
    if (introKanca && gogusNokta) {
        introKanca->setActive(true);
        // Parenting to the chest point makes the hook follow the player; the local pose set next
        // replaces whatever it had in flight.
        introKanca->setParent(gogusNokta, Keep::LocalPose);
        introKanca->setLocalPose({0, 0.05f, 0.05f}, euler(0, 180, 0));
        introZincir->sonT = introKanca;
    } else {
        introZincir->sonT = gogusNokta;
    }
    introZincir->sonYerelKayma = Vec3(0);
    introZincir->gorunur = true;
    introZincir->sarkma = 0.35f;
    introZincir->dalga = 0.02f;
}

// May be empty even when the list is not, since its first entry can be; callers have to check.
Ref<EnemyAI> Level6Akis::Lider() const
{
    return introBekciler.empty() ? nullptr : introBekciler[0];
}

Ref<BekciAnim> Level6Akis::Anim(Ref<EnemyAI> bekci)
{
    return bekci ? bekci->getInChildren<BekciAnim>(Search::IncludeInactive) : nullptr;
}

/*
 * Plays the prologue as a chain of awaited steps: keys, dial, warnings, lever, a cut to the camera
 * behind, overload, blast and title cards, after which the next scene is loaded. ArkaPlanBaslat
 * records the rest positions of the hands and the camera that later steps offset from, so it has
 * to run first; it also starts the camera's sway, which runs alongside until a flag stops it. The
 * animation loops follow real time and end early once atlandi is set. Scene pieces such as hands,
 * labels and lights are optional, and a step goes on without them.
 */
#include "campaign/story/prolog_sinematik.h"

#include "campaign/story/tutorial_yonetici.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"

namespace {

constexpr std::string_view hedefOnEki = "HEDEF: ";
// The bracketed line has to stay last: YanipSonen hides everything from the last bracket on.
constexpr std::string_view uyariKaynaklari[] = {
    "UYARI: HEDEF KOORDİNAT DOĞRULANMADI",
    "UYARI: VARIŞ NOKTASI BİLİNMİYOR",
    "UYARI: GERİ DÖNÜŞ GARANTİ EDİLMEZ",
    "[ONAY BEKLENİYOR]",
};
constexpr Color alarmRengi{1, 0.38f, 0.28f, 1};
constexpr float blinkPeriyodu = 0.32f;  ///< Half of the bracketed line's blink.
constexpr float kolAcisi = 62;

// Small offsets in the hand bones' local space. The first three are added to a rest position;
// kolCekme is added on top of kolUzanma, where the left hand already is when the lever is pulled.
constexpr Vec3 tusBasma{0, 0, -0.0012f};
constexpr Vec3 kadranUzanma{0.0035f, 0.0015f, 0.0025f};
constexpr Vec3 kolUzanma{-0.003f, 0.002f, 0.0022f};
constexpr Vec3 kolCekme{0, -0.0016f, -0.001f};

/// Every object of the tree with the name, inactive ones too; the last one found wins.
Ref<Object> SonEslesen(Ref<Object> kok, std::string_view ad)
{
    Ref<Object> bulunan;
    if (kok)
        for (const Ref<Object>& o : kok->tree(Search::IncludeInactive))
            if (o->name == ad)
                bulunan = o;
    return bulunan;
}

/// The dial's speed, in degrees a second, at a share of the spin.
float KadranHizi(float p)
{
    // Slows from 1600 at the start through 1210 half-way to 40 at the end. The last frame can
    // carry p past 1, and the cap keeps the speed at 40 then.
    return 1600 - 1560 * std::min(p * p, 1.0f);
}

}  // namespace

PrologSinematik::PrologSinematik()
{
    muzikSes = 0.55f;
    efektSes = 0.8f;
    voSes = 1;
    sonrakiSahne = "Level1_Vitrin";
}

std::vector<std::string> PrologSinematik::UyariSatirlari()
{
    std::vector<std::string> satirlar;
    for (const std::string_view satir : uyariKaynaklari)
        satirlar.push_back(Dil::T(satir) + "\n");
    return satirlar;
}

std::string PrologSinematik::YanipSonen(const std::string& tumu, int faz)
{
    if (faz % 2 == 0)
        return tumu;
    // Even phases show the whole text and odd ones cut it before the bracket, so the last line
    // blinks. A text without a bracket stays steady.
    const size_t kose = tumu.rfind('[');
    return kose == std::string::npos ? tumu : tumu.substr(0, kose);
}

void PrologSinematik::ArkaPlanBaslat()
{
    kam = Camera::main();
    if (kam)
        kamBasPos = kam->object()->localPosition();
    // The bones are looked for under this object first, then under "Kollar". If neither has one,
    // the reference stays empty and ElOynat only waits.
    for (const std::string_view ad : {"handIK.R", "handIK.L"}) {
        Ref<Object> kemik = SonEslesen(object(), ad);
        if (!kemik)
            kemik = SonEslesen(findObject("Kollar", Search::IncludeInactive), ad);
        (ad == "handIK.R" ? elSag : elSol) = kemik;
    }
    if (elSag)
        elSagBas = elSag->localPosition();
    if (elSol)
        elSolBas = elSol->localPosition();
    if (fonMuzik) {
        MuzikKur(fonMuzik);
        start(MuzikRampa(muzikSes, 1.6f));
    }
    start(KameraNefesi());
}

Sequence PrologSinematik::Akis()
{
    AtlamaAc();
    HedefGoster("----");
    if (uyariYazi)
        uyariYazi->text.clear();
    co_await Solgunluk(karartma, 1, 0, 1.3f);
    co_await Bekle(0.6f);
    co_await Tuslar();
    co_await Bekle(0.5f);
    co_await ElOynat(elSag, elSagBas, elSagBas + kadranUzanma, 0.55f);
    co_await KadranCevir();
    co_await Uyarilar();
    co_await ElOynat(elSol, elSolBas, elSolBas + kolUzanma, 0.5f);
    co_await Bekle(0.2f);
    co_await KolCek();
    // Has to come before Asiri, which uses the push's end points and the humming sound set up
    // here.
    ArkayaKes();
    co_await Asiri();
    co_await Patlama();
    co_await Basliklar();
    BitirBirKez();
}

void PrologSinematik::Bitir()
{
    prefs::setInt(ANAHTAR_IZLENDI, 1);
    prefs::save();
    // A warm-up opened from the menu and quit half-way must not send this campaign back there.
    TutorialYonetici::MenudenAcildi = false;
    scenes::load(TutorialYonetici::PrologSonrasi(sonrakiSahne));
}

Sequence PrologSinematik::ElOynat(Ref<Object> el, Vec3 a, Vec3 b, float sure)
{
    // The time is spent even without a hand, so that the sequence keeps its pace.
    if (!el) {
        co_await Bekle(sure);
        co_return;
    }
    for (float t = 0; t < sure && !atlandi; t += clocks::realDelta()) {
        el->setLocalPosition(lerp(a, b, ease::smooth(t / sure)));
        co_await nextFrame();
    }
    // Puts the hand exactly at its goal, which the loop misses when it is skipped or its last
    // frame falls short.
    if (el)
        el->setLocalPosition(b);
}

Sequence PrologSinematik::KameraNefesi()
{
    // The cut detaches the camera, so a local position written after it would throw the camera
    // back to kamBasPos, now read as a world position. The blast flag likewise keeps the sway from
    // fighting the shake.
    while (!atlandi && !_patlamaBasladi && !_kesmeOldu) {
        if (kam) {
            const float t = clocks::realNow();
            kam->object()->setLocalPosition(
                kamBasPos + Vec3(0.004f * std::sin(0.9f * t), 0.006f * std::sin(1.7f * t), 0));
        }
        co_await nextFrame();
    }
}

Sequence PrologSinematik::MuzikKes()
{
    return MuzikSustur(0.18f);
}

void PrologSinematik::HedefGoster(std::string_view numara)
{
    if (hedefYazi)
        hedefYazi->text = Dil::T(hedefOnEki) + std::string(numara);
}

void PrologSinematik::IsikRengi(Color renk)
{
    if (_isikRenkVar && konsolIsigi)
        konsolIsigi->color = renk;
}

Sequence PrologSinematik::Tuslar()
{
    // Seven presses of about 0.21 s each, some 1.5 s in all. The random pitch keeps the ticks from
    // sounding alike.
    for (int tus = 0; tus < 7; ++tus) {
        FxCal(RastTik(), 0.3f, rng().range(0.82f, 0.98f));
        co_await ElOynat(elSag, elSagBas, elSagBas + tusBasma, 0.07f);
        co_await ElOynat(elSag, elSagBas + tusBasma, elSagBas, 0.09f);
        co_await Bekle(0.05f);
    }
}

Sequence PrologSinematik::KadranCevir()
{
    constexpr float donus = 2.3f;
    constexpr float oturma = 0.5f;
    float sonTik = 0;
    for (float t = 0; t < donus && !atlandi;) {
        const float dt = clocks::realDelta();
        t += dt;
        const float p = t / donus;
        kadranAci += dt * KadranHizi(p);
        // At most one tick a frame, once the dial has turned more than 30 degrees since the last.
        // At 1600 degrees a second and 60 frames a second, a frame turns about 27, so the first
        // ticks come every second frame; at 40 degrees a second they are about 0.75 s apart.
        if (kadranAci - sonTik > 30) {
            sonTik = kadranAci;
            FxCal(RastTik(), 0.18f, rng().range(1.35f, 1.6f));
        }
        if (kadranGovde)
            kadranGovde->setLocalRotation(euler(0, kadranAci, 0));
        // Random numbers flicker by until 93% of the spin, about 2.1 s, and then the real one
        // stays.
        HedefGoster(p < 0.93f ? std::to_string(rng().rangeInt(1000, 9999))
                              : std::to_string(hedefNumara));
        co_await nextFrame();
    }
    // A skip can leave the loop on a random number, so the real one is written again.
    HedefGoster(std::to_string(hedefNumara));
    for (float t = 0; t < oturma && !atlandi; t += clocks::realDelta()) {
        // A dying swing round the final angle: the sine is zero at the start, the factor 1 - x is
        // zero at the end, and 14 radians make a little over two swings. kadranAci itself is not
        // changed.
        const float x = t / oturma;
        if (kadranGovde)
            kadranGovde->setLocalRotation(
                euler(0, kadranAci + (1 - x) * std::sin(14 * x) * 5.5f, 0));
        co_await nextFrame();
    }
    if (kadranGovde)
        kadranGovde->setLocalRotation(euler(0, kadranAci, 0));
    FxCal(RastTik(), 0.4f, 0.9f);
    co_await Bekle(0.2f);
}

Sequence PrologSinematik::Uyarilar()
{
    const std::vector<std::string> satirlar = UyariSatirlari();
    for (int i = 0; i < countOf(satirlar); ++i) {
        // Kept in a member because Asiri shows the same lines again with one more below them.
        uyarilar += satirlar[i];
        if (uyariYazi)
            uyariYazi->text = uyarilar;
        FxCal(uyariBip, 0.4f, 1 + 0.07f * float(i));
        co_await Bekle(0.42f);
    }
    for (float t = 0; t < 1.3f && !atlandi; t += clocks::realDelta()) {
        // Phases last 0.32 s, so 1.3 s gives phases 0 to 4. At t = 0.5 the phase is 1: the
        // bracketed line is hidden and the light has its original colour.
        const int faz = floorToInt(t / blinkPeriyodu);
        if (uyariYazi)
            uyariYazi->text = YanipSonen(uyarilar, faz);
        IsikRengi(faz % 2 == 0 ? alarmRengi : _isikOrijinal);
        co_await nextFrame();
    }
    // Whatever phase the blink or a skip stopped in, the full text and the alarm colour are left
    // on.
    if (uyariYazi)
        uyariYazi->text = uyarilar;
    IsikRengi(alarmRengi);
}

Sequence PrologSinematik::KolCek()
{
    constexpr float sure = 0.32f;
    FxCal(kolSes, 0.85f, 0.75f);
    const Vec3 uzanma = elSolBas + kolUzanma;
    // Time moves on before the pose is set and the exit is tested after it, so the last pass still
    // applies the pose for the full time.
    for (float t = 0;;) {
        t += clocks::realDelta();
        const float u = ease::smooth(t / sure);
        if (kolPivot)
            kolPivot->setLocalRotation(euler(u * kolAcisi, 0, 0));
        if (elSol)
            elSol->setLocalPosition(uzanma + kolCekme * u);
        if (t >= sure || atlandi)
            break;
        co_await nextFrame();
    }
}

void PrologSinematik::ArkayaKes()
{
    if (adam)
        adam->setActive(true);
    if (kollar)
        for (const Ref<Renderer>& cizim :
             kollar->getAllInChildren<Renderer>(Search::IncludeInactive))
            cizim->setEnabled(false);
    // Set before the camera is moved, so that KameraNefesi writes no more sway to it.
    _kesmeOldu = true;
    if (kameraArka && kam) {
        // Detached first, so that the camera no longer follows its old parent and can be pushed
        // and shaken in world space.
        kam->object()->setParent({}, Keep::WorldPose);
        kam->object()->setPose(kameraArka->position(), kameraArka->rotation());
    }
    _vin = FxCal(vinlamaSes, 0.5f, 0.7f);
    if (_vin)
        _vin->loop = true;
    if (kam) {
        // Measured after the cut, so the push starts from the new view and goes 0.3 units along
        // it.
        itmeBas = kam->object()->position();
        itmeSon = itmeBas + kam->object()->forward() * 0.3f;
    }
}

Sequence PrologSinematik::Asiri()
{
    constexpr float itme = 1.1f;
    constexpr float asiri = 0.85f;
    for (float t = 0; t < itme && !atlandi; t += clocks::realDelta()) {
        // The pitch climbs from 0.7 to 1.05 here, and the next loop takes it on from 1.05 to 2.15
        // without a jump.
        if (_vin)
            _vin->pitch = 0.7f + 0.35f * t / itme;
        if (kam)
            kam->object()->setPosition(lerp(itmeBas, itmeSon, ease::smooth(t / itme)));
        co_await nextFrame();
    }

    _patlamaBasladi = true;
    start(MuzikKes());
    if (uyariYazi)
        uyariYazi->text = uyarilar + "\n" + Dil::T(">> BAŞLATILDI");
    for (float t = 0; t < asiri && !atlandi; t += clocks::realDelta()) {
        const float x = t / asiri;
        if (_vin) {
            // The volume rises from 0.5 to 0.85 of efektSes: at 0.8, from 0.4 to 0.68.
            _vin->pitch = 1.05f + 1.1f * x;
            SesSeviyesi(_vin, (0.5f + 0.35f * x) * efektSes);
        }
        if (konsolIsigi)
            konsolIsigi->intensity = 1.6f + 9 * x * std::sin(40 * x);
        if (ekranParilti)
            ekranParilti->intensity = 1.1f + 7 * x;
        // The shake is taken round the fixed end of the push, not the last position, so it cannot
        // drift; its reach grows to 0.06.
        if (kam)
            kam->object()->setPosition(itmeSon + rng().insideSphere() * 0.06f * x);
        // The cube holds the flash back: half-way through it has an alpha of only 0.125, and most
        // of it comes at the end.
        if (flas)
            flas->color = flasRengi.withAlpha(x * x * x);
        co_await nextFrame();
    }
}

Sequence PrologSinematik::Patlama()
{
    if (_vin) {
        _vin->loop = false;
        _vin->stop();
    }
    FxCal(patlamaSes, 1, 0.9f);
    // Undoes the push and the shake.
    if (kameraArka && kam)
        kam->object()->setPosition(kameraArka->position());
    if (flas)
        flas->color.a = 1;
    co_await Bekle(0.12f);
    // Made opaque while the flash is at full strength, so that the scene does not show again as
    // the flash fades.
    if (karartma)
        karartma->color.a = 1;
    co_await Solgunluk(flas, 1, 0, 0.45f);
    co_await Bekle(0.55f);
}

Sequence PrologSinematik::Basliklar()
{
    const float voBas = clocks::realNow();
    Seslendir(voZoofMirvane);
    if (kartUst) {
        kartUst->text = "ZOOF.";
        co_await Solgunluk(kartUst, 0, 1, 0.4f);
    }
    // Waits are measured from the start of the voice, so the time a fade takes is not added to
    // them and the cards keep step with the speech.
    co_await BekleKadar(voBas + mirvaneGecikme);
    if (kartAlt) {
        kartAlt->text = "MIRVANE.";
        co_await Solgunluk(kartAlt, 0, 1, 0.4f);
    }
    co_await BekleKadar(voBas + KlipSuresi(voZoofMirvane, 2.6f) + 0.7f);
    co_await Solgunluk(kartUst, 1, 0, 0.4f);
    co_await Solgunluk(kartAlt, 1, 0, 0.4f);
    co_await Bekle(replikBosluk);

    co_await Replik(kartUst, voOrTheRightOne, "...or the right one.", 1.4f, replikBosluk);
    co_await Replik(kartAlt, voItDoesNotMatter, "It does not matter.", 1.2f, 1.1f);
    // Started without waiting, so that both cards fade out together.
    start(Solgunluk(kartUst, 1, 0, 0.35f));
    co_await Solgunluk(kartAlt, 1, 0, 0.35f);
    co_await Bekle(0.3f);

    if (kartAlt)
        ui::edit(kartAlt).at(0, 10);
    co_await Replik(
        kartAlt, voIsinma,
        Dil::M("Biraz ısınsam iyi olur.", "I'd better warm up a bit.", "Mejor caliento un poco."),
        1.6f, 1.0f);
}

Sequence PrologSinematik::Replik(Ref<Label> kart, Shared<AudioClip> ses, std::string metin,
                                 float yedek, float sonra)
{
    const float voBas = clocks::realNow();
    Seslendir(ses);
    if (kart) {
        // Set on every call, because the cards also carry the titles and may have another size.
        kart->text = std::move(metin);
        kart->fontSize = 40;
        co_await Solgunluk(kart, 0, 1, 0.35f);
    }
    // The wait covers the clip and then a pause of sonra. If the fallback of 1.2 s stands in for
    // the clip, "It does not matter." holds until 1.2 + 1.1 = 2.3 s after the start. The card is
    // left visible, so the caller has to fade it out.
    co_await BekleKadar(voBas + KlipSuresi(ses, yedek) + sonra);
}

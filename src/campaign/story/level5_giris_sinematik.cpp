/*
 * Plays the intro as one chain of awaited steps in `Akis`, with camera glides, flares and music
 * fades started beside it where they must overlap. `ArkaPlanBaslat` first readies the camera and
 * looks up hell's named points, which the later steps read and, where one is absent, pass over.
 * The timed loops run on real time and end once `atlandi` is set. Some state crosses from step to
 * step: the cut counter that ends a camera glide, the whine that `Asiri` starts and `Patlama`
 * stops, and the hum that begins in hell and lasts until the card or a skip.
 */
#include "campaign/story/level5_giris_sinematik.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"

namespace {

constexpr std::string_view hedefOnEki = "HEDEF: ";
/// What the glitch draws its four characters from, one glyph at a time.
constexpr std::string_view glitchKarakterleri[] = {
    "#", "@", "%", "&", "?", "!", "▓", "▒", "░", "0", "1", "2",
    "3", "4", "5", "6", "7", "8", "9", "X", "K", "Z", "Q",
};
constexpr std::string_view yetkisizErisim = "!! YETKİSİZ ERİŞİM !!";
constexpr std::string_view disKaynak = "!! SİNYAL: DIŞ KAYNAK !!";

constexpr Color onayRengi{0.45f, 1, 0.55f, 1};
constexpr Color glitchRengi{1, 0.25f, 0.2f, 1};
constexpr Color glitchIsigi{1, 0.3f, 0.25f, 1};
constexpr Color asiriIsik{1, 0.3f, 0.2f, 1};
constexpr Color kizilFlasRengi{0.75f, 0.05f, 0.02f};
constexpr Color altKartRengi{1, 0.32f, 0.18f};

constexpr Color cehennemArkaPlani{0.09f, 0.015f, 0.01f};
constexpr Color cehennemSisi{0.16f, 0.03f, 0.015f};
constexpr float cehennemSisYogunlugu = 0.011f;
constexpr Color cehennemAmbiyansi{0.32f, 0.09f, 0.05f};
constexpr float cehennemUzakligi = 400;  ///< The least far clip of the camera in hell.

constexpr Vec3 ekranKamerasi{0, 1.52f, 0.15f};
constexpr Vec3 kadranYedegi{0.62f, 1.35f, -0.25f};
constexpr Vec3 kolYedegi{-0.72f, 1.3f, -0.3f};
constexpr float kolAcisi = 62;
constexpr float atilmaMesafesi = 1.4f;
/// How long before the lunge the monsters begin their strike.
constexpr float saldiriOnu = 0.35f;

/// The dial's speed backwards, in degrees a second, at a share of the rewind.
float KadranHizi(float p)
{
    // Falls with the square of the share: 1400 at the start, 1400 - 1365 * 0.25 = 1058.75 at half,
    // 35 at the end. The last frame can carry `p` past 1, and without the cap the speed could turn
    // negative and the dial would run the other way.
    return 1400 - 1365 * std::min(p * p, 1.0f);
}

std::string GlitchHedefi()
{
    std::string yazi(hedefOnEki);
    // The block glyphs take several bytes each, so the table holds whole strings and the text is
    // joined from those; picking single chars would cut a glyph apart.
    for (int i = 0; i < 4; ++i)
        yazi += rng().pick(glitchKarakterleri);
    return yazi;
}

}  // namespace

Level5GirisSinematik::Level5GirisSinematik()
{
    muzikSes = 0.5f;
    efektSes = 0.85f;
    voSes = 1;
    sonrakiSahne = "Level5";
    ayar = {.canvasAdi = "L5GirisCanvas",
            .kizilFlas = true,
            .ustBoyut = 82,
            .ustPoz = {0, 55},
            .altBoyut = 58,
            .altPoz = {0, -42},
            .kartKutu = {1180, 130},
            .altyazi = true,
            .atlaPoz = {0, -310},
            .atlaAlfa = 0.5f,
            .fxSayisi = 4};
}

int Level5GirisSinematik::GeriSarYili(float p, int hedef)
{
    // With a target of 2008 the whole way is -2203 years, so an eased share of one half gives 4211
    // - 1101.5 = 3109.5 before rounding.
    return roundToInt(float(baslangicYili) + float(hedef - baslangicYili) * ease::smooth(p));
}

std::string_view Level5GirisSinematik::GlitchMesaji(int faz)
{
    return faz % 2 == 0 ? yetkisizErisim : disKaynak;
}

Vec3 Level5GirisSinematik::AtilmaNoktasi(Vec3 bas, Vec3 hedef, float x)
{
    // A monster level with the hero's own spot has no direction to go in, and normalising a zero
    // vector would spoil its position, so it stays put. Otherwise the lunge covers 1.4 m however
    // far off the hero is: from (0, 0, 0) towards (3, 1, 4) the full share ends at (0.84, 0,
    // 1.12).
    const Vec3 yon = flat(hedef - bas);
    if (length(yon) < 0.00001f)
        return bas;
    return bas + normalized(yon) * atilmaMesafesi * x;
}

Ref<Object> Level5GirisSinematik::Ekran() const
{
    return hedefYazi ? hedefYazi->object()->parent() : Ref<Object>{};
}

void Level5GirisSinematik::ArkaPlanBaslat()
{
    Hazirla();
    NoktalariTopla();
    MuzikKur(odaMuzik);
    if (odaMuzik)
        start(MuzikRampa(muzikSes, 1.4f));
}

void Level5GirisSinematik::AtlamadaSustur()
{
    // The hum exists only from `CehennemeGec` on, so a skip before hell finds nothing to stop.
    if (_ugultu)
        _ugultu->stop();
}

void Level5GirisSinematik::Hazirla()
{
    // Only the renderers are switched off; the arms' objects stay active, and so do the other
    // components on them.
    if (kollar)
        for (const Ref<Renderer>& cizim :
             kollar->getAllInChildren<Renderer>(Search::IncludeInactive))
            cizim->setEnabled(false);
    if (adam)
        adam->setActive(true);
    if (kam && kameraArka) {
        // Freed from its parent first, since all later shots write world poses and a parent that
        // moves would drag the camera along.
        kam->object()->setParent({}, Keep::WorldPose);
        KameraPozu(kameraArka);
    }
}

void Level5GirisSinematik::NoktalariTopla()
{
    if (!cehennemKok)
        return;
    // Gives the first object of that name in the tree, inactive ones included, or an empty
    // reference. The steps that use the points test for that.
    const auto adli = [this](std::string_view ad) {
        for (const Ref<Object>& o : cehennemKok->tree(Search::IncludeInactive))
            if (o->name == ad)
                return o;
        return Ref<Object>{};
    };
    adamNokta = adli("AdamNokta");
    kamGenis = adli("Kam_Genis");
    kamPush = adli("Kam_Push");
    kamTers = adli("Kam_Ters");
    for (int i = 0; i < canavarSayisi; ++i) {
        // The names count from 1 and the slots from 0, so slot 0 holds `CanavarNokta_1`. When a
        // point is absent, its monster, flare and camera stay empty too, and the other slots are
        // still filled.
        canavarNokta[i] = adli(fmt::format("CanavarNokta_{}", i + 1));
        if (!canavarNokta[i])
            continue;
        canavar[i] = canavarNokta[i]->findChild("Canavar");
        if (const Ref<Object> isik = canavarNokta[i]->findChild("Flare"))
            flare[i] = isik->get<Light>();
        canavarKam[i] = canavarNokta[i]->findChild("KamNokta");
        // Hidden and dark until `Belirisler` activates the monster and `FlareParla` lights its
        // flare.
        if (canavar[i])
            canavar[i]->setActive(false);
        if (flare[i])
            flare[i]->intensity = 0;
    }
}

void Level5GirisSinematik::Bitir()
{
    scenes::load(scenes::exists(sonrakiSahne) ? sonrakiSahne : yedekSahne);
}

void Level5GirisSinematik::HedefGoster(std::string_view yil)
{
    if (hedefYazi)
        hedefYazi->text = Dil::T(hedefOnEki) + std::string(yil);
}

void Level5GirisSinematik::IsikRengi(Color renk)
{
    // The glitch alternates with `_isikOrijinal` and ends on it, so the light is left alone unless
    // `_isikRenkVar` is set.
    if (_isikRenkVar && konsolIsigi)
        konsolIsigi->color = renk;
}

void Level5GirisSinematik::KameraPozu(const Ref<Object>& poz)
{
    if (!kam || !poz)
        return;
    // A cut that finds no camera or no pose changes nothing and is not counted, so a glide under
    // way goes on. `KameraKes` counts in the same way; a new kind of cut must do so too, or
    // `KameraSuzul` would pull the camera back.
    kam->object()->setPose(poz->position(), poz->rotation());
    ++_kesimler;
}

void Level5GirisSinematik::KameraKes(Vec3 poz, Quat rot)
{
    if (!kam)
        return;
    kam->object()->setPose(poz, rot);
    ++_kesimler;
    FxCal(RastTik(), 0.12f, 0.7f);
}

Vec3 Level5GirisSinematik::KadranPoz() const
{
    // The offset is along the world's axes, not the dial's own, so the shot holds still while the
    // dial spins. `KadranBakis` looks back along the same offset and must follow any change of it.
    return kadranGovde ? kadranGovde->position() + Vec3(0, 0.32f, -0.55f) : kadranYedegi;
}

Quat Level5GirisSinematik::KadranBakis() const
{
    return kadranGovde ? lookRotation(kadranGovde->position() - KadranPoz()) : Quat{};
}

Vec3 Level5GirisSinematik::KolPoz() const
{
    return kolPivot ? kolPivot->position() + Vec3(0.18f, 0.28f, -0.5f) : kolYedegi;
}

Quat Level5GirisSinematik::KolBakis() const
{
    // Aims 0.2 m above the pivot rather than at it, which makes the direction (-0.18, -0.08, 0.5)
    // from the offset in `KolPoz`.
    return kolPivot ? lookRotation(kolPivot->position() + Vec3(0, 0.2f, 0) - KolPoz()) : Quat{};
}

Sequence Level5GirisSinematik::KameraSuzul(float mesafe, float sure)
{
    if (!kam)
        co_return;
    const Vec3 bas = kam->object()->position();
    const Vec3 son = bas + kam->object()->forward() * mesafe;
    // A cut to another shot ends the move: a first line shorter than the move would otherwise
    // drag the camera back from the dial to the room's rear for a moment.
    const int kesim = _kesimler;
    for (float t = 0; t < sure && !atlandi; t += clocks::realDelta()) {
        if (_kesimler != kesim)
            co_return;
        if (kam)
            kam->object()->setPosition(lerp(bas, son, ease::smooth(t / sure)));
        co_await nextFrame();
    }
    // The loop ends before it draws the full share, so the end point is set here, unless a skip or
    // another cut now owns the camera.
    if (kam && !atlandi && _kesimler == kesim)
        kam->object()->setPosition(son);
}

Sequence Level5GirisSinematik::FlareParla(Ref<Light> l)
{
    constexpr float sure = 0.9f;
    constexpr float tepe = 9;
    constexpr float son = 2.6f;
    if (!l)
        co_return;
    for (float t = 0; t < sure && !atlandi; t += clocks::realDelta()) {
        const float x = t / sure;
        // Rises to 9 in the first quarter, 0.225 s, then falls by 6.4 over the rest: 5.8 at x =
        // 0.625 and 2.6 at the end. The 6.4 is `tepe` less `son`, so changing either means
        // changing it as well, or the light jumps on the last line.
        if (l)
            l->intensity = x < 0.25f ? tepe * std::min(4 * x, 1.0f)
                                     : tepe - 6.4f * std::min((x - 0.25f) / 0.75f, 1.0f);
        co_await nextFrame();
    }
    if (l)
        l->intensity = son;
}

Sequence Level5GirisSinematik::CanavarPop(Ref<Object> c)
{
    constexpr float sure = 0.18f;
    if (!c)
        co_return;
    // The full size is read from the object as the pop begins. A second pop started on the same
    // monster before the first is over would take a shrunken size for the full one.
    const Vec3 hedef = c->localScale();
    for (float t = 0; t < sure && !atlandi; t += clocks::realDelta()) {
        if (c)
            c->setLocalScale(hedef * (0.82f + 0.18f * std::min(t / sure, 1.0f)));
        co_await nextFrame();
    }
    if (c)
        c->setLocalScale(hedef);
}

Sequence Level5GirisSinematik::Akis()
{
    AtlamaAc();
    HedefGoster("----");
    if (uyariYazi)
        uyariYazi->text.clear();
    co_await Solgunluk(karartma, 1, 0, 1.2f);
    co_await Bekle(0.7f);
    co_await Yorgunluk();
    // Ready long before the dial has turned back to hell.
    if (cehennemMuzik)
        cehennemMuzik->makeAside();
    KameraKes(KadranPoz(), KadranBakis());
    co_await KadranGeriSar(2.1f);
    co_await Bekle(0.35f);
    co_await EkranaBak();
    co_await Glitch();
    co_await Bekle(0.9f);
    KameraKes(KolPoz(), KolBakis());
    co_await Bekle(0.45f);
    co_await KolCek();
    co_await Asiri();
    co_await Patlama();
    co_await Cehennem();
    co_await Belirisler();
    co_await Hack();
    co_await Atilma();
    co_await BolumKarti();
    BitirBirKez();
}

Sequence Level5GirisSinematik::Yorgunluk()
{
    // Started and not awaited, so that the camera drifts while the lines are spoken. The waits
    // below count from `voBas`, not from each other, so a late frame does not push later subtitles
    // back. With a clip of 3.4 s the subtitle goes at 4.0 s and the step ends at 4.3 s, just after
    // the 4.2 s drift.
    start(KameraSuzul(0.35f, 4.2f));
    const float voBas = clocks::realNow();
    Seslendir(voYorgun);
    AltyaziGoster("Yoruldum.");
    co_await BekleKadar(voBas + voYorgunIkinciSatir);
    AltyaziGoster("2008'e dönüp DcMonalds'ta kirazlı kola içeceğim.");
    co_await BekleKadar(voBas + KlipSuresi(voYorgun, 3.4f) + 0.6f);
    AltyaziGizle();
    co_await Bekle(0.3f);
}

Sequence Level5GirisSinematik::KadranGeriSar(float sure)
{
    constexpr float oturma = 0.45f;
    kadranAci = 0;
    float sonTik = 0;
    for (float t = 0; t < sure && !atlandi;) {
        const float dt = clocks::realDelta();
        t += dt;
        const float p = t / sure;
        kadranAci -= dt * KadranHizi(p);
        // One click for each turn of more than 30 degrees since the last one, and at most one a
        // frame. At the opening 1400 degrees a second and 60 frames a second a frame turns about
        // 23 degrees, so it clicks on every second frame, then more rarely as the dial slows.
        if (sonTik - kadranAci > 30) {
            sonTik = kadranAci;
            FxCal(RastTik(), 0.18f, rng().range(1.3f, 1.55f));
        }
        if (kadranGovde)
            kadranGovde->setLocalRotation(euler(0, kadranAci, 0));
        // The jitter hides the smooth count until 92 % of the time, 1.93 s of 2.1 s; from there
        // the target year stands still although the dial is still turning.
        const int yil = p < 0.92f ? GeriSarYili(p, hedefYil) + rng().rangeInt(-40, 40) : hedefYil;
        if (hedefYazi)
            hedefYazi->text = Dil::T("HEDEF") + ": " + std::to_string(yil);
        co_await nextFrame();
    }
    HedefGoster(std::to_string(hedefYil));
    for (float t = 0; t < oturma && !atlandi; t += clocks::realDelta()) {
        const float x = t / oturma;
        // A dying wobble of less than 5 degrees around the final angle. It is zero at x = 0, where
        // the sine is, and at x = 1, where the factor is, so it joins the spin and the rest
        // without a jump. `kadranAci` itself is not changed.
        if (kadranGovde)
            kadranGovde->setLocalRotation(euler(0, kadranAci - (1 - x) * std::sin(14 * x) * 5, 0));
        co_await nextFrame();
    }
    if (kadranGovde)
        kadranGovde->setLocalRotation(euler(0, kadranAci, 0));
    FxCal(RastTik(), 0.4f, 0.9f);
}

Sequence Level5GirisSinematik::EkranaBak()
{
    KameraKes(ekranKamerasi, lookRotation(axis::forward));
    HedefGoster(std::to_string(hedefYil));
    // The colour and text set here are what `Glitch` saves before it overwrites them and puts back
    // afterwards.
    if (uyariYazi) {
        uyariYazi->color = onayRengi;
        uyariYazi->text = Dil::T("HEDEF DOĞRULANDI\nROTA HESAPLANDI\nGERİ DÖNÜŞ: HAZIR");
        FxCal(RastTik(), 0.35f, 1.2f);
    }
    co_await Bekle(1.15f);
}

Sequence Level5GirisSinematik::Glitch()
{
    constexpr float sure = 0.55f;
    FxCal(glitchSes, 0.7f, 0.85f);
    const Ref<Object> ekran = Ekran();
    const std::string hedef = hedefYazi ? hedefYazi->text : std::string();
    const std::string mesaj = uyariYazi ? uyariYazi->text : std::string();
    const Color mesajRengi = uyariYazi ? uyariYazi->color : colors::white;
    const Vec3 olcek = ekran ? ekran->localScale() : Vec3(1);
    // Put back at the end, and also when a skip stops the glitch half-way.
    const ScopeGuard geriKoy([=, this] {
        if (ekran)
            ekran->setLocalScale(olcek);
        if (hedefYazi)
            hedefYazi->text = hedef;
        if (uyariYazi) {
            uyariYazi->text = mesaj;
            uyariYazi->color = mesajRengi;
        }
        IsikRengi(_isikOrijinal);
    });
    for (float t = 0; t < sure && !atlandi; t += clocks::realDelta()) {
        if (hedefYazi)
            hedefYazi->text = GlitchHedefi();
        if (uyariYazi) {
            uyariYazi->color = glitchRengi;
            // The message changes every 0.1 s and the light every 0.08 s, so the two fall out of
            // step: at t = 0.25 the message is in phase 2, the intrusion, and the light in phase
            // 3, its original colour.
            uyariYazi->text = Dil::T(GlitchMesaji(floorToInt(t / 0.1f)));
        }
        // Scaled from the saved size and not the current one; otherwise the random factors would
        // multiply up from frame to frame.
        if (ekran)
            ekran->setLocalScale({olcek.x, olcek.y * rng().range(0.9f, 1.12f), olcek.z});
        IsikRengi(floorToInt(t / 0.08f) % 2 == 0 ? glitchIsigi : _isikOrijinal);
        co_await nextFrame();
    }
}

Sequence Level5GirisSinematik::KolCek()
{
    constexpr float sure = 0.32f;
    FxCal(kolSes, 0.85f, 0.75f);
    // Time advances before the pose is set and the exit is tested after it, so the last pass poses
    // the lever at the end of its time and not a frame short of it.
    for (float t = 0;;) {
        t += clocks::realDelta();
        if (kolPivot)
            kolPivot->setLocalRotation(euler(kolAcisi * ease::smooth(t / sure), 0, 0));
        if (t >= sure || atlandi)
            break;
        co_await nextFrame();
    }
}

Sequence Level5GirisSinematik::Asiri()
{
    constexpr float sure = 1.15f;
    // Kept in a member because `Patlama` has to end it. Looping makes it last through the whole
    // build-up even when the clip is shorter.
    _vin = FxCal(vinlamaSes, 0.5f, 0.7f);
    if (_vin)
        _vin->loop = true;
    start(MuzikSustur(0.5f));
    const Vec3 kamBas = kam ? kam->object()->position() : Vec3(0);
    const Color isikBas = _isikRenkVar ? _isikOrijinal : colors::white;
    for (float t = 0; t < sure && !atlandi; t += clocks::realDelta()) {
        const float x = t / sure;
        if (_vin) {
            // Pitch climbs from 0.7 to 2 and loudness from 0.5 to 0.9 of `efektSes`; half-way that
            // is 1.35 and 0.7.
            _vin->pitch = 0.7f + 1.3f * x;
            SesSeviyesi(_vin, (0.5f + 0.4f * x) * efektSes);
        }
        if (konsolIsigi) {
            konsolIsigi->color = lerp(isikBas, asiriIsik, x);
            konsolIsigi->intensity = 1.6f + 8 * x * std::sin(42 * x);
        }
        if (ekranParilti)
            ekranParilti->intensity = 1.1f + 7 * x;
        // Shakes around the place where the shot began, so the random steps cannot add up and
        // carry the camera away.
        if (kam)
            kam->object()->setPosition(kamBas + rng().insideSphere() * 0.05f * x);
        // The cube holds the flash back: its alpha is only 0.125 at half time, and most of the
        // rise falls in the last moments before `Patlama` sets it to 1.
        if (flas)
            flas->color = flasRengi.withAlpha(x * x * x);
        co_await nextFrame();
    }
}

Sequence Level5GirisSinematik::Patlama()
{
    if (_vin) {
        _vin->loop = false;
        _vin->stop();
    }
    // `TitremeDursun` answers true from here on; nothing in this class sets it back.
    _titremeDur = true;
    FxCal(patlamaSes, 1, 0.9f);
    if (flas)
        flas->color.a = 1;
    co_await Bekle(0.15f);
}

void Level5GirisSinematik::CehennemeGec()
{
    if (adam && adamNokta)
        adam->setPose(adamNokta->position(), adamNokta->rotation());
    if (kam && kamGenis) {
        KameraPozu(kamGenis);
        // Only ever raised: a camera that already sees farther than 400 keeps its own distance.
        kam->farClip = std::max(kam->farClip, cehennemUzakligi);
        kam->backdrop = Backdrop::Color;
        kam->background = cehennemArkaPlani;
    }
    Environment& dunya = environment();
    dunya.fog = {.enabled = true,
                 .mode = FogMode::Exponential,
                 .color = cehennemSisi,
                 .density = cehennemSisYogunlugu};
    dunya.ambient = Ambient::flat(cehennemAmbiyansi);
    for (const Ref<Light>& isik : {konsolIsigi, ekranParilti})
        if (isik)
            isik->setEnabled(false);
    FxCal(gorunmeSes, 0.7f, 0.8f);
    if (ugultuSes) {
        _ugultu = object()->add<AudioSource>([](AudioSource& kaynak) {
            kaynak.spatialBlend = 0;
            kaynak.loop = true;
            kaynak.playOnEnable = false;
            kaynak.ignoreListenerPause = true;
        });
        _ugultu->pitch = 0.6f;
        SesSeviyesi(_ugultu, efektSes * 0.34f);
        _ugultu->play(ugultuSes);
    }
    // `Asiri` began to silence the room's music over 0.5 s and lasts 1.15 s itself, so in normal
    // play that fade is over by now. The volume goes to 0 before the new track plays, then climbs
    // to 0.4 when `muzikSes` is 0.5.
    if (cehennemMuzik && _muzik) {
        _muzik->stop();
        _muzik->volume = 0;
        _muzik->play(cehennemMuzik);
        start(MuzikRampa(muzikSes * 0.8f, 2.2f));
    }
}

Sequence Level5GirisSinematik::Cehennem()
{
    // The hero, camera, fog and lights change while the flash still covers the screen; after the
    // fade the player would see them jump.
    CehennemeGec();
    co_await Bekle(0.35f);
    co_await Solgunluk(flas, 1, 0, 1.1f);
    co_await Bekle(1.1f);
    // Without both points there is no push-in, and the camera stays where the last cut put it.
    if (kam && kamGenis && kamPush) {
        constexpr float sure = 2.6f;
        const Vec3 p0 = kamGenis->position();
        const Vec3 p1 = kamPush->position();
        const Quat r0 = kamGenis->rotation();
        const Quat r1 = kamPush->rotation();
        for (float t = 0; t < sure && !atlandi; t += clocks::realDelta()) {
            const float u = ease::smooth(t / sure);
            if (kam)
                kam->object()->setPose(lerp(p0, p1, u), slerp(r0, r1, u));
            co_await nextFrame();
        }
        if (kam)
            kam->object()->setPose(p1, r1);
    }
    co_await Bekle(0.4f);
}

Sequence Level5GirisSinematik::Belirisler()
{
    for (int i = 0; i < canavarSayisi; ++i) {
        KameraPozu(canavarKam[i]);
        if (canavar[i])
            canavar[i]->setActive(true);
        FxCal(stingerSes, 0.9f, 0.8f + 0.09f * float(i));
        FxCal(gorunmeSes, 0.5f, 1.1f);
        start(FlareParla(flare[i]));
        start(CanavarPop(canavar[i]));
        // Longer than the 0.9 s flare and the 0.18 s pop, so both are over before the next cut. An
        // empty slot still takes its 1.05 s, which makes 4.2 s for the four.
        co_await Bekle(1.05f);
    }
}

Sequence Level5GirisSinematik::Hack()
{
    KameraPozu(kamTers);
    start(MuzikKis(0.25f, 0.4f));
    co_await Bekle(1.2f);
    const float voBas = clocks::realNow();
    Seslendir(voHack);
    AltyaziGoster("...Zaman makinesini hacklemişler.");
    // With a clip of 2.3 s the line's slot ends 3.0 s after it began, and the strike is triggered
    // at 2.65 s.
    const float son = voBas + KlipSuresi(voHack, 2.3f) + 0.7f;
    co_await BekleKadar(son - saldiriOnu);
    // They wind up as the line ends, so that their blows fall as they lunge.
    for (const Ref<Object>& c : canavar)
        if (const Ref<Animator> figur = c ? c->getInChildren<Animator>() : nullptr)
            figur->setTrigger("Saldir");
    co_await BekleKadar(son);
    AltyaziGizle();
}

Sequence Level5GirisSinematik::Atilma()
{
    constexpr float sure = 0.3f;
    FxCal(patlamaSes, 0.9f, 0.55f);
    std::array<Vec3, canavarSayisi> bas{};
    // Starting places are taken once, because `AtilmaNoktasi` measures the whole lunge from them;
    // feeding it the moving positions would add the distance anew in each frame.
    for (int i = 0; i < canavarSayisi; ++i)
        if (canavar[i])
            bas[i] = canavar[i]->position();
    const Vec3 kamYeri = kamTers ? kamTers->position() : kam ? kam->object()->position() : Vec3(0);
    for (float t = 0;;) {
        t += clocks::realDelta();
        const float x = std::min(t / sure, 1.0f);
        for (int i = 0; i < canavarSayisi; ++i)
            if (canavar[i] && adamNokta)
                canavar[i]->setPosition(AtilmaNoktasi(bas[i], adamNokta->position(), x));
        if (kizilFlas)
            kizilFlas->color = kizilFlasRengi.withAlpha(0.85f * x);
        if (kam)
            kam->object()->setPosition(kamYeri + rng().insideSphere() * 0.08f * x);
        if (t >= sure || atlandi)
            break;
        co_await nextFrame();
    }
}

Sequence Level5GirisSinematik::BolumKarti()
{
    // Black comes at once and not as a fade, so the lunge ends in a hard cut.
    if (karartma)
        karartma->color.a = 1;
    if (kizilFlas)
        kizilFlas->color.a = 0;
    if (_ugultu)
        _ugultu->stop();
    start(MuzikSustur(0.15f));
    co_await Bekle(0.8f);

    FxCal(stingerSes, 1, 0.6f);
    if (kartUst) {
        kartUst->text = Dil::T("BÖLÜM 5");
        co_await Solgunluk(kartUst, 0, 1, 0.45f);
    }
    co_await Bekle(0.5f);
    FxCal(stingerSes, 1, 0.5f);
    if (kartAlt) {
        kartAlt->text = Dil::T("CEHENNEMİN KALBİ");
        kartAlt->color = altKartRengi.withAlpha(0);
        co_await Solgunluk(kartAlt, 0, 1, 0.45f);
    }
    co_await Bekle(2.1f);
    // Both lines fade together: the first fade is only started, the second awaited, and as they
    // are equally long the wait covers both.
    start(Solgunluk(kartUst, 1, 0, 0.4f));
    co_await Solgunluk(kartAlt, 1, 0, 0.4f);
    co_await Bekle(0.3f);
}

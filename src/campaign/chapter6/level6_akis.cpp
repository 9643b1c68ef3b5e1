/*
 * Runs the level's opening: it gathers the scene's pieces, builds its own sound sources and screen
 * overlay, locks the player and plays a cinematic that ends in a fight. `onStart` prepares
 * everything and then branches, either resuming from a checkpoint or starting the cinematic as a
 * sequence that a tap can stop. A skip goes through `AtlamaSonu`, which sets up the final state
 * behind a black screen and calls `SinemaBitir`, where control returns and the keepers wake. The
 * flags `sinemaBitti`, `atlandi` and `hudGizli` are shared by these steps, and `HudUygula` turns
 * them into what is visible and touchable, so it has to run after they change.
 */
#include "campaign/chapter6/level6_akis.h"

#include "campaign/chapter6/bekci_anim.h"

#include "enemies/enemy_ai.h"
#include "enemies/finishers/finisher_system.h"
#include "feedback/sound/audio_manager.h"
#include "feedback/sound/music_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/mobile_look_controller.h"
#include "player/player_controller.h"
#include "player/weapon_system.h"
#include "player/zincir_kanca_ikon.h"
#include "shell/dil.h"
#include "shell/kontrol_noktasi.h"
#include "shell/pause_menu.h"
#include "shell/zivo_font.h"

namespace {

constexpr Vec2 referans{1280, 720};
constexpr Vec2 yaziKutu{1180, 120};
/// Texts placed further than this from the middle are held to the nearer edge.
constexpr float kenarSiniri = 240;
constexpr float ipucuGenisligi = 400;
constexpr Color kartCyan{0.45f, 0.95f, 1, 1};
constexpr Color golge{0, 0, 0, 0.9f};
constexpr int fxSayisi = 4;

// Eases in and out, with inputs outside 0..1 held to the ends: 0.25 gives about 0.16, 0.5 gives
// 0.5.
float yumusak(float k)
{
    k = clamp01(k);
    return k * k * (3 - 2 * k);
}

Ref<AudioSource> ikiBoyutluKaynak(Ref<Object> sahibi)
{
    // Without spatial blend the sound does not depend on where the owner stands, and it stays
    // silent until told to play.
    return sahibi->add<AudioSource>([](AudioSource& it) {
        it.spatialBlend = 0;
        it.playOnEnable = false;
    });
}

/// Reads an angle as −180..180.
float isaretli(float derece)
{
    // For example, 350 becomes −10.
    return deltaAngle(0, derece);
}

/// An arrow pointing down, its head a broad triangle, drawn once: turned by its image, it points
/// at the chain's button.
const Shared<Sprite>& OkSprite()
{
    static const Shared<Sprite> ok = ZincirIkon::Uret(32, [](float u, float v) {
        // The head widens from a point at v = −0.9 to a half width of about 0.81 at v = 0.05; the
        // shaft starts at 0, so the two overlap and leave no gap.
        const bool bas = v >= -0.9f && v <= 0.05f && std::abs(u) <= (v + 0.9f) * 0.85f;
        const bool govde = v > 0 && v <= 0.9f && std::abs(u) <= 0.22f;
        return bas || govde ? 1.0f : 0.0f;
    });
    return ok;
}

}  // namespace

// How far the chain hangs for a span `d` of a chain `boy` long: 0.6 up to 40 percent of the
// length, then falling evenly to 0.02 when taut. For a length of 10, a span of 4 gives 0.6, 7
// gives 0.31 and 10 gives 0.02.
float Level6Akis::ZincirSarkmasi(float d, float boy)
{
    const float c = 0.4f * boy;
    // The two are equal only at length 0, where the division would fail; the sag is then the full
    // 0.6.
    const float k = boy == c ? 0 : clamp01((d - c) / (boy - c));
    return 0.6f - 0.58f * k;
}

// A quadratic Bézier curve from `a` to `b`. It is pulled toward `m` without reaching it: at s =
// 0.5 the weights are 0.25, 0.5 and 0.25.
Vec3 Level6Akis::Egri(Vec3 a, Vec3 m, Vec3 b, float s)
{
    const float u = 1 - s;
    return a * (u * u) + m * (2 * s * u) + b * (s * s);
}

void Level6Akis::onStart()
{
    oyuncu = findByTag("Player");
    if (!oyuncu) {
        logError("Level6Akis: Player yok.");
        setEnabled(false);
        return;
    }
    karakter = oyuncu->get<CharacterController>();
    kontrol = oyuncu->get<PlayerController>();
    bakis = oyuncu->get<MobileLookController>();
    silah = oyuncu->get<WeaponSystem>();
    infaz = oyuncu->get<FinisherSystem>();
    can = oyuncu->get<HealthSystem>();
    KancaBul();
    kamera = kontrol && kontrol->playerCamera
                 ? kontrol->playerCamera
                 : oyuncu->getInChildren<Camera>(Search::IncludeInactive);
    kam = kamera ? kamera->object() : nullptr;
    if (kam) {
        // Kept so that a skip can put the camera back, wherever the cinematic had moved it.
        kamDinlenme = kam->localPosition();
        silahTutucu = kam->findInTree("Weapon Holder");
        silahEller = kam->findInTree("WeaponHands");
        gogusNokta = Object::create("L6_GogusNokta", kam);
        gogusNokta->setLocalPosition({0.04f, -0.55f, 0.3f});
    }
    if (const Ref<Object> hud = findObject("Canvas"))
        hudGrup = hud->getOrAdd<UiGroup>();
    Bul();
    for (const Ref<Object>& kok : rootObjects())
        if (kok->name == "L6_MahkemeCokus")
            mahkemeCokus = kok;
    SesKur();
    UIKur();
    // Done before the checkpoint branch, because resuming may start the first waves again.
    for (const Ref<Object>& dalga : sonrakiDalgalar)
        if (dalga)
            dalga->setActive(false);

    // This branch returns before the cinematic's hiding, locking and muting, so the resume path
    // has no music to unmute.
    if (const std::optional<Vec3> nokta = KontrolNoktasi::Al(scenes::currentName())) {
        KontrolNoktasindanDevam(*nokta);
        return;
    }
    for (const Ref<Object>& gizle : {kraterGrup, ufo, ufoIsigi})
        if (gizle)
            gizle->setActive(false);
    // These keepers stay active as objects, with brain, agent and rig put to rest; the tutorial
    // keeper below is switched off whole.
    for (const Ref<EnemyAI>& bekci : introBekciler)
        BekciyiSakla(bekci);
    if (tutorialBekci)
        tutorialBekci->object()->setActive(false);
    if (cikisEngeli)
        cikisEngeli->setActive(true);
    Kilitle(true);
    KancaKilidi(true);
    // The key must match the one in `SinemaBitir`, which lifts the mute.
    if (MusicManager::Instance)
        MusicManager::Instance->Sustur("l6sinema", true);
    // The handle is kept because `AtlamaIstegi` stops the cinematic through it.
    sinema = start(Perde1());
}

void Level6Akis::Bul()
{
    Ref<Object> kok = sinemaKok ? sinemaKok : findObject("L6_Sinema", Search::IncludeInactive);
    if (!kok) {
        logError("Level6Akis: L6_Sinema bulunamadi.");
        return;
    }
    sinemaKok = kok;
    struct Ad {
        std::string_view ad;
        Ref<Object>* yer;
    };
    // Pairs an object's name with the member that receives it. To find another piece by name, add
    // a row here.
    const Ad adlar[] = {
        {"OturmaNoktasi", &oturma},
        {"Tepsi", &tepsi},
        {"Burger", &burger},
        {"Patates", &patates},
        {"Icecek", &icecek},
        {"PencereBakis", &pencereBakis},
        {"Ufo", &ufo},
        {"UFO_Kapak", &ufoKapak},
        {"UfoBas", &ufoBas},
        {"UfoSon", &ufoSon},
        {"UfoIsigi", &ufoIsigi},
        {"KraterGrup", &kraterGrup},
        {"KirikCamlar", &kirikCamlar},
        {"CamKirikNokta", &camKirikNokta},
        {"DevrilenAraba", &araba},
        {"SalonIsiklari", &salonIsiklari},
        {"BekciCikis", &bekciCikis},
        {"BekciGiris_1", &bekciGiris[0]},
        {"BekciGiris_2", &bekciGiris[1]},
        {"BekciGiris_3", &bekciGiris[2]},
    };
    for (const Ref<Object>& alt : kok->tree(Search::IncludeInactive)) {
        // Only an empty slot is filled, so a reference set beforehand wins, and of several objects
        // with one name the first in tree order is taken.
        for (const Ad& ad : adlar)
            if (alt->name == ad.ad && !*ad.yer)
                *ad.yer = alt;
        if (alt->name == "DevamNoktasi" && !devamNoktasi)
            devamNoktasi = alt;
    }
    // Recorded before the cinematic starts, so that `PropSifirla` can undo whatever it did to
    // these props when it is cut short.
    for (const Ref<Object>& prop : {burger, patates, icecek})
        if (prop)
            propPozlari[prop] = {prop->localPosition(), prop->localRotation()};
}

void Level6Akis::SesKur()
{
    // Several sources let short effects overlap; `FxCal` hands them out in turn. Speech gets its
    // own source, so an effect does not cut it off.
    for (int i = 0; i < fxSayisi; ++i)
        fx.push_back(ikiBoyutluKaynak(object()));
    vo = ikiBoyutluKaynak(object());
    if (ugultuSes) {
        ugultu = ikiBoyutluKaynak(object());
        ugultu->clip = ugultuSes;
        ugultu->loop = true;
        // The loop is only prepared here, at zero volume; later steps raise it.
        ugultu->volume = 0;
        ugultu->pitch = 0.45f;
    }
}

void Level6Akis::UIKur()
{
    const Shared<Font> baslik = ZivoFont::Baslik();
    const Shared<Font> govde = ZivoFont::Govde();
    uiKok = ui::overlay("L6Canvas", 800, referans).touchable();
    const auto tamEkran = [&](std::string ad, Color renk) -> Ref<Image> {
        return ui::image(uiKok, std::move(ad), renk).stretch().untouchable();
    };
    const auto yazi = [&](std::string ad, int boyut, Vec2 poz, Shared<Font> font, Color renk,
                          bool golgeli) -> Ref<Label> {
        // As wide as the reference screen less its margins, and no wider than a narrower one. A
        // text near the top or the bottom keeps its distance from that edge, so that a wide
        // screen, which is lower, does not push it off.
        const float kenar = poz.y > kenarSiniri ? 1.0f : poz.y < -kenarSiniri ? 0.0f : 0.5f;
        // The height of the chosen edge from the middle of the reference screen. For y = −250 the
        // anchor is the bottom edge at −360, so the text sits 110 above it; for y = 230, within
        // the limit, it stays measured from the middle.
        const float yukseklik = (kenar - 0.5f) * referans.y;
        // Anchored to both sides, its width is a difference from the parent's: 1180 − 1280 makes
        // it 100 narrower than the canvas.
        const auto it = ui::label(uiKok, std::move(ad))
                            .anchors({0, kenar}, {1, kenar})
                            .at(poz.x, poz.y - yukseklik)
                            .size(yaziKutu.x - referans.x, yaziKutu.y)
                            .font(font, boyut)
                            .align({0.5f, 0.5f})
                            .color(renk)
                            .untouchable();
        if (golgeli)
            it.shadow({2, -2}, golge);
        return it;
    };
    kizil = tamEkran("Kizil", Color(0.8f, 0.05f, 0.02f, 0));
    flas = tamEkran("Flas", Color(1, 0.95f, 0.85f, 0));
    karartma = tamEkran("Karartma", colors::black);
    kartUst = yazi("KartUst", 60, {0, 230}, baslik, colors::white.withAlpha(0), false);
    kartAlt = yazi("KartAlt", 40, {0, 165}, baslik, kartCyan.withAlpha(0), false);
    altYazi = yazi("AltYazi", 26, {0, -250}, baslik, colors::white.withAlpha(0), true);
    // Under the aim, clear of the target and of the chain's button, which the HUD places above it,
    // and narrow enough to wrap between the HUD's buttons on a narrow screen.
    ipucu = yazi("Ipucu", 24, {0, -150}, baslik, colors::white.withAlpha(0), true);
    // Both anchors now meet in one point, so the width below is the hint's real width rather than
    // a margin.
    ipucu->rect()->setAnchor({0.5f, 0.5f});
    ipucu->rect()->sizeDelta = {ipucuGenisligi, yaziKutu.y};
    yetenekBaslik = yazi("YetenekBaslik", 22, {0, 90}, baslik, kartCyan.withAlpha(0), true);
    yetenekAd = yazi("YetenekAd", 54, {0, 30}, baslik, colors::white.withAlpha(0), true);
    yetenekAcik = yazi("YetenekAcik", 26, {0, -40}, govde, Color::grey(0.9f, 0), true);
    // Light and shadowed, so that it reads over the bright table as well as the dark street.
    atlaYazi = yazi("AtlaYazi", 16, {0, -320}, baslik, Color::grey(0.92f, 0.9f), true);
    atlaYazi->text = Dil::T("dokun: atla");
    tutorialOk = ui::image(uiKok, "TutorialOk", BEKCI_RENK)
                     .sprite(OkSprite())
                     .pin({1, 0})
                     .size(34, 34)
                     .angle(45)
                     .untouchable()
                     .hidden();
    // An invisible button over the whole screen, so that a tap anywhere asks for the skip. The
    // images and texts under it are untouchable and do not compete for the tap.
    const auto atla = ui::button(uiKok, "Atla", colors::clear).stretch().noTints();
    atla.onClick(this, [this] { AtlamaIstegi(); });
    atlaButon = atla.object();
    atlaButon->moveToLastSibling();
}

// Derives visibility afresh from the flags and the pause state, so it may be called at any time
// and repeatedly.
void Level6Akis::HudUygula()
{
    const bool duraklat = PauseMenu::Acik();
    if (hudGrup) {
        // An open pause menu overrides the hiding, so the HUD is visible and touchable during a
        // pause even in the cinematic.
        const bool gizle = hudGizli && !duraklat;
        hudGrup->alpha = gizle ? 0 : 1;
        hudGrup->interactable = !gizle;
        hudGrup->blocksTouches = !gizle;
    }
    const bool atlamaAcik = !sinemaBitti && !atlandi && !duraklat;
    if (atlaButon)
        atlaButon->setActive(atlamaAcik);
    if (atlaYazi)
        atlaYazi->object()->setActive(atlamaAcik);
}

void Level6Akis::onUpdate()
{
    const bool duraklat = PauseMenu::Acik();
    // The pause state is polled, and the HUD is rewritten only in the frame where it changes.
    if (duraklat != sonDuraklat) {
        sonDuraklat = duraklat;
        HudUygula();
    }
    OkTakip();
}

void Level6Akis::Kilitle(bool kilitli)
{
    // Firing is stopped while the weapon is still enabled, before the loop below switches it off.
    if (kilitli && silah)
        silah->StopFiring();
    for (const Ref<Component>& c :
         std::initializer_list<Ref<Component>>{kontrol, bakis, silah, infaz})
        if (c)
            c->setEnabled(!kilitli);
    for (const Ref<Object>& o : {silahTutucu, silahEller})
        if (o)
            o->setActive(!kilitli);
    hudGizli = kilitli;
    HudUygula();
    KancaButonu();
}

// Waits in game time and returns early once `Kesildi()` holds, so a caller must not take its
// return as proof that the full time has passed.
Sequence Level6Akis::Bekle(float s)
{
    for (float t = 0; t < s && !Kesildi(); t += clocks::delta())
        co_await nextFrame();
}

// Waits for a point in time rather than a length, so frame overruns of earlier steps do not add
// up. A moment already past returns at once.
Sequence Level6Akis::BekleKadar(float an)
{
    while (clocks::now() < an && !Kesildi())
        co_await nextFrame();
}

// The fallback keeps the timing of a scene when its clip is missing.
float Level6Akis::Sure(const Shared<AudioClip>& klip, float yedek)
{
    return klip ? klip->length() : yedek;
}

void Level6Akis::Seslendir(const Shared<AudioClip>& klip)
{
    // After a skip nothing more is spoken, so a late call cannot bring back the voice that the
    // skip stopped.
    if (!klip || !vo || atlandi)
        return;
    vo->stop();
    vo->pitch = 1;
    vo->volume = 1;
    vo->play(klip);
}

void Level6Akis::FxCal(const Shared<AudioClip>& klip, float ses, float perde)
{
    if (!klip || fx.empty())
        return;
    const Ref<AudioSource> kaynak = fx[fxSira];
    // Advances before the null check, so a missing source costs one effect and not the following
    // ones. With four sources, a fifth effect in a row reuses the first, even if that is still
    // playing.
    fxSira = (fxSira + 1) % fxSayisi;
    if (!kaynak)
        return;
    const Ref<AudioManager> ayar = AudioManager::Instance();
    // Without an audio manager the effect plays as if both volume settings were 1.
    const float genel = ayar ? ayar->sfxVolume * ayar->masterVolume : 1;
    kaynak->pitch = perde;
    kaynak->volume = clamp01(genel * efektSes * ses);
    kaynak->play(klip);
}

Sequence Level6Akis::SesRampa(Ref<AudioSource> kaynak, float sesBas, float sesSon, float sure,
                              float perdeBas, float perdeSon)
{
    for (float t = 0; kaynak;) {
        t += clocks::delta();
        // A length of zero or less jumps straight to the end values and avoids the division.
        const float k = sure <= 0 ? 1 : clamp01(t / sure);
        kaynak->volume = lerp(sesBas, sesSon, k);
        kaynak->pitch = lerp(perdeBas, perdeSon, k);
        if (k >= 1)
            co_return;
        co_await nextFrame();
    }
}

Sequence Level6Akis::Solgun(Ref<Image> image, float a, float b, float sure)
{
    return SolgunGrafik(image, a, b, sure);
}

Sequence Level6Akis::SolgunYazi(Ref<Label> yazi, float a, float b, float sure)
{
    return SolgunGrafik(yazi, a, b, sure);
}

// Fades on real time, so it goes on while the game clock is slowed or stopped. It touches the
// alpha alone and ends early if the graphic is gone.
Sequence Level6Akis::SolgunGrafik(Ref<Graphic> g, float a, float b, float sure)
{
    for (float t = 0; g;) {
        t += clocks::realDelta();
        // Tested before the division, so a length of zero sets the final alpha at once, and a
        // finished fade lands on `b` exactly.
        if (t >= sure) {
            g->color.a = b;
            co_return;
        }
        g->color.a = lerp(a, b, t / sure);
        co_await nextFrame();
    }
}

Sequence Level6Akis::Flas(Ref<Image> image, Color renk, float tepe, float sure)
{
    if (!image)
        co_return;
    // Jumps to the peak without a fade-in; only the way down takes time, and the caller can await
    // it.
    image->color = renk.withAlpha(tepe);
    co_await Solgun(image, tepe, 0, sure);
}

void Level6Akis::Altyazi(std::string_view metin, Color renk)
{
    if (!altYazi)
        return;
    // The running fade is stopped first, as otherwise two sequences would write the same alpha.
    altyaziAkis.stop();
    altYazi->text = Dil::T(metin);
    altYazi->color = renk.withAlpha(0);
    altyaziAkis = start(SolgunYazi(altYazi, 0, 1, 0.2f));
}

void Level6Akis::AltyaziGizle()
{
    if (!altYazi || altYazi->color.a <= 0)
        return;
    altyaziAkis.stop();
    // Starts from the present alpha, so a subtitle still fading in does not jump to full before it
    // goes.
    altyaziAkis = start(SolgunYazi(altYazi, altYazi->color.a, 0, 0.25f));
}

void Level6Akis::AltyaziGizleAni()
{
    altyaziAkis.stop();
    if (altYazi)
        altYazi->color.a = 0;
}

void Level6Akis::IpucuSabit(std::string_view metin, Color renk)
{
    if (!ipucu)
        return;
    ipucu->text = Dil::T(metin);
    // An empty text also hides the label.
    ipucu->color = renk.withAlpha(metin.empty() ? 0 : 1);
}

void Level6Akis::Ipucu(std::string_view metin, Color renk, float sure)
{
    ipucuAkis.stop();
    // The text is copied into a string because the sequence runs on after this call, when the
    // caller's view may no longer be valid.
    ipucuAkis = start(IpucuAkis(std::string(metin), renk, sure));
}

Sequence Level6Akis::IpucuAkis(std::string metin, Color renk, float sure)
{
    IpucuSabit(metin, renk);
    if (metin.empty() || !ipucu)
        co_return;
    for (float t = 0; t < sure; t += clocks::realDelta()) {
        // Pulses between 0.3 and 1, about once every 0.8 s.
        ipucu->color.a = 0.65f + 0.35f * std::sin(8 * t);
        co_await nextFrame();
    }
    // Fades from wherever the pulse stopped, so there is no jump in brightness.
    co_await SolgunYazi(ipucu, ipucu->color.a, 0, 0.3f);
}

void Level6Akis::OkGoster(bool goster)
{
    if (tutorialOk)
        tutorialOk->object()->setActive(goster);
}

void Level6Akis::Sarsinti(float sure, float guc)
{
    if (const Ref<CameraShake> sarsinti = kam ? kam->get<CameraShake>() : nullptr)
        sarsinti->Shake(sure, guc);
}

float Level6Akis::KameraPitch() const
{
    // The sign matters to the blends: an upward look of −10 may be read as 350, from which a plain
    // interpolation to 0 would swing the long way round.
    return kam ? isaretli(kam->localEuler().x) : 0;
}

void Level6Akis::KameraPitchKoy(float derece)
{
    // Replaces the whole local rotation, so any sideways turn or roll of the camera is lost.
    if (kam)
        kam->setLocalRotation(euler(derece, 0, 0));
}

// Turns the player's body for the heading and the camera for the pitch, each by the share
// `karisim` of the way still left; 1 aims exactly.
void Level6Akis::BakisAyarla(Vec3 nokta, float karisim)
{
    if (!kam || !oyuncu)
        return;
    const Vec3 goz = kam->position();
    const Vec3 fark = nokta - goz;
    const float yatay = length(Vec2(fark.x, fark.z));
    // A point straight above or below gives no heading, so the view is left as it is.
    if (yatay < 0.01f)
        return;
    const float yaw = std::atan2(fark.x, fark.z) * radToDeg;
    oyuncu->setRotation(slerp(oyuncu->rotation(), euler(0, yaw, 0), clamp01(karisim)));
    // Negative pitch looks up: a point as high above the eye as it is far away gives −45. The
    // limit of 80 keeps the view from tipping over.
    const float hedef = clamp(-std::atan2(fark.y, yatay) * radToDeg, -80.0f, 80.0f);
    KameraPitchKoy(lerp(KameraPitch(), hedef, clamp01(karisim)));
}

Sequence Level6Akis::BakisaDon(Vec3 nokta, float sure)
{
    for (float t = 0; t < sure && !Kesildi(); t += clocks::delta()) {
        // Takes a share of the remaining angle, so the turn starts fast and slows down. Over 1 s
        // at 60 frames a second that is a tenth per frame, which leaves about 0.2 percent for the
        // exact aim after the loop.
        BakisAyarla(nokta, clamp01(clocks::delta() * 6 / std::max(sure, 0.1f)));
        co_await nextFrame();
    }
    // Also reached when the turn is cut short, so the view then jumps to the target.
    BakisAyarla(nokta, 1);
}

Sequence Level6Akis::BakisPitch(float aci, float sure)
{
    const float bas = KameraPitch();
    for (float t = 0; kam;) {
        t += clocks::delta();
        // Interpolates from the pitch at the start, not the present one, and the easing clamps its
        // input, so the last step lands on `aci` exactly.
        KameraPitchKoy(lerp(bas, aci, yumusak(sure <= 0 ? 1 : t / sure)));
        if (t >= sure)
            co_return;
        co_await nextFrame();
    }
}

Sequence Level6Akis::PitchSifirla(float sure)
{
    co_await BakisPitch(0, sure);
    if (kam)
        kam->setLocalRotation(Quat());
}

void Level6Akis::AtlamaIstegi()
{
    // The hold-off uses real time, so a slowed game clock does not lengthen it.
    if (sinemaBitti || atlandi || PauseMenu::Acik() || clocks::realNow() < atlamaHazir)
        return;
    // Set before the calls below: `HudUygula` reads it to take the skip button away, which also
    // prevents a second skip.
    atlandi = true;
    sinema.stop();
    if (vo)
        vo->stop();
    PropSifirla();
    HudUygula();
    start(AtlamaSonu());
}

void Level6Akis::PropSifirla()
{
    for (const auto& [prop, poz] : propPozlari)
        if (prop)
            prop->setLocalPose(poz.konum, poz.donus);
}

Sequence Level6Akis::AtlamaSonu()
{
    // Black from the first step, so the jump to the final state is not seen.
    if (karartma)
        karartma->color.a = 1;
    AltyaziGizleAni();
    UfoSonDurum();
    CamlariKir();
    KapakAcik();
    BekcileriYerlestir();
    if (kam) {
        kam->setLocalPosition(kamDinlenme);
        if (const Ref<CameraShake> sarsinti = kam->get<CameraShake>())
            sarsinti->TabaniTazele();
    }
    const Ref<EnemyAI> lider = Lider();
    if (const Ref<BekciAnim> anim = Anim(lider)) {
        anim->Konus(false);
        anim->FirlatPozu(0.35f);
    }
    ZincirTak();
    // Comes after the camera is back at rest, because the aim is computed from its position. The
    // point lies 1.8 above the leader's origin.
    if (lider)
        BakisAyarla(lider->position() + axis::up * 1.8f, 1);
    if (ugultu) {
        ugultu->volume = efektSes * 0.18f;
        ugultu->pitch = 0.5f;
    }
    // The rearranged scene gets one frame under full black before the fade begins.
    co_await nextFrame();
    co_await Solgun(karartma, 1, 0, 0.5f);
    SinemaBitir();
}

void Level6Akis::SinemaBitir()
{
    // Marks the end and lets only the first call through, so the keepers are not woken twice.
    if (std::exchange(sinemaBitti, true))
        return;
    HudUygula();
    AltyaziGizleAni();
    // Started without waiting, so the view levels out while control is already back with the
    // player.
    start(PitchSifirla(0.35f));
    Kilitle(false);
    if (MusicManager::Instance)
        MusicManager::Instance->Sustur("l6sinema", false);
    // The first keeper in the list is woken as the leader.
    for (std::size_t i = 0; i < introBekciler.size(); ++i)
        BekciyiUyandir(introBekciler[i], i == 0);
    if (silah && silah->silahDegistirSesi)
        FxCal(silah->silahDegistirSesi, 0.8f, 1);
    dovusBasladi = true;
    sonrakiCekistirme = clocks::now() + cekistirmeAraligi;
    Ipucu("ZİNCİRİ TUTANI VUR!", BEKCI_RENK, 3.5f);
    start(DovusIzle());
}

// Undoes most of `BekciyiSakla`, but not its hiding: the rig's `gizli` flag stays as it is, so the
// keeper must have been made visible before.
void Level6Akis::BekciyiUyandir(Ref<EnemyAI> bekci, bool lider)
{
    if (!bekci)
        return;
    if (const Ref<HealthSystem> bekciCan = bekci->get<HealthSystem>())
        bekciCan->invulnerable = false;
    if (const Ref<NavAgent> ajan = bekci->get<NavAgent>(); ajan && !ajan->isEnabled()) {
        ajan->setEnabled(true);
        // The keeper may have been moved while its agent was off, so it is put on the nearest mesh
        // point within 4 before the brain takes over.
        if (const std::optional<Vec3> yer = navigation::nearestPoint(bekci->position(), 4))
            ajan->warp(*yer);
    }
    bekci->setEnabled(true);
    bekci->ZorlaAggro();
    if (lider) {
        // The leader fights from where it stands: its movement is locked, and zero attack range
        // and touch damage keep it from harming the player by those means.
        bekci->hareketKilidi = true;
        bekci->attackRange = 0;
        bekci->touchDamage = 0;
    }
}

void Level6Akis::BekciyiSakla(Ref<EnemyAI> bekci)
{
    if (!bekci)
        return;
    bekci->setEnabled(false);
    if (const Ref<NavAgent> ajan = bekci->get<NavAgent>())
        ajan->setEnabled(false);
    if (const Ref<BekciAnim> anim = Anim(bekci)) {
        // Set before the hiding, the order that the rig asks for.
        anim->gizli = true;
        anim->Goster(false);
    }
    if (const Ref<HealthSystem> bekciCan = bekci->get<HealthSystem>())
        bekciCan->invulnerable = true;
}

// Puts the level into its state after the opening without playing it; the intro and tutorial
// keepers are destroyed, not woken.
void Level6Akis::KontrolNoktasindanDevam(Vec3 nokta)
{
    sinemaBitti = true;
    bitti = true;
    // `UIKur` creates this image opaque black, so it has to be cleared here.
    if (karartma)
        karartma->color.a = 0;
    HudUygula();
    UfoSonDurum();
    // The flag is set and the panes are hidden directly, instead of going through `CamlariKir`.
    camKirildi = true;
    if (kirikCamlar)
        kirikCamlar->setActive(false);
    KapakAcik();
    for (const Ref<EnemyAI>& bekci : introBekciler)
        if (bekci)
            destroy(bekci->object());
    if (tutorialBekci)
        destroy(tutorialBekci->object());
    if (cikisEngeli)
        cikisEngeli->setActive(false);
    // Only a checkpoint short of this x starts the first waves; beyond it they stay hidden, as
    // `onStart` left them.
    if (nokta.x < ilkDalgaSiniri)
        IlkDalgalariBaslat();
    if (mahkemeCokus)
        mahkemeCokus->setActive(true);
    KancayiAc();
    Kilitle(false);
}

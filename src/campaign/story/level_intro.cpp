/*
 * Takes the scene over for a short film before play, then hands it back. `Kur` finds the player
 * and camera, switches off controls, enemies, HUD and minimap, and notes what it must restore;
 * `Akis` then detaches the camera, plays the shots, returns the camera and calls `Birak`. Beside
 * it, one sequence swaps the music and another makes way for the pause menu, sharing `atlandi`,
 * `duraklatildi` and `birakildi` with it. `onDestroy` returns camera and music if the object goes
 * before `Akis` is done.
 */
#include "campaign/story/level_intro.h"

#include "campaign/story/story_text.h"
#include "enemies/enemy_ai.h"
#include "feedback/sound/muzik_sistemi.h"
#include "hud/okunur_yazi.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "shell/kontrol_noktasi.h"
#include "shell/pause_menu.h"
#include "shell/zivo_font.h"

namespace {

constexpr std::string_view kilitlenenler[] = {"PlayerController", "MobileLookController",
                                              "WeaponSystem", "FinisherSystem"};
constexpr Color metinRengi{1, 0.72f, 0.25f, 0};
constexpr float bantYuksekligi = 90;
constexpr int muzikDenemeleri = 6;

/// Each thought is held 1.5 s, and 0.048 s more for each of its characters, between its fades.
constexpr float harfBasina = 0.048f;
constexpr float okumaPayi = 1.5f + 1.1f;

}  // namespace

std::vector<LevelIntro::Sahne> LevelIntro::VarsayilanSahneler()
{
    // The durations are lower bounds: `Kur` passes each shot through `OkumaSuresi`, which
    // lengthens those whose text needs more time to read.
    return {
        {{7, 7.5f, -52},
         {4, 6.5f, -49},
         {0, 6.2f, -40.6f},
         {0, 6.2f, -40.6f},
         3,
         Dil::T("KAYIT #4218 - ŞEHİR HASTANESİ")},
        {{-10, 4.5f, -51},
         {-4, 3, -47},
         {0, 4, -40},
         {0, 2.2f, -40},
         3.2f,
         "Nereye düşeceğime bakmadım bile.\\nBugünkü ikramiye: bir hastane."},
        {{0, 2, -46},
         {0, 1.75f, -40.5f},
         {0, 1.9f, -38},
         {0, 1.7f, -30},
         2.8f,
         "İnsanlar buraya iyileşmeye gelirmiş.\\nBen bir şeyler bırakmaya geldim."},
        {{0, 1.75f, -40.5f},
         {0, 1.62f, -32},
         {0, 1.7f, -30},
         {0, 1.6f, -20},
         3.4f,
         "Vizite saati geldi.\\nDoktor burada. Hastalar hazırlansın."},
    };
}

float LevelIntro::OkumaSuresi(const Sahne& sahne)
{
    if (sahne.metin.empty())
        return sahne.sure;
    // A line break is written in the texts as a backslash and an n; it is turned into one
    // character first, so it counts once and not twice.
    const int harfler = text::length(text::replace(sahne.metin, "\\n", "\n"));
    // The default first shot has 29 characters when its text is left untranslated: 29 * 0.048 +
    // 2.6 = 3.992 s, which replaces its 3 s.
    return std::max(sahne.sure, harfBasina * float(harfler) + okumaPayi);
}

void LevelIntro::onStart()
{
    clocks::setScale(1);
    // `Kur` fails only before it has switched anything off, so there is nothing to undo here.
    if (!Kur()) {
        setEnabled(false);
        return;
    }
    if (introMuzik)
        start(MuzikBaslat());
    start(Akis());
    start(DuraklatmayaYerAc());
}

bool LevelIntro::Kur()
{
    if (KontrolNoktasi::Al(scenes::currentName()))
        return false;
    player = findByTag("Player");
    const Ref<Camera> lens = player ? player->getInChildren<Camera>() : Ref<Camera>{};
    if (!lens)
        return false;
    kamera = lens->object();
    kameraEbeveyn = kamera->parent();

    if (sahneler.empty())
        sahneler = VarsayilanSahneler();
    for (Sahne& sahne : sahneler)
        sahne.sure = OkumaSuresi(sahne);

    // From here on the scene is being changed, so a new reason to give up belongs above this line.
    OyuncuyuKilitle();
    silahTutucu = kamera->findChild("Weapon Holder");
    if (silahTutucu)
        silahTutucu->setActive(false);
    DusmanlariTut();
    UIKur();
    HudGizle();
    if (const Ref<Object> harita = findObject("MinimapCamera"))
        if ((minimapKamera = harita->get<Camera>()))
            minimapKamera->setEnabled(false);
    if ((onboarding = findObject("Onboarding")))
        onboarding->setActive(false);
    OyuncuyuYerlestir();
    // Kept relative to the parent, so that `Akis` can work out the way home from wherever the
    // parent stands by then.
    kamLocalPos = kamera->localPosition();
    kamLocalRot = kamera->localRotation();
    return true;
}

void LevelIntro::OyuncuyuKilitle()
{
    for (const std::string_view ad : kilitlenenler) {
        const Ref<Component> parca = player->getByTypeName(ad);
        // Only parts that are on are noted, so `Birak` does not switch on one that was already off
        // before the intro. The enemies below are treated alike.
        if (parca && parca->isEnabled()) {
            parca->setEnabled(false);
            kilitler.push_back(parca);
        }
    }
}

void LevelIntro::DusmanlariTut()
{
    for (const Ref<EnemyAI>& dusman : findAll<EnemyAI>()) {
        if (!dusman->isEnabled())
            continue;
        dusmanlar.push_back(dusman);
        dusman->setEnabled(false);
        // Switching the AI off does not itself tell the agent to stop, so it is halted separately.
        // `Birak` makes the same checks before it lets the agent go.
        if (const Ref<NavAgent> ajan = dusman->get<NavAgent>();
            ajan && ajan->isRunning() && ajan->isOnMesh())
            ajan->isStopped = true;
    }
}

void LevelIntro::UIKur()
{
    skipHazir = clocks::realNow() + atlamaGecikmesi;
    introCanvas = ui::overlay("IntroCanvas", 500, {1280, 720}).touchable();
    karartma = YeniImage("Karartma", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The two bars are 90 units high each, which leaves 540 of the 720 for the picture.
    ustBant = YeniImage("UstBant", {0, 1}, {1, 1}, {0, -bantYuksekligi}, {0, 0});
    altBant = YeniImage("AltBant", {0, 0}, {1, 0}, {0, 0}, {0, bantYuksekligi});
    metinUI = ui::label(introCanvas, "Metin")
                  .anchor(0.5f, 0)
                  .at(0, 150)
                  .size(1080, 170)
                  .font(ZivoFont::Baslik(), 26)
                  .color(metinRengi)
                  .with<OkunurYazi>();
    // An invisible button over the whole screen, inactive until `AtlamaAc` has waited out the
    // delay. `AtlamaIstegi` checks the same delay by the clock.
    const auto atla = ui::button(introCanvas, "Atla", colors::clear).stretch().noTints();
    atla.onClick(this, [this] { AtlamaIstegi(); });
    atla.object()->setActive(false);
    start(AtlamaAc(atla));
}

Ref<Image> LevelIntro::YeniImage(std::string ad, Vec2 aMin, Vec2 aMax, Vec2 oMin, Vec2 oMax)
{
    return ui::image(introCanvas, std::move(ad), colors::black)
        .anchors(aMin, aMax)
        .offsets(oMin, oMax)
        .untouchable();
}

void LevelIntro::HudGizle()
{
    const Ref<Object> hud = findObject("Canvas");
    if (!hud)
        return;
    hudGrup = hud->getOrAdd<UiGroup>();
    // Hidden through its group and not deactivated, so `DuraklatmayaYerAc` can show it again for
    // the pause panel by the same three values.
    hudGrup->alpha = 0;
    hudGrup->interactable = false;
    hudGrup->blocksTouches = false;
}

void LevelIntro::OyuncuyuYerlestir()
{
    const Ref<CharacterController> govde = player->get<CharacterController>();
    // The controller is off while the pose is written, so the player is placed there and not moved
    // by it.
    if (govde)
        govde->setEnabled(false);
    player->setPose(oyuncuBaslangic, Quat{});
    if (govde)
        govde->setEnabled(true);
}

void LevelIntro::AtlamaIstegi()
{
    if (clocks::realNow() < skipHazir)
        return;
    atlandi = true;
}

void LevelIntro::Kes()
{
    // Ends the intro without regard to the delay in `AtlamaIstegi`. The clean-up still falls to
    // `Akis`, which sees the flag.
    atlandi = true;
    if (metinUI)
        metinUI->text.clear();
}

Sequence LevelIntro::AtlamaAc(Ref<Object> atla)
{
    co_await realSeconds(atlamaGecikmesi);
    if (atla)
        atla->setActive(true);
}

Sequence LevelIntro::Akis()
{
    co_await nextFrame();
    // The shots are given in world space, so the camera must not hang on the player meanwhile.
    kamera->setParent({}, Keep::WorldPose);
    co_await Solgunluk(karartma, 1, 0, 1.2f);
    for (const Sahne& sahne : sahneler) {
        if (atlandi)
            break;
        co_await Cekim(sahne);
    }

    const Vec3 hedefPos = kameraEbeveyn->toWorldPoint(kamLocalPos);
    const Quat hedefRot = kameraEbeveyn->rotation() * kamLocalRot;
    // After a skip the glide home is left out and `KamerayiGeriTak` puts the camera there at once.
    // Controls come back only after that, so the player never steers with a detached camera.
    if (!atlandi) {
        const Vec3 basPos = kamera->position();
        const Quat basRot = kamera->rotation();
        co_await realTween(0.8f, [&](float t) {
            const float k = ease::smooth(t);
            kamera->setPose(lerp(basPos, hedefPos, k), glm::slerp(basRot, hedefRot, k));
        });
    }
    KamerayiGeriTak();
    Birak();
    start(Solgunluk(ustBant, 1, 0, 0.5f));
    start(Solgunluk(altBant, 1, 0, 0.5f));
    metinUI->color.a = 0;
    // Outlasts the 0.5 s fades of the bars, which live on the canvas destroyed next. Its end also
    // ends the loop in `DuraklatmayaYerAc`.
    co_await realSeconds(0.6f);
    destroy(introCanvas);
    co_await MuzikGeriYukle();
    // Comes last, once the music is back, since this object runs the sequence.
    destroy(object());
}

Sequence LevelIntro::Cekim(Sahne sahne)
{
    const SequenceHandle metin = start(MetinGoster(sahne.metin, sahne.sure));
    for (float saat = 0; saat < sahne.sure && !atlandi;) {
        // During a pause the frames go on but the shot's clock adds nothing, so the camera holds
        // its place and resumes from there.
        saat += duraklatildi ? 0 : clocks::realDelta();
        const float k = ease::smooth(saat / sahne.sure);
        kamera->setPosition(lerp(sahne.basPos, sahne.sonPos, k));
        kamera->lookAt(lerp(sahne.basBakis, sahne.sonBakis, k), axis::up);
        co_await nextFrame();
    }
    // A thought cut short by a skip is not shown again.
    if (atlandi)
        metin.stop();
}

Sequence LevelIntro::MetinGoster(std::string metin, float sure)
{
    if (!metinUI)
        co_return;
    metinUI->text = storyText(metin);
    co_await Solgunluk(metinUI, 0, 1, 0.35f);
    // The hold and two fades of 0.35 s add up to 0.4 s less than the shot: for 3.992 s the hold is
    // 2.892 s and the text is gone at about 3.59 s. Shots under 1.5 s still hold for 0.4 s.
    for (float t = 0; t < std::max(sure - 1.1f, 0.4f) && !atlandi;
         t += duraklatildi ? 0 : clocks::realDelta())
        co_await nextFrame();
    if (!atlandi)
        co_await Solgunluk(metinUI, 1, 0, 0.35f);
}

Sequence LevelIntro::Solgunluk(Ref<Graphic> g, float bas, float son, float sure)
{
    return Solum(g, bas, son, sure, [this] { return atlandi; });
}

Sequence LevelIntro::DuraklatmayaYerAc()
{
    while (introCanvas) {
        if (PauseMenu::Acik() != duraklatildi) {
            duraklatildi = PauseMenu::Acik();
            // The pause panel is on the HUD's canvas, under the intro's overlay and its
            // full-screen skip button: while it is open the overlay steps aside and the HUD shows.
            introCanvas->setActive(!duraklatildi);
            // Once `Birak` has handed the HUD back this must leave it alone, or closing the pause
            // menu while the bars fade would hide it for good.
            if (hudGrup && !birakildi) {
                hudGrup->alpha = duraklatildi ? 1.0f : 0.0f;
                hudGrup->interactable = hudGrup->blocksTouches = duraklatildi;
            }
        }
        co_await nextFrame();
    }
}

void LevelIntro::Birak()
{
    birakildi = true;
    for (const Ref<Component>& parca : kilitler)
        if (parca)
            parca->setEnabled(true);
    if (minimapKamera)
        minimapKamera->setEnabled(true);
    if (hudGrup) {
        hudGrup->alpha = 1;
        hudGrup->interactable = true;
        hudGrup->blocksTouches = true;
    }
    if (onboarding)
        onboarding->setActive(true);
    if (silahTutucu)
        silahTutucu->setActive(true);
    for (const Ref<EnemyAI>& dusman : dusmanlar) {
        if (!dusman)
            continue;
        dusman->setEnabled(true);
        if (const Ref<NavAgent> ajan = dusman->get<NavAgent>();
            ajan && ajan->isRunning() && ajan->isOnMesh())
            ajan->isStopped = false;
    }
}

Sequence LevelIntro::MuzikBaslat()
{
    co_await nextFrame();
    if (const Ref<Object> fon = findObject("BackGroundMusic")) {
        muzikYoneticisi = fon->getByTypeName("MusicManager");
        if (muzikYoneticisi)
            muzikYoneticisi->setEnabled(false);
        for (const Ref<AudioSource>& kaynak : fon->getAll<AudioSource>()) {
            // Muted and not stopped, so that `MuzikleriAc` need only lift the mute.
            kaynak->mute = true;
            susturulanKaynaklar.push_back(kaynak);
        }
    }
    audio::setListenerPaused(false);
    introKaynak = Object::create("IntroMuzikKaynak")->add<AudioSource>([this](AudioSource& k) {
        k.clip = introMuzik;
        k.volume = introMuzikSes * MuzikSistemi::DuyulanMuzikVol();
        k.loop = true;
        k.spatialBlend = 0;
        k.ignoreListenerPause = true;
    });
    // Tries once a frame, up to six times, until the source reports that it is playing; it gives
    // up early if the source is gone.
    for (int deneme = 0; deneme < muzikDenemeleri && introKaynak; ++deneme) {
        introKaynak->play();
        if (introKaynak->isPlaying())
            break;
        co_await nextFrame();
    }
}

Sequence LevelIntro::MuzikGeriYukle()
{
    if (introKaynak) {
        const float bas = introKaynak->volume;
        const Ref<AudioSource> kaynak = introKaynak;
        // The source is captured by value and tested in each step, as it may vanish during the
        // fade. The scene's own music returns only after this one is silent.
        co_await realTween(1, [kaynak, bas](float t) {
            if (kaynak)
                kaynak->volume = lerp(bas, 0, t);
        });
        if (introKaynak)
            destroy(introKaynak->object());
    }
    MuzikleriAc();
}

void LevelIntro::MuzikleriAc()
{
    for (const Ref<AudioSource>& kaynak : susturulanKaynaklar)
        if (kaynak)
            kaynak->mute = false;
    // Emptied so that the second call, from `onDestroy` after a normal end, does not lift a mute
    // that something else has set since.
    susturulanKaynaklar.clear();
    if (muzikYoneticisi)
        muzikYoneticisi->setEnabled(true);
}

void LevelIntro::KamerayiGeriTak()
{
    // A camera that has a parent is already home. Without this test the call from `onDestroy`
    // would snap it back to its old local pose during play.
    if (!kamera || !player || !kameraEbeveyn || kamera->parent())
        return;
    kamera->setParent(kameraEbeveyn, Keep::WorldPose);
    kamera->setLocalPose(kamLocalPos, kamLocalRot);
}

void LevelIntro::onDestroy()
{
    KamerayiGeriTak();
    MuzikleriAc();
}

/*
 * Plays the king's intro and his death, each as a sequence spread over many frames. Giris takes
 * the controls from the player, films the rise with its own camera, and at the end hands
 * everything back through KilitleriAc. GirisiZorlaBitir stops it at whatever step it has reached
 * and starts the fight at once. Both endings rely on what Giris stored in fields: the components
 * it disabled, the shield it raised, the camera, the bars and the HUD's earlier state. OlumSekansi
 * opens the exit and reports the win before it starts Olum, which slows the game clock and so
 * times its first steps in real time.
 */
#include "campaign/chapter4/iskelet_kral.h"
#include "campaign/story/boss_giris.h"
#include "campaign/story/kral_oturma_pozu.h"
#include "enemies/enemy_ai.h"
#include "feedback/sound/audio_manager.h"
#include "feedback/sound/music_manager.h"
#include "hud/hud_stil_uygulayici.h"
#include "hud/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/ribbon.h"
#include "platform/scene/scene_random.h"
#include "platform/ui/builder.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/mobile_look_controller.h"
#include "player/player_controller.h"
#include "player/weapon_system.h"
#include "shell/dil.h"
#include "shell/game_manager.h"
#include "shell/pause_menu.h"
#include "shell/zaman_yonetici.h"

namespace {

// Eases from 0 to 1 over `sure` seconds with no speed at either end, and stays at 1 afterwards. A
// quarter of the way gives 3/16 - 2/64, about 0.16; halfway gives exactly 0.5.
float yumusak(float t, float sure)
{
    const float k = clamp01(t / sure);
    return 3 * k * k - 2 * k * k * k;
}

// The clip is passed as a pointer to a member, so callers can name it without first checking that
// an audio manager exists. Without one, nothing plays.
void pooled(Shared<AudioClip> AudioManager::* clip, float volume)
{
    if (const Ref<AudioManager> ses = AudioManager::Instance())
        ses->Play((*ses).*clip, volume, 0.08f);
}

// Gives zero for a vector with almost no length, where normalizing would divide by zero. Two
// points that coincide then simply add no offset to a camera position.
Vec3 yonu(Vec3 v)
{
    return length(v) < 0.00001f ? Vec3(0) : normalized(v);
}

Random& sans()
{
    return scenes::random<IskeletKral, 15106>();
}

}  // namespace

Ref<Object> IskeletKral::BantYap(bool ust) const
{
    if (!bantKanvas)
        return {};
    // The same number anchors the bar to the canvas's edge and puts its pivot there, 1 for the top
    // and 0 for the bottom, so that a growing height extends it inwards from that edge. The
    // anchors span the full width, and the bar starts with no height.
    const float y = ust ? 1 : 0;
    return ui::image(bantKanvas, ust ? "KralBantUst" : "KralBantAlt", {0, 0, 0, 0.97f})
        .anchors({0, y}, {1, y})
        .pivot({0.5f, y})
        .at(0, 0)
        .size(0, 0)
        .untouchable()
        .object();
}

Sequence IskeletKral::BantAnim(Ref<Object> ust, Ref<Object> alt, float bas, float son, float sure)
{
    for (float t = 0;;) {
        t += clocks::delta();
        // Once the time is up the height is `son` itself, so the bars end exactly there after a
        // long frame too, and a `sure` of zero never reaches the division.
        const float h = t >= sure ? son : bas + (son - bas) * clamp01(t / sure);
        for (const Ref<Object>& bant : {ust, alt})
            if (bant)
                ui::edit(bant).size(0, h);
        if (t >= sure)
            co_return;
        co_await nextFrame();
    }
}

void IskeletKral::HudGizle(bool gizli) const
{
    if (!hudGrup)
        return;
    // Showing the HUD puts back the alpha and the touch state that Giris saved, not full values,
    // so a HUD that was dimmed or untouchable before the intro is so again.
    hudGrup->alpha = gizli ? 0 : hudAlfa;
    hudGrup->interactable = hudGrup->blocksTouches = !gizli && hudDokunulur;
}

void IskeletKral::DuraklatmayaYerAc()
{
    // Acts only when the pause menu has changed since the last call, which `duraklatildi`
    // remembers. Once KilitleriAc has cleared the canvas this does nothing.
    if (!bantKanvas || PauseMenu::Acik() == duraklatildi)
        return;
    duraklatildi = PauseMenu::Acik();
    // The pause panel is on the HUD's canvas, which the bars hide: while it is open the HUD shows
    // and the bars step aside.
    HudGizle(!duraklatildi);
    bantKanvas->setActive(!duraklatildi);
}

// Gives back what the intro took. Each record is emptied as it is used, so a second call finds
// nothing to undo and cannot enable a component that was disabled since.
void IskeletKral::KilitleriAc()
{
    for (const Ref<Component>& c : std::exchange(kilitli, {}))
        if (c)
            c->setEnabled(true);
    // Only the shield that the intro raised: one that was up before it is its owner's to lower.
    if (std::exchange(oyuncuKorumaBizden, false) && oyuncuCan)
        oyuncuCan->invulnerable = false;
    for (const Ref<Object>& o : {bantKanvas, sinGO})
        if (o)
            destroy(o);
    bantKanvas = bantUst = bantAlt = sinGO = {};
    // Must run before `hudGrup` is cleared, because HudGizle does nothing without the group and
    // the HUD would stay hidden.
    HudGizle(false);
    hudGrup = {};
    duraklatildi = false;
}

// GirisiZorlaBitir can stop this at any wait, so whatever KilitleriAc has to undo lives in fields;
// locals would be lost with the sequence.
Sequence IskeletKral::Giris()
{
    // The player's controls are taken away.
    savasBasladi = girisOynuyor = true;
    girisBaslangic = clocks::now();
    ai->setEnabled(false);
    // The agent stays off until the handover, because the leap and the walk below write his
    // position directly and take him off the navigation mesh.
    if (agent && agent->isEnabled())
        agent->setEnabled(false);
    const Ref<Object> oyuncuGO = oyuncu ? oyuncu : findByTag("Player");
    if (oyuncuGO) {
        // Only a component that was enabled is disabled and recorded. One that something else had
        // already switched off is therefore not switched on by KilitleriAc.
        const auto kilitle = [&](Ref<Component> c) {
            if (c && c->isEnabled()) {
                c->setEnabled(false);
                kilitli.push_back(c);
            }
        };
        kilitle(oyuncuGO->get<PlayerController>());
        kilitle(oyuncuGO->get<MobileLookController>());
        kilitle(oyuncuGO->get<WeaponSystem>());
        if (oyuncuCan && !oyuncuCan->invulnerable)
            oyuncuCan->invulnerable = oyuncuKorumaBizden = true;
    }

    // His own camera, over the player's.
    Ref<Camera> sinKam;
    if (const Ref<Camera> ana = Camera::main()) {
        sinGO = Object::create("KralSinematikKamera");
        // Starting with the main camera's pose and settings keeps the picture from jumping when
        // this camera takes over. With no main camera `sinKam` stays empty, and the later shots
        // are skipped or replaced by plain waits.
        sinGO->setPose(ana->position(), ana->rotation());
        sinKam = sinGO->add<Camera>();
        static_cast<CameraSettings&>(*sinKam) = static_cast<const CameraSettings&>(*ana);
        sinKam->order = ana->order + 1;
    }

    // The bars, over the HUD, which goes: its readouts and controls would stand over his rise.
    if (const Ref<Object> hud = findObject("Canvas")) {
        hudGrup = hud->getOrAdd<UiGroup>();
        // Read before HudGizle hides the group. Afterwards the alpha would be 0, and that is what
        // KilitleriAc would restore.
        hudAlfa = hudGrup->alpha;
        hudDokunulur = hudGrup->interactable;
        HudGizle(true);
    }
    bantKanvas = ui::overlay("KralBantCanvas", 400, HudStilUygulayici::kanvas, 1).untouchable();
    bantUst = BantYap(true);
    bantAlt = BantYap(false);
    co_await BantAnim(bantUst, bantAlt, 0, 90, 0.45f);

    // The door shuts behind the player.
    if (MusicManager::Instance) {
        MusicManager::Instance->BossDovusu(true);
        MusicManager::Instance->setEnabled(false);
    }
    // The middle between the door's leaves, or, without both, a point 18 m behind the arena's
    // centre, or, without that too, his own position. The later shots of the throne and of the
    // king are also taken from this side.
    const Vec3 kapiOrta = kapiSol && kapiSag ? lerp(kapiSol->position(), kapiSag->position(), 0.5f)
                          : arenaMerkez      ? arenaMerkez->position() - axis::forward * 18.f
                                             : position();
    if (sinKam) {
        const Vec3 merkez = arenaMerkez ? arenaMerkez->position() : position();
        // The camera stands 7 m into the arena from the door and 2.6 m up, looking back at a point
        // 1.8 m up. If the door and the centre coincide it hangs straight above the door.
        sinGO->setPosition(kapiOrta + axis::up * 2.6f + yonu(merkez - kapiOrta) * 7.f);
        sinGO->setRotation(lookRotation(kapiOrta + axis::up * 1.8f - sinGO->position()));
    }
    if (kapiSol && kapiSag) {
        const Vec3 solAcik = kapiSol->position();
        const Vec3 sagAcik = kapiSag->position();
        // Points from the left leaf to the right one, so the left adds it and the right subtracts
        // it. Leaves at 0 and 10 along this line, with the default 3.1, stop at 3.1 and 6.9.
        const Vec3 a = yonu(sagAcik - solAcik);
        const Vec3 solKapali = solAcik + a * kapiKapanmaMesafe;
        const Vec3 sagKapali = sagAcik - a * kapiKapanmaMesafe;
        pooled(&AudioManager::staggerAlert, 0.7f);
        // The leaves are tested again each frame, since either may be destroyed during a wait.
        for (float t = 0; t < 1.5f && kapiSol && kapiSag;) {
            t += clocks::delta();
            const float k = yumusak(t, 1.5f);
            kapiSol->setPosition(lerp(solAcik, solKapali, k));
            kapiSag->setPosition(lerp(sagAcik, sagKapali, k));
            co_await nextFrame();
        }
        if (kapiSol && kapiSag) {
            kapiSol->setPosition(solKapali);
            kapiSag->setPosition(sagKapali);
        }
        CameraShake::Request(0.4f, 0.16f);
        pooled(&AudioManager::finisherHit, 0.55f);
    }
    // Comes up only after the leaves have stopped moving; Olum takes it down again.
    if (girisBariyer)
        girisBariyer->setActive(true);

    // The camera finds the throne.
    if (sinKam && sinGO && taht) {
        const Vec3 hedef = taht->position() + axis::up * 0.6f;
        // Asks for a place 9 m from the throne on the door's side. The rotation is worked out from
        // the point KameraNoktasi returns, not from the one asked for, so the throne stays in the
        // middle of the picture even if the two differ.
        const Vec3 istenen = hedef + yonu(kapiOrta - hedef) * 9.f + axis::up * 2.2f;
        const Vec3 son = KameraNoktasi(istenen, hedef);
        const Quat sonR = lookRotation(hedef - son);
        const Vec3 bas = sinGO->position();
        const Quat basR = sinGO->rotation();
        for (float t = 0; t < 2.2f && sinGO;) {
            t += clocks::delta();
            const float k = yumusak(t, 2.2f);
            sinGO->setPose(lerp(bas, son, k), slerp(basR, sonR, k));
            co_await nextFrame();
        }
    } else {
        co_await seconds(1.6f);
    }

    // He wakes, and his throne shakes.
    for (const Ref<Object>& o : lanetGorseller)
        if (o && o->name.find("Goz") != std::string::npos)
            o->setActive(true);
    if (oturmaPozu)
        oturmaPozu->Uyan(1.6f);
    if (taht) {
        // Each frame's offset is added to this saved place and not to the last one, so the shaking
        // cannot make the throne drift, and it ends exactly where it began.
        const Vec3 p0 = taht->localPosition();
        for (float t = 0; t < 1.8f && taht;) {
            t += clocks::delta();
            // The shaking grows from 0.02 to 0.09, and is 0.055 after 0.9 s. The two axes swing at
            // different rates, so the throne does not just slide back and forth along one line.
            const float a = 0.02f + 0.07f * clamp01(t / 1.8f);
            taht->setLocalPosition(p0 + Vec3(std::sin(48 * t) * a, 0, std::cos(37 * t) * a * 0.5f));
            if (sans().chance(0.1f))
                CameraShake::Request(0.12f, 0.05f);
            co_await nextFrame();
        }
        if (taht)
            taht->setLocalPosition(p0);
    }

    // He rises.
    if (dogusEfekt)
        dogusEfekt->setActive(true);
    CarpistiricilariAc(true);
    for (const Ref<Object>& o : lanetGorseller)
        if (o && o->name.find("Goz") != std::string::npos)
            o->setActive(true);
    SesCal(sesDogus, 1);
    co_await seconds(0.5f);

    // He leaps off the throne.
    if (oturmaPozu)
        oturmaPozu->Kapat(0.18f);
    if (animator) {
        animator->speed = 1;
        animator->setFloat("Tip", 0);
        animator->setTrigger("SaldirAgir");
    }
    if (firlamaNoktasi) {
        const Vec3 bas = position();
        const Vec3 son = firlamaNoktasi->position();
        // Over the dais in an arc, rather than through it.
        for (float t = 0; t < 0.42f;) {
            t += clocks::delta();
            const float k = yumusak(t, 0.42f);
            // The sine adds 1.4 m halfway and nothing at k = 0 or 1, so he leaves and lands
            // exactly on the two points.
            object()->setPosition(lerp(bas, son, k) + axis::up * 1.4f * std::sin(pi * k));
            co_await nextFrame();
        }
        object()->setPosition(son);
        co_await seconds(0.45f);
    } else {
        co_await seconds(0.4f);
        co_await seconds(0.45f);
    }

    // He lands.
    CameraShake::Request(1.1f, 0.5f);
    SokDalgasi(position(), 12, 0.65f);
    SesCal(sesYereCakma, 1);
    pooled(&AudioManager::finisherHit, 1);
    IsiklariPatlat(26, true);

    // The camera turns to him.
    if (sinKam && sinGO) {
        const Vec3 bakis = position() + axis::up * 2.f;
        // Only the flat direction to the door counts, so a height difference does not tilt the
        // offset. From 0.9 m up, looking at a point 2 m up, the camera sees him from below.
        const Vec3 istenen =
            position() + yonu(flat(kapiOrta - position())) * 5.5f + axis::up * 0.9f;
        const Vec3 son = KameraNoktasi(istenen, bakis);
        const Vec3 bas = sinGO->position();
        const Quat basR = sinGO->rotation();
        for (float t = 0; t < 2.2f && sinGO;) {
            t += clocks::delta();
            const float k = yumusak(t, 2.2f);
            sinGO->setPosition(lerp(bas, son, k));
            // The view is aimed anew from the camera's current place each frame, so at k = 1 it
            // points exactly at him from where the camera has arrived.
            sinGO->setRotation(slerp(basR, lookRotation(bakis - sinGO->position()), k));
            co_await nextFrame();
        }
    } else {
        co_await seconds(2);
    }

    // He walks to his mark.
    if (dogusEfekt)
        dogusEfekt->setActive(false);
    if (inisNoktasi) {
        const Vec3 hedef = inisNoktasi->position();
        // Closer than 0.1 m the flat direction has almost no length and could not be normalized,
        // so he keeps his rotation.
        if (flatDistance(hedef, position()) > 0.1f)
            object()->setRotation(lookRotation(normalized(flat(hedef - position()))));
        if (animator)
            animator->setFloat("Hiz", 1);
        const Vec3 bas = position();
        for (float t = 0; t < 2;) {
            t += clocks::delta();
            object()->setPosition(lerp(bas, hedef, yumusak(t, 2)));
            // The camera stays where it is and only turns after him. Each frame closes 4 times the
            // frame time of the remaining angle, about a fifteenth at 60 frames a second, so it
            // trails him softly.
            if (sinGO)
                sinGO->setRotation(
                    slerp(sinGO->rotation(),
                          lookRotation(position() + axis::up * 2.f - sinGO->position()),
                          4 * clocks::delta()));
            co_await nextFrame();
        }
        object()->setPosition(hedef);
        if (animator)
            animator->setFloat("Hiz", 0);
    }

    // His war cry.
    Tetik("Ciglik");
    SesCal(sesNara, 1);
    co_await seconds(0.45f);
    CameraShake::Request(0.5f, 0.3f);
    co_await seconds(0.55f);

    // His banner and his music.
    BossGiris::Oynat(object(), "SKELETON KING", Dil::T("LANETLİ NEKROPOLÜN HÜKÜMDARI"));
    if (muzikKaynak && muzikKaynak->clip) {
        muzikKaynak->play();
        // Started and not awaited: the 1.4 s fade runs beside the 2.6 s wait below.
        start(MuzikRampa(1, 1.4f));
    }
    co_await seconds(2.6f);

    // 14, 15. The bars go, and the fight is handed over.
    co_await BantAnim(bantUst, bantAlt, 90, 0, 0.35f);
    // From here to the end there is no wait, so the controls, his health bar, his vulnerability
    // and his pursuit all change within one frame.
    KilitleriAc();
    KurBar();
    girisOynuyor = false;
    health->invulnerable = false;
    if (agent) {
        agent->setEnabled(true);
        // The walk moved him without the agent, so the agent is put on the nearest mesh point
        // within 5 m. If there is none, it is left where it is.
        if (const auto yer = navigation::nearestPoint(position(), 5))
            agent->warp(*yer);
    }
    ZorlaKovala();
}

// Does the handover of Giris in a single frame, from whatever step it had reached. Steps not yet
// taken are skipped, so he fights from where he stands.
void IskeletKral::GirisiZorlaBitir()
{
    girisOynuyor = false;
    // Stopped before anything is handed back, or the next step of Giris would go on moving him and
    // his camera.
    girisCo.stop();
    // Giris switches the colliders on only when he rises, and may have been stopped before that.
    CarpistiricilariAc(true);
    KurBar();
    health->invulnerable = false;
    if (agent && !agent->isEnabled()) {
        agent->setEnabled(true);
        if (const auto yer = navigation::nearestPoint(position(), 6))
            agent->warp(*yer);
    }
    if (oturmaPozu)
        oturmaPozu->Kapat(0.1f);
    ZorlaKovala();
    KilitleriAc();
    logWarning("[IskeletKral] Giris sinematigi zaman asimina ugradi - dovus zorla baslatildi.");
}

void IskeletKral::CikisiAc()
{
    // Called both when he dies and near the end of Olum; the second call finds the barrier already
    // down.
    if (cikisBariyer && cikisBariyer->isActiveSelf())
        cikisBariyer->setActive(false);
}

void IskeletKral::OlumSekansi()
{
    // Opened here and not only in Olum, so the way out does not depend on that long sequence
    // reaching its end.
    CikisiAc();
    if (GameManager::Instance)
        GameManager::Instance->BossZaferi(4);
    start(Olum());
}

Sequence IskeletKral::Olum()
{
    // A second start ends here, so the slow motion, the fading music and the reseating happen
    // once.
    if (oldu)
        co_return;
    oldu = true;
    // His execution took him down onto his knees, below the floor: he sags back up onto it in
    // the first moments of his death, rather than lying sunk in it or jumping up in one frame.
    const float batikY = position().y;
    // Starts at his own height and changes only for a floor above it, so he is never pulled down.
    // Sunk to -0.6 under a floor at 0, he rises to 0; if the ray finds nothing between 2 m above
    // and 2 m below him, he stays. Enemies and the player are left out, so no body counts as
    // floor.
    float zeminY = batikY;
    if (const auto zemin = physics::raycast(
            position() + axis::up * 2.f, axis::down, 4,
            layers::allBut(layers::enemy, layers::player, layers::ignoreRays), Triggers::Ignore);
        zemin && zemin->point.y > batikY)
        zeminY = zemin->point.y;
    SesCal(sesOlum, 1);
    ZamanYonetici::AraDegerYaz(0.35f);
    SokDalgasi(withY(position(), zeminY), 10, 0.8f);
    IsiklariPatlat(30, false);
    CameraShake::Request(0.9f, 0.4f);
    for (float t = 0; t < 0.9f;) {
        // Real time, because the game clock now runs at 0.35: on that clock the 0.9 s would last
        // about 2.6 s. The rise fills the first 0.3 s.
        t += clocks::realDelta();
        object()->setPosition(withY(position(), smoothLerp(batikY, zeminY, t / 0.3f)));
        co_await nextFrame();
    }

    ZamanYonetici::AraDegerYaz(1);
    if (barKok) {
        // The bar's parent goes with it, so no empty canvas is left behind; a bar without a parent
        // is destroyed by itself.
        const Ref<Object> kanvas = barKok->parent() ? barKok->parent() : barKok;
        destroy(kanvas);
        barKok = {};
    }
    for (const Ref<Object>& o : lanetGorseller)
        if (o)
            o->setActive(false);
    for (const Ref<HealthSystem>& m : minyonlar)
        if (m && !m->IsDead())
            m->TakeDamage(99999);
    CameraShake::Request(1.2f, 0.35f);

    // The fade starts from the share the music has now, which may be below 1 if he dies early in
    // the fight. From 1 it is at 0.5 after 1.1 s. Without a source the loop ends at once, with no
    // wait.
    const float v = muzikPay;
    for (float t = 0; muzikKaynak;) {
        t += clocks::realDelta();
        muzikPay = v * (1 - clamp01(t / 2.2f));
        MuzikYaz();
        if (t >= 2.2f) {
            muzikKaynak->stop();
            break;
        }
        co_await nextFrame();
    }
    co_await seconds(0.8f);

    if (girisBariyer)
        girisBariyer->setActive(false);
    // With his music present this comes about 3.9 s into the sequence: 0.9 + 2.2 + 0.8.
    if (tahtOturak)
        object()->setPose(tahtOturak->position(), tahtOturak->rotation());
    // The pose that the intro faded out never seats him again, and he would stand dead on his
    // seat in whatever pose his execution froze: a fresh one seats him, slumped, over his clips.
    if (animator)
        animator->setEnabled(true);
    // Destroyed at once and not at the frame's end, or getOrAdd below would find the old pose and
    // add no fresh one.
    if (const Ref<KralOturmaPozu> eski = get<KralOturmaPozu>(); eski && !eski->isEnabled())
        destroyNow(eski);
    oturmaPozu = object()->getOrAdd<KralOturmaPozu>();
    // The sword that ran him through goes back into his hand, its curse spent.
    if (kilic && kilicEl && kilic->parent() != kilicEl) {
        // The parent is set first, because the saved position and rotation are relative to the
        // hand.
        kilic->setParent(kilicEl, Keep::LocalPose);
        kilic->setLocalPose(kilicPoz, kilicRot);
        if (const Ref<Object> isik = kilic->findChild("KilicLanetIsik"))
            destroy(isik);
        if (const Ref<Trail> iz = kilic->get<Trail>())
            iz->emitting = false;
    }
    CikisiAc();
    if (UIManager::Instance)
        UIManager::Instance->ShowMessage(Dil::T("LANET KALKIYOR - ÇIKIŞ AÇILDI"));
    if (MusicManager::Instance)
        MusicManager::Instance->BossDovusu(false);
}

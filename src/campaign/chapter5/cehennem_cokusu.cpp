/*
 * Runs a timed escape as cooperating sequences. The main one prepares the way out, starts the
 * door's opening beside it and then awaits the countdown, again after each revival, until the
 * player has escaped or has no health component. The countdown owns the panel and drives the
 * trembling and the debris from the remaining time, which the main sequence sets before each
 * round. The pure helpers for text, colour, strength and slide keep no state of their own. Each
 * piece of debris carries its own component, which deals the damage.
 */
#include "campaign/chapter5/cehennem_cokusu.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/shapes.h"
#include "platform/scene/scene_random.h"
#include "platform/ui/builder.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "shell/dil.h"
#include "shell/game_manager.h"
#include "shell/zivo_font.h"

#include <cmath>

namespace {

constexpr float TitremeAraligi = 0.5f;
constexpr float EnkazAraligi = 1.15f;
constexpr float SonSaniyeler = 15;
constexpr float KanatYolu = 2.3f;
constexpr float KanatSuresi = 2.2f;
constexpr float EnkazOmru = 7;

constexpr Color Turuncu{1, 0.45f, 0.15f, 1};
constexpr Color Kizil{1, 0.15f, 0.1f, 1};
constexpr Color Sari{1, 0.8f, 0.2f, 1};

}  // namespace

std::string CehennemCokusu::SayacMetni(float kalan)
{
    // Rounding up keeps 0:00 for the moment when the time is really out: 74.2 s reads 1:15 and 0.3
    // s reads 0:01. The last frame can take the count below zero, hence the floor.
    const int s = std::max(0, static_cast<int>(std::ceil(kalan)));
    return fmt::format("{}{}:{:02}", Dil::T("KAÇIŞ: "), s / 60, s % 60);
}

Color CehennemCokusu::SayacRengi(float kalan, float zaman)
{
    if (kalan >= SonSaniyeler)
        return Turuncu;
    // A triangle wave: up and back down twice a second.
    const float p = 1 - std::abs(std::fmod(4 * zaman, 2.0f) - 1);
    return lerp(Kizil, Sari, p);
}

float CehennemCokusu::TitremeGucu(float kalan, float sure)
{
    // Grows from 0.06 at the full time to 0.16 at zero. A revival with 30 of 75 s left resumes at
    // 0.12. A `sure` of zero gives full strength instead of a division by zero.
    return 0.06f + 0.1f * (1 - (sure > 0 ? kalan / sure : 0));
}

float CehennemCokusu::KanatKaymasi(float t)
{
    const float u = clamp01(t / KanatSuresi);
    return KanatYolu * (3 * u * u - 2 * u * u * u);
}

// The flag is exchanged before anything else, so a second call neither resets the count nor starts
// a second sequence. The player is looked up here once and used for the whole escape.
void CehennemCokusu::Baslat()
{
    if (std::exchange(basladi, true))
        return;
    oyuncu = findByTag("Player");
    oyuncuCan = oyuncu ? oyuncu->get<HealthSystem>() : nullptr;
    kalan = sure;
    start(Sekans());
}

Sequence CehennemCokusu::Sekans()
{
    if (kaldirilacakBariyer)
        kaldirilacakBariyer->setActive(false);
    // This must be settled before the door sequence starts, since that one switches the plug off
    // in its first step.
    if (!kapiTikac)
        kapiTikac = findObject("Kapi_Kor");
    if (cikis) {
        cikis->setPosition(CikisKonumu);
        const Ref<BoxCollider> kutu = cikis->getOrAdd<BoxCollider>();
        kutu->setTrigger(true);
        kutu->setCenter(Vec3(0));
        kutu->setSize(CikisBoyutu);
        cikis->setActive(true);
    }
    // Started and not awaited, so the wings slide while the countdown is already running.
    start(KapiAc());
    CameraShake::Request(1.1f, 0.4f);
    while (true) {
        co_await GeriSay();
        // The countdown returns both on an escape and when the time has run out, so the cause is
        // asked for again here.
        if (KacildiMi())
            co_return;
        // Killed by the collapse, and revived: the collapse goes on round him, and he is given
        // time to reach the exit from where he stands. Without a health to revive, it ends.
        if (!oyuncuCan)
            co_return;
        // The wait also ends when the health component is gone; otherwise it would never finish.
        co_await until([this] { return !oyuncuCan || !oyuncuCan->IsDead(); });
        if (!oyuncuCan)
            co_return;
        kalan = dirilisSuresi;
    }
}

Sequence CehennemCokusu::GeriSay()
{
    // Each round destroys its panel at its end, so the next one builds it anew.
    KurUI();
    titremeSayac = enkazSayac = 0;
    sayiyor = true;
    while (kalan > 0) {
        // Out: the level's end holds the game, and the screens that follow it run time again.
        if (KacildiMi()) {
            sayiyor = false;
            destroy(std::exchange(uiKok, {}));
            co_return;
        }
        const float dt = clocks::delta();
        kalan -= dt;
        titremeSayac += dt;
        enkazSayac += dt;
        YaziyiYenile();
        if (titremeSayac >= TitremeAraligi) {
            titremeSayac = 0;
            CameraShake::Request(0.22f, TitremeGucu(kalan, sure));
        }
        // The debris is aimed at the player's position, so none falls without a player.
        if (enkazSayac >= EnkazAraligi && oyuncu) {
            enkazSayac = 0;
            EnkazDusur();
        }
        co_await nextFrame();
    }
    sayiyor = false;
    if (sayacYazi)
        sayacYazi->text = Dil::T("ÇOK GEÇ");
    CameraShake::Request(1.4f, 0.5f);
    co_await seconds(0.6f);
    if (oyuncuCan && !oyuncuCan->IsDead())
        oyuncuCan->SenaryoOlumu();
    // The death screen opens now: the panel goes out of its way, and away a moment later.
    if (uiKok)
        uiKok->setActive(false);
    // The death screen holds the game: a player revived before the panel goes runs again at once.
    for (float t = 0; t < 1.2f && oyuncuCan && oyuncuCan->IsDead(); t += clocks::delta())
        co_await nextFrame();
    destroy(std::exchange(uiKok, {}));
}

bool CehennemCokusu::KacildiMi() const
{
    // Without a health component this stays false, so a completed level alone doesn't stop the
    // count.
    const Ref<GameManager> oyun = GameManager::Instance;
    return oyun && oyun->Bitti() && oyuncuCan && !oyuncuCan->IsDead();
}

Sequence CehennemCokusu::KapiAc()
{
    if (kapiTikac)
        kapiTikac->setActive(false);
    // The closed positions are read once and each frame adds the whole slide to them, so no error
    // piles up from frame to frame.
    const Vec3 solBas = kapiKanatL ? kapiKanatL->localPosition() : Vec3(0);
    const Vec3 sagBas = kapiKanatR ? kapiKanatR->localPosition() : Vec3(0);
    for (float t = 0;; t += clocks::delta()) {
        // Along the parent's x axis, which is the wing's local space's own.
        const float kayma = KanatKaymasi(t);
        if (kapiKanatL)
            kapiKanatL->setLocalPosition(solBas - Vec3{kayma, 0, 0});
        if (kapiKanatR)
            kapiKanatR->setLocalPosition(sagBas + Vec3{kayma, 0, 0});
        // Tested after the wings are placed, so the last step puts them at the full 2.3 even when
        // a frame overshoots the time.
        if (t >= KanatSuresi)
            co_return;
        co_await nextFrame();
    }
}

void CehennemCokusu::KurUI()
{
    if (uiKok)
        return;
    // Prefers the canvas by name and falls back to the first one found. With neither, the
    // countdown still runs, and the text updates return early.
    Ref<Object> tuval = findObject("Canvas");
    if (!tuval) {
        const Ref<Canvas> ilk = findFirst<Canvas>();
        tuval = ilk ? ilk->object() : nullptr;
    }
    if (!tuval)
        return;
    const auto panel = ui::image(tuval, "KacisUI", {0, 0, 0, 0.45f})
                           .pin(ui::top)
                           .at(0, -100)
                           .size(360, 44)
                           .untouchable();
    uiKok = panel.object();
    sayacYazi = ui::label(panel, "Sayac")
                    .font(ZivoFont::Baslik(), 26)
                    .align(ui::center)
                    .stretch()
                    .color(Turuncu);
    YaziyiYenile();
}

void CehennemCokusu::YaziyiYenile()
{
    if (!sayacYazi)
        return;
    sayacYazi->text = SayacMetni(kalan);
    sayacYazi->color = SayacRengi(kalan, clocks::now());
}

void CehennemCokusu::EnkazDusur()
{
    Random& zar = scenes::random<CehennemCokusu, 15114>();
    // A point spread evenly over the unit disc.
    const float aci = zar.range(0, 2 * pi);
    // The square root evens out the spread, because area grows with the square of the radius: a
    // draw of 0.25 lands at half the radius. Without it the debris would crowd the middle.
    const float uzak = std::sqrt(zar.value());
    const Vec2 disk{uzak * std::cos(aci), uzak * std::sin(aci)};
    const Vec3 ayak = oyuncu->position();
    const Ref<Object> enkaz = createShape(Shape::Cube, "Enkaz", {}, enkazMat);
    enkaz->setPosition({ayak.x + 11 * disk.x, ayak.y + 17, ayak.z + 3 + 11 * disk.y});
    enkaz->setRotation(euler(zar.range(0, 360), zar.range(0, 360), zar.range(0, 360)));
    const float s = zar.range(0.7f, 1.7f);
    enkaz->setLocalScale({s, 0.8f * s, s});
    enkaz->add<BoxCollider>();
    const Ref<RigidBody> govde = enkaz->add<RigidBody>();
    govde->mass = 40;
    govde->velocity = {0, -6, 0};
    enkaz->add<EnkazCarpma>();
    destroy(enkaz, EnkazOmru);
}

void EnkazCarpma::onCollision(const Collision& /*collision*/)
{
    // The first contact uses up the piece, whatever it touches, so debris that has landed can't
    // hurt anyone who walks into it later.
    if (std::exchange(vurdu, true))
        return;
    // The distance decides, not the object struck: a piece that hits the ground 2 units from the
    // player still hurts him.
    if (const Ref<Object> oyuncu = findByTag("Player");
        oyuncu && distance(oyuncu->position(), position()) <= Yaricap) {
        if (const Ref<HealthSystem> can = oyuncu->get<HealthSystem>())
            can->TakeDamage(Hasar);
    }
    CameraShake::Request(0.12f, 0.05f);
}

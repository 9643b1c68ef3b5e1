/*
 * Carries the player's dash and ground pound from frame to frame, and makes a jump soon after a
 * pound go higher. `Kur` hooks scene loads, and `Yuklendi` then puts the component on the player.
 * The buttons start a move through `Atil` or `Cakil`, and `onUpdate` drives it to its end. A dash
 * lives in `atilmaSon` and `atilmaBitis`, a pound in `cakilma`, and `sonInis` links a landing to
 * the `Bounce` that may follow.
 */
#include "player/ultra_hareket.h"

#include "endless/core/sonsuz_mod.h"
#include "feedback/effects/hit_stop.h"
#include "feedback/effects/piksel_efekt.h"
#include "feedback/sound/audio_manager.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/kamera_hissi.h"
#include "player/player_controller.h"
#include "player/player_rules.h"
#include "player/savusturma.h"
#include "player/stil_sayaci.h"
#include "player/ultra_buton.h"

namespace {

constexpr int ATILMA_SARJ = 3;
constexpr float ATILMA_DOLUM = 0.95f;
constexpr int ATILMA_SARJ_SONSUZ = 1;
constexpr float ATILMA_DOLUM_SONSUZ = 45;
constexpr float ATILMA_HIZ = 24;
constexpr float ATILMA_KORUMA = 0.22f;
constexpr float dashExitFactor = 1.25f;

constexpr float CAKILMA_HIZ = -46;
constexpr float CAKILMA_YARICAP = 4.5f;
constexpr float CAKILMA_HASAR = 35;
constexpr float poundBrakeFactor = 0.25f;
constexpr float poundEdgeShare = 0.5f;
constexpr float poundStylePerHit = 8;
constexpr float SEKME_CARPAN = 1.65f;

constexpr Palette TOZ{{{0.42f, 0.36f, 0.32f, 0.4f},
                       {0.55f, 0.48f, 0.42f, 0.35f},
                       {0.3f, 0.26f, 0.24f, 0.25f},
                       {0.62f, 0.56f, 0.5f, 0}}};

}  // namespace

void UltraHareket::Kur()
{
    scenes::followLoads(Yuklendi);
}

void UltraHareket::Yuklendi(const std::string& /*scene*/)
{
    const Ref<PlayerController> player = findFirst<PlayerController>();
    if (!player)
        return;
    // A player that already has these keeps them, so another call adds no duplicates.
    player->object()->getOrAdd<UltraHareket>();
    player->object()->getOrAdd<Savusturma>();
    player->object()->getOrAdd<KameraHissi>();
    StilSayaci::Hazirla();
}

void UltraHareket::onCreate()
{
    Ornek = this;
    pc = get<PlayerController>();
    cc = get<CharacterController>();
    hs = get<HealthSystem>();
    pc->Ziplandi.subscribe(this, &UltraHareket::Bounce);
}

void UltraHareket::onStart()
{
    start(CreateButtons());
}

void UltraHareket::onDisable()
{
    // A pound cut short here must not resume when the component is enabled again.
    cakilma = false;
}

Sequence UltraHareket::CreateButtons()
{
    co_await UltraButon::SablonuBekle("AtilButonu");
    const Ref<UltraHareket> self = this;
    btnAtil = UltraButon::Olustur("AtilButonu", UltraButon::Ikon::Atil, [self] { self->Atil(); });
    btnCakil =
        UltraButon::Olustur("CakilButonu", UltraButon::Ikon::Cakil, [self] { self->Cakil(); });
    if (btnAtil)
        btnAtil->SayacEkle();
}

bool UltraHareket::Oynanabilir() const
{
    return player_rules::canAct(pc, hs);
}

int UltraHareket::AtilmaSarjMax()
{
    return SonsuzMod::Aktif() ? ATILMA_SARJ_SONSUZ : ATILMA_SARJ;
}

float UltraHareket::AtilmaDolum()
{
    return SonsuzMod::Aktif() ? ATILMA_DOLUM_SONSUZ : ATILMA_DOLUM;
}

void UltraHareket::onUpdate()
{
    // Refills in fractions up to the mode's limit, which also cuts the starting 3 down to 1 in an
    // endless run.
    sarj = std::min(static_cast<float>(AtilmaSarjMax()), sarj + clocks::delta() / AtilmaDolum());
    StepDash();
    // The fall speed is set anew on each frame of a pound, so it stays constant until the ground
    // ends it.
    if (cakilma && pc->Zeminde())
        CakilmaIndi();
    else if (cakilma)
        pc->SetDikeyHiz(CAKILMA_HIZ);

    if (btnCakil)
        btnCakil->Soluk(pc->Zeminde());
    if (btnAtil && btnAtil->Sayac)
        ShowCharges();
}

/// The campaign counts charges. A run has only one, so it counts the seconds until that is back.
void UltraHareket::ShowCharges()
{
    const bool countsDown = SonsuzMod::Aktif();
    // Rounded up, so that 0 appears only once the charge is back: at 0.5 the button shows ceil(0.5
    // * 45) = 23. Campaign charges round down, as only whole ones can be spent: 2.9 shows 2.
    const int number = countsDown ? ceilToInt((1 - sarj) * ATILMA_DOLUM_SONSUZ) : floorToInt(sarj);
    if (std::exchange(sonSarj, number) == number)
        return;
    btnAtil->Sayac->text = countsDown && number == 0 ? "" : std::to_string(number);
    btnAtil->Soluk(countsDown && number != 0);
}

void UltraHareket::Atil()
{
    Atil(pc->GirdiYonu());
}

void UltraHareket::Atil(Vec3 yon)
{
    if (!Oynanabilir() || sarj < 1)
        return;
    sarj -= 1;
    cakilma = false;
    // Input shorter than 0.1 (0.01 squared) counts as none, and the dash goes ahead.
    atilmaYon = normalized(flat(lengthSquared(yon) < 0.01f ? forward() : yon));
    atilmaSon = clocks::now();
    // `SonAtilma` works the start back from this, so the end must stay exactly `ATILMA_SURE` after
    // it.
    atilmaBitis = atilmaSon + ATILMA_SURE;

    // `StepDash` moves the body itself, so the controller's own speeds are cleared and both its
    // time locks end with the dash.
    pc->SetYatayHiz(Vec3(0));
    pc->SetDikeyHiz(0);
    pc->SurusKilitBitis = pc->YercekimsizBitis = atilmaBitis;
    if (hs)
        hs->GeciciDokunulmazlik(ATILMA_KORUMA);

    CameraShake::Request(0.08f, 0.05f);
    PikselEfekt::Parca(position() + axis::up * 0.15f, axis::up * 0.4f - atilmaYon, 0.6f, TOZ, 5,
                       0.25f, 1.5f, 3.5f, 0.06f, 0.12f, 0.25f, 0.45f);
    player_rules::playClip(&AudioManager::axeSwing, 0.45f);
}

void UltraHareket::StepDash()
{
    // Each step covers the time since the last one and stops at the end time, so the distance
    // asked for adds up to 24 * 0.16 = 3.84 at any frame rate. Once `atilmaSon` reaches the end,
    // nothing moves until the next dash.
    const float until = std::min(clocks::now(), atilmaBitis);
    if (until <= atilmaSon)
        return;
    cc->move(atilmaYon * (ATILMA_HIZ * (until - atilmaSon)));
    atilmaSon = until;
    if (until >= atilmaBitis)
        pc->SetYatayHiz(atilmaYon * (pc->moveSpeed * dashExitFactor));
}

void UltraHareket::Cakil()
{
    if (!Oynanabilir() || cakilma || pc->Zeminde())
        return;
    cakilma = true;
    pc->SetYatayHiz(pc->YatayHiz() * poundBrakeFactor);
    // A dash may have set this to a later time; the pound cancels it before it sets its own fall
    // speed.
    pc->YercekimsizBitis = -1;
    pc->SetDikeyHiz(CAKILMA_HIZ);
}

void UltraHareket::CakilmaIndi()
{
    cakilma = false;
    sonInis = clocks::now();
    const int hits = StrikeAround();

    PikselEfekt::Parca(position() + axis::up * 0.1f, axis::up * 0.5f, 1.6f, TOZ, 14, 0.4f, 3, 7,
                       0.07f, 0.16f, 0.35f, 0.6f);
    PikselEfekt::Flas(position() + axis::up * 0.2f, {1, 0.85f, 0.6f}, 2.2f, 0.08f);
    CameraShake::Request(0.18f, hits > 0 ? 0.4f : 0.25f);
    if (hits > 0) {
        HitStop::Dur(0.05f, 0.3f);
        StilSayaci::Ekle(poundStylePerHit * static_cast<float>(hits), StilSayaci::ETIKET_EZME);
    }
    player_rules::playClip(&AudioManager::finisherHit, 0.55f);
}

/// Returns how many enemies it hit.
int UltraHareket::StrikeAround()
{
    std::array<Ref<Collider>, 64> tampon;
    std::array<Ref<HealthSystem>, tampon.size()> vurulan;
    int hits = 0;
    for (const Ref<Collider>& collider : physics::overlapSphere(
             position(), CAKILMA_YARICAP, tampon, layers::only(layers::enemy), Triggers::Ignore)) {
        const Ref<HealthSystem> enemy = collider ? player_rules::livingEnemyOf(*collider) : nullptr;
        // One enemy may have several colliders in reach but is struck once. Only the first `hits`
        // entries are filled, so the search stops there.
        if (!enemy || std::count(vurulan.begin(), vurulan.begin() + hits, enemy) > 0)
            continue;
        vurulan[hits++] = enemy;

        const Vec3 apart = flat(enemy->position() - position());
        // An enemy within 0.1 of the player on the level gives no usable direction, so it is
        // pushed the way the player faces.
        const Vec3 away = lengthSquared(apart) <= 0.01f ? forward() : normalized(apart);
        // Falls from 1 at the centre to 0.5 at the edge: 2.25 out of 4.5 gives 0.75.
        const float share = lerp(1, poundEdgeShare, length(apart) / CAKILMA_YARICAP);
        player_rules::strike(enemy, {.name = "ÇAKILMA",
                                     .source = StilKaynak::Cakilma,
                                     .damage = CAKILMA_HASAR,
                                     .share = share,
                                     .push = away + axis::up * 1.5f,
                                     .weight = 2});
    }
    return hits;
}

void UltraHareket::Bounce()
{
    // Scales the vertical speed that the player has when `Ziplandi` fires. `sonInis` starts at -9,
    // so a jump before the first pound is no bounce.
    if (clocks::now() - sonInis < SEKME_PENCERE)
        pc->SetDikeyHiz(pc->DikeyHiz() * SEKME_CARPAN);
}

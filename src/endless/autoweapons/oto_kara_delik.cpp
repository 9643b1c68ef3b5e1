/*
 * Places a new hole in front of the player when its period runs out, then hands it the radius,
 * pull, duration and damage for the current level. This class writes them once, so a later
 * level-up reaches only the holes opened after it.
 */
#include "endless/autoweapons/oto_kara_delik.h"

#include "endless/arenas/arena_uretici.h"
#include "endless/autoweapons/kara_delik_alani.h"
#include "endless/autoweapons/oto_kit.h"
#include "enemies/enemy_ai.h"
#include "feedback/sound/sonsuz_ses.h"

namespace {

constexpr float ahead = 6;
constexpr float aboveGround = 1.2f;

}  // namespace

void OtoKaraDelik::onUpdate()
{
    if (!oto::runIsLive() || !oto::due(sonraki, Periyot()))
        return;
    const Vec3 look = normalized(oto::flatLook(*object()));
    Vec3 point = position() + look * ahead;
    // Where the arena has its own ground, the hole takes the drawn height at its spot, which on a
    // slope differs from the player's.
    if (EnemyAI::SonsuzZemin)
        point.y = ArenaUretici::GorunenYukseklik(point.x, point.z) + aboveGround;

    const Ref<KaraDelikAlani> hole = Object::create("KaraDelik")->add<KaraDelikAlani>();
    // Its disc stands across his view, so that he sees into the swirl.
    hole->object()->setPose(point, lookRotation(look));
    hole->yaricap = Yaricap();
    hole->cekim = CekimGucu();
    hole->kalan = Sure();
    hole->tikHasar = TikHasar();
    hole->patlamaHasari = PatlamaHasari();
    SonsuzSes::KaraDelikAc();
}

float OtoKaraDelik::Yaricap() const
{
    return (3.2f + 0.55f * seviye) * SonsuzStat::Alan();
}

float OtoKaraDelik::CekimGucu() const
{
    return 2.6f + 0.7f * seviye;
}

float OtoKaraDelik::Sure() const
{
    return 2.8f + 0.35f * seviye;
}

int OtoKaraDelik::TikHasar() const
{
    return oto::damage(3 + 1.4f * seviye);
}

int OtoKaraDelik::PatlamaHasari() const
{
    return oto::damage(22 + 12 * seviye);
}

float OtoKaraDelik::Periyot() const
{
    // Level 6 would give 4.2 s and is held at 4.5 before the fire rate divides it.
    return std::max(9 - 0.8f * seviye, 4.5f) / oto::fireRate();
}

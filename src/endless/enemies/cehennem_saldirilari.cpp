/*
 * Runs two attacks that watch their timers in `onUpdate` and start sequences which warn, wait and
 * then strike. Target points are fixed before the warning, so the player can walk out of them.
 * Whatever a sequence holds may vanish while it waits, so references are tested again afterwards.
 * The shock wave is split in two: one object draws it, while the base's `Yayil` decides the hit,
 * both with the same radius and duration.
 */
#include "endless/enemies/cehennem_saldirilari.h"

#include "endless/arenas/oto_mat.h"
#include "endless/arenas/oto_mesh.h"
#include "endless/enemies/boss_telegraflari.h"
#include "endless/enemies/sonsuz_flas.h"
#include "enemies/enemy_ai.h"
#include "feedback/sound/sonsuz_ses.h"
#include "player/camera_shake.h"
#include "player/health_system.h"

namespace {

constexpr float slamScatter = 3.5f;
constexpr float blinkDistance = 8;
constexpr float blinkWarning = 0.8f;

const Shared<Material>& ZamanMat()
{
    static const Shared<Material> material = OtoMat::Toplayici({0.55f, 0.3f, 1}, 2.6f);
    return material;
}

}  // namespace

void SonsuzBossSaldiri::onStart()
{
    BossSaldiriTaban::onStart();
    sonraki = clocks::now() + 2.5f;
}

void SonsuzBossSaldiri::onUpdate()
{
    // The timer is left alone while the player is out of reach, so an overdue slam starts as soon
    // as he is back within it.
    if (!Hazir() || clocks::now() < sonraki || distance(position(), oyuncu->position()) > MENZIL)
        return;
    sonraki = clocks::now() + FazaGore(3.6f, 2.9f, 2.2f);
    // In the last phase the slams start at 0, 0.22 and 0.44 s.
    for (int k = 0; k < FazaGore(1, 2, 3); ++k)
        start(Carpma(float(k) * 0.22f));
}

Sequence SonsuzBossSaldiri::Carpma(float gecikme)
{
    co_await Bekle(gecikme);
    if (!oyuncu)
        co_return;
    const Vec3 feet = EnemyAI::SonsuzZemin ? Zeminde(oyuncu->position()) : oyuncu->position();
    // The undelayed slam lands on the player; the later ones scatter by up to 3.5 along x and z,
    // at the height of his feet.
    const Vec3 target = gecikme > 0 ? withY(OyuncuCivari(slamScatter), feet.y) : feet;
    const Ref<BossCarpmaHalkasi> ring = BossCarpmaHalkasi::Olustur(target, YARICAP, TELEGRAF);
    Sahiplen(ring->object());
    co_await seconds(TELEGRAF);

    // The ring may have gone during the wait. The hit below is measured from `target`, so it does
    // not depend on the ring.
    if (ring)
        ring->Patlat();
    if (!OyuncuYasiyor() || OyuncuyaUzaklik(target) > YARICAP)
        co_return;
    oyuncuCan->TakeDamage(Hasar(1));
    CameraShake::Request(0.7f, 0.45f);
}

void SaldiriIsimsiz::onStart()
{
    BossSaldiriTaban::onStart();
    sonrakiDalga = clocks::now() + 2.5f;
    sonrakiKirilma = clocks::now() + 7;
}

void SaldiriIsimsiz::onUpdate()
{
    if (!Menzilde(MENZIL))
        return;
    if (SirasiGeldi(sonrakiDalga, FazaGore(4.8f, 4.0f, 3.2f))) {
        // In the last phase waves leave at 0, 0.75 and 1.5 s. Each travels for 2.3 s, so several
        // are out at once.
        for (int k = 0; k < FazaGore(1, 2, 3); ++k)
            start(Dalga(float(k) * 0.75f));
    }
    if (SirasiGeldi(sonrakiKirilma, FazaGore(7.0f, 5.5f, 4.5f)))
        start(Kirilma());
}

Sequence SaldiriIsimsiz::Dalga(float gecikme)
{
    co_await Bekle(gecikme);
    if (!oyuncu)
        co_return;
    // Read after the delay, so each wave starts where the boss stands by then, and keeps that
    // centre even if he blinks away.
    const Vec3 merkez = Zeminde(position());
    SonsuzSes::Elit();
    const Ref<SokDalgaGorsel> ring = SokDalgaGorsel::Olustur(merkez, DALGA_YARICAP, DALGA_SURE);
    // No ring is handed over, because `SokDalgaGorsel` grows by itself.
    co_await Yayil(merkez, DALGA, nullptr, {});
    // The ring destroys itself at full size, so it may already be gone.
    if (ring)
        destroy(ring->object());
}

Sequence SaldiriIsimsiz::Kirilma()
{
    // A random point 8 away from the player, set on the ground. The boss lands there even if the
    // player has moved on during the warning.
    const Vec3 target = Zeminde(oyuncu->position() + onCircle(rng().range(0, tau), blinkDistance));
    const Ref<Object> mark =
        YerHalkasi("KirilmaIsaret", OtoMesh::Halka(0.55f, 0.06f), ZamanMat(), target, 2.6f);
    co_await seconds(blinkWarning);

    destroy(mark);
    // Flashes at the old place, so it has to come before the move.
    SonsuzFlas::Patlama(position());
    object()->setPosition(target + axis::up * 0.5f);
    SonsuzFlas::Patlama(target);
    SonsuzSes::Patlama();
    CameraShake::Request(0.4f, 0.3f);
}

Ref<SokDalgaGorsel> SokDalgaGorsel::Olustur(Vec3 poz, float yaricap, float sure)
{
    const Ref<Object> object = Object::create("SokDalga");
    object->setPosition(poz + axis::up * 0.1f);
    const Ref<SokDalgaGorsel> wave = object->add<SokDalgaGorsel>();
    wave->hedefYaricap = yaricap;
    wave->sure = sure;
    wave->halka = OtoMesh::Obje(object, OtoMesh::Halka(0.9f, 0.05f), ZamanMat(), "Dalga");
    // It grows as the edge that hits does.
    YatayOlcekle(wave->halka, BossSaldiriTaban::halkaIlkYaricap);
    return wave;
}

void SokDalgaGorsel::onUpdate()
{
    yas += clocks::delta();
    // The floor keeps a duration of 0 from dividing by zero.
    const float k = clamp01(yas / std::max(sure, 0.01f));
    YatayOlcekle(halka, lerp(BossSaldiriTaban::halkaIlkYaricap, hedefYaricap, k));
    if (k >= 1)
        destroy(object());
}

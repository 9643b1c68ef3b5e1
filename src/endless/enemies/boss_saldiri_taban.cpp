/*
 * The common ground of the boss attacks: it finds the player, measures distance on the flat,
 * scales and deals damage, paces attacks and runs spreading rings and burning areas. onStart
 * fetches the player, and until that succeeds Hazir is false and distances are infinite. Objects
 * made through Sahiplen belong to the attack and are destroyed when it is disabled.
 */
#include "endless/enemies/boss_saldiri_taban.h"

#include "endless/arenas/arena_uretici.h"
#include "endless/arenas/oto_mesh.h"
#include "endless/core/sonsuz_mod.h"
#include "enemies/enemy_ai.h"
#include "feedback/sound/sonsuz_ses.h"
#include "player/camera_shake.h"
#include "player/health_system.h"

namespace {

constexpr float burnInterval = 0.5f;
// A share of the base damage per burn: at two burns a second, 0.6 of it each second before
// rounding.
constexpr float burnShare = 0.3f;

}  // namespace

void YatayOlcekle(Ref<Object> nesne, float olcek, float kalinlik)
{
    // A null object is accepted, so Yayil can run without a visible ring.
    if (nesne)
        nesne->setLocalScale({olcek, kalinlik, olcek});
}

void BossSaldiriTaban::onStart()
{
    if (!SonsuzMod::Instance || !SonsuzMod::Instance->Oyuncu())
        return;
    oyuncu = SonsuzMod::Instance->Oyuncu();
    oyuncuCan = oyuncu->get<HealthSystem>();
}

void BossSaldiriTaban::onDisable()
{
    // The list is emptied before the first destroy, so nothing that follows from it can disturb
    // the loop.
    for (const Ref<Object>& owned : std::exchange(nesneler, {}))
        destroy(owned);
}

float BossSaldiriTaban::ZeminY(float x, float z)
{
    return EnemyAI::SonsuzZemin ? ArenaUretici::GorunenYukseklik(x, z) : 0;
}

Vec3 BossSaldiriTaban::Zeminde(Vec3 p, float yukseklik)
{
    return withY(p, ZeminY(p.x, p.z) + yukseklik);
}

bool BossSaldiriTaban::Hazir() const
{
    return SonsuzMod::Instance && !SonsuzMod::Instance->Bitti && oyuncu;
}

bool BossSaldiriTaban::Menzilde(float menzil) const
{
    return Hazir() && OyuncuyaUzaklik(position()) <= menzil;
}

float BossSaldiriTaban::OyuncuyaUzaklik(Vec3 p) const
{
    // Infinity makes every range test fail when there is no player.
    return oyuncu ? flatDistance(oyuncu->position(), p) : infinity;
}

// Needs a player: ask Hazir first. Within 0.1 of the player the offset is too short to give a
// direction, so forward stands in.
Vec3 BossSaldiriTaban::OyuncuyaYon() const
{
    const Vec3 offset = flat(oyuncu->position() - position());
    return lengthSquared(offset) < 0.01f ? axis::forward : normalized(offset);
}

// Needs a player too. The spread is a square, so a corner lies up to 1.41 x `sapma` away, and the
// height is the player's, not the ground's.
Vec3 BossSaldiriTaban::OyuncuCivari(float sapma) const
{
    return oyuncu->position() + Vec3{rng().range(-sapma, sapma), 0, rng().range(-sapma, sapma)};
}

bool BossSaldiriTaban::OyuncuYasiyor() const
{
    return oyuncuCan && !oyuncuCan->IsDead();
}

int BossSaldiriTaban::Hasar(float oran) const
{
    const float difficulty = SonsuzMod::Instance ? SonsuzMod::Instance->DusmanHasarCarpan() : 1;
    return roundToInt(float(tabanHasar) * oran * difficulty);
}

void BossSaldiriTaban::HasarVer(float oran) const
{
    const int damage = Hasar(oran);
    // Damage that rounds to 0 is dropped along with the shake: a base of 1 at a share of 0.3 does
    // nothing.
    if (!OyuncuYasiyor() || damage < 1)
        return;
    oyuncuCan->TakeDamage(damage);
    CameraShake::Request(0.55f, 0.4f);
}

// A true answer also starts the next wait, so the caller must attack on it. The wait runs from
// now, so missed turns do not pile up.
bool BossSaldiriTaban::SirasiGeldi(float& sonraki, float periyot) const
{
    if (clocks::now() < sonraki)
        return false;
    sonraki = clocks::now() + periyot * periyotCarpan;
    return true;
}

void BossSaldiriTaban::Aktar(Ref<BossSaldiriTaban> parca) const
{
    if (!parca)
        return;
    parca->faz = faz;
    parca->tabanHasar = tabanHasar;
}

Ref<Object> BossSaldiriTaban::Sahiplen(Ref<Object> nesne)
{
    // Drops objects already destroyed, so the list does not grow through a long fight.
    std::erase_if(nesneler, [](const Ref<Object>& owned) { return !owned; });
    nesneler.push_back(nesne);
    return nesne;
}

Ref<Object> BossSaldiriTaban::Sekil(Shape sekil, Shared<Material> mat, EffectPlacement yer)
{
    return Sahiplen(effectShape(sekil, std::move(mat), std::move(yer)));
}

Ref<Object> BossSaldiriTaban::YerHalkasi(std::string ad, Shared<Mesh> mesh, Shared<Material> mat,
                                         Vec3 zemin, float yaricap)
{
    const Ref<Object> ring = OtoMesh::Obje({}, std::move(mesh), std::move(mat), std::move(ad));
    ring->setPosition(zemin + axis::up * 0.1f);
    YatayOlcekle(ring, yaricap);
    return Sahiplen(ring);
}

Sequence BossSaldiriTaban::Bekle(float gecikme)
{
    if (gecikme > 0)
        co_await seconds(gecikme);
}

Sequence BossSaldiriTaban::HalkaYay(float gecikme, std::string ad, Shared<Material> mat,
                                    Genisleme olcu, void (*vurunca)())
{
    co_await Bekle(gecikme);
    // Checked after the delay, during which the player may have gone. The centre is also taken
    // only now, and then stays put if the boss moves.
    if (!oyuncu)
        co_return;
    const Vec3 merkez = Zeminde(position());
    SonsuzSes::Elit();
    const Ref<Object> halka =
        YerHalkasi(std::move(ad), OtoMesh::Halka(0.9f, 0.05f), std::move(mat), merkez, 1);
    co_await Yayil(merkez, olcu, vurunca, halka);
    destroy(halka);
}

Sequence BossSaldiriTaban::Yayil(Vec3 merkez, Genisleme olcu, void (*vurunca)(), Ref<Object> halka)
{
    bool hit = false;
    co_await tween(olcu.sure, [&](float t) {
        const float radius = lerp(halkaIlkYaricap, olcu.yaricap, t);
        YatayOlcekle(halka, radius);
        // Hits once at most, when the edge passes: at radius 5 and a band of 0.8, a player between
        // 4.2 and 5.8 away is struck. Those well inside or outside are spared.
        if (hit || std::abs(OyuncuyaUzaklik(merkez) - radius) >= olcu.bant)
            return;
        hit = true;
        HasarVer(1);
        if (vurunca)
            vurunca();
    });
}

// Call it once a frame with the same counter. It runs down even while the player is outside, so
// stepping in may burn at once or up to half a second later.
void BossSaldiriTaban::Yak(float& sayac, Vec3 merkez, float yaricap) const
{
    sayac -= clocks::delta();
    if (sayac > 0)
        return;
    sayac = burnInterval;
    if (OyuncuyaUzaklik(merkez) < yaricap)
        HasarVer(burnShare);
}

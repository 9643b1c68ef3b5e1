// The judge and the player's chain hook: the hook breaks his rewind, and his shards of time.

#include "campaign/chapter6/rumetadra.h"
#include "campaign/chapter6/zaman_parcasi.h"
#include "enemies/enemy_ai.h"
#include "platform/scene/scene_random.h"
#include "player/zincir_kanca.h"

// Open only while GeriSar is waiting to be broken.
bool Rumetadra::ZincireAcik() const
{
    return geriSariyor;
}

// Repeated calls subscribe once. With no hook present the flag stays false, so a later call can
// try again.
void Rumetadra::ZincirBagla()
{
    if (zincirBagli)
        return;
    const Ref<ZincirKanca> kanca = ZincirKanca::Instance();
    if (!kanca)
        return;
    kanca->Saplandi.subscribe(this, &Rumetadra::ZincirSaplandi);
    baglananKanca = kanca;
    zincirBagli = true;
}

// Unsubscribes from the remembered hook, not from the current Instance, which may be another one
// by now. Clearing the flag lets ZincirBagla connect again.
void Rumetadra::ZincirCoz()
{
    if (baglananKanca)
        baglananKanca->Saplandi.unsubscribe(Ref<const Entity>(this));
    baglananKanca = {};
    zincirBagli = false;
}

void Rumetadra::ZincirHazirla()
{
    if (const Ref<ZincirKanca> kanca = ZincirKanca::Instance())
        kanca->BeklemeSifirla();
}

void Rumetadra::ZincirKilitle(bool kilitle)
{
    const Ref<ZincirKanca> kanca = ZincirKanca::Instance();
    if (!kanca)
        return;
    kanca->kilit = kilitle;
    // Unlocking brings the display back only if Acik() also holds.
    kanca->UIGoster(!kilitle && ZincirKanca::Acik());
}

// Disabling the component stops its onUpdate, so neither gravity nor the lifetime acts. Left
// enabled and never launched, the shard would destroy itself.
Ref<Object> Rumetadra::InfazKirintisi(Vec3 konum, float boyut, Color renk)
{
    const Ref<ZamanKirintisi> k = ZamanKirintisi::Yarat(konum, boyut, renk);
    // Still: the execution steers it and takes it away.
    k->setEnabled(false);
    return k->object();
}

void Rumetadra::KirintiYarat(Vec3 konum, float boyut, Color renk, Vec3 hiz, float omur)
{
    ZamanKirintisi::Yarat(konum, boyut, renk)->Firlat(hiz, omur);
}

// A random direction tilted upwards before it is normalised. With yukari 0.6 a horizontal draw
// climbs at about 31 degrees, while a straight downward one still points down.
Vec3 Rumetadra::KirintiYonu(Random& zar, float yukari)
{
    Vec3 yon = zar.onSphere();
    return normalized(yon + Vec3(0, yukari, 0));
}

void Rumetadra::KirintiPatlat(Vec3 merkez, int adet)
{
    Random& zar = scenes::random<Rumetadra, 63>();
    for (int i = 0; i < adet; ++i) {
        const Vec3 konum = merkez + zar.insideSphere() * 0.4f;
        const float boyut = zar.range(0.07f, 0.18f);
        const Vec3 hiz = KirintiYonu(zar, 0.6f) * zar.range(2.5f, 6);
        // Colour follows the index, not chance; the other values come from the random stream.
        KirintiYarat(konum, boyut, ZamanKirintisi::Renk(i), hiz, zar.range(0.8f, 1.6f));
    }
}

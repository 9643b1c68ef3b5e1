/*
 * Holds the sand, poison and beam attacks, and a curse that runs the first two together. Sand
 * strips and spits are sequences started by a timer. A pool, once spat, lives on its own clock and
 * only calls back to its spitter to sting. The beams have no sequence: one timer switches them
 * between burning and resting, and they are turned and tested for hits each frame while they burn.
 */
#include "endless/enemies/col_saldirilari.h"

#include "endless/arenas/oto_mat.h"
#include "endless/arenas/oto_mesh.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/enemies/boss_gorunum.h"
#include "endless/enemies/boss_telegraflari.h"
#include "feedback/sound/sonsuz_ses.h"

namespace {

constexpr float spitScatter = 6;
constexpr float beamGap = 1.2f;  ///< Between the boss's axis and a beam's near end.
constexpr float beamReach = 16.5f;
// A factor on the period: in the first phase the sand wave's 4.3 s become 6.88 s.
constexpr float cursePace = 1.6f;

/// The poison pools' two materials, made once: the pool, and the ring that warns of it.
const Shared<Material>& ZehirMat()
{
    static const Shared<Material> material = BossGorunum::OpakEmisif({0.06f, 0.6f, 0.12f}, 1.6f);
    return material;
}

const Shared<Material>& ZehirTelegrafMat()
{
    static const Shared<Material> material = BossGorunum::OpakEmisif({0.07f, 0.35f, 0.1f}, 0.9f);
    return material;
}

}  // namespace

void SaldiriKumDalga::onStart()
{
    BossSaldiriTaban::onStart();
    sonraki = clocks::now() + 2.5f;
}

void SaldiriKumDalga::onUpdate()
{
    // Range is asked first, because `SirasiGeldi` moves the timer on. Out of range, a due wave
    // stays due.
    if (Menzilde(MENZIL) && SirasiGeldi(sonraki, FazaGore(4.3f, 3.5f, 2.8f)))
        start(DalgaSeti());
}

Sequence SaldiriKumDalga::DalgaSeti()
{
    const Vec3 along = OyuncuyaYon();
    const Vec3 side = cross(axis::up, along);
    const int count = FazaGore(2, 3, 4);
    std::vector<Ref<KumSerit>> strips;
    for (int i = 0; i < count; ++i) {
        // Centres the set on the player: 2 strips lie at -2.8 and 2.8, 3 at -5.6, 0 and 5.6.
        // Strips are 3 wide, which leaves lanes of 2.6 between them. With an even count the player
        // starts in a lane, with an odd one under the middle strip.
        const float offset = (float(1 - count) / 2 + float(i)) * ARALIK;
        const Vec3 middle = Zeminde(oyuncu->position() + side * offset);
        strips.push_back(KumSerit::Olustur(middle, along, SERIT_BOY, SERIT_EN, TELEGRAF));
        Sahiplen(strips.back()->object());
    }
    SonsuzSes::Elit();
    co_await seconds(TELEGRAF);

    bool hit = false;
    for (const Ref<KumSerit>& strip : strips) {
        if (!strip)
            continue;
        // The hits are gathered into one flag, so the whole set deals its damage once.
        hit = hit || (oyuncu && strip->Icinde(oyuncu->position()));
        strip->Patlat();
    }
    if (hit) {
        HasarVer(1);
        SonsuzSes::Patlama();
    }
}

void SaldiriZehirGolu::onStart()
{
    BossSaldiriTaban::onStart();
    sonraki = clocks::now() + 2.5f;
}

void SaldiriZehirGolu::onUpdate()
{
    if (!Menzilde(MENZIL) || !SirasiGeldi(sonraki, FazaGore(3.9f, 3.2f, 2.6f)))
        return;
    for (int k = 0; k < FazaGore(2, 3, 4); ++k)
        start(Tukur(float(k) * 0.18f));
}

Sequence SaldiriZehirGolu::Tukur(float gecikme)
{
    co_await Bekle(gecikme);
    if (!oyuncu)
        co_return;
    // Pools that are gone must drop out before the count, or they would use up the cap.
    std::erase_if(aktifGoller, [](const Ref<ZehirGol>& pool) { return !pool; });
    // A spit over the cap is dropped, not put off. Pools last 5.4 s, so in the last phase two
    // volleys of 4 leave room for one more until the oldest go.
    if (countOf(aktifGoller) >= GOL_TAVAN)
        co_return;
    const Vec3 center = Zeminde(OyuncuCivari(gecikme > 0 ? spitScatter : 0));
    // The pool is not passed to `Sahiplen`, which is why it outlives its spitter. It gets `this`
    // only for its stings.
    aktifGoller.push_back(ZehirGol::Olustur(center, YARICAP, TELEGRAF, this));
}

Ref<ZehirGol> ZehirGol::Olustur(Vec3 poz, float yaricap, float telegraf,
                                Ref<SaldiriZehirGolu> sahip)
{
    const Ref<Object> object = Object::create("ZehirGol");
    object->setPosition(poz + axis::up * 0.06f);
    const Ref<ZehirGol> pool = object->add<ZehirGol>();
    pool->yaricap = yaricap;
    pool->telegraf = telegraf;
    pool->sahip = sahip;
    pool->gorsel = OtoMesh::Obje(object, OtoMesh::Halka(0.86f, 0.05f), ZehirTelegrafMat(), "Gol");
    YatayOlcekle(pool->gorsel, yaricap);
    return pool;
}

void ZehirGol::onUpdate()
{
    yas += clocks::delta();
    if (!aktif) {
        if (yas >= telegraf)
            Ac();
        return;
    }
    const float secondsLeft = telegraf + OMUR - yas;
    if (secondsLeft <= 0) {
        destroy(object());
        return;
    }
    // In its last second the pool shrinks towards 40%: with a radius of 3 and 0.5 s left it is 4.2
    // wide. `Sok` goes on using the full radius.
    YatayOlcekle(gorsel, 2 * yaricap * lerp(0.4f, 1, secondsLeft), 0.05f);
    Sok();
}

void ZehirGol::Ac()
{
    aktif = true;
    destroy(gorsel);
    // Stored in `gorsel` again, since `onUpdate` goes on scaling whatever is there. A cylinder is
    // scaled by its width, hence twice the radius.
    gorsel = effectShape(Shape::Cylinder, ZehirMat(), {.name = "Zehir", .parent = object()});
    YatayOlcekle(gorsel, 2 * yaricap, 0.05f);
}

/// Only while the boss that spat it lives, and the run goes on.
void ZehirGol::Sok()
{
    const SonsuzMod* run = SonsuzMod::Instance.get();
    // The null tests come first because the later ones use the run and its player. `sonKene`
    // starts at minus infinity, so the first sting needs no wait, and each pool counts for itself,
    // so overlapping pools sting separately.
    if (!sahip || !run || run->Bitti || !run->Oyuncu() || clocks::now() - sonKene < KENE_ARALIK ||
        flatDistance(run->Oyuncu()->position(), position()) > yaricap)
        return;
    sonKene = clocks::now();
    sahip->Kenele();
}

void SaldiriGunesIsini::onStart()
{
    BossSaldiriTaban::onStart();
    fazZamani = clocks::now() + 2;
}

void SaldiriGunesIsini::onUpdate()
{
    if (!Hazir()) {
        IsinGoster(false);
        return;
    }
    IsinlariKur(FazaGore(2, 2, 3));
    // `yaniyor` still holds the state that is ending, so the period chosen is that of the state
    // about to begin: burning ends into a rest of 2.5 s.
    if (SirasiGeldi(fazZamani, yaniyor ? DINLENME : YANMA)) {
        yaniyor = !yaniyor;
        if (yaniyor)
            SonsuzSes::Elit();
    }
    // Repeated each frame, which also covers beams that `IsinlariKur` has just rebuilt.
    IsinGoster(yaniyor);
    if (!yaniyor)
        return;
    Dondur();
    if (clocks::now() - sonKene >= KENE_ARALIK && OyuncuyaDegiyor()) {
        sonKene = clocks::now();
        HasarVer(0.4f);
    }
}

void SaldiriGunesIsini::IsinlariKur(int adet)
{
    static const Shared<Material> IsinMat = OtoMat::Toplayici({1, 0.85f, 0.35f}, 3);

    // The first two phases both use 2 beams, so after the first build they are replaced only on
    // entering the last phase.
    if (countOf(isinlar) == adet)
        return;
    for (const Ref<Object>& beam : isinlar)
        destroy(beam);
    isinlar.resize(adet);
    for (Ref<Object>& beam : isinlar)
        beam = Sekil(Shape::Cube, IsinMat, {.name = "Isin", .scale = {2 * YARIM_EN, 0.12f, BOY}});
}

void SaldiriGunesIsini::IsinGoster(bool ac)
{
    for (const Ref<Object>& beam : isinlar) {
        if (beam)
            beam->setActive(ac);
    }
}

void SaldiriGunesIsini::Dondur()
{
    // In degrees. It advances only while burning, so the sweep resumes where it stopped; 6 s at 42
    // degrees a second turn it by 252.
    aci += clocks::delta() * FazaGore(42.0f, 55.0f, 70.0f);
    const Vec3 hub = Zeminde(position(), 0.8f);
    for (int i = 0; i < countOf(isinlar); ++i) {
        // Beams are placed by their middle, 1.2 + 7.5 = 8.7 out, so they span 1.2 to 16.2 from the
        // boss's axis.
        if (isinlar[i])
            isinlar[i]->setPose(hub + IsinYonu(i) * (beamGap + BOY / 2), lookRotation(IsinYonu(i)));
    }
}

Vec3 SaldiriGunesIsini::IsinYonu(int sira) const
{
    // Spreads the beams evenly: 2 point opposite ways, 3 stand 120 degrees apart.
    return onCircle(aci * degToRad + tau * float(sira) / float(isinlar.size()));
}

bool SaldiriGunesIsini::OyuncuyaDegiyor() const
{
    const Vec3 offset = flat(oyuncu->position() - position());
    if (length(offset) > beamReach)
        return false;
    for (int i = 0; i < countOf(isinlar); ++i) {
        // The part of the offset that runs along the beam; what is left is the sideways distance.
        // A player 10 out and 1 to the side is hit, one 1.5 to the side is not. Behind the boss
        // `along` is negative and fails the test.
        const float along = dot(offset, IsinYonu(i));
        if (along >= beamGap && distance(offset, IsinYonu(i) * along) < YARIM_EN)
            return true;
    }
    return false;
}

void SaldiriColLaneti::onStart()
{
    BossSaldiriTaban::onStart();
    kum = object()->add<SaldiriKumDalga>();
    zehir = object()->add<SaldiriZehirGolu>();
    kum->periyotCarpan = zehir->periyotCarpan = cursePace;
    // Done at once, so that the helpers do not start on their default phase and damage.
    Esitle();
}

// The helpers are components in their own right on the boss's object, and would go on attacking
// without the curse.
void SaldiriColLaneti::onDestroy()
{
    destroy(kum);
    destroy(zehir);
}

void SaldiriColLaneti::Esitle() const
{
    Aktar(kum);
    Aktar(zehir);
}

// The judge's patterns: the time ring, the salvo, the gear summon, the leap, the minute hand's
// sweep and the rewind.

#include "campaign/chapter6/rumetadra.h"
#include "enemies/enemy_ai.h"
#include "hud/ui_manager.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/ribbon.h"
#include "platform/render/shapes.h"
#include "platform/scene/scene_random.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/player_controller.h"
#include "player/projectile.h"

namespace {

// Radius of the second phase's extra ring as a share of halkaYaricap.
constexpr float ikinciHalka = 0.75f;
constexpr float halkaBas = 0.6f;
constexpr float cizgiBoyu = 15;
constexpr float cizgiAcikligi = 1.2f;
constexpr int okHasari = 12;
constexpr Color halkaRenk{0.4f, 0.95f, 1, 0.35f};
constexpr Color cizgiRenk{1, 0.55f, 0.12f, 0.9f};
constexpr Color isaretRenk{0.4f, 0.95f, 1, 0.3f};
constexpr Color sicramaSok{0.4f, 0.95f, 1, 0.85f};

/// Degrees clockwise from +z seen from above.
float bearing(Vec3 yon)
{
    // x goes in first, so +z is 0 and +x is 90. The result lies between -180 and 180.
    return std::atan2(yon.x, yon.z) * radToDeg;
}

// The inverse of bearing: 90 gives +x.
Vec3 bearingYonu(float derece)
{
    const float a = derece * degToRad;
    return {std::sin(a), 0, std::cos(a)};
}

Vec3 donmus(Vec3 v, float derece)
{
    return aroundAxis(derece, axis::up) * v;
}

// Angle of arrow i in a fan centred on the aim. Five arrows over 60 degrees get -30, -15, 0, 15
// and 30; a lone arrow gets 0, which also avoids dividing by adet - 1 = 0.
float yelpazeAcisiOf(int i, int adet, float yelpaze)
{
    return yelpaze * (adet < 2 ? 0.5f : float(i) / float(adet - 1)) - yelpaze / 2;
}

void gizle(const Ref<Object>& o)
{
    if (o)
        o->setActive(false);
}

// Starts hidden. The patterns keep these objects and switch them on and off instead of making new
// ones for each attack.
Ref<Object> gorsel(Shape shape, std::string ad, Shared<Material> mat)
{
    const Ref<Object> o = createShape(shape, std::move(ad), {}, std::move(mat));
    o->get<Renderer>()->castsShadows = false;
    o->get<Renderer>()->receivesShadows = false;
    o->setActive(false);
    return o;
}

}  // namespace

// The scale is a diameter, hence twice the radius.
void Rumetadra::Disk(Ref<Object> disk, Vec3 merkez, float yaricap)
{
    disk->setPosition(merkez);
    disk->setLocalScale({2 * yaricap, 0.05f, 2 * yaricap});
}

Ref<Object> Rumetadra::HalkaGorsel()
{
    if (!halkaGorsel) {
        // Its own material, never the scene's effect template: the ring must always read as his.
        halkaMat = Material::unlit(halkaRenk, Blend::Additive);
        halkaMat->queue = Material::transparentQueue;
        halkaGorsel = gorsel(Shape::Cylinder, "ZamanHalkasi", halkaMat);
    }
    return halkaGorsel;
}

Ref<Object> Rumetadra::HalkaGorsel2()
{
    // HalkaGorsel is called first for its side effect: it creates halkaMat, which both rings
    // share.
    if (!halkaGorsel2)
        halkaGorsel2 = gorsel(Shape::Cylinder, "ZamanHalkasi2", (HalkaGorsel(), halkaMat));
    return halkaGorsel2;
}

Ref<Object> Rumetadra::SicramaIsaret()
{
    if (!sicramaIsaret) {
        sicramaMat = EfektMateryal(isaretRenk);
        sicramaIsaret = gorsel(Shape::Cylinder, "RumetadraSicramaIsaret", sicramaMat);
    }
    return sicramaIsaret;
}

// Builds the hand once, as an outer bar with a brighter core. They have separate materials because
// YelkovanCiz gives them different alphas.
void Rumetadra::YelkovanKur()
{
    if (yelkovanGorsel)
        return;
    yelkovanMat = EfektMateryal({1, 0.75f, 0.3f, 0.5f});
    yelkovanCekMat = EfektMateryal({1, 0.95f, 0.8f, 0.9f});
    yelkovanGorsel = gorsel(Shape::Cube, "RumetadraYelkovan", yelkovanMat);
    const Ref<Object> cekirdek =
        createShape(Shape::Cube, "Cekirdek", yelkovanGorsel, yelkovanCekMat);
    // Relative to the bar, so the core follows as YelkovanCiz rescales its parent: 30% of the
    // thickness, 85% of the height and the full length.
    cekirdek->setLocalScale({0.3f, 0.85f, 1});
    cekirdek->get<Renderer>()->castsShadows = false;
    cekirdek->get<Renderer>()->receivesShadows = false;
}

// The growing rings are only the warning: damage is tested once, when they reach full size. The
// cooldown counts from the start, so it includes the warning.
Sequence Rumetadra::ZamanHalkasi()
{
    mesgul = true;
    const float carpan = ikinciFaz ? 0.78f : 1;
    sonrakiHalka = clocks::now() + halkaCooldown * carpan;
    OzelBaslat();
    Tetik("Halka");
    const Ref<Object> h1 = HalkaGorsel();
    const Vec3 m1 = position() + axis::up * 0.06f;
    h1->setActive(true);
    Disk(h1, m1, halkaBas);
    const float r2 = ikinciHalka * halkaYaricap;
    Ref<Object> h2;
    Vec3 m2{0};
    // The second ring is laid where the player stands now and doesn't follow, so he can walk out
    // of it. It uses the judge's height, not the player's.
    if (ikinciFaz && oyuncu) {
        h2 = HalkaGorsel2();
        m2 = {oyuncu->position().x, position().y + 0.06f, oyuncu->position().z};
        h2->setActive(true);
        Disk(h2, m2, halkaBas);
    }
    for (float t = 0; t < halkaTelegraf;) {
        t += clocks::delta();
        const float f = clamp01(t / halkaTelegraf);
        Disk(h1, m1, halkaBas + f * (halkaYaricap - halkaBas));
        if (h2)
            Disk(h2, m2, halkaBas + f * (r2 - halkaBas));
        co_await nextFrame();
    }
    gizle(h1);
    gizle(h2);
    if (oyuncu) {
        // Both rings share one test, so standing in both still costs one hit.
        const bool icinde = flatDistance(oyuncu->position(), position()) <= halkaYaricap ||
                            (h2 && flatDistance(oyuncu->position(), m2) <= r2);
        if (icinde) {
            OyuncuHasar(halkaHasari);
            if (const Ref<PlayerController> pc = oyuncu->get<PlayerController>())
                pc->YavaslatmaUygula(halkaYavaslatma, halkaYavasSure);
            CameraShake::Request(0.5f, 0.35f);
        }
    }
    OzelBitir();
    mesgul = false;
}

// The aim is taken once, before the warning. Lines and arrows use the same fan angles around it,
// so the lines show the paths the arrows will take, and a player who moves off them during the
// telegraph is not followed.
Sequence Rumetadra::Salvo()
{
    mesgul = true;
    sonrakiSalvo = clocks::now() + salvoCooldown * (ikinciFaz ? 0.8f : 1);
    OzelBaslat();
    Tetik("Salvo");
    const Vec3 o = position() + axis::up * salvoCikisYuksekligi;
    Vec3 a = oyuncu ? oyuncu->position() + axis::up * 1.f - o : forward();
    a = lengthSquared(a) < 1e-10f ? Vec3(0) : normalized(a);
    // The arrows keep the pitch of the aim, but the lines lie on the floor and need the flat
    // direction.
    Vec3 duz = flat(a);
    duz = lengthSquared(duz) < 1e-10f ? Vec3(0) : normalized(duz);
    for (float t = 0; t < salvoTelegraf && Canli();) {
        t += clocks::delta();
        SalvoCizgileriniGoster(duz, t / std::max(salvoTelegraf, 0.01f));
        co_await nextFrame();
    }
    SalvoCizgileriniGizle();
    // The telegraph loop also ends when he dies, so life is tested again before anything is fired.
    if (okPrefab && oyuncu && Canli()) {
        for (int i = 0; i < okSayisi; ++i) {
            const Vec3 v = donmus(a, yelpazeAcisiOf(i, okSayisi, yelpazeAcisi));
            const Ref<Object> ok = clone(okPrefab, o + 1.2f * v, lookRotation(v));
            ok->setActive(true);
            if (const Ref<Projectile> p = ok->get<Projectile>())
                p->Init(okHasari, v, false);
        }
    }
    co_await seconds(0.4f);
    OzelBitir();
    mesgul = false;
}

// Called each frame of the telegraph. The pool of lines grows to okSayisi and never shrinks; lines
// beyond the current count are hidden.
void Rumetadra::SalvoCizgileriniGoster(Vec3 anaYon, float ilerleme)
{
    if (!salvoCizgiMat)
        salvoCizgiMat = Material::unlit(cizgiRenk, Blend::Alpha);
    while (int(salvoCizgileri.size()) < okSayisi) {
        const Ref<Object> o = Object::create("SalvoUyari");
        const Ref<Line> cizgi = o->add<Line>();
        cizgi->setMaterial(salvoCizgiMat);
        cizgi->castsShadows = cizgi->receivesShadows = false;
        cizgi->points = {Vec3(0), Vec3(0)};
        salvoCizgileri.push_back(cizgi);
    }
    float h = position().y;
    // The ray starts 2 above him and reaches 6 down, so it finds a floor up to 4 below his
    // position. Without a hit, his own height serves.
    if (const auto yer = physics::raycast(position() + axis::up * 2.f, axis::down, 6, layers::all,
                                          Triggers::Ignore))
        h = yer->point.y;
    // The width pulses within 0.035 and 0.16 as the telegraph advances.
    const float w = 0.035f + 0.125f * clamp01(PingPong(3 * ilerleme));
    for (int i = 0; i < int(salvoCizgileri.size()); ++i) {
        const Ref<Line>& cizgi = salvoCizgileri[i];
        if (!cizgi)
            continue;
        const bool aktif = i < okSayisi;
        cizgi->object()->setActive(aktif);
        if (!aktif)
            continue;
        const Vec3 d = donmus(anaYon, yelpazeAcisiOf(i, okSayisi, yelpazeAcisi));
        const Vec3 bas = Vec3(position().x, h + 0.06f, position().z) + cizgiAcikligi * d;
        cizgi->points = {bas, bas + cizgiBoyu * d};
        cizgi->setWidth(w, 0.45f * w);
    }
}

void Rumetadra::SalvoCizgileriniGizle()
{
    for (const Ref<Line>& cizgi : salvoCizgileri)
        if (cizgi)
            cizgi->object()->setActive(false);
}

Sequence Rumetadra::CarkCagir()
{
    mesgul = true;
    sonrakiCagirma = clocks::now() + cagirmaCooldown * (ikinciFaz ? 1.15f : 1);
    OzelBaslat();
    // Destroyed gears must leave the list first, since its size is what maxCark limits. If the
    // list is still full, the pattern ends at once with its cooldown spent.
    std::erase_if(carklar, [](const Ref<Object>& c) { return !c; });
    if (carkPrefab && int(carklar.size()) < maxCark) {
        Tetik("Cagir");
        co_await seconds(0.8f);
        Random& zar = scenes::random<Rumetadra, 61>();
        // The cap is tested before each gear: with 5 alive, a cap of 6 and cagirmaAdet 3, one
        // appears.
        for (int n = 0; n < cagirmaAdet && int(carklar.size()) < maxCark; ++n) {
            Vec2 y = zar.insideCircle();
            // Keeps only the direction of the random point; its distance comes from the next draw.
            // A point too near the centre to normalise is replaced by +x.
            y = glm::length(y) < 1e-6f ? Vec2(1, 0) : glm::normalize(y);
            const float d = zar.range(4, 7);
            Vec3 nokta{position().x + y.x * d, position().y + 1.2f, position().z + y.y * d};
            // A gear moves to walkable ground within 4 of the chosen point and is raised 0.9 above
            // it. If there is none, the chosen point stands.
            if (const auto yer = navigation::nearestPoint(nokta, 4))
                nokta = *yer + Vec3(0, 0.9f, 0);
            const Ref<Object> cark = clone(carkPrefab, nokta, Quat());
            cark->setActive(true);
            if (const Ref<EnemyAI> beyin = cark->get<EnemyAI>())
                beyin->ZorlaAggro();
            carklar.push_back(cark);
        }
    }
    OzelBitir();
    mesgul = false;
}

// Warns with a marker, moves him there, then strikes after a short pause. uzakSayac starts again
// from zero with each leap.
Sequence Rumetadra::Sicrama()
{
    uzakSayac = 0;
    mesgul = true;
    sonrakiSicrama = clocks::now() + sicramaCooldown * (ikinciFaz ? 0.75f : 1);
    OzelBaslat();
    const Ref<Object> isaret = SicramaIsaret();
    isaret->setActive(true);
    SesCal(sesIsinlanma, 0.8f);
    Vec3 hedef = oyuncu ? oyuncu->position() : position();
    for (float t = 0; t < sicramaTelegraf && Canli();) {
        t += clocks::delta();
        const float f = t / sicramaTelegraf;
        // The marker follows the player for the first 55% of the telegraph, then stays put. A
        // telegraph of 1 second leaves him 0.45 seconds to get clear before the judge lands.
        if (f < 0.55f && oyuncu)
            hedef = oyuncu->position();
        const float rho = sicramaYaricap * (0.85f + 0.15f * clamp01(PingPong(6 * t)));
        isaret->setPosition(hedef + Vec3(0, 0.07f, 0));
        isaret->setLocalScale({2 * rho, 0.04f, 2 * rho});
        sicramaMat->setColor(isaretRenk.withAlpha(0.15f + 0.45f * clamp01(f)));
        co_await nextFrame();
    }
    // Death during the warning ends the leap before he moves. The marker is hidden here because
    // the later call that hides it is not reached.
    if (!Canli()) {
        gizle(isaret);
        mesgul = false;
        co_return;
    }
    if (const auto yer = navigation::nearestPoint(hedef, 4))
        hedef = *yer;
    KirintiPatlat(position() + axis::up * 1.8f, 10);
    // While the agent is active it governs his position, so the move goes through warp to keep the
    // two in step.
    if (agent && agent->isEnabled())
        agent->warp(hedef);
    else
        object()->setPosition(hedef);
    // With the player almost on the landing point there is no direction to turn to, so he keeps
    // his facing.
    if (oyuncu && flatDistance(oyuncu->position(), hedef) > 0.1f)
        object()->setRotation(lookRotation(normalized(flat(oyuncu->position() - hedef))));
    KirintiPatlat(hedef + axis::up * 1.8f, 10);
    Tetik("Slam");
    // Distance is measured after this pause, against where the player is then, so leaving the
    // circle after the landing still avoids the hit.
    co_await seconds(0.35f);

    gizle(isaret);
    SesCal(sesCarpma, 0.9f);
    CameraShake::Request(0.5f, 0.3f);
    // Started, not awaited: the ring and the push run beside the recovery pause below.
    start(SokHalkasi(hedef, sicramaYaricap, sicramaSok));
    if (oyuncu && flatDistance(oyuncu->position(), hedef) <= sicramaYaricap) {
        OyuncuHasar(sicramaHasari);
        Vec3 yon = flat(oyuncu->position() - hedef);
        // A player at the very centre has no outward direction and is pushed the way the judge
        // faces.
        yon = length(yon) < 0.1f ? forward() : normalized(yon);
        start(Itme(yon, 8, 0.3f));
    }
    co_await seconds(0.5f);
    OzelBitir();
    mesgul = false;
}

// A full turn of the minute hand around the tower. It warns at its starting angle, then sweeps 360
// degrees and can hit once; cover between the tower and the player blocks it.
Sequence Rumetadra::Yelkovan()
{
    mesgul = true;
    sonrakiYelkovan = clocks::now() + yelkovanCooldown;
    OzelBaslat();
    // Must come before KuleZemin, KolHizi and KuleIsigi, which work from what it finds.
    KuleBul();
    Tetik("GeriSar");
    const Vec3 m = KuleZemin();
    float a0 = bearing(forward());
    if (oyuncu)
        a0 = bearing(oyuncu->position() - m);
    const float s = scenes::random<Rumetadra, 62>().value() < 0.5f ? 1.f : -1.f;
    // Starts 120 degrees short of the player, on the side that s picks. With him at 90 and s = 1
    // the hand starts at -30 and reaches him, if he stands still, after a third of yelkovanSure.
    a0 -= 120 * s;
    UIManager::AnnounceHeld("YELKOVAN DÖNÜYOR - SİPERE GİR!");
    SesCal(sesCan, 1);
    KolHizi(40);
    KuleIsigi(2.5f, ALTIN);
    YelkovanKur();
    yelkovanGorsel->setActive(true);

    for (float t = 0; t < yelkovanTelegraf && Canli();) {
        t += clocks::delta();
        // During the warning the hand is faint, 35% as thick, and does no damage.
        YelkovanCiz(m, a0, 0.12f + 0.2f * clamp01(PingPong(3 * t)), 0.35f);
        co_await nextFrame();
    }
    SesCal(sesCan, 0.9f);
    bool vurdu = false;
    float onceki = a0;
    for (float t = 0; t < yelkovanSure && Canli();) {
        t += clocks::delta();
        const float a = a0 + s * 360 * clamp01(t / yelkovanSure);
        YelkovanCiz(m, a, 0.85f, 1);
        if (!vurdu && oyuncu) {
            const float b = bearing(oyuncu->position() - m);
            // The test takes the previous angle as well as the current one, because on a slow
            // frame the hand can jump past the player without ever pointing at him.
            if (AciGecti(onceki, a, b) && flatDistance(oyuncu->position(), m) <= yelkovanMenzil &&
                OyuncuAcikta(m)) {
                vurdu = true;
                OyuncuHasar(yelkovanHasari);
                if (const Ref<PlayerController> pc = oyuncu->get<PlayerController>())
                    pc->YavaslatmaUygula(0.5f, 1.5f);
                CameraShake::Request(0.45f, 0.35f);
            }
        }
        onceki = a;
        co_await nextFrame();
    }
    // Reached after death as well, so the hand never stays visible. Arms and light settle at 6 and
    // 1.4 times their base, not back at the base.
    gizle(yelkovanGorsel);
    KolHizi(6);
    KuleIsigi(1.4f, ALTIN);
    OzelBitir();
    mesgul = false;
}

// Draws the hand outward from the tower's edge and returns its length. The first obstacle cuts it
// short, so the player can see where cover stops it; it is never shorter than 0.5.
float Rumetadra::YelkovanCiz(Vec3 m, float aci, float alfa, float kalinlikOrani)
{
    const Vec3 d = bearingYonu(aci);
    const Vec3 a = m + d * KuleGobek();
    float l = yelkovanMenzil;
    if (const auto engel =
            physics::raycast(a + axis::up * 1.2f, d, yelkovanMenzil, ENGEL_MASKE, Triggers::Ignore))
        l = std::max(engel->distance, 0.5f);
    if (yelkovanGorsel) {
        // The bar is placed by its centre, hence the shift by half its length and half its height:
        // one end sits at the tower's edge and the underside at the height of m.
        yelkovanGorsel->setPose(a + d * (l / 2) + axis::up * (yelkovanYukseklik / 2),
                                lookRotation(d));
        yelkovanGorsel->setLocalScale({yelkovanKalinlik * kalinlikOrani, yelkovanYukseklik, l});
        yelkovanMat->setColor({1, 0.75f, 0.3f, 0.6f * alfa});
        yelkovanCekMat->setColor({1, 0.95f, 0.8f, alfa});
    }
    return l;
}

// True when nothing in ENGEL_MASKE lies between the tower's edge and the player. A player on the
// tower's axis counts as exposed, since no direction can be formed.
bool Rumetadra::OyuncuAcikta(Vec3 m) const
{
    if (!oyuncu)
        return false;
    const Vec3 q = oyuncu->position() + axis::up * 1.f;
    Vec3 n = flat(q - m);
    if (length(n) < 0.1f)
        return true;
    n = normalized(n);
    // The line starts outside the tower's own width and stops 0.35 short of the player, so an
    // obstacle within that last stretch is not cover.
    return !physics::linecast(m + n * KuleGobek() + axis::up * 1.2f, q - 0.35f * n, ENGEL_MASKE,
                              Triggers::Ignore);
}

// Heals him unless it is broken in time, either by the chain or by enough damage. geriSariyor is
// what ZincireAcik reports, so each way out has to clear it.
Sequence Rumetadra::GeriSar()
{
    geriSardi = true;
    mesgul = true;
    // Cleared before the chain is let in; a cut left from earlier would break this rewind on its
    // first check.
    zincirKesti = false;
    geriSariyor = true;
    ZincirHazirla();
    UIManager::AnnounceHeld("YARGIÇ ZAMANI GERİ SARIYOR - ZİNCİRLE!");
    // Without walkable ground within 6 of the throne he rewinds where he stands.
    if (tahtNoktasi && agent && agent->isEnabled())
        if (const auto yer = navigation::nearestPoint(tahtNoktasi->position(), 6))
            agent->warp(*yer);
    OzelBaslat();
    Tetik("GeriSar");
    const int h0 = hs->currentHealth;
    // Health he must lose from h0 to be interrupted, rounded up. With a ratio of 0.25 and 900
    // maximum health that is 225, so starting from 600 he breaks at 375.
    const int kesme = int(std::ceil(geriSarmaKesmeOrani * float(hs->maxHealth)));
    bool kirildi = false;
    for (float t = 0; t < geriSarmaTelegraf;) {
        if (!Canli()) {
            mesgul = false;
            geriSariyor = false;
            co_return;
        }
        if (zincirKesti || hs->currentHealth <= h0 - kesme) {
            kirildi = true;
            break;
        }
        t += clocks::delta();
        co_await nextFrame();
    }
    if (Canli()) {
        if (kirildi) {
            UIManager::AnnounceHeld("GERİ SARMA KESİLDİ");
        } else {
            hs->AddHealth(int(std::nearbyint(geriSarmaMiktari * float(hs->maxHealth))));
            UIManager::AnnounceHeld("ZAMAN GERİ SARILDI");
        }
    }
    geriSariyor = false;
    // Only a cut by the chain earns the player this extra opening; a break by damage goes straight
    // to the end.
    if (kirildi && zincirKesti && Canli()) {
        CameraShake::Request(0.35f, 0.25f);
        co_await seconds(zincirKesmePenceresi);
    }
    OzelBitir();
    mesgul = false;
    // Replaces whatever was left of the ring's cooldown, so a ring is due 2 seconds from now.
    sonrakiHalka = clocks::now() + 2;
}

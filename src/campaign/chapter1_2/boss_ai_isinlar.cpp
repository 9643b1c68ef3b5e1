// The burning eye's light: the focus laser, the charged beam, the radial beams, the rotating sweep
// and the orbs.

#include "campaign/chapter1_2/boss_ai.h"
#include "campaign/chapter1_2/goz_boss_anim.h"
#include "feedback/sound/audio_manager.h"
#include "hud/ui_manager.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/ribbon.h"
#include "platform/render/shapes.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "shell/dil.h"

namespace {

struct Isin {
    float uzunluk;
    float yaricap;
};

constexpr Isin focusIsini{32, 1.15f};
constexpr Isin chargeIsini{30, 1.25f};
constexpr float radyalUzunluk = 34;
// At 2.4 seconds of fire this allows at most 10 hits, the first at once: 60 damage with the
// default 6 a hit.
constexpr float lazerTikAraligi = 0.25f;
constexpr int chargeIsinHasari = 18;
constexpr float chargeSarjSuresi = 1.15f;

constexpr Color lazerNisan{1, 0.6f, 0.1f, 0.7f};
constexpr Color lazerAtes{1, 0.12f, 0.06f, 1};
constexpr Color sarjRengi{1, 0.8f, 0.2f, 1};
constexpr Color sarjIsigi{3, 2.2f, 0.5f, 1};
constexpr Color nisanRengi{1, 0.75f, 0.2f, 0.55f};
constexpr Color blinkAcik{1, 0.6f, 0.15f, 0.9f};
constexpr Color blinkKoyu{1, 0.1f, 0.05f, 0.9f};
constexpr Color isinRengi{1, 0.85f, 0.3f, 1};
constexpr Color uyariBlinkAcik{1, 0.6f, 0.15f, 0.95f};
constexpr Color uyariBlinkKoyu{1, 0.1f, 0.05f, 0.95f};
constexpr Color supurgeAtes{1, 0.35f, 0.08f, 1};
constexpr Color supurgeIz{1, 0.35f, 0.1f, 0.35f};
constexpr Color orbRengi{1, 0.35f, 0.05f, 1};
constexpr Color orbIsigi{2, 0.7f, 0.1f, 1};

constexpr float supurgeMenzili = 30;
constexpr int supurgeNoktasi = 14;
constexpr int izNoktasi = 40;
constexpr float izYaricapi = 6;
constexpr float supurgeUyarisi = 1;
constexpr float supurgeAraligi = 0.8f;
constexpr float supurgeSonmesi = 0.25f;

constexpr float orbOmru = 3;
constexpr float orbMenzili = 1.1f;

// Turns about the vertical, so a shot aimed up or down keeps its slope and a fan spreads only
// sideways.
Vec3 yataydaDondur(Vec3 yon, float derece)
{
    return aroundAxis(derece, axis::up) * yon;
}

void cek(const Ref<Line>& cizgi, Vec3 from, Vec3 to)
{
    if (cizgi)
        cizgi->points = {from, to};
}

/// A glowing ball with no collider, whose material shines when its shader can.
void supurgeyiBoya(const std::vector<Ref<Line>>& kollar, const Ref<Line>& iz, Color kolRengi,
                   Color izRengi)
{
    // The lines are not checked here. They are children of the sweep's root, so callers make sure
    // that the root is still there.
    for (const Ref<Line>& kol : kollar)
        kol->setColor(kolRengi);
    iz->setColor(izRengi);
}

Ref<Object> kure(std::string ad, Color renk, Color isik)
{
    const Ref<Object> top = createShape(Shape::Sphere, std::move(ad), {}, Material::lit(renk));
    top->get<Renderer>()->material()->setEmission(isik);
    top->get<Renderer>()->castsShadows = false;
    return top;
}

}  // namespace

// The line gets an object of its own, which is what has to be destroyed. It is not tracked here:
// the caller passes it to Efekt or gives it a parent that is tracked.
Ref<Line> BossAI::CizgiKur(std::string ad, Ref<Object> parent, Color renk, float bas, float son)
{
    const Ref<Line> cizgi = Object::create(std::move(ad), parent)->add<Line>();
    cizgi->setMaterial(Material::sprite());
    cizgi->setWidth(bas, son);
    cizgi->setColor(renk);
    return cizgi;
}

// The distance to the first wall, or the full length when nothing is in the way. The direction has
// to be a unit vector for the result to mark the wall. The player is not in the mask, so a beam is
// drawn on through him.
float BossAI::EngeleKadar(Vec3 from, Vec3 yon, float uzunluk)
{
    const auto engel = physics::raycast(from, yon, uzunluk, engelMask, Triggers::Ignore);
    return engel ? engel->distance : uzunluk;
}

// First whether the beam passes close enough, then whether the world leaves a clear line to the
// player. Because of the second test, callers pass the beam's full length and not the part that
// was drawn.
bool BossAI::IsinVurur(Vec3 o, Vec3 u, float uzunluk, float yaricap)
{
    return player && gozBoss::IsinGecer(o, u, uzunluk, yaricap, HedefNokta()) &&
           !physics::linecast(o, HedefNokta(), engelMask, Triggers::Ignore);
}

// One line serves as both aim and beam: it follows the player thinly for 1.5 seconds, then
// thickens and burns while it turns at about half the speed, which is what lets him outrun it.
Sequence BossAI::FocusLazer()
{
    GozBossAnim::Sinyal("lazer", 1);
    ozelSaldirida = true;
    AjanDur();
    const Ref<Line> lazer = CizgiKur("BossFocusLazer", {}, lazerNisan, 0.08f, 0.05f);
    const Ref<Object> lazerNesnesi = Efekt(lazer->object());
    const ScopeGuard temizle([this, lazerNesnesi] {
        std::erase(_efektler, lazerNesnesi);
        destroy(lazerNesnesi);
        AjanDevam();
        ozelSaldirida = false;
    });
    if (!player)
        co_return;
    // The line is held by reference to its object, so it turns empty when the effects are cleared
    // from outside. Asked again after each wait, before the line or the player is touched.
    const auto surmeli = [this, lazer] { return lazer && player && health && !health->IsDead(); };

    Vec3 nisan = normalized(HedefNokta() - AgizNoktasi());
    for (float t = 0; t < lazerSarjSuresi; t += clocks::delta()) {
        if (!surmeli())
            co_return;
        const Vec3 agiz = AgizNoktasi();
        // Turns by a limited angle instead of snapping to him: at 60 frames a second, about 1.3
        // degrees a frame here and 0.7 once it fires.
        nisan = rotateTowards(nisan, normalized(HedefNokta() - agiz),
                              lazerSarjTakipHizi * clocks::delta());
        // While aiming, the line runs its full length, through walls too; once it fires, it stops
        // at the first one.
        cek(lazer, agiz, agiz + nisan * focusIsini.uzunluk);
        co_await nextFrame();
    }
    if (!surmeli())
        co_return;
    lazer->setWidth(0.42f, 0.25f);
    lazer->setColor(lazerAtes);
    Cal(&AudioManager::riftCannon, 0.9f);

    float tik = 0;
    for (float t = 0; t < lazerAktifSure; t += clocks::delta()) {
        // Runs down whether or not the beam is on the player, so a beam that finds him again after
        // a while hurts him at once.
        tik -= clocks::delta();
        if (!surmeli())
            co_return;
        const Vec3 agiz = AgizNoktasi();
        nisan =
            rotateTowards(nisan, normalized(HedefNokta() - agiz), lazerDonusHizi * clocks::delta());
        cek(lazer, agiz, agiz + nisan * EngeleKadar(agiz, nisan, focusIsini.uzunluk));
        // The timer is asked first, which spares the casts between two hits.
        if (tik <= 0 && IsinVurur(agiz, nisan, focusIsini.uzunluk, focusIsini.yaricap)) {
            Hasar(lazerTikHasari);
            tik = lazerTikAraligi;
        }
        co_await nextFrame();
    }
}

// Aims for 1.15 seconds, holds its bearing for 0.4 and fires a single shot. The agent is not
// stopped, so the body may still move, and the mouth is looked up again on each frame.
Sequence BossAI::ChargeIsin()
{
    GozBossAnim::Sinyal("lazer", 1);
    ozelSaldirida = true;
    const Ref<Object> sarj = Efekt(kure("BossSarj", sarjRengi, sarjIsigi));
    const Ref<Line> nisanCizgisi = CizgiKur("BossNisanCizgisi", {}, nisanRengi, 0.06f, 0.03f);
    const Ref<Object> cizgiNesnesi = Efekt(nisanCizgisi->object());
    Ref<Object> isin;
    // The beam is captured by reference because it does not exist yet; until the shot it is simply
    // empty.
    const ScopeGuard temizle([this, sarj, cizgiNesnesi, &isin] {
        for (const Ref<Object>& efekt : {sarj, cizgiNesnesi, isin}) {
            std::erase(_efektler, efekt);
            destroy(efekt);
        }
        ozelSaldirida = false;
    });
    if (!player)
        co_return;
    const auto canli = [this] { return health && !health->IsDead(); };

    Vec3 nisan = normalized(HedefNokta() - AgizNoktasi());
    for (float t = 0; t < chargeSarjSuresi; t += clocks::delta()) {
        if (!player || !canli() || !sarj || !nisanCizgisi)
            co_return;
        const Vec3 agiz = AgizNoktasi();
        sarj->setPosition(agiz);
        // Grows from 0.2 to 1.2 across as the charge builds up.
        sarj->setLocalScale(std::min(t / chargeSarjSuresi, 1.0f) + 0.2f);
        nisan = rotateTowards(nisan, normalized(HedefNokta() - agiz),
                              chargeTakipHizi * clocks::delta());
        cek(nisanCizgisi, agiz, agiz + nisan * chargeIsini.uzunluk);
        co_await nextFrame();
    }
    // The bearing is fixed now and only the start follows the mouth. This is the player's time to
    // step out of the line, and it goes on even if he is gone.
    for (float t = 0; t < chargeKilitSuresi; t += clocks::delta()) {
        if (!canli() || !nisanCizgisi)
            co_return;
        nisanCizgisi->setColor(Yanik(t, 14) ? blinkAcik : blinkKoyu);
        cek(nisanCizgisi, AgizNoktasi(), AgizNoktasi() + nisan * chargeIsini.uzunluk);
        co_await nextFrame();
    }

    // The glow and the aiming line go before the shot, so that the beam stands alone.
    for (const Ref<Object>& efekt : {sarj, cizgiNesnesi}) {
        std::erase(_efektler, efekt);
        destroy(efekt);
    }
    const Vec3 agiz = AgizNoktasi();
    const Ref<Line> atis = CizgiKur("BossIsin", {}, isinRengi, 0.35f, 0.2f);
    isin = Efekt(atis->object());
    cek(atis, agiz, agiz + nisan * EngeleKadar(agiz, nisan, chargeIsini.uzunluk));
    Cal(&AudioManager::riftCannon, 0.9f);
    // The hit is decided once, as the beam appears. The 0.18 seconds after it only keep the beam
    // in sight, and walking into it then does no harm.
    if (IsinVurur(agiz, nisan, chargeIsini.uzunluk, chargeIsini.yaricap))
        Hasar(chargeIsinHasari);
    co_await seconds(0.18f);
}

// Each wave picks its bearings, warns along them and then fires along the same ones. With the
// defaults, two waves take 2 × (1.2 + 0.2) + 0.45 = 3.25 seconds.
Sequence BossAI::RadyalIsin()
{
    ozelSaldirida = true;
    AjanDur();
    Ref<Object> kok;
    // By reference, because the root is replaced for each warning and each blast: the guard has to
    // destroy whichever one stands at the end.
    const ScopeGuard temizle([this, &kok] {
        destroy(kok);
        AjanDevam();
        ozelSaldirida = false;
    });
    // At least three beams and one wave, whatever was set; the bearings divide by the number of
    // beams.
    const int n = std::max(radyalIsinSayisi, 3);
    const int dalgalar = std::max(radyalDalgaSayisi, 1);
    std::vector<Vec3> yonler;
    std::vector<Ref<Line>> cizgiler;
    // Makes a new root with one line for each bearing as its child, so that destroying the root
    // clears them all. The old lines are dropped from the list in the same step.
    const auto kur = [&](std::string ad, std::string parca, Color renk, float bas, float son) {
        kok = Efekt(Object::create(std::move(ad)));
        cizgiler.clear();
        for (int i = 0; i < n; ++i)
            cizgiler.push_back(CizgiKur(parca, kok, renk, bas, son));
    };
    // The centre is looked up each time, so the fan moves with the body while its bearings stay.
    // Lines and bearings are matched by index and both number n.
    const auto cizgileriCek = [&] {
        const Vec3 o = RadyalMerkez();
        for (size_t i = 0; i < cizgiler.size(); ++i)
            cek(cizgiler[i], o, o + yonler[i] * EngeleKadar(o, yonler[i], radyalUzunluk));
    };

    for (int dalga = 0; dalga < dalgalar; ++dalga) {
        if (!Canli())
            co_return;
        yonler = RadyalYonler(n);

        kur("RadyalTelegraph", "isinUyari", nisanRengi, 0.07f, 0.05f);
        const float uyari = std::max(radyalTelegraph, 0.4f);
        for (float t = 0; t < uyari; t += clocks::delta()) {
            if (!kok)
                co_return;
            const float m = t / uyari;
            // Steady for the first 65 percent of the warning, 0.78 of 1.2 seconds, then blinking
            // until the blast.
            const Color renk =
                m <= 0.65f ? nisanRengi : (Yanik(t, 16) ? uyariBlinkAcik : uyariBlinkKoyu);
            for (const Ref<Line>& cizgi : cizgiler) {
                cizgi->setColor(renk);
                cizgi->startWidth = 0.07f + 0.09f * std::min(m, 1.0f);
            }
            cizgileriCek();
            co_await nextFrame();
        }
        // Emptied as it is destroyed, so an ending before the next root is made leaves the guard
        // nothing to do.
        destroy(std::exchange(kok, {}));

        kur("RadyalIsin", "isin", isinRengi, 0.34f, 0.22f);
        cizgileriCek();
        RadyalPatlat(yonler);
        co_await BeklePhase(0.2f);
        destroy(std::exchange(kok, {}));
        if (dalga + 1 < dalgalar)
            co_await BeklePhase(0.45f);
    }
}

Vec3 BossAI::RadyalMerkez()
{
    // The beams are level, so they start at the height of the player's middle; from any other
    // height they could pass above or below him.
    return withY(position(), player ? HedefNokta().y : position().y + 0.9f);
}

std::vector<Vec3> BossAI::RadyalYonler(int adet)
{
    // Without a usable player the fan starts at random within one gap, which is 45 degrees for
    // eight beams; a wider draw would only repeat the same fans.
    float taban = rng().range(0, 360.0f / float(adet));
    // Right above or below him there is no bearing to take, so the random one stays. Otherwise the
    // first beam points straight at him.
    if (player && lengthSquared(flat(player->position() - position())) > 0.001f) {
        const Vec3 fark = player->position() - position();
        taban = std::atan2(fark.z, fark.x) * radToDeg;
    }
    std::vector<Vec3> yonler(static_cast<size_t>(adet));
    // Evenly spaced from the first: with eight beams and a start at 30 degrees, they lie at 30,
    // 75, 120 and so on.
    for (int i = 0; i < adet; ++i)
        yonler[size_t(i)] = onCircle((taban + float(i) * 360.0f / float(adet)) * degToRad);
    return yonler;
}

void BossAI::RadyalPatlat(const std::vector<Vec3>& yonler)
{
    Cal(&AudioManager::riftCannon, 1);
    CameraShake::Request(0.3f, 0.2f);
    // Aims where he will be in 0.4 seconds if he keeps going: at 5 units a second, 2 units ahead
    // of him.
    const Vec3 onde = HedefNokta() + oyuncuHiz * 0.4f;
    const Vec3 cikis = position() + axis::up * (agizYuksekligi + 0.6f);
    for (const float aci : {-16.0f, 0.0f, 16.0f})
        start(OrbUcur(cikis, yataydaDondur(normalized(onde - cikis), aci), mermiHizi, mermiHasari));
    const Vec3 o = RadyalMerkez();
    // A wall between the centre and the player spares him all the beams; the orbs are already on
    // their way by then.
    if (!OyuncuCani() || IsinYoluKapali(o))
        return;
    // Stops at the first beam that meets him. Close to the centre several of them overlap, and he
    // is still hurt once.
    const auto vuran = std::ranges::find_if(
        yonler, [&](Vec3 yon) { return IsinVurur(o, yon, radyalUzunluk, radyalIsinKalinlik); });
    if (vuran != yonler.end())
        Hasar(radyalIsinHasari);
}

// Turns its arms about the body for the set time, at least 2 seconds, and then fades them. The
// first second is a warning: the arms gather speed and do no harm.
Sequence BossAI::DonenSupurge()
{
    ozelSaldirida = true;
    AjanDur();
    const int kollar = std::max(supurgeKolSayisi, 1);
    UIManager::Announce(Dil::T("ZIPLA!"));
    Cal(&AudioManager::riftCannon, 0.8f);

    const Ref<Object> kok = Efekt(Object::create("DonenSupurge"));
    const ScopeGuard temizle([this, kok] {
        std::erase(_efektler, kok);
        destroy(kok);
        AjanDevam();
        ozelSaldirida = false;
    });
    const std::vector<Ref<Line>> kolCizgileri = SupurgeKollariKur(kok, kollar);
    const Ref<Line> iz = CizgiKur("supurgeIz", kok, supurgeIz, 0.1f, 0.1f);
    iz->loops = true;

    float aci = 0;
    // Far enough in the past that the gap between two hits does not hold back the first one.
    float sonVurus = -99;
    const float sure = std::max(supurgeSuresi, 2.0f);
    for (float t = 0; t < sure;) {
        if (!kok)
            co_return;
        t += clocks::delta();
        const float k = std::min(t / supurgeUyarisi, 1.0f);
        // The speed grows with the warning. At 85 degrees a second the arms turn about 42 degrees
        // in the first second and 85 in each one after it.
        aci += k * supurgeDonusHizi * clocks::delta();
        SupurgeAdimi(kolCizgileri, iz, aci, k, sonVurus);
        co_await nextFrame();
    }
    // The arms stand still and only fade: the hit test is in SupurgeAdimi, which is no longer
    // called.
    co_await tween(supurgeSonmesi, [&](float u) {
        if (kok)
            supurgeyiBoya(kolCizgileri, iz, supurgeAtes * Color{1, 1, 1, 1 - u},
                          supurgeIz * Color{1, 1, 1, 1 - u});
    });
}

std::vector<Ref<Line>> BossAI::SupurgeKollariKur(Ref<Object> kok, int kollar)
{
    std::vector<Ref<Line>> kolCizgileri;
    for (int i = 0; i < kollar; ++i) {
        const Ref<Line> kol = CizgiKur("supurgeKol", kok, supurgeAtes, 0.3f, 0.42f);
        kol->capVertices = 4;
        kolCizgileri.push_back(kol);
    }
    return kolCizgileri;
}

/// One frame of the sweep, its arms turned to `aci`: draws them and their trace on the ground,
/// warming from yellow while `k` rises to 1. From then on an arm that meets the player hurts him,
/// no more than once in `supurgeAraligi`.
void BossAI::SupurgeAdimi(const std::vector<Ref<Line>>& kolCizgileri, const Ref<Line>& iz,
                          float aci, float k, float& sonVurus)
{
    // Starts 2 units up, so that it finds the ground even when the body has sunk a little into it,
    // and reaches 10 below. With no ground there, the body's own height stands in.
    const auto yer =
        physics::raycast(position() + axis::up * 2.0f, axis::down, 12, engelMask, Triggers::Ignore);
    const float g = yer ? yer->point.y : position().y;
    SupurgeIziniCiz(iz, g);
    supurgeyiBoya(kolCizgileri, iz,
                  k < 1 ? Color{1, 0.8f - 0.5f * k, 0.2f - 0.15f * k, 0.5f + 0.5f * k}
                        : supurgeAtes,
                  supurgeIz);

    const int kollar = int(kolCizgileri.size());
    const float aralik = 360.0f / float(kollar);
    bool vurdu = false;
    for (int i = 0; i < kollar; ++i) {
        const Vec3 yon = onCircle((aci + float(i) * aralik) * degToRad);
        // All arms start at the same height over the ground under the boss, whatever the height of
        // its body.
        const Vec3 kaynak = withY(position(), g + supurgeYuksekligi);
        const float L = SupurgeKolunuCiz(kolCizgileri[size_t(i)], kaynak, yon);
        // The arm has already been drawn at this point, so skipping the rest leaves out only the
        // hit. The gap between hits is shared by all arms: a second arm cannot hurt him right
        // after the first.
        if (k < 1 || vurdu || !player || clocks::now() - sonVurus <= supurgeAraligi)
            continue;
        if (SupurgeKolundaMi(yon, L)) {
            vurdu = true;
            sonVurus = clocks::now();
            Hasar(supurgeHasari);
            CameraShake::Request(0.35f, 0.22f);
        }
    }
}

void BossAI::SupurgeIziniCiz(Ref<Line> iz, float zeminY) const
{
    iz->points.clear();
    for (int i = 0; i < izNoktasi; ++i) {
        // The last point stops one step short of the full turn, since the line closes itself. The
        // circle is a mark with a radius of 6 and does not show how far the arms reach.
        const float radyan = float(i) / float(izNoktasi) * 2 * pi;
        iz->points.push_back(withY(position(), zeminY + 0.05f) + onCircle(radyan, izYaricapi));
    }
}

float BossAI::SupurgeKolunuCiz(Ref<Line> kol, Vec3 kaynak, Vec3 yon) const
{
    const float L = EngeleKadar(kaynak, yon, supurgeMenzili);
    kol->points.clear();
    for (int j = 0; j < supurgeNoktasi; ++j) {
        // Fourteen points make thirteen steps, so the last one falls exactly on the arm's end: at
        // a length of 30 they are about 2.3 apart. Each is then laid over the ground beneath it,
        // so the arm follows slopes.
        const Vec3 nokta = kaynak + yon * (L * float(j) / float(supurgeNoktasi - 1));
        kol->points.push_back(withY(nokta, ZeminUstu(nokta) + supurgeYuksekligi));
    }
    return L;
}

// Finds the point of the arm level with the player and measures how far he is from it sideways. He
// has to be more than 0.6 from the centre and short of the wall where the arm ends. The caller
// makes sure that there is a player.
bool BossAI::SupurgeKolundaMi(Vec3 yon, float uzunluk) const
{
    const Vec3 fark = flat(player->position() - position());
    const float a = dot(fark, yon);
    // His height over the arm, which itself lies 0.45 above the ground. On the ground this is
    // -0.45 and counts as a hit; from 0.55 on, a full unit off the ground, he has jumped over it.
    const float yukseklik =
        player->position().y - ZeminUstu(player->position()) - supurgeYuksekligi;
    const Vec3 kolda = flat(position()) + yon * a;
    return a > 0.6f && a < uzunluk && yukseklik > -1 && yukseklik < supurgeKalinlik &&
           length(flat(player->position()) - kolda) < supurgeKalinlik;
}

void BossAI::UcluTop()
{
    const Vec3 agiz = AgizNoktasi();
    // Leads him by 0.45 seconds of his present movement. The middle orb goes there, and the other
    // two pass 14 degrees to either side, to catch a dodge.
    const Vec3 nisan = normalized(HedefNokta() + oyuncuHiz * 0.45f - agiz);
    for (const float aci : {-14.0f, 0.0f, 14.0f})
        start(OrbUcur(agiz, yataydaDondur(nisan, aci), mermiHizi, mermiHasari));
    Cal(&AudioManager::riftCannon, 0.6f);
}

// Flies straight for up to 3 seconds, about 51 units at the default speed, and ends at its first
// hit. It is not tracked with the other effects and removes its own ball.
Sequence BossAI::OrbUcur(Vec3 baslangic, Vec3 yon, float hiz, int hasar)
{
    const Ref<Object> orb = kure("BossOrb", orbRengi, orbIsigi);
    orb->setLocalScale(0.5f);
    orb->setPosition(baslangic);
    const ScopeGuard sil([orb] { destroy(orb); });
    for (float omur = orbOmru; omur > 0 && orb; omur -= clocks::delta()) {
        orb->move(yon * hiz * clocks::delta());
        // Measured from the player's aim point, not from his position. At 17 units a second the
        // orb would need a frame longer than about 0.13 seconds to skip over this reach.
        if (player && length(orb->position() - HedefNokta()) <= orbMenzili) {
            if (const Ref<HealthSystem> can = OyuncuCani())
                can->TakeDamage(hasar);
            co_return;
        }
        co_await nextFrame();
    }
}

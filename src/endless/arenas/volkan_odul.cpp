/*
 * Runs the reward zones, each steered by its sogutma and aktif. Ekle collects them, Kur then
 * grounds them and builds their rings, and onUpdate passes every zone through Guncelle, which
 * fires a ready one through Tetikle. The forge cools from the moment it is lit, while the altar
 * and the pit stay active until the guardian dies or the time is served, and cool from then on.
 * The forge's damage bonus is kept in SonsuzStat, with ocakBitis as its one end time.
 */
#include "endless/arenas/volkan_odul.h"

#include "endless/arenas/dekor.h"
#include "endless/arenas/sonsuz_volkan_harita.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/enemies/boss_gorunum.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "endless/loot/sonsuz_sandik.h"
#include "feedback/sound/sonsuz_ses.h"
#include "hud/ui_manager.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "shell/dil.h"

namespace {

constexpr float YARICAP = 8.5f;
// The ring's scale is its full width, so the radius is doubled, to 17.
constexpr float halkaYaricapi = 2 * YARICAP;
// In the order of Tur, whose value picks the name in Kur.
constexpr std::array halkaAdlari{"OdulHalka_Ocak", "OdulHalka_Sunak", "OdulHalka_Hazine"};

constexpr std::string_view ocakKaynagi = "ocak";
constexpr float ocakCarpani = 1.3f;
constexpr float ocakSuresi = 20;
constexpr float ocakSogumasi = 150;
constexpr int ocakSurusu = 12;

constexpr int muhafizGorunumu = 4;
constexpr float sunakSogumasi = 240;
constexpr float sunakTekrari = 30;  ///< When no guardian could be made.

constexpr float cukurSuresi = 6;
constexpr float cukurSogumasi = 180;
constexpr int cukurSurusu = 10;

void Duyur(std::string_view metin, const auto&... degerler)
{
    UIManager::Announce(Dil::T(metin, degerler...));
}

/// Every forge's anvils share it.
const Shared<Material>& OrsMat()
{
    static const Shared<Material> ors = Material::lit({0.24f, 0.2f, 0.19f});
    return ors;
}

void OcakKur(const Dekor& props, Vec3 merkez, Dekor::Mat kor)
{
    props.SusSilindir("SV_OcakKor", kor, {props.Yerde(merkez, 0.1f), {3.5f, 0.15f, 3.5f}});
    const Shared<Material>& ors = OrsMat();
    for (const float aci : {0.0f, 120.0f, 240.0f})
        props.Kutu(
            "SV_Ors", ors,
            {props.Yerde(merkez + arazi::Yon(aci, 5), 0.5f), {1.6f, 1.1f, 0.9f}, euler(0, aci, 0)});
}

void HalkayiCevir(Object& halka, bool hazir)
{
    // A ready ring breathes by 4 per cent about its full 17. One that cools or is active shrinks
    // to 10.2.
    const float yaricap = halkaYaricapi * (hazir ? 1 + 0.04f * std::sin(3 * clocks::now()) : 0.6f);
    halka.setLocalScale({yaricap, 1, yaricap});
    halka.rotateLocal(euler(0, (hazir ? 25.0f : 6.0f) * clocks::delta(), 0));
}

}  // namespace

void VolkanOdul::Ekle(Tur tur, Vec3 merkez, Shared<Material> mat)
{
    bolgeler.push_back({.tur = tur, .merkez = merkez, .mat = std::move(mat)});
}

void VolkanOdul::Kur(const Dekor& props)
{
    // The rings hang under this component's own object, apart from the other props, as
    // HalkayiCevir resizes and turns them in every frame.
    const Dekor hareketli(object(), SonsuzVolkanHarita::YukseklikAl);
    for (Bolge& bolge : bolgeler) {
        // Stored back, so that the props here and the chests later start from the ground.
        bolge.merkez = props.Yerde(bolge.merkez);
        const Dekor::Poz poz{props.Yerde(bolge.merkez, 0.14f), {halkaYaricapi, 1, halkaYaricapi}};
        bolge.halka =
            hareketli.Halka(halkaAdlari.at(std::size_t(bolge.tur)), bolge.mat, 0.9f, 0.05f, poz)
                .Nesne();
        if (bolge.tur == Tur::Hazine)
            props.Kulceler("SV_Hazine", bolge.mat, bolge.merkez, 5, 2, 0.2f);
        if (bolge.tur == Tur::Ocak)
            OcakKur(props, bolge.merkez, bolge.mat);
    }
}

void VolkanOdul::onStart()
{
    spawner = findFirst<SonsuzSpawner>();
}

void VolkanOdul::onDestroy()
{
    SonsuzStat::Kaldir(SonsuzStat::Kanal::Hasar, ocakKaynagi);
}

void VolkanOdul::onUpdate()
{
    const Ref<SonsuzMod> kosu = SonsuzMod::Instance;
    if (!kosu || kosu->Bitti || !kosu->Oyuncu())
        return;
    // Infinity stands for no bonus, so this cannot hold until a forge is lit, and setting it back
    // makes the ending run once.
    if (clocks::now() >= ocakBitis) {
        ocakBitis = infinity;
        SonsuzStat::Kaldir(SonsuzStat::Kanal::Hasar, ocakKaynagi);
        Duyur("OCAK SÖNDÜ");
    }
    for (Bolge& bolge : bolgeler)
        Guncelle(bolge, kosu->Oyuncu()->position());
}

void VolkanOdul::Guncelle(Bolge& bolge, Vec3 oyuncu)
{
    if (bolge.sogutma > 0)
        bolge.sogutma -= clocks::delta();
    const bool hazir = bolge.sogutma <= 0 && !bolge.aktif;
    if (bolge.halka)
        HalkayiCevir(*bolge.halka, hazir);

    const bool icinde = flatDistance(oyuncu, bolge.merkez) < YARICAP;
    // Being inside is enough, without stepping in anew: a player who waits in the ring sets it off
    // as soon as it has cooled.
    if (hazir && icinde)
        Tetikle(bolge);
    if (bolge.tur == Tur::Hazine && bolge.aktif)
        CukuruIzle(bolge, icinde);
    // Written last, since CukuruIzle compares the old value with this frame's to notice the player
    // leaving.
    bolge.icinde = icinde;
}

void VolkanOdul::Tetikle(Bolge& bolge)
{
    SonsuzSes::Elit();
    CameraShake::Request(0.5f, 0.35f);
    switch (bolge.tur) {
    case Tur::Ocak: OcagiYak(bolge); break;
    case Tur::Sunak: MuhafiziUyandir(bolge); break;
    case Tur::Hazine: CukuruBaslat(bolge); break;
    }
}

void VolkanOdul::SuruCagir(int adet)
{
    for (int i = 0; spawner && i < adet; ++i)
        spawner->ZorlaSpawn();
}

void VolkanOdul::OcagiYak(Bolge& ocak)
{
    ocak.sogutma = ocakSogumasi;
    SuruCagir(ocakSurusu);
    SonsuzStat::Ayarla(SonsuzStat::Kanal::Hasar, ocakKaynagi, ocakCarpani);
    ocakBitis = clocks::now() + ocakSuresi;
    Duyur("LANETLİ OCAK: 20 SN HASAR +%30 — SÜRÜ GELİYOR");
}

void VolkanOdul::MuhafiziUyandir(Bolge& sunak)
{
    sunak.muhafiz =
        spawner ? spawner->ElitUret(11, 1.6f, 1.7f, 0.95f, Dil::T("KRATER MUHAFIZI")) : nullptr;
    // The wait keeps a failed summons from being repeated, with its sound and shake, in every
    // frame.
    if (!sunak.muhafiz) {
        sunak.sogutma = sunakTekrari;
        return;
    }
    sunak.aktif = true;
    BossGorunum::Uygula(sunak.muhafiz, muhafizGorunumu);
    if (const Ref<HealthSystem> can = sunak.muhafiz->get<HealthSystem>()) {
        // The handler holds a reference into bolgeler, so the vector must not grow while a
        // guardian lives.
        can->OnDeath.subscribe(this, [this, can, &sunak] {
            can->OnDeath.unsubscribe(this);
            MuhafizDustu(sunak);
        });
    }
    Duyur("VOLKANİK SUNAK: KRATER MUHAFIZI UYANDI");
}

void VolkanOdul::MuhafizDustu(Bolge& sunak)
{
    sunak.aktif = false;
    sunak.sogutma = sunakSogumasi;
    // The guardian's object may be gone by now, and then the chests go to the altar's centre.
    const Vec3 yer = sunak.muhafiz ? sunak.muhafiz->position() : sunak.merkez;
    SonsuzSandik::Olustur(yer);
    SonsuzSandik::Olustur(yer + Vec3(3, 0, 0));
    Duyur("KRATER MUHAFIZI DÜŞTÜ! 2 SANDIK");
}

void VolkanOdul::CukuruBaslat(Bolge& cukur)
{
    cukur.kalma = 0;
    cukur.aktif = true;
    SuruCagir(cukurSurusu);
    Duyur("HAZİNE ÇUKURU: 6 SN İÇİNDE KAL");
}

void VolkanOdul::CukuruIzle(Bolge& cukur, bool icinde)
{
    // Leaving stops the count without resetting it: 4 seconds inside, a step out and 2 more
    // seconds open the pit.
    if (icinde)
        cukur.kalma += clocks::delta();
    else if (cukur.icinde)
        Duyur("ÇUKURDA KAL! {0}/6", floorToInt(cukur.kalma));
    if (cukur.kalma < cukurSuresi)
        return;
    cukur.aktif = false;
    cukur.sogutma = cukurSogumasi;
    SonsuzSandik::Olustur(cukur.merkez);
    SonsuzSes::Sandik();
    Duyur("HAZİNE ÇUKURU AÇILDI!");
}

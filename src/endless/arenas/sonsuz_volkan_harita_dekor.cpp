/*
 * Builds the scenery of the volcano arena. PropsUret strews small pieces at random, while
 * LandmarklariUret raises the large ones at set places. Both take directions and centres from
 * yerlesim, which must be filled first, and put pieces down through the helper that Props()
 * returns. Random choices are drawn in sequence, so an added, removed or moved draw changes what
 * follows it. VolkanUret also hands the crater mouth's material and position to VolkanEvrim.
 */
#include "endless/arenas/sonsuz_volkan_harita.h"
#include "endless/arenas/volkan_evrim.h"

using namespace arazi;

namespace {

/// The valley's rocks and spikes are modelled in the cubes that they are sized as.
constexpr std::string_view dikitSekli = "SonsuzDekor/Dikit";

}  // namespace

// The loop counts are upper bounds: a search that finds no spot leaves its piece out and is not
// tried again.
void SonsuzVolkanHarita::PropsUret()
{
    const Dekor props = Props();
    for (int i = 0; i < 44; ++i) {
        const bool obsidyende = rng().chance(0.35f);
        // The obsidian side always gets spikes. Elsewhere a second draw grants them one time in
        // four, so about 0.35 + 0.65 × 0.25 = 0.51 of the tries ask for spikes.
        if (const auto yer =
                obsidyende ? GuvenliNokta(48, 160, aObsidyen) : GuvenliNokta(28, 165, 0))
            KayaKumesi(*yer, obsidyende || rng().chance(0.25f));
    }
    const Dekor::Harabe harabe{
        .onEk = "SV_", .cap = 0.9f, .enKisa = 2.2f, .enUzun = 5.4f, .merkezOrani = 0.42f};
    for (int i = 0; i < 9; ++i) {
        if (const auto yer = rng().chance(0.75f) ? GuvenliNokta(60, 130, yerlesim.aHarabe)
                                                 : GuvenliNokta(40, 150, 0))
            props.HarabeKumesi(harabe, kulTasMat, *yer);
    }
    for (int i = 0; i < 7; ++i) {
        if (const auto yer = GuvenliNokta(62, 128, yerlesim.aHarabe))
            KirikDuvar(*yer);
    }
    DevrikHeykelUret();
    for (int i = 0; i < 6; ++i) {
        // The angles are averaged as plain numbers, which gives the direction between them only
        // while they lie less than 180 apart: 350 and 10 would give 180, not 0.
        if (const auto yer = GuvenliNokta(50, 120, (yerlesim.aKrater + yerlesim.aHarabe) / 2)) {
            props
                .Sus("SV_GomuluKilic", demirMat,
                     {props.Yerde(*yer, 0.9f), {0.28f, 2.6f, 0.08f}, Yatik(25)})
                .Sus("SV_Kabza", demirMat, {{0, 0.32f, 0}, {3.2f, 0.06f, 1.6f}});
        }
    }
    ZincirUret();
    CatlaklariUret();
}

// Each further stone is scaled down, spikes in height alone (1, 0.84, 0.68) and basalt on all
// three sides (1, 0.85, 0.7), so the first tends to lead the cluster.
void SonsuzVolkanHarita::KayaKumesi(Vec3 merkez, bool dikit)
{
    const Dekor props = Props();
    for (int i = 0, adet = Adet(2, 4); i < adet; ++i) {
        const Vec3 yer = Cevresinde(merkez, 1.8f);
        if (dikit) {
            const Vec3 boy{U(0.45f, 0.85f), (1 - 0.16f * float(i)) * U(2.4f, 5.2f),
                           U(0.45f, 0.85f)};
            // Half the height would rest the spike on the surface. At 0.32 of it, 0.18 is buried,
            // which helps hide the foot when it tilts: a spike 5 high goes 0.9 deep.
            props.Kutu("SV_Dikit", obsidyenMat, {props.Yerde(yer, 0.32f * boy.y), boy, Yatik(18)})
                .Sekil(dikitSekli);
        } else {
            const Vec3 boy = (1 - 0.15f * float(i)) * Vec3{U(1, 2.4f), U(0.9f, 2.6f), U(1, 2.4f)};
            props.Kutu("SV_Bazalt", bazaltMat, {props.Yerde(yer, 0.3f * boy.y), boy, Yatik(6)})
                .Sekil("SonsuzDekor/Blok");
        }
    }
}

// Uses the height of yer as it is, so the caller must pass a point that already lies on the
// ground. A wall 2 high has its foot 0.24 below that point.
void SonsuzVolkanHarita::KirikDuvar(Vec3 yer)
{
    const float boy = U(1.4f, 2.6f);
    Props()
        .Kutu("SV_KirikDuvar", kulTasMat,
              {yer + Vec3(0, 0.38f * boy, 0), {3.2f, boy, 0.7f}, Sarsilmis({5, 180, 8})})
        .Sus("SV_DuvarRune", lanetMat, {{Sapma(0.3f), 0.1f, 0}, {0.55f, 0.18f, 1.04f}});
}

void SonsuzVolkanHarita::DevrikHeykelUret()
{
    const Dekor props = Props();
    const float aci = yerlesim.aHarabe;
    const auto yanda = [&](float uzaklik, float pay) {
        return props.Yerde(Yon(aci, 58) + uzaklik * Yan(aci), pay);
    };
    props.Kutu("SV_HeykelGovde", koyuTasMat,
               {yanda(16, 0.7f), {2.2f, 2.2f, 6.5f}, euler(0, aci + 30, 84)});
    props.Kutu("SV_HeykelKafa", koyuTasMat, {yanda(21, 0.6f), Vec3(2), euler(30, U(0, 360), 40)});
    props.Kutu("SV_DevKilic", demirMat,
               {yanda(11, 0.15f), {0.6f, 0.18f, 7}, euler(0, aci + 70, 0)});
}

void SonsuzVolkanHarita::ZincirUret()
{
    constexpr Vec3 bas{-5, 0, 21};
    // Has length one, so the links are spaced 3.1 apart on the plan and the ninth lies 24.8 from
    // the first.
    constexpr Vec3 yon{0.5524f, 0, 0.8336f};
    const Dekor props = Props();
    for (int i = 0; i < 9; ++i) {
        const Quat donus = lookRotation(yon) * euler(i % 2 == 1 ? 90 : 0, 0, 0);
        props.Halka("SV_Zincir", demirMat, 0.62f, 0,
                    {props.Yerde(bas + 3.1f * float(i) * yon, 0.25f), {2.4f, 1, 2.4f}, donus});
    }
}

void SonsuzVolkanHarita::CatlaklariUret()
{
    struct Alan {
        int adet;
        Vec3 merkez;
        Vec2 yayilma;
        Shared<Material> mat;
        const char* ad;
        bool lavKontrol;  ///< Left out where there is lava.
    };
    const Alan alanlar[] = {
        {8, yerlesim.havuz, {26, 26}, korMat, "SV_KorCatlak", true},
        {9, yerlesim.krater, {16, 16}, korMat, "SV_KorDamar", false},
        {6, yerlesim.krater, {22, 22}, lanetMat, "SV_LanetCatlak", false},
        {5, {0, 0, 17}, {18, 13}, lanetMat, "SV_LanetCatlak", false},
        {6, {0, 0, 90}, {40, 40}, korMat, "SV_KorCatlak", true},
    };
    for (const Alan& alan : alanlar) {
        for (int i = 0; i < alan.adet; ++i) {
            const Vec3 yer = alan.merkez + Vec3{Sapma(alan.yayilma.x), 0, Sapma(alan.yayilma.y)};
            if (!alan.lavKontrol || LavEtkisi(yer) <= 0.05f)
                Props().Catlak(alan.ad, alan.mat, yer);
        }
    }
}

void SonsuzVolkanHarita::LandmarklariUret()
{
    ObeliskUret();
    VolkanUret();
    BazaltKemerUret();
    TapinakUret();
    KraterUret();
    DevIskeletUret();
    NehirKiyisiUret();
    LavYuzeyiUret();
}

// Heights count from the group's origin on the ground. The shaft spans 0.8 to 13.8 before its
// slight lean, so its foot sits 0.3 inside the plinth, and the embers at 13.9 cover the break.
void SonsuzVolkanHarita::ObeliskUret()
{
    const Dekor obelisk = Props().Grup("KirikObelisk", Props().Yerde(obeliskYeri), euler(0, 30, 0));
    obelisk.Kutu("SV_ObeliskKaide", koyuTasMat, {{0, 0.5f, 0}, {4.2f, 1.2f, 4.2f}});
    const Dekor govde = obelisk.Kutu("SV_ObeliskGovde", obsidyenMat,
                                     {{0, 7.3f, 0}, {2.6f, 13, 2.6f}, euler(0, 0, -4)});
    obelisk.Kutu("SV_ObeliskKirik", obsidyenMat,
                 {{1.6f, 16.2f, 0.4f}, {2.2f, 5.5f, 2.2f}, euler(8, 20, -28)});
    // The runes are children of the shaft, so they lean with it and are measured in shares of its
    // size: -0.35 of 13 puts the lowest 4.55 below the middle, and 1.04 lets each band stand out a
    // little on every side.
    for (int i = 0; i < 4; ++i)
        govde.Sus("SV_ObeliskRune", lanetMat,
                  {{0, -0.35f + 0.22f * float(i), 0}, {1.04f, 0.03f, 1.04f}});
    obelisk.Sus("SV_ObeliskKor", korMat, {{0, 13.9f, 0}, {2.7f, 0.5f, 2.7f}});
    obelisk.Isik("ObeliskIsik", {0, 9, 0}, {0.7f, 0.35f, 1}, 2, 24);
}

// The storeys are stacked from -8, which sinks the foot, and their tops come at 20, 46, 70, 92 and
// 112. The shift of (2, -1.5) a storey leaves the fifth at (8, -6). The mouth repeats these
// numbers by hand, so a change to the table or the shift must be carried over to it.
void SonsuzVolkanHarita::VolkanUret()
{
    constexpr Vec3 yer{0, 0, 300};
    constexpr Vec2 katlar[] = {{220, 28}, {176, 26}, {136, 24}, {96, 22}, {56, 20}};
    const Dekor volkan = Props().Grup("Volkan", yer);
    float tepe = -8;
    for (float i = 0; const Vec2 kat : katlar) {
        volkan.SusSilindir("SV_VolkanKat", volkanMat,
                           {{2 * i, tepe + kat.y / 2, -1.5f * i},
                            {kat.x, kat.y / 2, 0.92f * kat.x},
                            euler(0, 13 * i, 0)});
        tepe += kat.y;
        ++i;
    }
    // VolkanEvrim changes this material's glow during the run, so the disc below must use the same
    // one and not a copy.
    VolkanEvrim::agizMat = LavShaderMat("Lav/LavYuzey", {1, 0.45f, 0.08f}, 3, true);
    VolkanEvrim::agizPoz = yer + Vec3(8, 118, -6);
    volkan.SusSilindir("SV_VolkanAgiz", VolkanEvrim::agizMat, {{8, 112.5f, -6}, {48, 0.8f, 44}});
    volkan.Sus("SV_Lavafall", lavSelaleMat, {{-12, 52, -80}, {11, 125, 2}, euler(40, 0, -9)});
    // Yerde answers in world space while the group wants its own, so the origin is taken off: z
    // 188 becomes -112, further towards the arena than the fall's -80.
    volkan.SusSilindir("SV_LavafallGol", lavSelaleMat,
                       {volkan.Yerde({-22, 0, 188}, -0.4f) - yer, {30, 0.3f, 22}});
}

void SonsuzVolkanHarita::BazaltKemerUret()
{
    constexpr float blok = 4.5f;
    const Vec3 yan = Yan(aObsidyen);
    const Dekor kemer = Props().Grup("BazaltKemer");
    float tepe = 0;
    for (const float taraf : {-1.0f, 1.0f}) {
        const Vec3 ayak = kemer.Yerde(kemerYeri + 10 * taraf * yan);
        // Each leg climbs in three blocks that step 1.4 inwards, to 10, 8.6 and 7.2 from the
        // middle, and lean 6 degrees more each time.
        for (const float i : {0.0f, 1.0f, 2.0f}) {
            const float en = 3.2f - 0.5f * i;
            kemer.Kutu("SV_KemerAyak", bazaltMat,
                       {.yer = ayak - 1.4f * i * taraf * yan + Vec3(0, blok * (i + 0.5f), 0),
                        .boy = {en, blok, en},
                        .donus = lookRotation(Yon(aObsidyen)) * euler(0, 0, -6 * taraf * (i + 1))});
        }
        // The higher foot decides, as the two may stand on uneven ground. The lintel is 2.4 high
        // and centred 0.9 above this top, so it reaches 0.3 down into the higher leg.
        tepe = std::max(tepe, ayak.y + 3 * blok);
    }
    kemer
        .Kutu("SV_KemerUst", bazaltMat,
              {withY(kemerYeri, tepe + 0.9f), {3, 2.4f, 16}, lookRotation(yan) * euler(0, 0, 2)})
        .Sus("SV_KemerKor", korMat, {{0, 0.3f, 0}, {0.3f, 0.5f, 1.02f}});
}

void SonsuzVolkanHarita::TapinakUret()
{
    constexpr Vec3 katlar[] = {{28, 6, 7}, {20, 5, 6}, {12, 4.5f, 5}};
    const Dekor tapinak = Props().Grup("CokukTapinak", Props().Yerde(yerlesim.tapinak),
                                       euler(0, 90 - yerlesim.aHarabe, 0));
    // Starts 1.2 below the ground, and the storeys end at 4.8, 9.8 and 14.3. The first neither
    // shifts nor leans, so the entrance, 0.3 thick at z -3.65, lies flat on its front face at
    // -3.5.
    float tepe = -1.2f;
    for (float i = 0; const Vec3 kat : katlar) {
        tapinak.Kutu("SV_TapinakKat", kulTasMat,
                     {{1.5f * i, tepe + kat.y / 2, 1.2f * i}, kat, euler(0, 0, 2.5f * i)});
        tepe += kat.y;
        ++i;
    }
    tapinak.Kutu("SV_TapinakKanat", kulTasMat, {{15, 1.4f, -3}, {9, 5, 6}, euler(14, 10, -26)});
    tapinak.Sus("SV_TapinakGiris", obsidyenMat, {{0, 2.2f, -3.65f}, {5, 7, 0.3f}});
    tapinak.Sus("SV_TapinakLento", lanetMat, {{0, 5.9f, -3.7f}, {6.2f, 0.6f, 0.5f}});
    for (const float taraf : {-1.0f, 1.0f})
        tapinak.Kutu("SV_TapinakBoynuz", obsidyenMat,
                     {{11 * taraf, 15.8f, 1}, {1.2f, 7, 1.2f}, euler(0, 0, -22 * taraf)});
    tapinak.Isik("TapinakIsik", {0, 4, -6}, {0.65f, 0.3f, 1}, 2.2f, 22);
}

void SonsuzVolkanHarita::KraterUret()
{
    const Dekor props = Props();
    const Vec3 merkez = yerlesim.krater;
    for (int i = 0; i < 9; ++i) {
        // Nine steps of 40 degrees close the circle. The jitter of 12 is under half a step, so
        // neighbouring spikes keep their order.
        const Kutup kayma{.r = U(32, 37), .aci = 40 * float(i) + Sapma(12)};
        props
            .YaslananDikit("SV_KraterDikit", obsidyenMat, merkez + kayma.Nokta(), merkez,
                           {U(0.8f, 1.4f), U(4, 7.5f), U(0.8f, 1.4f)}, {12, 24})
            .Sekil(dikitSekli);
    }
    props.Halka("SV_SunakHalka", lanetMat, 0.86f, 0.04f, {props.Yerde(merkez, 0.15f), {9, 1, 9}});
    for (const float aci : {45.0f, 135.0f, 225.0f, 315.0f})
        props.Kutu("SV_SunakDikit", obsidyenMat,
                   {props.Yerde(merkez + Yon(aci, 6), 1), {0.8f, 2.6f, 0.8f}, euler(0, aci, 0)});
    props.SusSilindir("SV_SunakGobek", korMat, {props.Yerde(merkez, 0.12f), {3, 0.12f, 3}});
    props.Isik("KraterIsik", props.Yerde(merkez, 5), {1, 0.45f, 0.15f}, 2, 26);
}

// The spine's middle lies 12 behind the crater's centre. Ribs reach 9 to either side of it, from
// 5.5 in the middle down to 3.4 at the ends, and the skull at 14 comes to rest 2 past the centre.
void SonsuzVolkanHarita::DevIskeletUret()
{
    const Dekor props = Props();
    const float aci = U(0, 360);
    const Vec3 omurga = yerlesim.krater - Yon(aci, 12);
    for (int omur = -3; omur <= 3; ++omur) {
        const float boy = 5.5f - 0.7f * std::abs(float(omur));
        props.KaburgaCifti("SV_Kaburga", kemikMat, omurga + Yon(aci, 3 * float(omur)), aci,
                           {0.4f, boy, 0.6f}, 34);
    }
    const Dekor kafa = props.Kutu("SV_Kafatasi", kemikMat,
                                  {props.Yerde(omurga + Yon(aci, 14), 1),
                                   {3, 2.2f, 3.6f},
                                   lookRotation(Yon(aci)) * euler(-10, 25, 12)});
    for (const float x : {-0.22f, 0.22f})
        kafa.Sus("SV_KafaGoz", lanetMat, {{x, 0.15f, 0.51f}, {0.18f, 0.14f, 0.06f}});
}

void SonsuzVolkanHarita::NehirKiyisiUret()
{
    const Dekor props = Props();
    const Vec3 yon = Yon(yerlesim.aNehir);
    const Vec3 yan = Yan(yerlesim.aNehir);
    const auto kiyida = [&](float boyunca, float yana, float pay) {
        return props.Yerde(boyunca * yon + yana * yan, pay);
    };
    for (const float taraf : {-1.0f, 1.0f}) {
        for (const float kopru : KOPRULER) {
            props.Kutu("SV_KopruDirek", bazaltMat,
                       {kiyida(kopru, 6.5f * taraf, 1.4f),
                        {1.1f, 3.6f, 1.1f},
                        lookRotation(yon) * euler(0, 0, 5 * taraf)});
        }
        props.Sus("SV_YikikKopru", kulTasMat,
                  {kiyida(130, 3.2f * taraf, 1.6f),
                   {2.2f, 0.8f, 4},
                   lookRotation(yan) * euler(0, 0, -18 * taraf)});
    }
    for (int i = 0; i < 16; ++i) {
        const float boyunca = U(60, 172);
        if (KopruyeYakin(boyunca, 7))
            continue;
        const float taraf = rng().chance(0.5f) ? -1 : 1;
        const Vec3 boy{U(1.2f, 2.4f), U(0.8f, 1.8f), U(1.2f, 2.4f)};
        props
            .Kutu("SV_KiyiKaya", isMat,
                  {kiyida(boyunca, taraf * U(9.5f, 12), 0.3f * boy.y), boy, Yatik(8)})
            .Sekil("SonsuzDekor/Kaya");
    }
}

void SonsuzVolkanHarita::LavYuzeyiUret()
{
    for (int i = 0; i < 26; ++i) {
        const Vec3 eksende = Yon(yerlesim.aNehir, U(58, 176));
        KabukPlakasi(eksende + Sapma(3.4f) * Yan(yerlesim.aNehir));
    }
    for (int i = 0; i < 8; ++i) {
        const Vec2 kayma = rng().insideCircle() * 8.0f;
        KabukPlakasi(yerlesim.havuz + Vec3(kayma.x, 0, kayma.y));
    }
}

void SonsuzVolkanHarita::KabukPlakasi(Vec3 yer)
{
    // The crust asks for 0.85 of lava where VolkanLav burns above 0.5, so a plate's centre always
    // lies where the lava burns. The callers scatter freely and rely on this test.
    if (LavEtkisi(yer) < 0.85f)
        return;
    const Quat donus = lookRotation(Yon(yerlesim.aNehir)) * euler(0, Sapma(32), 0);
    Props().Sus("SV_LavKabuk", lavKabukMat,
                {Props().Yerde(yer, 0.1f), {U(1.4f, 3.2f), 0.07f, U(1.8f, 4.5f)}, donus});
}

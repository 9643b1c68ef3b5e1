/*
 * Furnishes the desert in two passes: `PropsUret` scatters loose props at random spots, and
 * `LandmarklariUret` builds the large pieces at places taken from the layout or the class
 * constants. Both work through `Dekor` handles, and pieces added to a group or a box are given in
 * that parent's space. The layout, the height function and the materials must be ready before
 * either pass. A scatter attempt that finds no spot is skipped, so the loop counts are upper
 * limits.
 */
#include "endless/arenas/sonsuz_col_harita.h"

using namespace arazi;

void SonsuzColHarita::PropsUret()
{
    const Dekor props = Props();
    for (int i = 0; i < 42; ++i) {
        if (const auto yer = GuvenliNokta(28, 165, 0))
            TasKumesi(*yer);
    }
    for (int i = 0; i < 26; ++i) {
        // Six attempts in ten aim at the oasis's bearing; the others use a wider band of
        // distances.
        if (const auto yer = rng().chance(0.6f) ? GuvenliNokta(52, 120, yerlesim.aVaha)
                                                : GuvenliNokta(32, 160, 0))
            OluPalmiye(*yer);
    }
    const Dekor::Harabe harabe{
        .onEk = "SC_", .cap = 0.85f, .enKisa = 2, .enUzun = 5, .merkezOrani = 0.42f};
    for (int i = 0; i < 9; ++i) {
        if (const auto yer = rng().chance(0.7f) ? GuvenliNokta(58, 130, yerlesim.aHarabe)
                                                : GuvenliNokta(40, 150, 0))
            props.HarabeKumesi(harabe, kumTasMat, *yer);
    }
    for (int i = 0; i < 5; ++i) {
        if (const auto yer = GuvenliNokta(55, 140, yerlesim.aHarabe)) {
            // The long side is z, so the block already lies down; the roll of 70 to 110 degrees
            // turns it about its own length.
            const Quat devrik = euler(Vec3{Sapma(6), U(0, 360), U(70, 110)});
            props.Kutu("SC_KirikHeykel", koyuTasMat,
                       {props.Yerde(*yer, 0.55f), {1.6f, 1.6f, U(3.2f, 5)}, devrik});
        }
    }
    CatlaklariUret();
}

void SonsuzColHarita::TasKumesi(Vec3 merkez)
{
    const Dekor props = Props();
    // Drawn once for the cluster, so its stones are all upright or all flat.
    const bool dikit = rng().chance(0.18f);
    for (int i = 0, adet = Adet(2, 4); i < adet; ++i) {
        const Vec3 yer = Cevresinde(merkez, 1.8f);
        // Later stones are smaller: 1, 0.84, 0.68, then 0.52 of the drawn size.
        const float kuculme = 1 - 0.16f * float(i);
        if (dikit) {
            const Vec3 boy{U(0.5f, 0.9f), kuculme * U(2.4f, 4.8f), U(0.5f, 0.9f)};
            // A lift of half the height would rest the stone on the ground. At 0.32 a stone 4 high
            // has its centre at 1.28 and its foot 0.72 below the ground, which hides gaps on
            // slopes and under the tilt. The flat rocks sink a little deeper, at 0.24.
            props.Kutu("SC_Dikit", obsidyenMat, {props.Yerde(yer, 0.32f * boy.y), boy, Yatik(14)});
        } else {
            const Vec3 boy = kuculme * Vec3{U(1.6f, 3.6f), U(0.6f, 1.6f), U(1.6f, 3.6f)};
            props.Kutu("SC_Kaya", kumTasMat, {props.Yerde(yer, 0.24f * boy.y), boy, Yatik(9)});
        }
    }
}

void SonsuzColHarita::OluPalmiye(Vec3 yer)
{
    const Dekor palmiye = Props().Grup("SC_OluPalmiye", yer, Yatik(0));
    const float boy = U(3.4f, 5.6f);
    palmiye.Silindir("Govde", govdeMat,
                     {{0, 0.46f * boy, 0}, {0.28f, boy / 2, 0.28f}, Sarsilmis({14, 0, 14})});
    for (int i = 0, adet = Adet(4, 5); i < adet; ++i) {
        const float uzunluk = U(1.4f, 2);
        // Shares the circle out evenly before the jitter: four leaves stand 90 degrees apart.
        const Quat donus = euler(Vec3{U(35, 65), 360 * float(i) / float(adet) + Sapma(18), 0});
        // Moves the leaf's centre out by half its length along its own direction, so its inner end
        // stays at the crown, 0.92 of the way up the trunk.
        const Vec3 orta = Vec3(0, 0.92f * boy, 0) + donus * Vec3(0, 0, uzunluk / 2);
        palmiye.Sus("Yaprak", govdeMat, {orta, {0.16f, 0.06f, uzunluk}, donus});
    }
}

// These spots bypass `GuvenliNokta`, because the cracks belong on the road, round the oasis and in
// the canyon, where it turns props away. The first loop can use plain x and z, as the temple's
// road runs along z.
void SonsuzColHarita::CatlaklariUret()
{
    const auto catlak = [&](Vec3 yer, Dekor::Mat mat) {
        Props().Catlak("SC_Rune", mat, yer, 2.2f, 5.8f);
    };
    for (int i = 0; i < 6; ++i)
        catlak({Sapma(13), 0, U(92, 138)}, lanetMat);
    for (int i = 0; i < 5; ++i)
        catlak(Cevresinde(yerlesim.vaha, 16), lanetMat);
    for (int i = 0; i < 7; ++i)
        catlak(Cevresinde(Yon(yerlesim.aKanyon, 110), 24), korMat);
}

void SonsuzColHarita::LandmarklariUret()
{
    MerkezKolosUret();
    GomuluTapinakUret();
    DevKemerUret();
    LanetliVahaUret();
    HarabeKulesiUret();
    DevIskeletUret();
    GomuluHazineUret();
}

void SonsuzColHarita::MerkezKolosUret()
{
    const Dekor kolos = Props().Grup("MerkezKolos", Props().Yerde(kolosYeri), euler(0, 180, 0));
    kolos.Kutu("SC_KolosGovde", koyuTasMat, {{0, 3.2f, 0}, {4.6f, 7.5f, 3.2f}, euler(-6, 4, 3)});
    const Dekor kafa = kolos.Kutu("SC_KolosKafa", koyuTasMat,
                                  {{0.3f, 8.3f, 0}, {2.4f, 2.8f, 2.4f}, euler(-14, 10, 6)});
    // The eyes are placed in the head's space, where its faces lie at 0.5; a z of 0.51 makes them
    // stand out of the front. The chain on the arm is sized the same way, 1.5 times the arm's
    // width.
    for (const float x : {-0.22f, 0.22f})
        kafa.Sus("SC_KolosGoz", lanetMat, {{x, 0.12f, 0.51f}, {0.16f, 0.1f, 0.05f}});
    kolos.Kutu("SC_KolosKol", koyuTasMat, {{-3.4f, 8, 0.4f}, {1.4f, 8.5f, 1.4f}, euler(0, 0, 18)})
        .Sus("SC_KolosZincir", korMat, {{0, 0.32f, 0}, {1.5f, 0.1f, 1.5f}});
}

void SonsuzColHarita::GomuluTapinakUret()
{
    constexpr Vec3 katlar[] = {{30, 6.5f, 7}, {22, 5.5f, 5.8f}, {14, 4.5f, 4.6f}};
    const Dekor props = Props();
    const Dekor tapinak = props.Grup("GomuluTapinak", props.Yerde(tapinakYeri));
    // `taban` is the middle of the current tier's underside. The first starts 1.5 below the ground
    // so that uneven sand does not show under it, and the tops come to 5, 10.5 and 15. The shift
    // of 1.4 in z, with the shrinking depth, sets each front face 2 further back.
    for (Vec3 taban{0, -1.5f, 0}; const Vec3 kat : katlar) {
        tapinak.Kutu("SC_TapinakKat", kumTasMat,
                     {taban + Vec3(0, kat.y / 2, 0), kat, Sarsilmis({1.5f, 0, 1.5f})});
        taban += Vec3(0, kat.y, 1.4f);
    }
    // The lowest tier is 7 deep, so its front is at z = -3.5; the slab, 0.3 thick, sits against
    // it. Changing that tier's depth means moving the entrance and the lintel too.
    tapinak.Sus("SC_TapinakGiris", obsidyenMat, {{0, 2.2f, -3.65f}, {5.5f, 7.5f, 0.3f}});
    tapinak.Sus("SC_TapinakLento", lanetMat, {{0, 6.2f, -3.7f}, {6.5f, 0.6f, 0.5f}});
    for (const float taraf : {-1.0f, 1.0f}) {
        const Dekor bekci = tapinak.Grup("SC_Bekci", {10 * taraf, 0, -6});
        bekci.Kutu("SC_BekciGovde", koyuTasMat, {{0, 1.4f, 0}, {2.4f, 3.2f, 2.8f}});
        bekci.Kutu("SC_BekciKafa", koyuTasMat,
                   {{0, 4.2f, 0.3f}, {1.6f, 2.6f, 1.6f}, euler(4 * taraf, 0, -6 * taraf)});

        // The obelisks are an unequal pair. They are placed through `props` in world space, 50
        // short of the temple, so they take the ground height of their own spots.
        const float boy = taraf < 0 ? 9 : 5.5f;
        props
            .Kutu("SC_Obelisk", kumTasMat,
                  {props.Yerde({14 * taraf, 0, 100}, 0.42f * boy),
                   {1.3f, boy, 1.3f},
                   euler(Sapma(4), 45, 6 * taraf)})
            .Sus("SC_ObeliskRune", lanetMat, {{0, 0.2f, 0}, {1.04f, 0.05f, 1.04f}});
    }
    tapinak.Isik("TapinakIsik", {0, 4, -6}, {0.25f, 0.95f, 0.85f}, 2.2f, 22);
}

void SonsuzColHarita::DevKemerUret()
{
    const Vec3 yon = Yon(yerlesim.aKanyon);
    const Vec3 yan = Yan(yerlesim.aKanyon);
    const Vec3 merkez = yon * 95.0f;
    const Dekor kemer = Props().Grup("DevKemer", merkez);
    float tepe = 0;
    for (const float taraf : {-1.0f, 1.0f}) {
        // The foot's ground point, made relative to the group. The two legs can therefore stand at
        // different heights on the canyon's sides.
        const Vec3 ayak = kemer.Yerde(merkez + 9 * taraf * yan) - merkez;
        kemer.Kutu("SC_KemerAyak", kumTasMat,
                   {ayak + Vec3(0, 5.5f, 0),
                    {2.6f, 11, 2.6f},
                    lookRotation(yon) * euler(0, 0, -8 * taraf)});
        // The higher leg decides where the top beam goes: feet at 1 and 3 give 13.5, and the
        // beam's centre lies at 14.3.
        tepe = std::max(tepe, ayak.y + 10.5f);
    }
    kemer.Kutu("SC_KemerUst", kumTasMat,
               {{0, tepe + 0.8f, 0}, {3, 2.2f, 21}, lookRotation(yan) * euler(0, 0, Sapma(3))});
}

void SonsuzColHarita::LanetliVahaUret()
{
    const Dekor props = Props();
    const Vec3 merkez = yerlesim.vaha;
    props.SusSilindir("SC_VahaSu", suMat, {props.Yerde(merkez, 0.1f), {17, 0.05f, 17}});
    for (int i = 0; i < 5; ++i) {
        // One stone in each 72-degree step, with some jitter, leaning in towards the centre.
        const Kutup kayma{.r = U(10, 12), .aci = 72 * float(i) + Sapma(10)};
        props.YaslananDikit("SC_SunakDikit", obsidyenMat, merkez + kayma.Nokta(), merkez,
                            {0.8f, U(1.8f, 3.4f), 0.8f}, {8, 18}, 6, 0.38f);
    }
    // Lifted a little more than the water's 0.1, so the ring shows above the surface.
    props.Halka("SC_SunakHalka", lanetMat, 0.88f, 0.04f,
                {props.Yerde(merkez, 0.16f), {6.5f, 1, 6.5f}});
    props.Isik("VahaIsik", props.Yerde(merkez, 4), {0.15f, 0.85f, 0.75f}, 1.8f, 20);
}

void SonsuzColHarita::HarabeKulesiUret()
{
    constexpr Vec3 katlar[] = {{4.4f, 5.5f, 4.4f}, {3.5f, 4.5f, 3.5f}, {2.6f, 3.5f, 2.6f}};
    const Dekor kule = Props().Grup("HarabeKule", Props().Yerde(yerlesim.kule), Yatik(0));
    float tepe = 0;
    // Each tier stands on the summed height of those below, and shifts, twists and leans more with
    // `i`. The tops come to 5.5, 10 and 13.5.
    for (float i = 0; const Vec3 kat : katlar) {
        kule.Kutu("SC_KuleKat", kumTasMat,
                  {{0.5f * i, tepe + kat.y / 2, 0.2f * i}, kat, euler(0, 11 * i, 2.2f * i)});
        tepe += kat.y;
        ++i;
    }
    // Fixed to match the tiers: its centre at 13.8 and height of 0.5 put its underside just above
    // 13.5. It has to move when `katlar` changes.
    kule.Sus("SC_KuleKor", korMat, {{1.2f, 13.8f, 0.5f}, {1.4f, 0.5f, 1.4f}});
}

void SonsuzColHarita::DevIskeletUret()
{
    const Dekor props = Props();
    const float aci = yerlesim.aKanyon;
    const Vec3 merkez = Yon(aci, 58) + 15.0f * Yan(aci);
    for (int i = 0; i < 6; ++i) {
        // Counts from the middle of the spine, -2.5 to 2.5, so the ribs spread evenly about
        // `merkez`. The middle pairs are 3.95 tall and the end pairs 2.95.
        const float omur = float(i) - 2.5f;
        props.KaburgaCifti("SC_Kaburga", kemikMat, merkez + Yon(aci, 2.6f * omur), aci,
                           {0.35f, 4.2f - 0.5f * std::abs(omur), 0.55f}, 32);
    }
    props.Kutu("SC_Kafatasi", kemikMat,
               {props.Yerde(merkez + Yon(aci, 10.5f), 0.8f),
                {2.2f, 1.6f, 2.8f},
                lookRotation(Yon(aci)) * euler(-12, 20, 8)});
}

void SonsuzColHarita::GomuluHazineUret()
{
    // With no free spot among the ruins the hoard goes to a fixed distance on their bearing, so
    // there is one in every build.
    const Vec3 merkez = GuvenliNokta(65, 115, yerlesim.aHarabe).value_or(Yon(yerlesim.aHarabe, 85));
    Props().Kulceler("SC_Hazine", altinMat, merkez, 4, 1.6f, 0.15f);
}

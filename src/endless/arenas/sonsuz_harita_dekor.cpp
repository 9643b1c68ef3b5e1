/*
 * Furnishes the hell plain with scattered rocks, dead trees, ruins and cracks, and with its
 * landmarks. The scattered props ask GuvenliNokta for a spot, while the tower, crater and gear
 * stand where yerlesim put them and the gate has a fixed place. Both the layout and the materials
 * must therefore be ready before PropsUret and LandmarklariUret run. Each landmark is a group
 * whose parts are placed relative to it, so it can be turned or sunk as a whole.
 */
#include "endless/arenas/sonsuz_harita.h"
#include "endless/arenas/sonsuz_kit_dagitici.h"
#include "endless/arenas/zaman_parcalari.h"

using namespace arazi;

namespace {

// The gate, the shards circling it and the green cracks on the ground all start from this point,
// so they move together.
constexpr Vec3 kapiYeri{0, 0, 8};

Shared<Mesh> KapiMeshBul(std::string_view ad)
{
    return SonsuzKitDagitici::KitteBul("Kit/Sonsuz_ZamanKapisi", ad);
}

/// Shows a modelled piece of the gate in place of a cube, if there is one.
bool KapiMeshi(const Dekor& parca, std::string_view ad)
{
    // Only the mesh is swapped: the cube's place, size and material stay. The result tells the
    // caller whether that happened.
    const Shared<Mesh> mesh = PikselDoku::Acik ? KapiMeshBul(ad) : nullptr;
    if (mesh)
        parca.Nesne()->get<MeshRenderer>()->mesh = mesh;
    return mesh != nullptr;
}

}  // namespace

void SonsuzHarita::PropsUret()
{
    const Dekor props = Props();
    for (int i = 0; i < kayaSayisi; ++i) {
        // An attempt that finds no spot is dropped, so the counts are upper limits.
        if (const auto yer = GuvenliNokta(26, 168, 0))
            KayaKumesi(*yer);
    }
    for (int i = 0; i < agacSayisi; ++i) {
        if (const auto yer = rng().chance(0.65f) ? GuvenliNokta(45, 160, yerlesim.aOrman)
                                                 : GuvenliNokta(30, 165, 0))
            OluAgac(*yer);
    }
    const Dekor::Harabe harabe{
        .onEk = "SE_", .cap = 0.85f, .enKisa = 2.2f, .enUzun = 5.2f, .merkezOrani = 0.44f};
    for (int i = 0; i < harabeSayisi; ++i) {
        if (const auto yer = GuvenliNokta(40, 155, 0))
            props.HarabeKumesi(harabe, tasMat, *yer);
    }
    for (int i = 0; i < 10; ++i)
        props.Catlak("SE_Catlak", korMat, Cevresinde(yerlesim.krater, 30));
    // In the time material of the gate's beam and the tower's bands, with which they merge.
    for (int i = 0; i < 6; ++i)
        props.Catlak("SE_Catlak", zamanMat, kapiYeri + Vec3{Sapma(16), 0, U(-14, 18)});
    for (int i = 0; i < 5; ++i)
        props.Catlak("SE_Catlak", zamanMat, Cevresinde(yerlesim.kule, 16));
}

void SonsuzHarita::KayaKumesi(Vec3 merkez)
{
    const Dekor props = Props();
    // Drawn once for each cluster, so spikes and boulders do not mix in one.
    const bool dikit = rng().chance(0.25f);
    for (int i = 0, adet = Adet(2, 4); i < adet; ++i) {
        const Vec3 yer = Cevresinde(merkez, 1.6f);
        if (dikit) {
            const Vec3 boy{U(0.5f, 0.9f), (1 - 0.16f * float(i)) * U(2.2f, 4.6f), U(0.5f, 0.9f)};
            props.Kutu("SE_Dikit", obsidyenMat, {props.Yerde(yer, 0.34f * boy.y), boy, Yatik(16)});
        } else {
            // Later stones are smaller, by 18% of the first's scale each. The centre is raised by
            // only 0.26 of the height, so 0.24 of it is buried: a stone 2 high sinks 0.48, and its
            // lower edge stays hidden on a slope.
            const Vec3 boy = (1 - 0.18f * float(i)) * Vec3{U(1.1f, 3), U(0.8f, 2.2f), U(1.1f, 3)};
            props.Kutu("SE_Kaya", kayaMat, {props.Yerde(yer, 0.26f * boy.y), boy, Yatik(11)});
        }
    }
}

void SonsuzHarita::OluAgac(Vec3 yer)
{
    const Dekor agac = Props().Grup("SE_OluAgac", yer, Yatik(0));
    const float boy = U(3, 5.2f);
    agac.Silindir("Govde", govdeMat,
                  {{0, 0.48f * boy, 0}, {0.34f, boy / 2, 0.34f}, Sarsilmis({9, 0, 9})});
    for (int i = 0, adet = Adet(2, 3); i < adet; ++i) {
        const float yarim = U(0.9f, 1.8f) / 2;
        const Quat donus = euler(Vec3{U(30, 70), 360 * float(i) / float(adet) + Sapma(25), 0});
        // A cylinder is 2 units high, so its y scale is half its length. Moving the centre out by
        // `yarim` along the turned axis keeps the branch's inner end on the trunk's axis.
        const Vec3 orta = Vec3(0, boy * U(0.55f, 0.95f), 0) + donus * Vec3(0, yarim, 0);
        const Dekor dal = agac.SusSilindir("Dal", govdeMat, {orta, {0.14f, yarim, 0.14f}, donus});
        // In the branch's own scaled space y = 1 is its tip, and 1.3 makes the ember 30% wider
        // than the branch.
        if (rng().chance(0.25f))
            dal.Sus("KorUcu", korUcMat, {{0, 1, 0}, {1.3f, 0.16f, 1.3f}});
    }
}

void SonsuzHarita::LandmarklariUret()
{
    KapiUret();
    ZamanParcalariUret();
    KuleUret();
    KraterUret();
    DisliUret();
}

void SonsuzHarita::KapiUret()
{
    const Dekor kapi = Props().Grup("MerkezKapi", kapiYeri);
    for (const float taraf : {-1.0f, 1.0f}) {
        const Dekor sutun =
            kapi.Kutu("SE_KapiSutun", koyuTasMat,
                      {{3.4f * taraf, 3.6f, 0}, {1.4f, 7.2f, 1.4f}, euler(0, 0, -7 * taraf)});
        KapiMeshi(sutun, "ZK_Sutun");
    }
    const Dekor kiris =
        kapi.Kutu("SE_KapiKiris", zamanMat, {{0, 7.1f, 0}, {8.4f, 0.9f, 1.5f}, euler(0, 0, 4)});
    // The modelled beam is stone and carries its glow on a separate rune mesh. If there is no
    // model, the cube stays in the time material and glows itself.
    if (KapiMeshi(kiris, "ZK_Kiris")) {
        kiris.Nesne()->get<MeshRenderer>()->setMaterial(koyuTasMat);
        const Shared<Material> run = PikselDoku::Malzeme(zamanMat, PikselDoku::Tur::Run);
        run->setEmission(zamanRengi * 2.6f);
        createModel(KapiMeshBul("ZK_KirisRun"), "SE_KapiRun", kiris.Nesne(), run);
    }
    kapi.Isik("KapiIsik", {0, 4.2f, 0}, {0.3f, 1, 0.55f}, 2.2f, 16);
}

void SonsuzHarita::ZamanParcalariUret()
{
    constexpr int adet = 7;
    const Dekor hareketli = Dekor(object(), YukseklikAl).Grup("SonsuzHareketli");
    const Ref<ZamanParcalari> yorunge = hareketli.Nesne()->add<ZamanParcalari>();
    // Set before the loop, because the starting places are worked out from it: seven shards about
    // 51 degrees apart, 6.5 from the axis and 3 to 7 high.
    yorunge->merkez = withY(kapiYeri, 4.5f);
    const Shared<Material> mat = PikselDoku::Malzeme(koyuTasMat, PikselDoku::Tur::Kaya);
    for (int i = 0; i < adet; ++i) {
        const Vec3 yer =
            yorunge->merkez + euler(0, 360 * float(i) / adet, 0) * Vec3(6.5f, U(-1.5f, 2.5f), 0);
        const Dekor parca =
            hareketli.Sus("SE_ZamanParca", mat, {yer, Vec3(U(0.35f, 0.85f)), rng().rotation()});
        yorunge->parcalar.push_back(parca.Nesne());
    }
}

void SonsuzHarita::KuleUret()
{
    constexpr Vec2 katlar[] = {{5.2f, 7}, {4.3f, 6}, {3.5f, 5}, {2.7f, 4}};
    const Dekor kule = Props().Grup("KirikKule", Props().Yerde(yerlesim.kule), Yatik(0));
    // Height of the floors stacked so far, where the next one begins. The floors are 7, 6, 5 and 4
    // high, so it ends at 22, which puts the clock at 23.6 and the light at 24. Each floor is also
    // shifted, twisted and tilted a little more than the one below.
    float tepe = 0;
    for (float i = 0; const Vec2 kat : katlar) {
        kule.Kutu("SE_KuleKat", koyuTasMat,
                  {{0.35f * i, tepe + kat.y / 2, 0},
                   {kat.x, kat.y, kat.x},
                   euler(0, 9 * i, 1.6f * i)})
            .Sus("SE_KuleSerit", zamanMat, {{0, Sapma(0.3f), 0}, {1.02f, 0.06f, 1.02f}});
        tepe += kat.y;
        ++i;
    }
    const Dekor saat = kule.Silindir(
        "SE_KuleSaat", tasMat, {{1.4f, tepe + 1.6f, 0}, {4.6f, 0.25f, 4.6f}, euler(78, 0, 12)});
    // The hands inherit the clock's flat scale: y = 1.2 is only 0.3 along its axis, just past the
    // face at 0.25, and a length of 0.32 comes to about 1.5.
    saat.Sus("SE_Akrep", zamanMat, {{0, 1.2f, 0.16f}, {0.06f, 1.2f, 0.32f}});
    saat.Sus("SE_Yelkovan", zamanMat,
             {{0.14f, 1.2f, -0.08f}, {0.06f, 1.2f, 0.22f}, euler(0, 64, 0)});
    kule.Isik("KuleIsik", {0, tepe + 2, 0}, {0.35f, 1, 0.6f}, 1.8f, 22);
}

void SonsuzHarita::KraterUret()
{
    constexpr int adet = 7;
    const Dekor props = Props();
    const Vec3 merkez = yerlesim.krater;
    for (int i = 0; i < adet; ++i) {
        // The spikes are 51 degrees apart and shift by at most 14, so neighbours cannot change
        // places.
        const Kutup kayma{.r = U(24, 30), .aci = 360 * float(i) / adet + Sapma(14)};
        props.YaslananDikit("SE_KraterDikit", obsidyenMat, merkez + kayma.Nokta(), merkez,
                            {U(0.7f, 1.2f), U(3.5f, 6.5f), U(0.7f, 1.2f)}, {12, 22});
    }
    props.Sus("SE_KraterKor", korMat,
              {props.Yerde(merkez, 0.1f), {3.2f, 0.2f, 3.2f}, euler(0, 30, 0)});
    props.Isik("KraterIsik", props.Yerde(merkez, 4), {1, 0.42f, 0.12f}, 1.9f, 20);
}

void SonsuzHarita::DisliUret()
{
    const Quat donus = euler(Vec3{Sapma(10), yerlesim.aVadi + 90 + Sapma(15), U(4, 14)});
    // Sunk by 4: the teeth reach 8.3 + 0.85 = 9.15 from the hub, so a little over 5 shows above
    // the ground.
    const Dekor disli = Props().Grup("DevDisli", Props().Yerde(yerlesim.disli, -4), donus);
    for (int i = 0; i < 12; ++i) {
        const Quat kol = euler(0, 0, 30 * float(i));
        // The extra quarter turn lays the long side along the ring. At radius 7 a twelfth of the
        // circle is about 3.67, so segments 3.85 long overlap and leave no gap.
        disli.Kutu("SE_DisliSeg", koyuTasMat,
                   {kol * Vec3(7, 0, 0), {3.85f, 1.6f, 1.1f}, kol * euler(0, 0, 90)});
        disli.Kutu("SE_DisliDis", koyuTasMat, {kol * Vec3(8.3f, 0, 0), {1.7f, 1.9f, 1}, kol});
    }
    disli.Silindir("SE_DisliGobek", zamanMat,
                   {.boy = {3.4f, 0.6f, 3.4f}, .donus = euler(90, 0, 0)});
}

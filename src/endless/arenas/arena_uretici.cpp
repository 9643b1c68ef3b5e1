/*
 * Lays a height function out as a square mesh, rings it with collider walls, scatters ruins, and
 * publishes the height function and the forbidden area through statics of `EnemyAI` and
 * `SonsuzSunak`. Building the ground also fills `cizilen`, a static record of the mesh's corner
 * heights, from which the height queries interpolate until the arena that drew it is destroyed. An
 * arena therefore builds its ground first, then the walls and props that take their heights from
 * that record, and calls `Bitir` last.
 */
#include "endless/arenas/arena_uretici.h"

#include "endless/arenas/sonsuz_kit_dagitici.h"
#include "endless/core/sahne_sifirlama.h"
#include "endless/loot/sonsuz_sunak.h"
#include "enemies/enemy_ai.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/static_batch.h"

using namespace arazi;

namespace {

// World units along the ground for one unit of texture coordinate.
constexpr float dokuTekrari = 5;
constexpr float sinirYaricapi = 190;
constexpr int duvarSayisi = 24;
// Walls 190 from the centre at steps of 15 degrees need a width of about 50 to meet. At 52
// neighbours overlap at the corners, so a larger radius or fewer walls needs wider ones.
constexpr Vec3 duvarBoyu{52, 40, 2};
// Degrees to either side of a wanted bearing within which `NoktaAra` draws.
constexpr float sektorYarisi = 32;
/// How far inside the walls' inner face altars and chests keep, so that one can walk round them.
constexpr float sinirPayi = 3;

/// Tests and tools publish a ground and a forbidden area of their own, with no arena to withdraw
/// them: what was published goes as each scene is built, and the new scene's arena publishes anew.
void YayinlariKaldir()
{
    EnemyAI::SonsuzZemin = nullptr;
    SonsuzSunak::NoktaYasak = nullptr;
    EnemyAI::ZeminDegisti();
}

const HerSahneKurulurkenSifirla<YayinlariKaldir> sahneyleKaldirilir;

}  // namespace

void ArenaUretici::onDestroy()
{
    // Another arena may have drawn its ground before this one goes, and its record must stay.
    if (cizilen.arena.get() == this)
        cizilen = {};
    YayiniGeriCek(EnemyAI::SonsuzZemin, yukseklik);
    YayiniGeriCek(SonsuzSunak::NoktaYasak, SinirDisinda);
    EnemyAI::ZeminDegisti();
}

bool ArenaUretici::SinirDisinda(Vec3 p)
{
    // The walls' inner face is at 190 - 1 = 189, so a point is refused beyond 186. Height plays no
    // part.
    return length(flat(p)) > sinirYaricapi - duvarBoyu.z / 2 - sinirPayi;
}

float ArenaUretici::GorunenYukseklik(float x, float z)
{
    if (const std::optional<float> drawn = CizilenYukseklik(x, z))
        return *drawn;
    // With no arena drawn, a height function must be published, as calling an empty
    // `std::function` throws. `Yerde` checks this first.
    return cizilen.arena ? cizilen.arena->yukseklik(x, z) : EnemyAI::SonsuzZemin(x, z);
}

Vec3 ArenaUretici::Yerde(Vec3 p)
{
    return EnemyAI::SonsuzZemin ? withY(p, GorunenYukseklik(p.x, p.z)) : p;
}

std::optional<ArenaUretici::Izgara> ArenaUretici::CizilenIzgara()
{
    if (!cizilen.arena)
        return std::nullopt;
    const ArenaUretici& arena = *cizilen.arena;
    // By default the first line is at -200, with 128 cells of 3.125 each.
    return Izgara{.ilk = -arena.boyut / 2,
                  .hucre = arena.boyut / float(arena.cozunurluk),
                  .sayi = arena.cozunurluk};
}

std::optional<float> ArenaUretici::CizilenYukseklik(float x, float z)
{
    const std::optional<Izgara> izgara = CizilenIzgara();
    if (!izgara)
        return std::nullopt;
    const int n = izgara->sayi;
    // The corners where the mesh has them.
    const auto kose = [&](int i) { return izgara->hucre * float(i) + izgara->ilk; };
    const float u = (x - kose(0)) / izgara->hucre;
    const float v = (z - kose(0)) / izgara->hucre;
    // Negated as a whole so that a NaN coordinate, which fails any comparison, also gives an empty
    // result and never reaches the casts to int below.
    if (!(u >= 0 && v >= 0 && u <= float(n) && v <= float(n)))
        return std::nullopt;
    // A point right on the far edge has u = 128, which would be a cell too many, so it counts to
    // the last cell, 127.
    const int sutun = std::min(int(u), n - 1);
    const int satir = std::min(int(v), n - 1);
    // The share of the way across the cell. For x = 10, u is 67.2, the corner of column 67 is at
    // 9.375, and du is 0.625 / 3.125 = 0.2.
    const float du = (x - kose(sutun)) / (kose(sutun + 1) - kose(sutun));
    const float dv = (z - kose(satir)) / (kose(satir + 1) - kose(satir));
    const auto yukseklik = [&](int ileri, int yana) {
        // Rows run along z and hold n + 1 corners, the order in which `ZeminKur` adds its
        // vertices. `ileri` steps in z, `yana` in x.
        return cizilen.koseler[(satir + ileri) * (n + 1) + sutun + yana];
    };
    // Each cell is two triangles, split along its diagonal from its corner at the greater x to
    // the one at the greater z.
    const float yanX = yukseklik(0, 1);
    const float yanZ = yukseklik(1, 0);
    // The triangle at the lower corner. With heights 0 there, 1 towards x and 2 towards z, du =
    // 0.2 and dv = 0.5 give 0.2 + 1 = 1.2.
    if (du + dv <= 1) {
        const float ilk = yukseklik(0, 0);
        return ilk + du * (yanX - ilk) + dv * (yanZ - ilk);
    }
    const float son = yukseklik(1, 1);
    // The other triangle is measured back from its far corner. Both formulas agree on the
    // diagonal, so the surface has no step there.
    return son + (1 - du) * (yanZ - son) + (1 - dv) * (yanX - son);
}

void ArenaUretici::YuksekligiYayinla() const
{
    EnemyAI::SonsuzZemin = yukseklik;
    EnemyAI::ZeminDegisti();
}

Shared<Material> ArenaUretici::Isaretle(Shared<Material> mat, PikselDoku::Tur tur)
{
    PikselDoku::Ata(mat, tur);
    return mat;
}

void ArenaUretici::AtmosferUygula(const Atmosfer& atmosfer)
{
    Environment& cevre = environment();
    cevre.fog.enabled = true;
    cevre.fog.color = atmosfer.sis;
    cevre.fog.density = atmosfer.yogunluk;
    cevre.ambient = atmosfer.ortam;
    if (cevre.sky) {
        // Tint and exposure go on a copy, so that other holders of the sky material keep theirs.
        cevre.sky = cevre.sky->copy();
        cevre.sky->set("_Tint", atmosfer.gokTonu);
        cevre.sky->set("_Exposure", atmosfer.gokPozu);
    }
    for (const Ref<Light>& isik : findAll<Light>()) {
        if (isik->type != LightType::Directional)
            continue;
        isik->color = atmosfer.gunes;
        isik->intensity = atmosfer.gunesSiddeti;
    }
}

Shared<Mesh> ArenaUretici::ZeminKur(std::vector<Shared<Material>> malzemeler,
                                    int (*bolge)(float, float)) const
{
    const float hucre = boyut / float(cozunurluk);
    const Shared<Mesh> mesh = Mesh::create(std::string(ZeminAdi));
    mesh->subMeshes.resize(malzemeler.size());
    for (int satir = 0; satir <= cozunurluk; ++satir) {
        // Both loops include the end, since n cells need n + 1 lines of corners. The last row and
        // column add a vertex but start no cell.
        for (int sutun = 0; sutun <= cozunurluk; ++sutun) {
            const float x = hucre * float(sutun) - boyut / 2;
            const float z = hucre * float(satir) - boyut / 2;
            const int kose = mesh->vertexCount();
            mesh->positions.emplace_back(x, yukseklik(x, z), z);
            mesh->uvs.push_back(Vec2(x, z) / dokuTekrari);
            if (satir == cozunurluk || sutun == cozunurluk)
                continue;
            // The corner one row further along z. It is not added yet when its index is written.
            const int ileri = kose + cozunurluk + 1;
            // `at` throws if `bolge` names a material that is not in the list.
            Indices& ucgenler = mesh->subMeshes.at(bolge(x + hucre / 2, z + hucre / 2));
            // For the first cell of 128 this gives 0, 129, 1 and 1, 129, 130. `CizilenYukseklik`
            // relies on this diagonal, so a change of split must be made in both.
            ucgenler.insert(ucgenler.end(), {kose, ileri, kose + 1, kose + 1, ileri, ileri + 1});
        }
    }
    mesh->recomputeNormals();

    const Ref<Object> zemin = createModel(mesh, mesh->name, object());
    zemin->get<MeshRenderer>()->materials = std::move(malzemeler);
    // The collider takes the drawn mesh, not the height function, so bodies rest on the faces that
    // are seen.
    zemin->add<MeshCollider>()->setMesh(*mesh);
    // Replaces the record of whatever ground was drawn before. From here on `GorunenYukseklik`
    // answers from this mesh.
    cizilen = {.arena = this, .koseler = {}};
    std::ranges::transform(mesh->positions, std::back_inserter(cizilen.koseler),
                           [](Vec3 kose) { return kose.y; });
    EnemyAI::ZeminDegisti();
    return mesh;
}

void ArenaUretici::SinirUret() const
{
    const Dekor arena(object(), GorunenYukseklik);
    for (int i = 0; i < duvarSayisi; ++i) {
        const Vec3 disari = Yon(360 * float(i) / duvarSayisi);
        // The centre is 10 above the ground and the wall 40 high, so it reaches from 10 below to
        // 30 above. Its thin side points at the centre.
        const Dekor duvar = arena.Grup("SonsuzSinir", arena.Yerde(disari * sinirYaricapi, 10),
                                       lookRotation(-disari));
        duvar.Nesne()->add<BoxCollider>()->setSize(duvarBoyu);
    }
    // The ground goes on beyond the walls. An arena with forbidden ground of its own asks this too.
    if (!SonsuzSunak::NoktaYasak)
        SonsuzSunak::NoktaYasak = SinirDisinda;
}

Dekor ArenaUretici::Props()
{
    if (!propsKok)
        propsKok = Object::create("SonsuzProps", object());
    return {propsKok, GorunenYukseklik};
}

void ArenaUretici::Bitir(GuvenliNokta guvenli, Shared<Material> tas, Shared<Material> koyuTas,
                         Shared<Material> vurgu)
{
    // `Props()` makes the root if the arena has added no props, so `propsKok` is set for the batch
    // below.
    SonsuzKitDagitici::Dagit(Props().Nesne(), GorunenYukseklik, guvenli,
                             {std::move(tas), std::move(koyuTas), std::move(vurgu)},
                             {.harabe = 7, .revak = 5, .anit = 6, .kemer = 5});
    propsKok->add<StaticBatch>();
}

std::optional<Vec3> ArenaUretici::NoktaAra(float minR, float maxR, float sektorAci, int deneme,
                                           bool (*serbest)(Kutup)) const
{
    for (int i = 0; i < deneme; ++i) {
        // The root spreads points more evenly over the area, where a plain draw would crowd them
        // towards the centre: between 40 and 160, a draw of 0.25 gives 100. A bearing of 90 yields
        // 58 to 122. For a sector around +x pass 360, as 0 means any.
        const Kutup aday{.r = lerp(minR, maxR, std::sqrt(rng().value())),
                         .aci = sektorAci != 0 ? sektorAci + Sapma(sektorYarisi) : U(0, 360)};
        if (serbest(aday)) {
            const Vec3 nokta = aday.Nokta();
            // This height comes from the function, not the mesh, and can differ a little from the
            // drawn ground.
            return withY(nokta, yukseklik(nokta.x, nokta.z));
        }
    }
    // No draw was free within `deneme` tries, so callers must cope with an empty result.
    return std::nullopt;
}

/*
 * Maps each marked or requested material to a record of its mark and its skinned copies, one slot
 * per kind. `Ata` writes the mark; `Malzeme` reads it and has `KopyaYap` fill the slot on first
 * use, so later calls share that copy. The keys are weak, so a record does not keep its source
 * alive, and `Temizle` drops those that have expired. `KutuUV` is the mesh side: it writes the
 * coordinates that the stone and rock skins are laid out by.
 */
#include "endless/arenas/piksel_doku.h"

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/resources.h"

#include <map>

namespace PikselDoku {
namespace {

// In the order of `Tur`, whose values index this array and the copies in a record.
constexpr std::array turAdlari{"Tas", "Kaya", "Run"};

// A record can exist without a mark, because asking `Malzeme` for a given kind also creates one.
struct Kayit {
    std::optional<Tur> isaret;
    std::array<Shared<Material>, turAdlari.size()> kopyalar;
};

using Kayitlar = std::map<std::weak_ptr<Material>, Kayit, std::owner_less<>>;

std::optional<Tur> Isaret(const Shared<Material>& m)
{
    const Kayitlar& kayitlar = immortal<Kayitlar>();
    const auto kayit = kayitlar.find(m);
    return kayit == kayitlar.end() ? std::nullopt : kayit->second.isaret;
}

Color Parlat(Color renk, float carpan)
{
    return {std::min(1.0f, renk.r * carpan), std::min(1.0f, renk.g * carpan),
            std::min(1.0f, renk.b * carpan), renk.a};
}

/// Null without the stone texture, which the other kinds fall back on.
Shared<Material> KopyaYap(const Material& kaynak, Tur tur)
{
    const Shared<Texture> tas = resources::load<Texture>("PikselDoku/PD_Tas");
    const Shared<Texture> kaya = resources::load<Texture>("PikselDoku/PD_Kaya");
    const Shared<Texture> run = resources::load<Texture>("PikselDoku/PD_Run");
    const Shared<Texture> runE = resources::load<Texture>("PikselDoku/PD_Run_E");
    // A shader without a base map or colour cannot wear the skin.
    if (!tas || !kaynak.has(Property::baseMap) || !kaynak.has(Property::baseColor))
        return nullptr;

    const Shared<Material> kopya = kaynak.copy();
    kopya->name += std::string("_") + turAdlari.at(std::size_t(tur));
    // The rune skin needs both of its textures; with either one missing it becomes the stone skin
    // at the 1.25 brightening.
    if (tur == Tur::Run && run && runE) {
        kopya->setTexture(run);
        kopya->setColor({0.34f, 0.32f, 0.38f, kaynak.color().a});
        kopya->set(Property::emissionMap, runE);
    } else {
        kopya->setTexture(tur == Tur::Kaya && kaya ? kaya : tas);
        kopya->setColor(Parlat(kaynak.color(), tur == Tur::Kaya ? 1.3f : 1.25f));
    }
    // The repeat goes back to 1, while z and w of the source's tiling carry over.
    const Vec4 doseme = kaynak.getVector(Property::baseMapTiling);
    kopya->setTiling(Vec2(1), {doseme.z, doseme.w});
    return kopya;
}

// Drops the axis that the normal is longest on; ties go to x, then y. The sign turns one
// coordinate round between opposite faces: the point (0, 2, 5) gives (-5, 2) for the normal +x and
// (5, 2) for -x.
Vec2 Izdusum(Vec3 nokta, Vec3 normal)
{
    const Vec3 agirlik = abs(normal);
    if (agirlik.x >= agirlik.y && agirlik.x >= agirlik.z)
        return {-sign(normal.x) * nokta.z, nokta.y};
    if (agirlik.y >= agirlik.z)
        return {nokta.x, sign(normal.y) * nokta.z};
    return {sign(normal.z) * nokta.x, nokta.y};
}

}  // namespace

void Ata(const Shared<Material>& m, Tur tur)
{
    if (!m)
        return;
    Temizle();
    immortal<Kayitlar>()[m].isaret = tur;
}

void Temizle()
{
    std::erase_if(immortal<Kayitlar>(), [](const auto& kayit) { return kayit.first.expired(); });
}

Shared<Material> Malzeme(const Shared<Material>& kaynak)
{
    const std::optional<Tur> tur = Isaret(kaynak);
    return tur ? Malzeme(kaynak, *tur) : kaynak;
}

Shared<Material> Malzeme(const Shared<Material>& kaynak, Tur tur)
{
    if (!Acik || !kaynak)
        return kaynak;
    // A map node stays put, so the reference holds while the copy is made. A failed copy leaves
    // the slot null, and the next call tries again.
    Shared<Material>& kopya = immortal<Kayitlar>()[kaynak].kopyalar.at(std::size_t(tur));
    if (!kopya)
        kopya = KopyaYap(*kaynak, tur);
    return kopya ? kopya : kaynak;
}

bool KutuUVGerekli(const Shared<Material>& m)
{
    const std::optional<Tur> tur = Isaret(m);
    return Acik && tur && tur != Tur::Run;
}

void KutuUV(Mesh& mesh)
{
    if (!Acik)
        return;
    // The projection reads one normal per position, so the counts must match first.
    if (mesh.normals.size() != mesh.positions.size())
        mesh.recomputeNormals();
    mesh.uvs.resize(mesh.positions.size());
    for (int i = 0; i < mesh.vertexCount(); ++i)
        mesh.uvs[i] = Izdusum(mesh.positions[i], mesh.normals[i]);
    mesh.markChanged();
}

}  // namespace PikselDoku

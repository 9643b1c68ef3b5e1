#include "endless/enemies/sonsuz_mesh_veri.h"

#include "platform/scene/resources.h"

#include <unordered_map>

namespace {

/// The asset as the resources last made it, and its records by each of their meshes. The records
/// point into the asset, which is held here: content registered again makes a new asset with new
/// meshes, and the old one then lives on only here, until the next lookup takes the new one.
struct Sozluk {
    Shared<const SonsuzMeshVeri> veri;
    std::unordered_map<const Mesh*, const SonsuzMeshVeri::Kayit*> kayitlar;
};

Sozluk& sozluk()
{
    return immortal<Sozluk>();
}

void loadRecords(Sozluk& all, Shared<const SonsuzMeshVeri> data)
{
    all.kayitlar.clear();
    all.veri = std::move(data);
    if (!all.veri)
        return;
    for (const SonsuzMeshVeri::Kayit& record : all.veri->kayitlar) {
        if (!record.mesh)
            continue;
        all.kayitlar[record.mesh.get()] = &record;
        for (const Shared<Mesh>& coarser : {record.lod1, record.lod2}) {
            if (coarser)
                all.kayitlar[coarser.get()] = &record;
        }
    }
}

}  // namespace

const SonsuzMeshVeri::Kayit* SonsuzMeshVeri::Bul(const Shared<Mesh>& mesh)
{
    Sozluk& all = sozluk();
    if (Shared<const SonsuzMeshVeri> data = resources::load<SonsuzMeshVeri>(YOL); data != all.veri)
        loadRecords(all, std::move(data));
    const auto found = all.kayitlar.find(mesh.get());
    return found == all.kayitlar.end() ? nullptr : found->second;
}

void SonsuzMeshVeri::Sifirla()
{
    loadRecords(sozluk(), nullptr);
}

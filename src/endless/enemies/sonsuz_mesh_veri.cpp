#include "endless/enemies/sonsuz_mesh_veri.h"

#include "platform/scene/resources.h"

#include <unordered_map>

namespace {

/// It points into the asset, which the resources keep.
std::unordered_map<const Mesh*, const SonsuzMeshVeri::Kayit*> sozluk;
bool yuklendi = false;

void loadRecords()
{
    const Shared<SonsuzMeshVeri> data = resources::load<SonsuzMeshVeri>(SonsuzMeshVeri::YOL);
    if (!data)
        return;
    for (const SonsuzMeshVeri::Kayit& record : data->kayitlar) {
        if (!record.mesh)
            continue;
        sozluk[record.mesh.get()] = &record;
        if (record.lod1)
            sozluk[record.lod1.get()] = &record;
    }
}

}  // namespace

const SonsuzMeshVeri::Kayit* SonsuzMeshVeri::Bul(const Shared<Mesh>& mesh)
{
    if (!std::exchange(yuklendi, true))
        loadRecords();
    const auto found = sozluk.find(mesh.get());
    return found == sozluk.end() ? nullptr : found->second;
}

void SonsuzMeshVeri::Sifirla()
{
    sozluk.clear();
    yuklendi = false;
}

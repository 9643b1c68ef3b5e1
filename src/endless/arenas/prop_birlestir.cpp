/*
 * Bakes the meshes of many renderers into one mesh in the space of `kok`, shows it through a new
 * child, and destroys the parts' objects. `Birlestir` gathers the parts and numbers their
 * materials; the mesh is then built afresh, or taken from the cache when a key is given.
 */
#include "endless/arenas/prop_birlestir.h"

#include "platform/render/shapes.h"

#include <map>

namespace PropBirlestir {
namespace {

struct Onbellek : std::map<std::string, Shared<Mesh>> {};

struct Parca {
    Ref<MeshRenderer> cizici;
    int grup = 0;  ///< The index of its material.
};

// Goes from part space to world and back into root space, so with no turn or scale a part at x =
// 12 under a root at x = 10 is baked at x = 2. It must run while the parts still exist.
Shared<Mesh> MeshKur(const Object& kok, std::span<const Parca> parcalar, const std::string& ad)
{
    const Mat4 kokUzayi = inverse(kok.worldMatrix());
    const Shared<Mesh> mesh = Mesh::create("PB_" + ad);
    for (const auto& [cizici, grup] : parcalar)
        mesh->appendSubMesh(*cizici->mesh, 0, kokUzayi * cizici->object()->worldMatrix(), grup);
    return mesh;
}

Shared<Mesh> OrtakMesh(const Object& kok, std::span<const Parca> parcalar,
                       const std::string& anahtar)
{
    // Only the first caller's parts are baked, but the materials come from each caller, so props
    // that share a key must meet their materials in the same order.
    Shared<Mesh>& mesh = immortal<Onbellek>()[anahtar];
    if (!mesh)
        mesh = MeshKur(kok, parcalar, anahtar);
    return mesh;
}

}  // namespace

Ref<MeshRenderer> Birlestir(Ref<Object> kok, std::span<const Ref<Renderer>> parcalar,
                            const std::string& ad, const std::string& anahtar)
{
    std::vector<Shared<Material>> malzemeler;
    std::vector<Parca> meshliler;
    for (const Ref<Renderer>& parca : parcalar) {
        const Ref<MeshRenderer> cizici = parca.as<MeshRenderer>();
        if (!cizici || !cizici->mesh)
            continue;
        // Parts with materials A, B, A get the groups 0, 1, 0; an index equal to the count means a
        // new material.
        const int grup =
            int(std::ranges::find(malzemeler, cizici->material()) - malzemeler.begin());
        if (grup == countOf(malzemeler))
            malzemeler.push_back(cizici->material());
        meshliler.push_back({cizici, grup});
    }
    if (!kok || meshliler.empty())
        return {};

    const Shared<Mesh> mesh =
        anahtar.empty() ? MeshKur(*kok, meshliler, ad) : OrtakMesh(*kok, meshliler, anahtar);
    const MeshRenderer& sablon = *meshliler.front().cizici;
    const Ref<MeshRenderer> birlesik = createModel(mesh, ad, kok)->get<MeshRenderer>();
    birlesik->object()->setLayer(sablon.object()->layer());
    birlesik->materials = std::move(malzemeler);
    birlesik->castsShadows = sablon.castsShadows;
    birlesik->receivesShadows = sablon.receivesShadows;
    birlesik->setEnabled(sablon.isEnabled());

    // Parts without a mesh go too. This comes last because `sablon` is one of the parts.
    for (const Ref<Renderer>& parca : parcalar) {
        if (parca)
            destroy(parca->object());
    }
    return birlesik;
}

void Sifirla()
{
    immortal<Onbellek>().clear();
}

}  // namespace PropBirlestir

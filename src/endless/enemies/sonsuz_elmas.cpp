/*
 * Drops, moves and collects experience gems, which are reused through two static lists: those
 * lying about and the spares. A drop takes a spare or builds a gem, and the gem then checks its
 * own distance to the player each frame, or less often when far. On contact it returns to the
 * spares and hands its value to the level system. At the cap, the oldest gem's value passes to its
 * nearest neighbour.
 */
#include "endless/enemies/sonsuz_elmas.h"

#include "endless/arenas/arena_uretici.h"
#include "endless/arenas/oto_mesh.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_seviye.h"
#include "feedback/sound/sonsuz_ses.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"

namespace {

constexpr float restHeight = 0.6f;
constexpr float chestHeight = 0.9f;
constexpr float spinSpeed = 190;
constexpr float acceleration = 26;
constexpr float topSpeed = 17;
// Compared with squared distances, so the reach itself is about 1.05.
constexpr float reachSquared = 1.1f;
/// Beyond this distance a gem does not spin, and looks for the player once in so many frames.
constexpr float farDistance = 28;
constexpr int farFrames = 8;
constexpr float largestValue = 20;

/// A hexagonal double pyramid, with flat faces.
Shared<Mesh> cutGem()
{
    constexpr int sides = 6;
    const Vec3 top{0, 1, 0};
    const Vec3 bottom{0, -0.85f, 0};
    const auto rim = [](int k) { return withY(onCircle(tau * float(k) / sides, 0.5f), 0.18f); };

    const Shared<Mesh> mesh = Mesh::create("ElmasGem");
    for (int k = 0; k < sides; ++k) {
        // One upper and one lower triangle per side. Corners are not shared between triangles,
        // which keeps the computed normals flat: 36 vertices for 12 faces. The lower triangle
        // takes the rim in reverse order so that both halves face outwards.
        for (const Vec3 corner : {top, rim(k + 1), rim(k), bottom, rim(k), rim(k + 1)}) {
            // The index is that of the corner about to be added, so it must be pushed before the
            // position.
            mesh->triangles().push_back(mesh->vertexCount());
            mesh->positions.push_back(corner);
        }
    }
    mesh->recomputeNormals();
    return mesh;
}

Shared<Material> glowing(Color color, Color emission)
{
    const Shared<Material> material = Material::lit(color);
    material->setEmission(emission);
    return material;
}

struct Looks {
    Shared<Mesh> mesh = cutGem();
    Shared<Material> cyan = glowing({0.15f, 0.95f, 1}, {0.22f, 1.87f, 2.2f});
    Shared<Material> red = glowing({1, 0.16f, 0.16f}, {2.8f, 0.28f, 0.168f});
};

}  // namespace

void SonsuzElmas::Olustur(Vec3 poz, int deger, bool kirmizi)
{
    // Merging first puts a gem among the spares, which the call below then takes, so the cap holds
    // without building another.
    if (countOf(aktifler) >= MAX_AKTIF)
        EnEskiyiBirlestir();
    const Ref<SonsuzElmas> gem = Al();
    gem->deger = std::max(1, deger);
    gem->kirmiziMi = kirmizi;
    // A reused gem still carries the pull and speed of its last flight.
    gem->cekiliyor = false;
    gem->hiz = 0;
    gem->Giydir();
    // Dropped where a body fell, or scattered about it, it hovers over the ground there.
    gem->object()->setPosition(ArenaUretici::Yerde(poz) + axis::up * restHeight);
    gem->object()->setActive(true);
    aktifler.push_back(gem);
}

// Marks only the gems lying about now; later drops start unmarked.
void SonsuzElmas::HepsiniCek()
{
    for (const Ref<SonsuzElmas>& gem : aktifler)
        gem->cekiliyor = true;
}

Ref<SonsuzElmas> SonsuzElmas::Al()
{
    if (!havuz.empty()) {
        const Ref<SonsuzElmas> spare = havuz.back();
        havuz.pop_back();
        return spare;
    }
    if (!kok)
        kok = Object::create("SonsuzElmaslar");
    const Looks& looks = immortal<Looks>();
    const auto gem = OtoMesh::Obje(kok, looks.mesh, looks.cyan, "Elmas")->add<SonsuzElmas>();
    gem->kimlik = sayacKimlik++;
    return gem;
}

void SonsuzElmas::EnEskiyiBirlestir()
{
    SonsuzElmas& oldest = *aktifler.front();
    // Put away before the search, or it would be its own nearest at distance zero. It is only
    // switched off, so its position and value can still be read. Values add up, 3 and 5 making 8,
    // and red wins over cyan.
    oldest.Birak();
    SonsuzElmas& nearest = **std::ranges::min_element(aktifler, {}, [&](const auto& gem) {
        return distanceSquared(gem->position(), oldest.position());
    });
    nearest.deger += oldest.deger;
    nearest.kirmiziMi = nearest.kirmiziMi || oldest.kirmiziMi;
    nearest.Giydir();
}

void SonsuzElmas::Giydir()
{
    const Looks& looks = immortal<Looks>();
    get<MeshRenderer>()->setMaterial(kirmiziMi ? looks.red : looks.cyan);
    // A value of 1 gives a scale of 0.15, and 20 gives 0.3.
    object()->setLocalScale(lerp(0.15f, 0.3f, inverseLerp(1, largestValue, float(deger))));
}

void SonsuzElmas::onUpdate()
{
    const SonsuzMod* mod = SonsuzMod::Instance.get();
    if (!mod || !mod->Oyuncu())
        return;
    const Vec3 target = mod->Oyuncu()->position() + axis::up * chestHeight;
    const float gapSquared = distanceSquared(position(), target);
    const float dt = clocks::delta();
    // The identity staggers the far gems: number 3 looks on frames 5, 13, 21 and so on, and number
    // 4 one frame earlier.
    if (cekiliyor || gapSquared <= square(farDistance))
        object()->rotateLocal(aroundAxis(spinSpeed * dt, axis::up));
    else if ((scenes::frame() + kimlik) % farFrames != 0)
        return;

    if (cekiliyor || gapSquared <= square(mod->MiknatisYaricap())) {
        // Top speed is reached after about 0.65 seconds. Leaving the magnet's radius stops the gem
        // but keeps the speed it has built up.
        hiz = std::min(hiz + acceleration * dt, topSpeed);
        object()->setPosition(moveTowards(position(), target, hiz * dt));
    }
    // Measured again after the move, so a gem that arrives is collected in the same frame.
    if (distanceSquared(position(), target) <= reachSquared)
        Topla();
}

void SonsuzElmas::Topla()
{
    // Put away first: a level-up may set off kills, whose gems would be merged into this one.
    const int value = deger;
    Birak();
    SonsuzSes::Elmas();
    if (SonsuzSeviye::Instance)
        SonsuzSeviye::Instance->ElmasEkle(value);
}

void SonsuzElmas::onDestroy()
{
    std::erase(aktifler, Ref(this));
    std::erase(havuz, Ref(this));
}

void SonsuzElmas::Birak()
{
    std::erase(aktifler, Ref(this));
    object()->setActive(false);
    havuz.emplace_back(this);
}

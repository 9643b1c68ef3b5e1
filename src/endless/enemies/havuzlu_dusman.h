/// Pooled enemy: remembers an enemy as it was made, and makes it so again for each new life.
#pragma once

#include "endless/enemies/i_havuz_sifirlanir.h"
#include "platform/scene/component.h"

#include <optional>
#include <unordered_set>

class HealthSystem;
class Mesh;
class SkinnedRenderer;
class SonsuzDusmanHavuzu;
class SonsuzSpawner;

class HavuzluDusman : public Component {
public:
    /// A skinned renderer, with what the mesh data knows of its mesh.
    struct Skin {
        Ref<SkinnedRenderer> cizici;
        Shared<Mesh> lod0;
        Shared<Mesh> lod1{};           ///< The reduced mesh, if it has one.
        Shared<Mesh> lod2{};           ///< The far mesh, if it has one.
        std::optional<Bounds> zarf{};  ///< A box that holds every pose, if it has one.
    };

    Ref<Object> sablon;
    Ref<SonsuzDusmanHavuzu> havuz;
    bool havuzlanabilir = true;
    bool iadeBekliyor = false;  ///< It has died, and is put away before the frame is drawn.
    bool havuzda = false;
    float iadeZamani = 0;
    Vec3 dogumOfset{0};  ///< From a spawn point to where the enemy is put.
    int hayat = 1;       ///< Counts its lives.

    std::vector<Skin> skinler;
    bool ayakYereBas = false;  ///< It plants its feet, and so needs bounds that follow its pose.
    bool lod1Acik = false;     ///< The reduced meshes are shown,
    bool lod2Acik = false;     ///< and of them the far ones where there are.
    /// Every skin's bounds are its envelope, as the spawner's upkeep last set them: for such a
    /// figure the upkeep has nothing more to set, and skips it. A new life takes it back: a spawn
    /// may change the bounds (one dressed as an elite drops them).
    bool zarflarYerinde = false;

    /// This life's base health and gem factor, which decide its reward.
    int tabanHP = 0;
    float mutElmas = 1;

    /// Takes the snapshot.
    void Kaydet();
    /// Restores the snapshot. The object is still inactive.
    void Hazirla();
    /// Switches the enemy off and strips what its life added.
    void Pasiflestir();
    /// Reports this life's death to the spawner.
    void KancaBagla(Ref<HealthSystem> hs, Ref<SonsuzSpawner> spawner);

private:
    struct Durus {
        Ref<Object> obje;
        Vec3 poz;
        Quat rot;
        Vec3 olcek;
    };

    struct Bilesen {
        Ref<Component> bilesen;
        bool acik;
    };

    void EklenenleriSok(const Object& obje) const;
    void KancaBirak();
    void KancaCalis();

    std::vector<Durus> duruslar;
    std::vector<Bilesen> bilesenler;
    std::unordered_set<int> ilkKimlikler;  ///< Of every object and component in the snapshot.
    std::vector<Ref<IHavuzSifirlanir>> sifirlanir;
    Ref<HealthSystem> kancaHs;
    Ref<SonsuzSpawner> kancaSpawner;
};

#pragma once

#include "platform/navigation/detail/walker.h"
#include "platform/navigation/nav_obstacle.h"

#include <map>

namespace navigation::detail {

/// The mesh, if the scene has one, with the agents and obstacles on it.
class NavWorld {
public:
    static NavWorld& instance() { return immortal<NavWorld>(); }

    void bake(const NavSurface& surface);
    void discard(const NavSurface& surface);
    /// With every obstacle carved as it now stands; null without a surface.
    const NavMesh* mesh();

    /// It is forgotten once it stops running.
    void add(NavObstacle& obstacle);
    /// Also starts an agent afresh from where its object is.
    void add(const NavAgent& agent);
    void remove(const NavAgent& agent);
    /// Null for an agent that is disabled or off the mesh.
    Walker* walkerOf(const NavAgent& agent);
    /// Whether any agent runs: while none does, none is on the mesh.
    bool hasAgents() const { return !walkers_.empty(); }

private:
    struct Cut {
        Hole hole;
        NavMesh::Carving carving;
    };

    void reset();
    void makeCrowd();
    bool updateCut(const Ref<NavObstacle>& obstacle, Cut& cut);
    void updateCuts();
    void keepOnMesh(const NavAgent& agent, std::unique_ptr<Walker>& walker);
    void step();

    Ref<const NavSurface> surface_;
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<dtCrowd> crowd_;
    std::map<Ref<NavObstacle>, Cut> cuts_;
    std::map<Ref<const NavAgent>, std::unique_ptr<Walker>> walkers_;
};

}  // namespace navigation::detail

/// What the chests, pickups and altars, and their screens, have in common.
#pragma once

#include "platform/render/shapes.h"
#include "platform/ui/builder.h"

class HealthSystem;

namespace loot {

/// The player of the current run; empty outside one.
Ref<Object> player();
Ref<HealthSystem> playerHealth();
/// The run's clock in minutes; 0 outside a run.
float minutes();

/// A part of a prop, which collides with nothing and casts no shadow.
Ref<Renderer> part(Ref<Object> parent, std::string name, Vec3 position, Vec3 scale,
                   Shared<Material> material, Shape shape = Shape::Cube);
Shared<Material> finished(Color color, float metallic, float smoothness);

/// A centred, wrapping text in the title font.
ui::Builder<Label> text(ui::Parent parent, std::string_view content, int size,
                        Color color = colors::white);
/// As in "RARE  CRATE".
std::string crateTitle(int tier);

}  // namespace loot

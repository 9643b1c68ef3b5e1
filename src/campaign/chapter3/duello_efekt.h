/// The particle material of the duel's flames, sparks and embers: a soft dot on the unlit particle
/// shader, drawn after the world's own transparent things.
#pragma once

#include "platform/render/material.h"

/// A new material each call, so that its colour may be set apart.
Shared<Material> DuelloParcacik(int kuyruk, Blend karisim = Blend::Premultiplied);

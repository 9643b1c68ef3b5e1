/// The exit portal's pictures and materials: its swirl, its ring and its dark back disc.
#pragma once

void registerPortalTextures();

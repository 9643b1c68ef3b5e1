/// Hell's materials: "Seviye/Obsidyen", volcanic glass broken into shards whose edges catch the
/// lava's light; "Seviye/CehennemZemin", the cracked, ash-dusted obsidian of its floors; and its
/// sky "Gok/CehennemKalbi", black smoke overhead over a horizon that burns.
#pragma once

void registerHellMaterials();

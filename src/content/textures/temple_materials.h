/// The temple village's materials, under "Seviye/": lime plaster between the timbers, clay roof
/// tiles, worn flagstones, packed earth, vermilion lacquer and bamboo; and its night sky
/// "Gok/TapinakGecesi", a low moon over the ridges and a horizon red with the temple's curse.
#pragma once

void registerTempleMaterials();

/// The city's materials, under "Seviye/": road tarmac without its stripes, the paving slabs of the
/// pavements, brick, painted render, a tower's face of windows in storeys, park grass and the
/// enamel that cars, signs and markings show their own paint with; and the sky "Gok/SehirAksami",
/// a grey dusk over the skyline, torn open in the north by the court's cyan and gold rift of time.
#pragma once

void registerCityMaterials();

/// The hospital's materials, under "Seviye/": pale wall tiles, linoleum, green-grey paint, brushed
/// steel, ceiling panels, bed linen, concrete and asphalt; its signs' pictures under "Tabela/"; and
/// the night city's sky "Gok/GeceSehir".
#pragma once

void registerHospitalMaterials();

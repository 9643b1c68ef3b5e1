/// The campaign's materials, under "Seviye/": iron plates, sulphur rock, ash, basalt, dark
/// masonry, bone, wooden boards, glowing embers, the crimson sky "Gok/Kizil" and the darker, cooler
/// dusk "Gok/KulAlacasi".
#pragma once

void registerCampaignMaterials();

/// The campaign's materials, under "Seviye/": iron plates, sulphur rock, ash, basalt, dark
/// masonry, bone, wooden boards, glowing embers and the crimson sky "Gok/Kizil".
#pragma once

void registerCampaignMaterials();

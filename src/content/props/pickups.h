/// The templates under "Pickups/": health, armour, ammunition, keys and the secret's token.
#pragma once

void registerPickups();

/// The ruins that the endless arenas are strewn with, and the auto-weapons' turret and blade.
#pragma once

void registerArenaProps();

/// Characters: who the player runs as, and the bonus that each gains with every level.
#pragma once

namespace SonsuzKarakter {

/// Makes the selected character the run's.
void Uygula();
void SeviyeAtlandi(int yeniSeviye);

}  // namespace SonsuzKarakter

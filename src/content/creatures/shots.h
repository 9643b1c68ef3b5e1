/// What enemies shoot: slow, bright and easy to see coming.
#pragma once

namespace creatures {

void registerShots();

}  // namespace creatures

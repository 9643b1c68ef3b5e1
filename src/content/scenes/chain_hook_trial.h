/// "ZincirAlani": a yard for trying the chain hook, for the drive tool. The player stands at its
/// near end beside a pedestal that unlocks the hook; before him, light and heavy enemies wait at
/// several distances, one on a ledge and one behind a low wall, and one stands out of reach.
#pragma once

void buildChainHookTrial();

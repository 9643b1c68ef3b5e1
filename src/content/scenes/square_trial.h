/// "MeydanArenasi": the clock-tower square on its own, for the drive tool: the court, its gate and
/// guards, the tower, the judge of time asleep in its middle, and the player on the paving before
/// the gate, 13 m short of the square's mouth.
#pragma once

void buildSquareTrial();

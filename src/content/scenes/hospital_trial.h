/// A bare two-storey yard holding every piece of the hospital's kit, wired as a level would wire
/// them: the lift with its parts, a ward on each floor, the alarm's beacons, the compass and the
/// arena gate with its seal. For looking at them, and for trying them by hand.
#pragma once

void buildHospitalTrial();

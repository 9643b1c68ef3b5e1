/// The pixel grain of all that the player holds.
#pragma once

/// The shader "PikselDoku/SilahPiksel", and its tiles "PikselDoku/PD_Metal" and
/// "PikselDoku/PD_Deri".
void registerGunGrain();

/// Device profile: the graphics quality, from 0 to 2, that a machine can be expected to hold.
#pragma once

#include <string_view>

struct DeviceFacts;

namespace CihazProfili {

inline constexpr int Bilinmiyor = -1;

/// The quality that a graphics chip's name suggests, or `Bilinmiyor`.
int GpuSinifi(std::string_view ad);
/// The lower of what the chip, and what the memory and processor, allow.
int Kalite(const DeviceFacts& cihaz);

}  // namespace CihazProfili

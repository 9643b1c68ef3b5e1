/// Contact sheets: captioned strips of square pictures, flowing over as many pages as they need.
#pragma once

#include "platform/render/texture.h"

#include <filesystem>

struct Strip {
    std::string caption;
    std::vector<Shared<Texture>> pictures;
};

/// Writes "STEM.png", or "STEM-1.png" and onwards, and returns their paths. Each picture gets a
/// cell of `cellSize` pixels.
std::vector<std::filesystem::path> writeContactSheets(std::span<const Strip> strips, int cellSize,
                                                      const std::filesystem::path& stem);

/// Makes the file's folder if need be. Fails the command when it cannot write.
void savePicture(const Texture& picture, const std::filesystem::path& file);

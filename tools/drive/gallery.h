/// Pictures of what content has registered, for judging it by eye.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class Driver;

struct GalleryRequest {
    /// "creatures", "weapons", "props", "icons" or "textures"; else a prefix of resource paths.
    std::string subject;
    std::filesystem::path folder;
    /// Keeps the paths that contain it, ignoring case. A few things get larger pictures than many.
    std::string filter;
};

/// Leaves the current scene for a studio, and returns the sheets that it wrote there: models from
/// four sides, a sheet of strips for each model that has clips, and the flat pictures.
std::vector<std::filesystem::path> makeGallery(Driver& driver, const GalleryRequest& request);

#pragma once

#include "platform/Image.h"
#include "platform/Shapes.h"
#include "platform/sdl/Handles.h"

#include <filesystem>

/// Smooth pictures and shapes at the window's real pixel size, drawn with Cairo. That is slow, so the
/// canvas keeps the results as textures. A surface is empty where memory ran out.
namespace platform::sdl {

/// A surface, and where its top-left corner lies from the origin that it was drawn about.
struct Painting {
    Surface surface;
    Point offset;
};

/// Nothing when the file is missing or broken.
ImagePtr decodePng(const std::filesystem::path& file);

/// `image` must come from `decodePng`.
Painting paintImage(const Image& image, int degrees, double scale);
Painting paintPath(const Path& path, double scale);
/// `radius` is in window pixels.
Painting paintDisc(int radius, Color color);

} // namespace platform::sdl

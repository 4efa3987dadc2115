#pragma once

#include "levels/LevelRecord.h"

#include <filesystem>
#include <span>

namespace design {

struct SheetEntry {
    int number = 0;
    LevelRecord level;
};

/// Draws the boards side by side with the game's own pictures, each above its timetable, and writes them as
/// a PNG file. Throws `std::runtime_error` if a picture cannot be read or the file cannot be written.
void drawSheet(std::span<const SheetEntry> entries, const std::filesystem::path& assets,
               const std::filesystem::path& file);

} // namespace design

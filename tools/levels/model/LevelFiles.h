#pragma once

#include "levels/LevelRecord.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace design {

inline constexpr int LevelCount = 220;

/// These two throw `std::runtime_error` when they cannot.
std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view text);

/// "007" for 7.
std::string levelName(int number);
std::filesystem::path levelPath(const std::filesystem::path& folder, int number);
LevelRecord readLevel(const std::filesystem::path& path);
std::vector<LevelRecord> readCatalogue(const std::filesystem::path& folder);

/// The text of a level file. Switches are lettered in the order of the record.
std::string formatLevel(const LevelRecord& level, std::string_view comment);

/// Empties the `taps` lines in the text of a level file. The other lines keep their numbers.
std::string withoutTaps(std::string_view text);

/// Replaces the `taps` lines in the text of a level file, and keeps all else as its author wrote it.
std::string withTaps(std::string_view text, std::span<const TapRecord> taps);

} // namespace design

#pragma once

#include "levels/LevelRecord.h"

#include <span>

struct LevelFile {
    int number = 0;
    std::string_view name;
    std::string_view text;
};

/// The files of levels/catalogue/, which the build compiles into the program.
std::span<const LevelFile> levelFiles();

/// The record of a level, or none for a number that has no file.
std::optional<LevelRecord> findLevel(int number);

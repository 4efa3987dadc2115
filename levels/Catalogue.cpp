#include "levels/Catalogue.h"

#include "levels/LevelParser.h"

#include <algorithm>

std::optional<LevelRecord> findLevel(int number) {
    const auto files = levelFiles();
    const auto file = std::ranges::find(files, number, &LevelFile::number);
    if (file == files.end()) {
        return std::nullopt;
    }
    // Parsing one level takes microseconds, so no record is kept.
    return parseLevel(file->name, file->text);
}

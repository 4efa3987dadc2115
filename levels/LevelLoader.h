#pragma once

#include "levels/LevelRecord.h"

/// Fills the controller's board list and train list, which must be empty, with a level.
class LevelLoader {
public:
    LevelLoader() = delete;

    /// Records `number` as the last level started and places that level, if there is one. Returns its
    /// hint in the current language, if it has one.
    static std::optional<std::string> loadLevel(int number);

    /// Trusts the record: the catalogue is checked when it is designed, not here.
    static void place(const LevelRecord& record);
};

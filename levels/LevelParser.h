#pragma once

#include "levels/LevelRecord.h"

#include <stdexcept>
#include <string_view>

/// Its message reads "NAME:LINE: what is wrong".
class LevelFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the text of a level file; `name` only labels errors. Checks the form alone, not whether the
/// track is closed or the level can be won. Throws `LevelFormatError`.
LevelRecord parseLevel(std::string_view name, std::string_view text);

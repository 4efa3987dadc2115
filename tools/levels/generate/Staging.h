#pragma once

#include "levels/LevelRecord.h"
#include "tools/levels/generate/Brief.h"
#include "tools/levels/model/Random.h"

#include <optional>

namespace design {

struct Staged {
    LevelRecord level;
    /// Lower is better; on the scale of a layout's cost.
    int cost = 0;
};

/// Makes a game of a board: chooses how the switches stand at first, which station has which colour, and the
/// order of each station's engines and of the steps between them. Nothing if it finds no way that can be won.
/// The level has no taps yet.
std::optional<Staged> stage(const LevelRecord& draft, const Brief& brief, Random& random);

} // namespace design

#pragma once

#include "levels/LevelRecord.h"

#include <string>
#include <vector>

namespace design {

/// One sentence for each thing that is wrong.
using Faults = std::vector<std::string>;

/// The rules on which the game relies without testing them: closed track, a way home for every engine,
/// the colours, the order of departures.
Faults soundnessFaults(const LevelRecord& level);

/// Whether the taps of a sound level win it at a person's pace, and whether it takes a tap at all.
Faults fairnessFaults(const LevelRecord& level, int number);

/// Both of the above, and what a level owes to its place in the catalogue.
Faults levelFaults(const LevelRecord& level, int number);

} // namespace design

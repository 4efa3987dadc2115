#pragma once

#include "levels/LevelRecord.h"
#include "tools/levels/check/Figure.h"

#include <ostream>
#include <span>

namespace design {

/// Prints each figure beside its target, and returns how many are off.
int reportFigures(std::span<const Figure> figures, std::span<const Profile> catalogue, std::ostream& out);

/// Checks all the levels, in order, one by one and as a whole. Every line about something that is wrong
/// begins with "OFF"; it returns how many there are.
int reportCatalogue(std::span<const LevelRecord> levels, std::ostream& out);

} // namespace design

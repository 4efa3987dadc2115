#pragma once

#include "tools/levels/check/Figure.h"

#include <vector>

namespace design {

inline constexpr int LevelsPerBand = 20;

/// Every figure that the catalogue has to meet. The planner aims at the same list that the check reads.
std::vector<Figure> catalogueShape();

} // namespace design

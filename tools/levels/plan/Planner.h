#pragma once

#include "tools/levels/check/Profile.h"

#include <span>
#include <vector>

namespace design {

/// Gives every level that is not among `handMade` an outline, so that together they have the catalogue's
/// shape. It is a search, and may fall short; `check` then names the figures.
std::vector<Profile> planCatalogue(std::span<const Profile> handMade, int seed);

} // namespace design

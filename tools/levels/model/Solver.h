#pragma once

#include "tools/levels/model/Pace.h"

#include <optional>
#include <vector>

namespace design {

/// Finds taps that win a sound level at `pace`, with as few engines as possible off their shortest routes,
/// and timed as leisurely as those routes allow. The search is bounded, so finding none is no proof.
std::optional<std::vector<TapRecord>> solve(const LevelRecord& level, Pace pace);

/// Whether engines collide however each of them is sent home by a shortest route.
bool shortestRoutesCollide(const LevelRecord& level);

} // namespace design

#pragma once

#include "levels/LevelRecord.h"
#include "tools/levels/plan/Plan.h"

#include <optional>
#include <span>
#include <vector>

namespace design {

/// How hard the builder tries. The catalogue is built with these defaults.
struct Effort {
    /// It keeps the best of so many finished levels...
    int candidates = 8;
    /// ...but lays out no more boards than this.
    int mostLayouts = 50;
    int stepsPerLayout = 140'000;
};

/// A sound level with the plan's outline, and the taps that win it. Nothing if it found none.
std::optional<LevelRecord> buildLevel(const LevelPlan& plan, const Effort& effort = {});

/// Every level has random numbers of its own, so the result does not depend on `threads`.
std::vector<std::optional<LevelRecord>> buildLevels(std::span<const LevelPlan> plans, int threads,
                                                    const Effort& effort = {});

} // namespace design

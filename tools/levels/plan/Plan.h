#pragma once

#include "tools/levels/check/Profile.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace design {

/// They teach the game. The plan is made around them, and they are never rebuilt.
inline constexpr std::array HandMadeLevels{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 23, 40};

/// All that goes into building one level: the same plan always gives the same level.
struct LevelPlan {
    int number = 0;
    /// Another take is another level with the same outline.
    int take = 0;
    Outline outline;

    bool operator==(const LevelPlan&) const = default;
};

std::string formatPlans(std::span<const LevelPlan> plans);

/// Throws `std::runtime_error` for a line that it cannot read, or sizes that contradict each other.
std::vector<LevelPlan> parsePlans(std::string_view text);

} // namespace design

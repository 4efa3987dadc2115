#pragma once

#include "levels/LevelRecord.h"

#include <span>
#include <vector>

namespace design {

inline constexpr int MostSharedPercent = 70;

/// How much of their boards two levels share, at the mirroring and shift where they share most. Stations
/// count as alike whatever their colours, and switches whatever the order of their alternatives.
struct Likeness {
    int first = 0;
    int second = 0;
    int shared = 0;
    int together = 1;

    bool isTooClose() const { return 100 * shared > MostSharedPercent * together; }
};

/// For each level but the first, its likeness to the earlier one that it resembles most. Levels are numbered
/// from 1.
std::vector<Likeness> closestLikenesses(std::span<const LevelRecord> levels);

} // namespace design

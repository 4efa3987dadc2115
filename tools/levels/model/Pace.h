#pragma once

#include "tools/levels/model/Motion.h"

#include <span>
#include <vector>

namespace design {

/// How much time a player is given, in ticks.
struct Pace {
    /// No engine enters a switch in the `slack` ticks up to a tap on it, or in the `slack` ticks after.
    int slack = 0;
    /// Between any two taps.
    int gap = 0;
};

inline constexpr int EarliestTap = 40;

/// Nobody keeps up the fastest rate for long: this many taps in a row span at least so many ticks.
inline constexpr int BurstTaps = 7;
inline constexpr int BurstTicks = 100;

/// The most that a level may ask. A level without a number is held to the later levels' pace.
constexpr Pace fairPace(int number) {
    return number >= 1 && number <= 20 ? Pace{12, 20} : Pace{6, 10};
}

struct Tapping {
    std::vector<TapRecord> taps;
    /// How many of the taps come too late for their engines. With none, the taps keep the pace.
    int late = 0;
};

/// Times the taps that send every engine along its run. Where it can, a tap waits until its engine is out
/// of the station, since the player cannot know the colour before.
Tapping timeTaps(const Board& board, std::span<const Run> runs, Pace pace);

} // namespace design

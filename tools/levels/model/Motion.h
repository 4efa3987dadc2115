#pragma once

#include "tools/levels/model/Routes.h"

#include <span>
#include <vector>

namespace design {

/// An engine appears this many ticks after its delay, and makes its first step on the tick after that.
inline constexpr int TicksBeforeFirstEngine = 80;

/// A route to a station, with the engine's point after each step.
struct Trail {
    struct Point {
        int x = 0;
        int y = 0;
    };

    explicit Trail(Route way);

    Route route;
    /// From the centre of the start station to the end of the run into the last one.
    std::vector<Point> points;
};

/// One engine on its trail. Taps choose a route but never change a train's speed, so this is all there is
/// to know about where the train is at any tick.
struct Run {
    const Trail* trail = nullptr;
    int delay = 0;

    int tickOfStep(int step) const { return delay + TicksBeforeFirstEngine + step; }
};

/// `earlier` stands before `later` in the level record, and so moves after it within a tick.
bool collide(const Run& earlier, const Run& later);

/// The number of pairs that collide, among runs in the order of the record.
int countCollisions(std::span<const Run> runs);

/// What becomes of a level under the taps in its record.
struct Playthrough {
    /// One for each engine, in the order of the record.
    std::vector<Route> routes;
    bool allArrive = false;
    bool won = false;
};

Playthrough play(const LevelRecord& level);

} // namespace design

/*
 * Plays a level through and finds the trains that collide. `play` follows each engine's route
 * under the recorded taps, makes a trail with one point for each step, and compares the trails in
 * pairs. Two runs differ by a fixed number of steps, so a comparison only slides one list of
 * points along the other.
 */
#include "tools/levels/model/Motion.h"

#include "tools/levels/model/Lists.h"

#include <algorithm>
#include <utility>

namespace design {
namespace {

constexpr int PixelsPerStep = 8;
constexpr int RunInSteps = 10;
// A car is where its engine was this many steps earlier.
constexpr int CarLag = 8;
constexpr int SafeDistance = 49;

bool tooClose(Trail::Point a, Trail::Point b) {
    const int dx = a.x - b.x;
    const int dy = a.y - b.y;
    // Compares squares to do without a root. Points exactly 49 apart are not too close.
    return dx * dx + dy * dy < SafeDistance * SafeDistance;
}

/// Whether `tester` runs into the engine or car of `other`. `lag` is 1 if the other train has yet to make
/// its step of the tick. An engine tests from its first step up to its arrival, but can be hit from the
/// moment it appears until it has run in.
bool hits(const Run& tester, const Run& other, int lag) {
    const std::vector<Trail::Point>& own = tester.trail->points;
    const std::vector<Trail::Point>& theirs = other.trail->points;
    // How many steps the other train is ahead. With delays of 100 and 60 and a lag of 1 it is 39,
    // so step 1 of the tester meets step 40 of the other.
    const int lead = tester.delay - other.delay - lag;
    const int lastStep = std::min(tester.trail->route.steps, sizeOf(theirs) - 1 - lead);
    // Starting at -lead or later keeps `theirStep` from going negative, which would be before the
    // other engine appears. If the two never overlap, the loop does not run.
    for (int step = std::max(1, -lead); step <= lastStep; ++step) {
        const int theirStep = step + lead;
        if (tooClose(at(own, step), at(theirs, theirStep)) ||
            (theirStep > CarLag && tooClose(at(own, step), at(theirs, theirStep - CarLag)))) {
            return true;
        }
    }
    return false;
}

} // namespace

Trail::Trail(Route way) : route(std::move(way)) {
    points.push_back(
        {grid::xOf(route.start.column) + grid::HalfCell, grid::yOf(route.start.row) + grid::HalfCell});
    const auto advance = [this](Direction velocity, int untilStep) {
        // Fills the list up to and including `untilStep`, so that a point's index is its step.
        while (sizeOf(points) <= untilStep) {
            const Point last = points.back();
            points.push_back(
                {last.x + PixelsPerStep * velocity.xVel, last.y + PixelsPerStep * velocity.yVel});
        }
    };

    Side heading = route.heading;
    Direction velocity = directionOf(heading);
    for (const Passage& passage : route.passages) {
        advance(velocity, passage.step);
        const Direction in = directionOf(heading);
        // Dereferenced without a test: each passage of a route must enter its piece by a side that
        // the piece has.
        heading = *exitOf(passage.code, passage.entry);
        const Direction out = directionOf(heading);
        // A curve is cut diagonally. In by the heading Right and out by Down, each step goes 8
        // pixels right and 8 down.
        velocity = isCurve(passage.code) ? Direction{in.xVel + out.xVel, in.yVel + out.yVel} : out;
    }
    advance(velocity, route.steps);
    advance(directionOf(heading), route.steps + RunInSteps);
}

bool collide(const Run& earlier, const Run& later) {
    // Within a tick `later` moves first. When `earlier` tests, the other has therefore made its
    // step; the other way round it has not, hence the lag of 1.
    return hits(earlier, later, 0) || hits(later, earlier, 1);
}

int countCollisions(std::span<const Run> runs) {
    int count = 0;
    for (int later = 1; later < sizeOf(runs); ++later) {
        for (int earlier = 0; earlier < later; ++earlier) {
            count += collide(at(runs, earlier), at(runs, later)) ? 1 : 0;
        }
    }
    return count;
}

Playthrough play(const LevelRecord& level) {
    const Board board(level);
    const std::vector<Departure> departures = departuresOf(level);

    Playthrough result;
    result.allArrive = true;
    for (const Departure& departure : departures) {
        const auto switching = [&](Cell cell, int step) {
            const int tick = departure.delay + TicksBeforeFirstEngine + step;
            // A tap counts only on an earlier tick. With a delay of 40, step 25 falls on tick 145,
            // so a tap at 144 still works and one at 145 is too late.
            const int taps = countIf(
                level.taps, [&](const TapRecord& tap) { return tap.cell == cell && tap.tick < tick; });
            // Taps go round the alternatives: four taps on a three-way switch give 4 % 3 = 1, the
            // second one.
            return at(board[cell].codes, taps % sizeOf(board[cell].codes));
        };
        result.routes.push_back(followRoute(board, departure, switching));
        // A route that ends away from a station has no colour to match, and so does not arrive.
        result.allArrive = result.allArrive && board[result.routes.back().end].station == departure.colour;
    }

    // The runs keep pointers into this vector, so it must be complete before they are made and
    // must outlive them.
    const std::vector<Trail> trails(result.routes.begin(), result.routes.end());
    std::vector<Run> runs;
    runs.reserve(trails.size());
    for (const Trail& trail : trails) {
        // The size before the push is the index of this trail, which is also that of its
        // departure.
        runs.push_back({&trail, at(departures, sizeOf(runs)).delay});
    }
    result.won = result.allArrive && countCollisions(runs) == 0;
    return result;
}

} // namespace design

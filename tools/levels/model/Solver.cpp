/*
 * Looks for routes and tap times that bring every engine home. `RouteSearch` places the engines
 * one by one, passes over a route that collides with an engine already placed, and hands each full
 * set of runs to a callback that may refuse it. In `solve` the callback times the taps, so routes
 * that cannot be tapped in time send the search on to the next set.
 */
#include "tools/levels/model/Solver.h"

#include "tools/levels/model/Lists.h"

#include <functional>

namespace design {
namespace {

constexpr int MostDetours = 4;
constexpr int MostTries = 20'000;
constexpr int MostSpareTicks = 30;

/// Goes through the ways of giving each engine a route home so that no two collide.
class RouteSearch {
public:
    using Accept = std::function<bool(std::span<const Run>)>;

    RouteSearch(const Board& board, const LevelRecord& level) : departures(departuresOf(level)) {
        for (const Departure& departure : departures) {
            const std::vector<Route> routes = routesHome(board, departure);
            choices.emplace_back(routes.begin(), routes.end());
        }
    }

    /// Stops at the first that is accepted, among those with at most so many engines on longer routes.
    bool find(int detours, const Accept& accept) {
        triesLeft = MostTries;
        runs.clear();
        return place(detours, accept);
    }

private:
    bool place(int detours, const Accept& accept) {
        const int engine = sizeOf(runs);
        if (engine == sizeOf(departures)) {
            return accept(runs);
        }
        const std::vector<Trail>& trails = at(choices, engine);
        for (const Trail& trail : trails) {
            const int detoursLeft = detours - (trail.route.steps > trails.front().route.steps ? 1 : 0);
            // Trails come shortest first, so once one needs a detour too many, the rest do as
            // well. Used-up tries stay below zero, which also ends the loops of the engines placed
            // earlier.
            if (detoursLeft < 0 || --triesLeft < 0) {
                break;
            }
            // Runs point into `choices`, which therefore must not change after the constructor.
            const Run run{&trail, at(departures, engine).delay};
            if (std::ranges::any_of(runs, [&run](const Run& earlier) { return collide(earlier, run); })) {
                continue;
            }
            runs.push_back(run);
            if (place(detoursLeft, accept)) {
                return true;
            }
            runs.pop_back();
        }
        return false;
    }

    std::vector<Departure> departures;
    std::vector<std::vector<Trail>> choices;
    std::vector<Run> runs;
    int triesLeft = 0;
};

std::optional<std::vector<TapRecord>> leisurelyTaps(const Board& board, std::span<const Run> runs,
                                                    Pace pace) {
    std::optional<std::vector<TapRecord>> taps;
    // The first round is at the pace itself, so a late tap there means no result. If 3 spare ticks
    // work and 4 do not, a pace of 6 and 10 gives the taps timed for 9 and 13.
    for (int spare = 0; spare <= MostSpareTicks; ++spare) {
        const Tapping tapping = timeTaps(board, runs, {pace.slack + spare, pace.gap + spare});
        if (tapping.late > 0) {
            break;
        }
        taps = tapping.taps;
    }
    return taps;
}

} // namespace

std::optional<std::vector<TapRecord>> solve(const LevelRecord& level, Pace pace) {
    const Board board(level);
    RouteSearch search(board, level);
    std::optional<std::vector<TapRecord>> taps;
    for (int detours = 0; detours <= MostDetours && !taps; ++detours) {
        search.find(detours, [&](std::span<const Run> runs) {
            taps = leisurelyTaps(board, runs, pace);
            return taps.has_value();
        });
    }
    return taps;
}

// Routes that tie for shortest cost no detour, so they are tried too.
bool shortestRoutesCollide(const LevelRecord& level) {
    return !RouteSearch(Board(level), level).find(0, [](std::span<const Run>) { return true; });
}

} // namespace design

/*
 * Searches in two stages for a level that can be played. `chooseSettings` first turns the switches
 * by a descent that accepts no rise in cost, and a fault left there ends the attempt. With the
 * switches fixed, `stage` then anneals the traffic: colours of stations and engines, and the
 * delays between engines. `TrafficJudge` works out the routes once and prices each candidate
 * against them, which holds because the traffic changes touch neither the pieces nor the headings.
 */
#include "tools/levels/generate/Staging.h"

#include "tools/levels/model/Pace.h"

#include <limits>
#include <map>
#include <utility>

namespace design {
namespace {

constexpr Cooling TrafficCooling{3000, 40, 2};

// How the switches stand at first.

Fate fateAt(std::optional<int> station) {
    // No station at the end of the route means that the engine derails; a station without a colour
    // is a start station.
    if (!station) {
        return Fate::Derails;
    }
    return station == colour::None ? Fate::EntersStartStation : Fate::EntersEndStation;
}

// Prices how the switches stand before a single tap. It follows the first engine of each start
// station along its untouched route, then counts the switches that could be left alone.
Verdict judgeSettings(const LevelRecord& level, const Brief& brief) {
    const Board board(level);
    Verdict verdict;
    verdict.fault(int{hasUntouchedCircle(board)}, 200);

    // Colours are not settled yet, so take every engine that there could be.
    std::vector<Departure> departures;
    for (const StartStationRecord& start : level.startStations) {
        Departure departure{start.cell, sideOf(start.engines.front().direction), colour::None, 0};
        const Route route = untouchedRoute(board, departure);
        const std::optional<int> station = board[route.end].station;
        verdict.fault(int{route.passages.empty()}, 200);
        // With one colour, an untouched route to the red station would bring the engine home
        // without a tap.
        verdict.fault(int{brief.outline.colours == 1 && station == colour::Red}, 200);
        verdict.cost += fateAt(station) == brief.untouched ? 0 : 45;
        // Comes on top of the 45, so an unwanted run into a start station costs 65, and a wanted
        // one still 20.
        verdict.cost += station == colour::None ? 20 : 0;
        for (departure.colour = 1; departure.colour <= ColourCount; ++departure.colour) {
            if (canReach(board, departure, departure.colour)) {
                departures.push_back(departure);
            }
        }
    }

    int idle = 0;
    for (const PieceRecord& entry : level.pieces) {
        idle += entry.isSwitch() && !mustBeTapped(board, departures, entry.cell) ? 1 : 0;
    }
    verdict.cost += 30 * idle;
    // Idle switches have to be fewer than half. Of five switches, two idle give 4 + 1 - 5 = 0
    // faults, and three give 2.
    verdict.fault(std::max(0, 2 * idle + 1 - brief.outline.switches), 100);
    return verdict;
}

/// Keeps to the order that the draft was dealt, unless there is something to gain.
Verdict chooseSettings(LevelRecord& level, const Brief& brief, Random& random) {
    constexpr int CostOfAChange = 6;
    const std::vector<PieceRecord> dealt = level.pieces;
    const auto judge = [&](const LevelRecord& candidate) {
        Verdict verdict = judgeSettings(candidate, brief);
        for (int index = 0; index < sizeOf(dealt); ++index) {
            // Compared with the dealt order, not with the last step, so turning a switch back
            // refunds its 6. Putting one idle switch to use saves 30 and is worth a change.
            verdict.cost += at(candidate.pieces, index).codes != at(dealt, index).codes ? CostOfAChange : 0;
        }
        return verdict;
    };

    Verdict standing = judge(level);
    for (int step = 0; step < 40 * brief.outline.switches; ++step) {
        LevelRecord changed = level;
        // Pieces with a single code do not use up a change and are drawn again. Two turns of the
        // same two-way switch cancel out.
        for (int changes = random.between(1, 3); changes > 0;) {
            std::vector<int>& codes = random.pick(changed.pieces).codes;
            if (codes.size() > 1) {
                std::rotate(codes.begin(), codes.begin() + 1, codes.end());
                --changes;
            }
        }
        // Equal cost is accepted too, which lets the search drift between settings that are
        // equally good. As the cost does not rise, the level at the end is also the best one met.
        if (const Verdict verdict = judge(changed); verdict.cost <= standing.cost) {
            level = changed;
            standing = verdict;
        }
    }
    return standing;
}

// The traffic.

/// The part of a level that the search for good traffic changes.
struct Traffic {
    std::vector<EndStationRecord> ends;
    std::vector<StartStationRecord> starts;
};

/// Exchanges two neighbouring steps, if that keeps the last digit of the delay between them: the plan has
/// counted the delays that are off the tens.
void swapSteps(std::vector<EngineRecord>& engines, Random& random) {
    // The first and last delays stay put, so there must be one in between.
    if (sizeOf(engines) < 3) {
        return;
    }
    const int middle = random.between(1, sizeOf(engines) - 2);
    int& delay = at(engines, middle).delay;
    // Mirrors the middle delay between its neighbours. Delays of 0, 70 and 150 have steps of 70
    // and 80; 0 + 150 - 70 = 80 exchanges them. With 155 as the last delay the result would be 85,
    // and the change is dropped because its last digit differs.
    const int swapped = at(engines, middle - 1).delay + at(engines, middle + 1).delay - delay;
    if (swapped % 10 == delay % 10) {
        delay = swapped;
    }
}

// Makes one change, and another with a chance of 35 percent after each. Colours are only
// exchanged, so the number of engines of each colour stays as planned, and every engine place
// keeps its heading. A draw may pick the same item twice and change nothing.
void change(Traffic& traffic, Random& random) {
    do {
        const int choice = random.below(100);
        if (choice < 10) {
            int& colour = random.pick(traffic.ends).colour;
            std::swap(colour, random.pick(traffic.ends).colour);
        } else if (choice < 60) {
            int& colour = random.pick(random.pick(traffic.starts).engines).colour;
            std::swap(colour, random.pick(random.pick(traffic.starts).engines).colour);
        } else {
            swapSteps(random.pick(traffic.starts).engines, random);
        }
    } while (random.percent(35));
}

/// Reordering the steps of two stations must not leave both quiet at once.
int costOfLulls(std::vector<Run> runs) {
    constexpr int LongWait = 140;
    std::ranges::sort(runs, {}, &Run::delay);
    int cost = 0;
    for (int index = 1; index < sizeOf(runs); ++index) {
        cost += std::max(0, at(runs, index).delay - at(runs, index - 1).delay - LongWait) / 3;
    }
    return cost;
}

// Judges many traffic candidates on one board. Runs point at the trails stored in `choices`, which
// is filled in the constructor and not changed afterwards, so those pointers stay good while a
// candidate is judged.
class TrafficJudge {
public:
    TrafficJudge(const LevelRecord& level, const Brief& wanted) : board(level), brief(wanted) {
        for (const Departure& departure : departuresOf(level)) {
            // Engines that leave the same station the same way share one list of trails, so the
            // routes are searched only for the first of them.
            const auto [entry, isNew] = choices.try_emplace({departure.station, departure.heading});
            if (isNew) {
                for (const Route& route : routesToStations(board, departure.station, departure.heading)) {
                    entry->second.emplace_back(route);
                }
            }
        }
    }

    Verdict judge(const Traffic& traffic) const {
        Verdict verdict;
        judgeOrder(traffic, verdict);
        // Colours come from the candidate, not from the board, which was built before the colours
        // were exchanged.
        CellMap<int> colours;
        for (const EndStationRecord& station : traffic.ends) {
            colours[station.cell] = station.colour;
        }

        std::vector<Run> runs;
        std::vector<std::optional<Run>> detours;
        for (const StartStationRecord& start : traffic.starts) {
            for (const EngineRecord& engine : start.engines) {
                const std::vector<Trail>& trails = choices.at({start.cell, sideOf(engine.direction)});
                const auto leadsHome = [&](const Trail& trail) {
                    return colours[trail.route.end] == engine.colour;
                };
                const auto shortest = std::ranges::find_if(trails, leadsHome);
                if (shortest == trails.end()) {
                    // An engine with no way home gets neither a run nor a detour, which keeps the
                    // two lists matched index by index.
                    verdict.fault(1, 300);
                    continue;
                }
                runs.push_back({&*shortest, engine.delay});
                const auto next = std::find_if(shortest + 1, trails.end(), leadsHome);
                // A second way home of equal length is no detour; it has to take more steps.
                const bool isLonger = next != trails.end() && next->route.steps > shortest->route.steps;
                detours.push_back(isLonger ? std::optional(Run{&*next, engine.delay}) : std::nullopt);
            }
        }
        judgeRuns(runs, detours, verdict);
        verdict.cost += costOfLulls(runs);
        return verdict;
    }

private:
    void judgeOrder(const Traffic& traffic, Verdict& verdict) const {
        int firstReds = 0;
        int firstBlues = 0;
        int firstOthers = 0;
        for (const StartStationRecord& start : traffic.starts) {
            const std::vector<EngineRecord>& engines = start.engines;
            // Only stations whose first engine leaves at the very first departure are counted
            // here.
            if (engines.front().delay == brief.outline.firstDeparture()) {
                const int code = engines.front().colour;
                ++(code == colour::Red ? firstReds : code == colour::Blue ? firstBlues : firstOthers);
            }
            // Like colours in a row leave nothing to do, and a fixed rotation nothing to watch for.
            for (int index = 1; index < sizeOf(engines); ++index) {
                const auto repeats = [&](int back) {
                    return index >= back && at(engines, index).colour == at(engines, index - back).colour;
                };
                // With three colours, three reds in a row cost 5 for the second and 5 + 10 for the
                // third. A strict rotation of the three costs 1 for each engine from the fourth
                // on.
                verdict.cost += brief.outline.colours > 2 && repeats(1) ? 5 : 0;
                verdict.cost += brief.outline.colours > 1 && repeats(1) && repeats(2) ? 10 : 0;
                verdict.cost += brief.outline.colours > 1 && repeats(brief.outline.colours) ? 1 : 0;
            }
        }
        // If one blue is wanted and the first engines are one blue and one of another colour, that
        // makes two faults: no red, and one other.
        verdict.fault(int{firstReds == 0} + firstOthers + std::abs(firstBlues - brief.outline.blueAtOnce),
                      80);
    }

    /// Sends one engine the longer way, if that alone clears every collision.
    static bool clearByDetour(std::vector<Run>& runs, const std::vector<std::optional<Run>>& detours) {
        for (int engine = 0; engine < sizeOf(runs); ++engine) {
            if (const std::optional<Run>& detour = at(detours, engine)) {
                const Run shortest = std::exchange(at(runs, engine), *detour);
                if (countCollisions(runs) == 0) {
                    // The detour stays in `runs`, so the taps are timed for the way that the
                    // engine really has to go.
                    return true;
                }
                // Puts the shortest way back before the next engine is tried, so no more than one
                // engine is ever diverted.
                at(runs, engine) = shortest;
            }
        }
        return false;
    }

    void judgeRuns(std::vector<Run>& runs, const std::vector<std::optional<Run>>& detours,
                   Verdict& verdict) const {
        // Looked at before any detour is tried, so a circle that only a detour makes does not
        // count.
        const bool circles =
            std::ranges::any_of(runs, [](const Run& run) { return run.trail->route.circlesBack(); });
        verdict.fault(int{!circles && brief.outline.circlesBack != 0}, 80);

        const int collisions = countCollisions(runs);
        // The reward needs exactly one collision on the shortest ways. Traffic without collisions
        // has no fault here but earns no reward either.
        if (brief.needsDetour && collisions == 1 && clearByDetour(runs, detours)) {
            verdict.cost -= 30;
        } else {
            verdict.fault(collisions, 70);
        }
        const Tapping easy = timeTaps(board, runs, brief.pace);
        verdict.cost += 20 * easy.late + 5 * std::abs(sizeOf(easy.taps) - brief.taps);
        // Being late at the brief's pace only costs; being late at its limit as well is a fault.
        // Nothing late at the first needs no second timing.
        if (easy.late > 0) {
            verdict.fault(timeTaps(board, runs, brief.limit).late, 40);
        }
    }

    Board board;
    // Held by reference, so the brief has to outlive the judge.
    const Brief& brief;
    /// From each way out of a start station, shortest first.
    std::map<std::pair<Cell, Side>, std::vector<Trail>> choices;
};

} // namespace

std::optional<Staged> stage(const LevelRecord& draft, const Brief& brief, Random& random) {
    LevelRecord level = draft;
    const Verdict settings = chooseSettings(level, brief, random);
    if (settings.faults > 0) {
        return std::nullopt;
    }

    const TrafficJudge trafficJudge(level, brief);
    Traffic current{level.endStations, level.startStations};
    // High enough that the first candidate is accepted whatever its cost, and halved so that
    // adding the tolerance does not overflow.
    int standing = std::numeric_limits<int>::max() / 2;
    std::optional<Staged> best;
    for (int step = 0; step < TrafficCooling.steps; ++step) {
        Traffic changed = current;
        change(changed, random);
        const Verdict verdict = trafficJudge.judge(changed);
        // The best is kept apart from `current`, which may move on to worse or even faulty
        // traffic. Only faultless traffic is recorded, and a tie keeps the earlier find.
        if (verdict.faults == 0 && (!best || settings.cost + verdict.cost < best->cost)) {
            level.endStations = changed.ends;
            level.startStations = changed.starts;
            best = Staged{level, settings.cost + verdict.cost};
        }
        // Accepts a rise in cost up to a random tolerance drawn for the step's temperature, so
        // that the search can leave a poor arrangement that no single change improves.
        if (verdict.cost <= standing + random.tolerance(TrafficCooling.temperatureAt(step))) {
            current = changed;
            standing = verdict.cost;
        }
    }
    // Still empty if every candidate had a fault.
    return best;
}

} // namespace design

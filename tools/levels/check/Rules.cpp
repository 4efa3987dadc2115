/*
 * Turns a level into a list of sentences about what is wrong with it. The soundness checks read
 * the track, colours and timetable, while the fairness checks play the recorded taps and measure
 * their timing against the pace for the level's number. The checks append to one Faults list that
 * the caller passes in, mostly through require. levelFaults runs soundness first and goes on to
 * fairness and the hint rules once that list is empty.
 */
#include "tools/levels/check/Rules.h"

#include "tools/levels/model/Lists.h"
#include "tools/levels/model/Solver.h"

#include <set>

namespace design {
namespace {

// Smallest gap in delay between neighbouring engines of one start station; a gap of exactly 40
// passes.
constexpr int LeastStep = 40;
constexpr std::array HintLevels{1, 3, 9, 15, 23, 40};
/// Its hint speaks of timing to avoid a collision.
constexpr int TimingLevel = 15;

std::string describe(Cell cell) {
    return "row " + std::to_string(cell.row) + ", column " + std::to_string(cell.column);
}

// A sentence already in the list is not added again, so a test repeated in a loop gives one line
// for each distinct sentence.
void require(bool holds, Faults& faults, const std::string& fault) {
    if (!holds && !contains(faults, fault)) {
        faults.push_back(fault);
    }
}

void checkTrack(const LevelRecord& level, const Board& board, Faults& faults) {
    for (const PieceRecord& entry : level.pieces) {
        // The board keeps one square for each cell. Away from a station, an entry whose codes
        // differ from that square's would change a route. Under a station, the piece must be no
        // curve and must have each side from which the cell is approached.
        const Square& square = board[entry.cell];
        const Sides approaches = board.approachesOf(entry.cell);
        const bool harmless = square.station ? (approaches & ~sidesOfPiece(entry.codes.front())) == 0 &&
                                                   !isCurve(entry.codes.front())
                                             : square.codes == entry.codes;
        require(harmless, faults, "the second piece in " + describe(entry.cell) + " changes a route");
        // A side of the track counts as closed if the cell is approached over it or if the cell
        // beyond holds a station.
        for (const Side side : AllSides) {
            require(!has(square.sides(), side) || has(approaches, side) ||
                        board[neighbour(entry.cell, side)].station.has_value(),
                    faults, "the track is open in " + describe(entry.cell));
        }
    }
    require(!hasUntouchedCircle(board), faults, "the untouched switches close a circle");
}

void checkRoutes(const LevelRecord& level, const Board& board, Faults& faults) {
    CellMap<Sides> reached;
    for (const Departure& departure : departuresOf(level)) {
        // An engine heading right enters the next cell by its left side, hence opposite. The test
        // for empty codes must come first, because front() needs an element.
        const Square& first = board[neighbour(departure.station, departure.heading)];
        require(!first.codes.empty() && exitOf(first.codes.front(), opposite(departure.heading)), faults,
                "no track leads out of the start station in " + describe(departure.station));
        require(canReach(board, departure, departure.colour), faults,
                "the engine with delay " + std::to_string(departure.delay) + " has no way home");
        // The reach of the departures is merged, so a piece is reported when no engine at all can
        // pass it, not when one engine misses it.
        const CellMap<Sides> reach = reachOf(board, departure);
        for (const Cell cell : AllCells) {
            reached[cell] |= reach[cell];
        }
    }
    for (const PieceRecord& entry : level.pieces) {
        require(reached[entry.cell] != 0, faults, "no route passes " + describe(entry.cell));
    }
}

void checkColours(const LevelRecord& level, Faults& faults) {
    // A multiset keeps duplicates, which the count per colour below needs. The comparison of
    // colours goes through plain sets, so a second red station makes no difference there.
    std::multiset<int> stations;
    for (const EndStationRecord& station : level.endStations) {
        stations.insert(station.colour);
    }
    std::set<int> engines;
    for (const Departure& departure : departuresOf(level)) {
        engines.insert(departure.colour);
    }
    require(engines == std::set<int>(stations.begin(), stations.end()), faults,
            "engines and end stations differ in their colours");
    // The last element of the ordered set is the largest code, which needs at least one departure.
    // Where the number of colours is not below Red's code, the two must be equal: codes 1, 2 and 4
    // give 4 against 3 and fail.
    require(*engines.rbegin() == std::max(sizeOf(engines), colour::Red), faults,
            "the colours are neither red alone nor the first few");
    for (const int code : engines) {
        require(stations.count(code) <= (code == colour::Red ? 2U : 1U), faults,
                "a colour has too many end stations");
    }
}

void checkDepartures(const LevelRecord& level, Faults& faults) {
    for (const StartStationRecord& station : level.startStations) {
        // Delays 0, 40 and 75 give gaps of 40 and 35, and the second is a fault. Engines of
        // different stations are not compared.
        for (int index = 1; index < sizeOf(station.engines); ++index) {
            require(at(station.engines, index).delay - at(station.engines, index - 1).delay >= LeastStep,
                    faults, "engines leave " + describe(station.cell) + " too soon after each other");
        }
    }
    const std::vector<Departure> departures = departuresOf(level);
    const int earliest = std::ranges::min(departures, {}, &Departure::delay).delay;
    // Several engines may share the earliest delay; one red engine among them is enough.
    const auto leadsInRed = [earliest](const Departure& departure) {
        return departure.delay == earliest && departure.colour == colour::Red;
    };
    require(std::ranges::any_of(departures, leadsInRed), faults, "the first engine to leave is not red");
}

void checkRate(const std::vector<TapRecord>& taps, Pace pace, Faults& faults) {
    for (int index = 0; index < sizeOf(taps); ++index) {
        const int tick = at(taps, index).tick;
        const std::string tap = "the tap at " + std::to_string(tick);
        require(tick >= EarliestTap, faults, tap + " comes too early in the level");
        require(index == 0 || tick - at(taps, index - 1).tick >= pace.gap, faults,
                tap + " follows the one before too closely");
        // Compares a tap with the one BurstTaps - 1 places before it, so each run of BurstTaps
        // taps must span at least BurstTicks. The index test keeps the first few taps from reading
        // before the start of the list.
        require(index < BurstTaps - 1 || tick - at(taps, index - (BurstTaps - 1)).tick >= BurstTicks, faults,
                tap + " ends too fast a burst");
    }
}

void checkSlack(const LevelRecord& level, const std::vector<Route>& routes, Pace pace, Faults& faults) {
    int engine = 0;
    for (const Departure& departure : departuresOf(level)) {
        // Routes are matched to departures by position, so the counter must advance once for each
        // departure.
        for (const Passage& passage : at(routes, engine++).passages) {
            const int entered = departure.delay + TicksBeforeFirstEngine + passage.step;
            for (const TapRecord& tap : level.taps) {
                // With a slack of 10 and a tap at 200, entering the tapped cell at ticks 191 to
                // 210 is a fault, while 190 and 211 pass.
                if (tap.cell == passage.cell && entered > tap.tick - pace.slack &&
                    entered <= tap.tick + pace.slack) {
                    faults.push_back("the tap at " + std::to_string(tap.tick) + " has too little slack");
                }
            }
        }
    }
}

} // namespace

Faults soundnessFaults(const LevelRecord& level) {
    const Board board(level);
    Faults faults;
    checkTrack(level, board, faults);
    checkRoutes(level, board, faults);
    checkColours(level, faults);
    checkDepartures(level, faults);
    return faults;
}

Faults fairnessFaults(const LevelRecord& level, int number) {
    Faults faults;
    const Playthrough playthrough = play(level);
    require(playthrough.allArrive, faults, "the taps do not bring every engine home");
    // Tested only for a level whose engines all arrive, so a failed play-through gives one of
    // these two sentences, not both.
    require(playthrough.won || !playthrough.allArrive, faults, "the taps end in a collision");
    checkRate(level.taps, fairPace(number), faults);
    checkSlack(level, playthrough.routes, fairPace(number), faults);

    LevelRecord untouched = level;
    untouched.taps.clear();
    require(!play(untouched).won, faults, "it is won without a tap");
    return faults;
}

Faults levelFaults(const LevelRecord& level, int number) {
    Faults faults = soundnessFaults(level);
    if (!faults.empty()) {
        return faults;
    }
    faults = fairnessFaults(level, number);
    // Level 9 must carry the hint Level9, while level 10 must have none.
    const std::string hint = contains(HintLevels, number) ? "Level" + std::to_string(number) : "";
    require((level.hint ? level.hint->name : "") == hint, faults, "it has the wrong hint, or lacks its own");
    require(number != TimingLevel || shortestRoutesCollide(level), faults,
            "the shortest routes do not collide, as its hint says they do");
    return faults;
}

} // namespace design

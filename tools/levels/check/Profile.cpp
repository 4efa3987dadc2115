/*
 * Measures a level and gathers the results in a profile. The board is built once and then read by
 * helpers that count pieces, stations and the fates of engines, each adding to the same profile.
 * Some of them read what an earlier step has stored there, so their order matters. The outline's
 * own methods derive totals from the stored counts alone, and so also work on a level that is only
 * planned.
 */
#include "tools/levels/check/Profile.h"

#include "tools/levels/model/Lists.h"
#include "tools/levels/model/Solver.h"

#include <bit>
#include <limits>
#include <utility>

namespace design {
namespace {

int countOf(Sides sides) {
    return std::popcount(static_cast<unsigned>(sides));
}

// Sorts a switch by its curves and straights and by the sides that all its alternatives share. A
// combination that fits none of the kinds still counts as a switch.
void addSwitch(const std::vector<int>& codes, Profile& profile) {
    ++profile.switches;
    Sides common = EverySide;
    for (const int code : codes) {
        common &= sidesOfPiece(code);
    }
    const int curves = countIf(codes, isCurve);
    const int straights = countIf(codes, isStraight);
    if (codes.size() == 3) {
        if (straights == 1 && curves == 2) {
            // A straight from left to right with curves from left to top and left to bottom shares
            // the left side, which makes a fan. If the curves run from left to top and right to
            // top instead, no side is common to all three, which makes a wye.
            ++(common != 0 ? profile.fans : profile.wyes);
        }
        return;
    }
    // Reached by two-way switches only, since those with three alternatives have returned above.
    profile.withTrunk += countOf(common) == 1 ? 1 : 0;
    if (curves == 2) {
        ++profile.twoCurves;
    } else if (curves == 1 && straights == 0) {
        ++profile.slips;
    } else if (curves == 1) {
        ++(isStraight(codes.front()) ? profile.straightThenCurve : profile.curveThenStraight);
    }
}

/// Where the shortest routes collide, a switch may be needed to avoid that even though every engine could
/// get home without it.
int countSwitchesToTap(const LevelRecord& level, const Board& board, const Profile& profile) {
    const std::vector<Departure> departures = departuresOf(level);
    return countIf(level.pieces, [&](const PieceRecord& entry) {
        if (!entry.isSwitch()) {
            return false;
        }
        // The route test comes first because it can settle the matter without running the solver.
        if (mustBeTapped(board, departures, entry.cell)) {
            return true;
        }
        // If the shortest routes do not collide, the route test has the last word and no solver
        // run is needed.
        if (profile.needsDetour == 0) {
            return false;
        }
        LevelRecord frozen = level;
        // Cutting the copy down to its first code fixes the switch in its starting position. If
        // the solver then finds no way to win, the switch counts as one to tap.
        std::ranges::find(frozen.pieces, entry.cell, &PieceRecord::cell)->codes.resize(1);
        return !solve(frozen, fairPace(profile.number));
    });
}

void addPieces(const LevelRecord& level, const Board& board, Profile& profile) {
    CellMap<bool> seen;
    for (const PieceRecord& entry : level.pieces) {
        if (entry.isSwitch()) {
            addSwitch(entry.codes, profile);
            continue;
        }
        const int code = entry.codes.front();
        ++profile.plainPieces;
        ++at(profile.piecesByCode, code - 1);
        // A piece under a station counts as buried and never as doubled, so the sum of occupied
        // cells takes it off only once.
        if (board[entry.cell].station) {
            ++profile.buriedPieces;
            const bool usual =
                code == piece::Vertical && board.approachesOf(entry.cell) == only(Side::Bottom);
            // One piece counts as doubled for each plain piece after the first in its cell, so
            // three in one cell give two.
            profile.oddBuriedPieces += usual ? 0 : 1;
        } else if (std::exchange(seen[entry.cell], true)) {
            ++profile.doubledPieces;
        }
    }
    profile.crossings = at(profile.piecesByCode, piece::Crossing - 1);

    Bounds bounds;
    for (const Cell cell : AllCells) {
        if (!board[cell].isEmpty()) {
            bounds.add(cell);
        }
    }
    profile.fillsGrid = bounds.fillsGrid() ? 1 : 0;
}

void addStations(const LevelRecord& level, const Board& board, Profile& profile) {
    for (const EndStationRecord& station : level.endStations) {
        ++profile.endStations;
        profile.endStationsOnEdge += isOnEdge(station.cell) ? 1 : 0;
        profile.throughStations += countOf(board.approachesOf(station.cell)) > 1 ? 1 : 0;
    }
    for (const StartStationRecord& station : level.startStations) {
        StartOutline& start = profile.starts.emplace_back();
        // The first engine sets the heading that the others are compared with, so a start station
        // must have at least one engine.
        start.heading = sideOf(station.engines.front().direction);
        start.place = placeOf(station.cell, start.heading);
        // In column 0, a station heading right is placed as home, so an edge place there means
        // that it heads some other way.
        profile.startsAlongColumn0 += station.cell.column == 0 && start.place == Place::Edge ? 1 : 0;
        for (const EngineRecord& engine : station.engines) {
            start.delays.push_back(engine.delay);
            start.reversed += sideOf(engine.direction) != start.heading ? 1 : 0;
            ++at(profile.enginesByColour, engine.colour - 1);
        }
    }
    profile.colours = countIf(profile.enginesByColour, [](int engines) { return engines > 0; });
}

// Returns the counter itself rather than a value, so that the caller can raise it. A route that
// ends away from any station counts as derailed, and one that ends at a station without a colour
// as back at the start.
int& untouchedFate(const Board& board, const Departure& departure, Profile& profile) {
    const std::optional<int> station = board[untouchedRoute(board, departure).end].station;
    if (!station) {
        return profile.untouchedDerailed;
    }
    if (station == colour::None) {
        return profile.untouchedBackAtStart;
    }
    return station == departure.colour ? profile.untouchedHome : profile.untouchedAstray;
}

void addEngine(const Board& board, const Departure& departure, Profile& profile) {
    ++untouchedFate(board, departure, profile);
    // This also holds for an engine without any route home, as a test of all elements is true for
    // an empty range.
    if (std::ranges::all_of(routesHome(board, departure), &Route::circlesBack)) {
        profile.circlesBack = 1;
    }
    if (canReach(board, departure, colour::None)) {
        profile.leadsBack = 1;
    }
    // The comparison is with the earliest departure of all engines, which is read from the start
    // outlines, so the stations must have been added before.
    if (departure.colour == colour::Blue && departure.delay == profile.firstDeparture()) {
        profile.blueAtOnce = 1;
    }
    if (const Square& first = board[neighbour(departure.station, departure.heading)]; first.isSwitch()) {
        profile.firstCellIsSwitch = 1;
        // An engine heading right enters the cell by its left side, so an alternative takes it in
        // only if it has the side opposite the heading.
        const auto joins = [&](int code) { return has(sidesOfPiece(code), opposite(departure.heading)); };
        // Exactly one fitting alternative is asked for; a switch where two or more take the engine
        // in is not counted.
        profile.startsAtSwitch |= countIf(first.codes, joins) == 1 ? 1 : 0;
    }
}

} // namespace

Place placeOf(Cell cell, Side heading) {
    // Tested before the edge, since column 0 is on the edge as well.
    if (cell.column == 0 && heading == Side::Right) {
        return Place::Home;
    }
    return isOnEdge(cell) ? Place::Edge : Place::Inside;
}

int Outline::engines() const {
    int count = 0;
    for (const StartOutline& start : starts) {
        count += sizeOf(start.delays);
    }
    return count;
}

int Outline::enginesLeaving(Side heading) const {
    int count = 0;
    for (const StartOutline& start : starts) {
        // Engines that do not follow the heading are taken to leave the opposite way. With 5
        // engines heading right, 2 of them reversed, 3 count for right and 2 for left.
        count += start.heading == heading ? sizeOf(start.delays) - start.reversed : 0;
        count += start.heading == opposite(heading) ? start.reversed : 0;
    }
    return count;
}

int Outline::stations() const {
    return endStations + sizeOf(starts);
}

int Outline::occupiedCells() const {
    // Doubled and buried pieces lie in cells that are already counted. With 6 stations, 10
    // switches and 50 plain pieces, of which 3 are doubled and 4 buried, 59 cells are occupied.
    return stations() + switches + plainPieces - doubledPieces - buriedPieces;
}

int Outline::firstDeparture() const {
    int first = std::numeric_limits<int>::max();
    for (const StartOutline& start : starts) {
        // Only the first delay of each start is read, as the last one is below, so delays must be
        // in rising order. Without any start, the result is the largest int.
        first = std::min(first, start.delays.front());
    }
    return first;
}

int Outline::lastDeparture() const {
    int last = 0;
    for (const StartOutline& start : starts) {
        last = std::max(last, start.delays.back());
    }
    return last;
}

Profile profileOf(const LevelRecord& level, int number) {
    const Board board(level);
    Profile profile;
    profile.number = number;
    profile.taps = sizeOf(level.taps);
    // The number and this flag have to be set before the switches are counted, because that step
    // reads both.
    profile.needsDetour = shortestRoutesCollide(level) ? 1 : 0;
    profile.switchesToTap = countSwitchesToTap(level, board, profile);
    addPieces(level, board, profile);
    // Has to come before the engines, which look up the first departure in the starts filled here.
    addStations(level, board, profile);
    for (const Departure& departure : departuresOf(level)) {
        addEngine(board, departure, profile);
    }
    return profile;
}

} // namespace design

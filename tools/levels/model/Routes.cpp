/*
 * Works out where trains can go on a board and how many steps they take to get there. A route
 * under construction ends at the cell that the engine is about to enter, and `extend` and
 * `retract` move that end one cell on or back. `followRoute` drives a single engine and asks a
 * callback about the switches, `explore` tries the pieces of each switch by backtracking, and
 * `flood` only marks the sides by which cells can be entered. The lists of routes rest on
 * `explore`, the questions of reach on `flood`.
 */
#include "tools/levels/model/Routes.h"

#include "tools/levels/model/Lists.h"

#include <algorithm>

namespace design {
namespace {

constexpr int StepsOutOfStation = 8;
// With its switches fixed, an engine can go round for ever, so `followRoute` needs a bound. On
// straights alone it stops after 312 of them, since 8 + 312 * 16 = 5000.
constexpr int LongestRoute = 5000;

/// A curve is crossed on the diagonal, so it takes half as long as a straight.
int stepsAcross(int code) {
    return isCurve(code) ? 8 : 16;
}

Route leaving(Cell start, Side heading) {
    return {start, heading, {}, neighbour(start, heading), StepsOutOfStation};
}

// The passage must be recorded before `end` and `steps` move on, as it keeps their values at
// entry. Out of a station, a straight and then a curve are entered on steps 8 and 24, and the cell
// after them on step 32.
void extend(Route& route, Side entry, Side exit, int code, bool isSwitch) {
    route.passages.push_back({route.end, entry, code, route.steps, isSwitch});
    route.end = neighbour(route.end, exit);
    route.steps += stepsAcross(code);
}

// The last passage still holds the cell and step from before its `extend`, so nothing else has to
// be saved. There must be a passage to take back.
void retract(Route& route) {
    route.end = route.passages.back().cell;
    route.steps = route.passages.back().step;
    route.passages.pop_back();
}

// Goes depth first with one route shared by the whole search, so each call has to leave `route`
// and `entered` as it found them. A station ends the branch, and the route so far is copied into
// `found`.
void explore(const Board& board, Route& route, Side entry, CellMap<Sides>& entered,
             std::vector<Route>& found) {
    const Cell cell = route.end;
    const Square& square = board[cell];
    if (square.station) {
        found.push_back(route);
        return;
    }
    // Entering by the same side again would repeat a lap, and refusing it is what ends the
    // recursion on a circle.
    if (square.isEmpty() || has(entered[cell], entry)) {
        return;
    }
    // The bit is known to be clear here, so this sets it. The same line after the loop clears it,
    // which leaves the cell open to other routes.
    entered[cell] ^= only(entry);
    for (const int code : square.codes) {
        if (const auto exit = exitOf(code, entry)) {
            extend(route, entry, *exit, code, square.isSwitch());
            explore(board, route, opposite(*exit), entered, found);
            retract(route);
        }
    }
    entered[cell] ^= only(entry);
}

// Marks are not taken back as in `explore`, so a cell is gone through at most once for each side,
// however many routes lead to it.
void flood(const Board& board, Cell from, Side heading, CellMap<Sides>& entered) {
    const Cell cell = neighbour(from, heading);
    const Side entry = opposite(heading);
    if (!isOnGrid(cell) || has(entered[cell], entry)) {
        return;
    }
    entered[cell] |= only(entry);
    for (const int code : board[cell].codes) {
        if (const auto exit = exitOf(code, entry)) {
            flood(board, cell, *exit, entered);
        }
    }
}

/// Track with fixed switches never merges, so a train either stops or comes back to where it began.
bool comesFullCircle(const Board& board, Cell origin, Side originEntry) {
    Cell cell = origin;
    Side entry = originEntry;
    while (!board[cell].codes.empty()) {
        const auto exit = exitOf(board[cell].codes.front(), entry);
        if (!exit) {
            return false;
        }
        cell = neighbour(cell, *exit);
        entry = opposite(*exit);
        // The side has to match too: coming through the origin the other way over a crossing does
        // not close the circle.
        if (cell == origin && entry == originEntry) {
            return true;
        }
    }
    return false;
}

} // namespace

bool Route::circlesBack() const {
    CellMap<Sides> used;
    for (const Passage& passage : passages) {
        const Sides axis = only(passage.entry) | only(opposite(passage.entry));
        // A crossing entered from the left uses up left and right, so a later pass from above is
        // no repeat, but one from the right is. On other pieces a second visit by any side counts.
        const Sides taken = passage.code == piece::Crossing ? axis : EverySide;
        if ((used[passage.cell] & taken) != 0) {
            return true;
        }
        used[passage.cell] |= taken;
    }
    return false;
}

Route followRoute(const Board& board, const Departure& departure, const Switching& switching) {
    Route route = leaving(departure.station, departure.heading);
    Side entry = opposite(departure.heading);
    while (!board[route.end].codes.empty() && route.steps < LongestRoute) {
        const Square& square = board[route.end];
        const int code = square.isSwitch() ? switching(route.end, route.steps) : square.codes.front();
        const auto exit = exitOf(code, entry);
        // The engine derails: `end` stays on this cell, and no passage is added for it.
        if (!exit) {
            break;
        }
        extend(route, entry, *exit, code, square.isSwitch());
        entry = opposite(*exit);
    }
    return route;
}

Route untouchedRoute(const Board& board, const Departure& departure) {
    return followRoute(board, departure, [&board](Cell cell, int) { return board[cell].codes.front(); });
}

std::vector<Route> routesToStations(const Board& board, Cell start, Side heading) {
    Route route = leaving(start, heading);
    CellMap<Sides> entered;
    std::vector<Route> found;
    explore(board, route, opposite(heading), entered, found);
    // `RouteSearch` relies on the shortest route being at the front. Routes of equal length keep
    // the order in which they were found.
    std::ranges::stable_sort(found, {}, &Route::steps);
    return found;
}

std::vector<Route> routesHome(const Board& board, const Departure& departure) {
    std::vector<Route> routes = routesToStations(board, departure.station, departure.heading);
    std::erase_if(routes, [&](const Route& route) { return board[route.end].station != departure.colour; });
    return routes;
}

CellMap<Sides> reachOf(const Board& board, const Departure& departure) {
    CellMap<Sides> entered;
    flood(board, departure.station, departure.heading, entered);
    return entered;
}

bool canReach(const Board& board, const Departure& departure, int stationColour) {
    const CellMap<Sides> entered = reachOf(board, departure);
    return std::ranges::any_of(
        AllCells, [&](Cell cell) { return entered[cell] != 0 && board[cell].station == stationColour; });
}

// The board is a copy, so freezing the switch leaves the caller's board alone.
bool mustBeTapped(Board board, const std::vector<Departure>& departures, Cell cell) {
    board.freeze(cell);
    return std::ranges::any_of(departures, [&board](const Departure& departure) {
        return !canReach(board, departure, departure.colour);
    });
}

bool hasUntouchedCircle(const Board& board) {
    // Every circle has a top left corner, which a train running anticlockwise enters from the right.
    return std::ranges::any_of(AllCells,
                               [&board](Cell cell) { return comesFullCircle(board, cell, Side::Right); });
}

} // namespace design

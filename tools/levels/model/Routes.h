#pragma once

#include "tools/levels/model/Board.h"

#include <functional>
#include <vector>

namespace design {

/// A train's way through one cell.
struct Passage {
    Cell cell;
    Side entry = Side::Left;
    /// The piece in force when the engine enters.
    int code = 0;
    /// How many steps the engine has made when it enters.
    int step = 0;
    bool isSwitch = false;
};

/// The cells that an engine crosses, without the one where it starts and the one where it stops.
struct Route {
    Cell start;
    Side heading = Side::Right;
    std::vector<Passage> passages;
    /// A station, or the cell where the engine derails.
    Cell end;
    /// How many steps the engine has made when it reaches `end`.
    int steps = 0;

    /// Whether it enters a cell twice, other than a crossing once on each axis.
    bool circlesBack() const;
};

/// Says which piece a switch shows to an engine that enters it on the given step.
using Switching = std::function<int(Cell, int step)>;

/// The route of one engine. It is cut short after far longer than any level lasts.
Route followRoute(const Board& board, const Departure& departure, const Switching& switching);

/// The route with every switch on its first alternative.
Route untouchedRoute(const Board& board, const Departure& departure);

/// Every route to a station that never runs over the same track in the same direction twice, shortest first.
std::vector<Route> routesToStations(const Board& board, Cell start, Side heading);

/// Those of them that end in a station of the engine's colour.
std::vector<Route> routesHome(const Board& board, const Departure& departure);

/// For each cell, the sides by which the engine can enter it under some switching.
CellMap<Sides> reachOf(const Board& board, const Departure& departure);

/// Whether some switching takes the engine into a station of this colour.
bool canReach(const Board& board, const Departure& departure, int stationColour);

/// Whether some engine cannot get home unless the switch in `cell` is tapped.
bool mustBeTapped(Board board, const std::vector<Departure>& departures, Cell cell);

/// Whether the first alternatives close a circle anywhere on the board.
bool hasUntouchedCircle(const Board& board);

} // namespace design

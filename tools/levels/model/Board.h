#pragma once

#include "levels/LevelRecord.h"
#include "tools/levels/model/Geometry.h"

#include <vector>

namespace design {

/// What a train finds in one cell. Of two objects on a cell this is the station, or else the first piece;
/// the soundness check sees to it that the other one changes nothing.
struct Square {
    /// A station's colour, `colour::None` for a start station.
    std::optional<int> station;
    /// One code for a plain piece, the alternatives of a switch.
    std::vector<int> codes;

    bool isEmpty() const { return !station && codes.empty(); }
    bool isSwitch() const { return codes.size() > 1; }

    /// The sides that the piece, or any alternative, joins.
    Sides sides() const {
        Sides joined = 0;
        for (const int code : codes) {
            joined |= sidesOfPiece(code);
        }
        return joined;
    }
};

/// A level record laid out by cell.
class Board {
public:
    explicit Board(const LevelRecord& level) {
        for (const EndStationRecord& station : level.endStations) {
            squares[station.cell].station = station.colour;
        }
        for (const StartStationRecord& station : level.startStations) {
            squares[station.cell].station = colour::None;
        }
        for (const PieceRecord& entry : level.pieces) {
            if (squares[entry.cell].isEmpty()) {
                squares[entry.cell].codes = entry.codes;
            }
        }
    }

    /// Off the grid, every square is empty.
    const Square& operator[](Cell cell) const { return isOnGrid(cell) ? squares[cell] : outside; }

    /// The sides of a cell towards which a neighbouring piece leads.
    Sides approachesOf(Cell cell) const {
        Sides approaches = 0;
        for (const Side side : AllSides) {
            approaches |= has((*this)[neighbour(cell, side)].sides(), opposite(side)) ? only(side) : 0;
        }
        return approaches;
    }

    /// Leaves a switch with its first alternative only, as if nobody could tap it.
    void freeze(Cell cell) { squares[cell].codes.resize(1); }

private:
    CellMap<Square> squares;
    Square outside;
};

/// An engine together with the station that it leaves from.
struct Departure {
    Cell station;
    Side heading = Side::Right;
    int colour = 0;
    int delay = 0;
};

/// In the order of the record, which is the reverse of the order in which engines move within a tick.
inline std::vector<Departure> departuresOf(const LevelRecord& level) {
    std::vector<Departure> departures;
    for (const StartStationRecord& station : level.startStations) {
        for (const EngineRecord& engine : station.engines) {
            departures.push_back({station.cell, sideOf(engine.direction), engine.colour, engine.delay});
        }
    }
    return departures;
}

} // namespace design

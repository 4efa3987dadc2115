#pragma once

#include "levels/LevelRecord.h"
#include "tools/levels/model/Geometry.h"

#include <array>
#include <vector>

namespace design {

inline constexpr int ColourCount = 5;

/// Where a start station stands. `Home` is column 0, sending its engines right; `Edge` is any other place
/// on the edge of the grid.
enum class Place { Home, Edge, Inside };

Place placeOf(Cell cell, Side heading);

struct StartOutline {
    Place place = Place::Home;
    /// That of its first engine.
    Side heading = Side::Right;
    /// How many of its engines leave another way.
    int reversed = 0;
    std::vector<int> delays;

    bool operator==(const StartOutline&) const = default;
};

/// The sizes and features of a level: what the plan lays down, and what a finished level is held to.
/// Features are 0 or 1, so that they add up over the catalogue like the sizes.
struct Outline {
    int colours = 0;
    int endStations = 0;
    /// End stations with more than one track leading in.
    int throughStations = 0;
    int switches = 0;
    /// Three-way switches whose alternatives all share one side.
    int fans = 0;
    /// Three-way switches that join three sides in pairs.
    int wyes = 0;
    /// Switches between a curve and a crossing.
    int slips = 0;
    int plainPieces = 0;
    int crossings = 0;
    /// Plain pieces laid on a copy of themselves.
    int doubledPieces = 0;
    /// Plain pieces laid under end stations.
    int buriedPieces = 0;
    int fillsGrid = 0;
    /// Some engine has no way home without entering a cell twice.
    int circlesBack = 0;
    /// Under some switching, some engine enters a start station.
    int leadsBack = 0;
    /// An engine's first cell is a switch that can derail it.
    int startsAtSwitch = 0;
    /// A blue engine leaves at the same tick as the first red one.
    int blueAtOnce = 0;
    /// By colour code, less one.
    std::array<int, ColourCount> enginesByColour{};
    std::vector<StartOutline> starts;

    bool operator==(const Outline&) const = default;

    int engines() const;
    int enginesLeaving(Side heading) const;
    int stations() const;
    int occupiedCells() const;
    int firstDeparture() const;
    int lastDeparture() const;
};

/// An outline, and what only the finished level tells.
struct Profile : Outline {
    int number = 0;
    /// By piece code, less one.
    std::array<int, piece::Crossing> piecesByCode{};
    int endStationsOnEdge = 0;
    /// Start stations in column 0 that send their engines up or down.
    int startsAlongColumn0 = 0;
    /// Some engine's first cell is a switch, of any kind.
    int firstCellIsSwitch = 0;
    /// Buried pieces other than a vertical straight that is entered from below.
    int oddBuriedPieces = 0;

    /// Two-way switches by their alternatives, in order.
    int straightThenCurve = 0;
    int curveThenStraight = 0;
    int twoCurves = 0;
    /// Two-way switches whose alternatives share exactly one side.
    int withTrunk = 0;
    int switchesToTap = 0;

    /// Engines by where they end if no switch is touched.
    int untouchedHome = 0;
    int untouchedAstray = 0;
    int untouchedDerailed = 0;
    int untouchedBackAtStart = 0;

    /// Engines collide if each is sent by its shortest route.
    int needsDetour = 0;
    int taps = 0;
};

Profile profileOf(const LevelRecord& level, int number);

} // namespace design

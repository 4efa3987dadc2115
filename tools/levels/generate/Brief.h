#pragma once

#include "tools/levels/check/Profile.h"
#include "tools/levels/model/Pace.h"

namespace design {

/// The kind of order that a board strives for. `Ladder` lines up its switches and stations, `Mirror` is alike
/// at top and bottom, `Butterfly` at left and right, `Pinwheel` when turned half round, and `Open` only keeps
/// its lines apart.
enum class Look { Open, Ladder, Mirror, Butterfly, Pinwheel };

enum class Fate { EntersEndStation, EntersStartStation, Derails };

/// The outline, which a level has to meet, and the wishes that give it a character of its own.
struct Brief {
    Outline outline;
    Look look = Look::Open;
    int innerEndStations = 0;
    int twoCurveSwitches = 0;
    /// What should become of the engines if the player does nothing.
    Fate untouched = Fate::EntersEndStation;
    /// Whether some engine should have to take a longer way to avoid another.
    bool needsDetour = false;
    int taps = 0;
    /// The pace that suits the level's place in the catalogue, and the fastest that is fair.
    Pace pace;
    Pace limit;

    /// The plain pieces that show: the others lie under something.
    int visiblePieces() const { return outline.plainPieces - outline.doubledPieces - outline.buriedPieces; }
};

/// A candidate with a fault is of no use, whatever its cost.
struct Verdict {
    int faults = 0;
    int cost = 0;

    /// Adds faults, and their cost so that a search finds its way out of them.
    void fault(int count, int costOfEach) {
        faults += count;
        cost += count * costOfEach;
    }
};

} // namespace design

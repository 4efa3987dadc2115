#pragma once

#include "board/Codes.h"
#include "board/Grid.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct EndStationRecord {
    Cell cell;
    int colour = 0;
};

struct EngineRecord {
    int colour = 0;
    Direction direction;
    /// In ticks. The engine appears 80 ticks later than this.
    int delay = 0;
};

struct StartStationRecord {
    Cell cell;
    std::vector<EngineRecord> engines;
};

/// A plain piece has one code. A switch has two or three, in tap order.
struct PieceRecord {
    Cell cell;
    std::vector<int> codes;

    bool isSwitch() const { return codes.size() > 1; }
};

/// One of the hint functions of `Lang`, so that the text follows the language of the moment.
struct HintRecord {
    std::string_view name;
    std::string (*text)() = nullptr;
};

/// A tap on the switch in `cell`, after tick `tick` and before the next. The first tick of play is 1.
struct TapRecord {
    Cell cell;
    int tick = 0;
};

/// Everything that a level file says. The order of the lists matters: it decides what is drawn above
/// what, and which engine moves first.
struct LevelRecord {
    std::vector<EndStationRecord> endStations;
    std::vector<StartStationRecord> startStations;
    std::vector<PieceRecord> pieces;
    std::optional<HintRecord> hint;
    /// The proof that the level can be won. Only tests and tools read it.
    std::vector<TapRecord> taps;

    int engineCount() const {
        int count = 0;
        for (const StartStationRecord& station : startStations) {
            count += static_cast<int>(station.engines.size());
        }
        return count;
    }

    int stationCount() const { return static_cast<int>(endStations.size() + startStations.size()); }
};

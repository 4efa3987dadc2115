#include "tools/levels/model/Pace.h"

#include "tools/levels/model/Lists.h"

#include <algorithm>

namespace design {
namespace {

/// From an engine's appearance until a player has seen its colour.
constexpr int TicksToNotice = 16;

/// An engine's need for one piece of a switch.
struct Visit {
    Cell cell;
    int tick = 0;
    int code = 0;
    int noticed = 0;
};

struct Window {
    Cell cell;
    int opens = 0;
    int closes = 0;
};

std::vector<Visit> visitsInOrder(std::span<const Run> runs) {
    std::vector<Visit> visits;
    for (const Run& run : runs) {
        for (const Passage& passage : run.trail->route.passages) {
            if (passage.isSwitch) {
                // A switch right outside the station has to be ready whatever comes out.
                const int noticed = passage.step > TicksToNotice ? run.tickOfStep(TicksToNotice) : 0;
                visits.push_back({passage.cell, run.tickOfStep(passage.step), passage.code, noticed});
            }
        }
    }
    std::ranges::stable_sort(visits, {}, &Visit::tick);
    return visits;
}

/// One window for each tap, the most urgent first.
std::vector<Window> windowsFor(const Board& board, std::span<const Run> runs, Pace pace) {
    CellMap<int> chosen;
    CellMap<int> clearFrom;
    std::vector<Window> windows;
    for (const Visit& visit : visitsInOrder(runs)) {
        const std::vector<int>& codes = board[visit.cell].codes;
        const int closes = visit.tick - pace.slack - 1;
        // The second tap on a three-way switch leaves room for the first.
        int noticed = std::min(visit.noticed, closes);
        if (at(codes, chosen[visit.cell]) != visit.code &&
            at(codes, (chosen[visit.cell] + 1) % sizeOf(codes)) != visit.code) {
            noticed = std::min(noticed, closes - pace.gap);
        }
        while (at(codes, chosen[visit.cell]) != visit.code) {
            chosen[visit.cell] = (chosen[visit.cell] + 1) % sizeOf(codes);
            windows.push_back({visit.cell, std::max({EarliestTap, clearFrom[visit.cell], noticed}), closes});
        }
        clearFrom[visit.cell] = visit.tick + pace.slack;
    }
    return windows;
}

int nextFreeTick(const std::vector<TapRecord>& taps, Pace pace) {
    int tick = taps.empty() ? 0 : taps.back().tick + pace.gap;
    if (sizeOf(taps) >= BurstTaps - 1) {
        tick = std::max(tick, at(taps, sizeOf(taps) - (BurstTaps - 1)).tick + BurstTicks);
    }
    return tick;
}

/// The most urgent open window, unless tapping it now would spoil a more urgent one that opens soon.
auto chooseWindow(std::vector<Window>& windows, int now, Pace pace) {
    int mustBeFreeBy = windows.front().closes;
    auto best = windows.begin();
    for (auto window = best + 1; window != windows.end() && best->opens > now; ++window) {
        if (window->opens < best->opens && std::max(now, window->opens) + pace.gap <= mustBeFreeBy) {
            best = window;
        }
        mustBeFreeBy = std::min(mustBeFreeBy, window->closes - pace.gap);
    }
    return best;
}

} // namespace

Tapping timeTaps(const Board& board, std::span<const Run> runs, Pace pace) {
    std::vector<Window> windows = windowsFor(board, runs, pace);
    Tapping tapping;
    while (!windows.empty()) {
        const int now = nextFreeTick(tapping.taps, pace);
        const auto window = chooseWindow(windows, now, pace);
        const int tick = std::max(now, window->opens);
        tapping.taps.push_back({window->cell, tick});
        tapping.late += tick > window->closes ? 1 : 0;
        windows.erase(window);
    }
    return tapping;
}

} // namespace design

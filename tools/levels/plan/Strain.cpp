#include "tools/levels/plan/Strain.h"

#include "tools/levels/check/Shape.h"
#include "tools/levels/model/Lists.h"
#include "tools/levels/plan/Ledger.h"

namespace design {
namespace {

constexpr int Impossible = 2 * CostOfAMiss;

int excess(int value, int limit) {
    return std::max(0, value - limit);
}

int squared(int value) {
    return value * value;
}

/// The ways out of start stations.
int sourcesOf(const Outline& outline) {
    return sizeOf(outline.starts) +
           countIf(outline.starts, [](const StartOutline& start) { return start.reversed > 0; });
}

int trackEndsOf(const Outline& outline) {
    return sourcesOf(outline) + outline.endStations + 3 * outline.switches + outline.fans + outline.slips;
}

/// What follows from the sizes for any connected network.
struct Graph {
    explicit Graph(const Outline& outline)
        : tracks((trackEndsOf(outline) + outline.throughStations) / 2),
          loops(tracks - sourcesOf(outline) - outline.endStations - outline.switches + 1),
          merges(loops + sourcesOf(outline) - 1 - outline.throughStations) {}

    int tracks;
    int loops;
    /// Switches at which two lines become one.
    int merges;
};

int impossibilities(const Profile& p, const Graph& graph) {
    int count = excess(0, graph.loops) + excess(0, graph.merges);
    count += excess(p.fans + p.wyes + p.slips + p.startsAtSwitch, p.switches);
    count += excess(p.colours, p.engines());
    // Turning a train round takes a loop, and then it can retrace its way to the start.
    count += excess(p.circlesBack, p.leadsBack) + excess(p.circlesBack, graph.loops - p.throughStations);
    count +=
        excess(p.leadsBack, graph.loops) + excess(p.leadsBack + p.startsAtSwitch + p.slips, graph.merges);
    // The third side of a wye is of use only to trains that come the other way.
    count += excess(std::min(p.wyes, 1), p.leadsBack) + excess(p.wyes, graph.merges);
    // With one colour, the way back to the start is the only wrong turning there can be.
    count += p.colours == 1 ? 1 - p.leadsBack : 0;
    count += excess(p.fillsGrid * 19, p.plainPieces);
    count += excess(3 * graph.tracks + 4 * p.crossings + 4 * graph.loops + 2, 2 * p.plainPieces);
    count += excess(p.crossings + 3, graph.tracks);
    return count;
}

int boardStrain(const Profile& p, const Graph& graph) {
    const int comfortablePieces = (23 * graph.tracks + 18 * p.crossings + 15 * graph.loops) / 10;
    int strain = 2 * squared(p.plainPieces - comfortablePieces);
    strain += 6 * squared(excess(p.occupiedCells(), 54));
    strain +=
        p.fillsGrid != 0 ? 4 * excess(36, p.occupiedCells()) : 3 * squared(excess(p.occupiedCells(), 36));
    // Loops beyond the first give more routes than there are colours to send along them.
    strain += 12 * squared(excess(graph.loops, 1 + p.circlesBack));
    // A loop that turns trains round should be one that some train needs.
    strain += p.leadsBack > p.circlesBack && sizeOf(p.starts) == 1 ? 60 : 0;
    // Two ways into a station are a choice of no consequence, unless they serve different start stations.
    strain += sizeOf(p.starts) == 1 ? 70 * p.throughStations : 0;
    // A network with few tracks can only cross itself by curling up.
    strain += 25 * squared(excess(2 * p.crossings + 4, graph.tracks + sizeOf(p.starts) - 1)) / 4;
    strain += p.startsAtSwitch != 0 && sizeOf(p.starts) == 1 ? 200 : 0;
    strain += p.colours == 1 ? 150 * (sizeOf(p.starts) - 1) : 0;
    strain += p.colours == 1 ? 100 * (1 - p.circlesBack) + 30 * excess(6, p.switches) : 0;
    return strain;
}

int trafficStrain(const Profile& p) {
    int strain = squared(excess(p.engines() * p.switches, 95)) / 8;
    // Trains on a two-way line need it to themselves.
    strain += p.circlesBack * 8 * squared(excess(p.engines(), 2 * p.colours));
    for (const StartOutline& start : p.starts) {
        const int fairShare = p.engines() / sizeOf(p.starts);
        strain += 25 * squared(excess(fairShare - 1, sizeOf(start.delays)));
        // Heading right, a station at the top or bottom is only a home station out of place.
        strain += start.place == Place::Edge && start.heading == Side::Right ? 50 : 0;
        strain += Impossible * excess(start.reversed + 1, sizeOf(start.delays));
    }
    strain += sizeOf(p.starts) == 3 ? 100 * excess(12, p.engines()) : 0;
    return strain;
}

/// The first band grows level by level, and is no place for surprises.
int beginnerStrain(const Profile& p) {
    if (p.number > LevelsPerBand) {
        return 0;
    }
    return 150 * squared(excess(p.crossings, 1)) + 200 * (p.leadsBack - p.circlesBack + p.throughStations) +
           10 * squared(p.engines() - (p.number + 8) / 4) + 60 * excess(p.switches, p.number / 4 + 1) +
           4 * squared(excess(p.plainPieces, p.number + 8));
}

/// The shortest time between two engines of one station that suits the level.
int easyStep(const Profile& p) {
    if (p.circlesBack != 0) {
        return p.colours == 1 ? 110 : 80;
    }
    if (p.number <= LevelsPerBand) {
        return 80;
    }
    return p.number <= 2 * LevelsPerBand || sizeOf(p.starts) > 1 || p.fans + p.wyes > 0 ? 60 : 50;
}

} // namespace

int throughStationsNeeded(const Outline& outline) {
    return trackEndsOf(outline) % 2;
}

int sizeStrain(const Profile& profile) {
    const Graph graph(profile);
    return Impossible * impossibilities(profile, graph) + boardStrain(profile, graph) +
           trafficStrain(profile) + beginnerStrain(profile);
}

int timetableStrain(const Profile& profile) {
    constexpr int LongWait = 160;
    int strain = 0;
    std::vector<int> departures;
    for (const StartOutline& start : profile.starts) {
        departures.insert(departures.end(), start.delays.begin(), start.delays.end());
        for (int index = 1; index < sizeOf(start.delays); ++index) {
            const int step = at(start.delays, index) - at(start.delays, index - 1);
            strain += Impossible * excess(40, step) + squared(excess(easyStep(profile), step)) / 8;
        }
        // Stations that are at work together make a better level than stations in turn.
        strain += squared(excess(start.delays.front(), 200)) / 200;
        strain += squared(excess(profile.lastDeparture() - start.delays.back(), 200)) / 400;
    }
    std::ranges::sort(departures);
    for (int index = 1; index < sizeOf(departures); ++index) {
        const int wait = at(departures, index) - at(departures, index - 1);
        strain += squared(excess(wait, LongWait)) / 60;
        strain += at(departures, index) > departures.front() ? excess(30, wait) : 0;
    }
    // Without this, a level could wander among first delays that no figure counts, and never come back.
    strain += contains(std::array{0, 3, 100}, departures.front()) ? 0 : Impossible;
    const int roomNeeded = (easyStep(profile) + 8) * (profile.engines() - 1);
    strain += squared(excess(roomNeeded, profile.lastDeparture())) / 100;

    const int firstAway = countIf(departures, [&](int delay) { return delay == departures.front(); });
    strain += Impossible * excess(profile.blueAtOnce, std::min(firstAway, profile.colours) - 1);
    strain +=
        Impossible * excess(firstAway - profile.blueAtOnce, at(profile.enginesByColour, colour::Red - 1));
    return strain;
}

} // namespace design

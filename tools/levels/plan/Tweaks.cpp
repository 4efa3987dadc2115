/*
 * Builds a plain level profile and alters profiles at random, two at a time, so that a change can
 * stay in one level or be balanced by its opposite in the other. Size tweaks change the outlines
 * and engine counts, then recompute the fields that follow from them. An engine count is simply
 * the length of a start's delay list, which the timetable half fills with times. Resizing that
 * list leaves no sensible times in it, so timetables are drafted once sizes are fixed and tweaked
 * after that. Both profiles are changed in place, so a caller that may reject a tweak has to keep
 * copies.
 */
#include "tools/levels/plan/Tweaks.h"

#include "tools/levels/plan/Strain.h"

namespace design {
namespace {

// Limit for one start, not for the whole level.
constexpr int MostEngines = 22;

// The oddities that belong to one level each.
constexpr std::array LevelsWithTwoRedStations{133, 215, 220};
constexpr int TwoDirectionsLevel = 199;
constexpr int MostlyRedLevel = 116;
constexpr int MostlyRedEngines = 15;

// A member pointer lets one routine turn any of these fields. Both bounds are inclusive, and the
// weight is relative to the other dials, so yes-or-no traits are held as ints from 0 to 1.
struct Dial {
    int Outline::*member;
    int lowest;
    int highest;
    int weight;
};

constexpr std::array<Dial, 13> Dials{{
    {&Outline::colours, 1, 5, 8},
    {&Outline::switches, 1, 12, 10},
    {&Outline::plainPieces, 10, 54, 14},
    {&Outline::crossings, 0, 9, 6},
    {&Outline::fans, 0, 3, 2},
    {&Outline::wyes, 0, 3, 2},
    {&Outline::slips, 0, 1, 1},
    {&Outline::doubledPieces, 0, 1, 1},
    {&Outline::buriedPieces, 0, 2, 1},
    {&Outline::fillsGrid, 0, 1, 2},
    {&Outline::circlesBack, 0, 1, 2},
    {&Outline::leadsBack, 0, 1, 2},
    {&Outline::startsAtSwitch, 0, 1, 1},
}};

// Ticks between one engine and the next from the same start. The weights sum to 105, of which the
// steps from 50 to 80 take 60.
struct Step {
    int ticks;
    int weight;
};

/// Mostly a brisk beat, with now and then a breather.
constexpr std::array<Step, 19> Steps{{
    {40, 2},  {50, 18}, {60, 14}, {70, 12}, {80, 16}, {90, 5},  {100, 10}, {110, 3}, {120, 5}, {130, 3},
    {140, 3}, {150, 4}, {160, 2}, {180, 2}, {200, 2}, {220, 1}, {250, 1},  {300, 1}, {520, 1},
}};

/// As evenly as they go, with red served first.
void dealColours(Profile& profile) {
    constexpr std::array Order{colour::Red, colour::Blue, colour::Green, colour::Purple, colour::Orange};
    int engines = profile.engines();
    profile.enginesByColour = {};
    for (int index = 0; index < profile.colours; ++index) {
        const int coloursLeft = profile.colours - index;
        // Rounds up, so earlier colours take the remainder: 9 engines in 4 colours go 3, 2, 2, 2.
        // The last colour takes whatever is left.
        int share = (engines + coloursLeft - 1) / coloursLeft;
        // The margin of 6 leaves something for up to four other colours: 21 engines in 5 colours
        // go 15, 2, 2, 1, 1.
        if (index == 0 && profile.number == MostlyRedLevel && engines >= MostlyRedEngines + 6) {
            share = MostlyRedEngines;
        }
        at(profile.enginesByColour, at(Order, index) - 1) = share;
        engines -= share;
    }
}

/// Brings in line whatever follows from the rest.
void settle(Profile& profile) {
    profile.endStations = profile.colours + (contains(LevelsWithTwoRedStations, profile.number) ? 1 : 0);
    for (StartOutline& start : profile.starts) {
        start.reversed = profile.number == TwoDirectionsLevel ? sizeOf(start.delays) / 2 : 0;
        // A start may stay at Home only if it heads right and reverses no engines, so this has to
        // follow the line that sets reversed.
        if (start.place == Place::Home && (start.heading != Side::Right || start.reversed > 0)) {
            start.place = Place::Edge;
        }
    }
    profile.throughStations = throughStationsNeeded(profile);
    dealColours(profile);
}

void setEngines(StartOutline& start, int engines) {
    // A start never drops below one engine, so front() and random picks from delays have something
    // to find. Growing adds zero delays at the end, and shrinking drops the last ones.
    start.delays.resize(static_cast<std::size_t>(std::clamp(engines, 1, MostEngines)));
}

void addEngines(StartOutline& start, int engines) {
    setEngines(start, sizeOf(start.delays) + engines);
}

// Two of the five draws fall to the default, a plain swap. The swap and the paired nudge keep the
// sum over both levels, except where the clamp cuts in: switches of 12 and 5 nudged by +1 become
// 13 and 4, then 12 and 4.
void turnDial(Profile& profile, Profile& partner, Random& random) {
    const Dial& dial = random.pickWeighted(Dials);
    int& value = profile.*dial.member;
    int& partnerValue = partner.*dial.member;
    const int nudge = random.sign();
    switch (random.below(5)) {
    case 0: value = random.between(dial.lowest, dial.highest); break;
    case 1: value += nudge; break;
    case 2:
        value += nudge;
        partnerValue -= nudge;
        break;
    default: std::swap(value, partnerValue);
    }
    value = std::clamp(value, dial.lowest, dial.highest);
    partnerValue = std::clamp(partnerValue, dial.lowest, dial.highest);
}

// Keeps between one and three starts: three always lose one, two lose one 70% of the time, and a
// single start is split. A merge hands the last start's engines to the first, up to the limit for
// one start.
void changeStationCount(Profile& profile, Random& random) {
    if (sizeOf(profile.starts) == 3 || (sizeOf(profile.starts) == 2 && random.percent(70))) {
        addEngines(profile.starts.front(), sizeOf(profile.starts.back().delays));
        profile.starts.pop_back();
        return;
    }
    // A copy, so the new start keeps the heading and place of the first. Nine engines split into 4
    // here and 5 there; a lone engine becomes one in each, since neither may be empty.
    StartOutline added = profile.starts.front();
    setEngines(added, sizeOf(added.delays) / 2);
    addEngines(profile.starts.front(), -sizeOf(added.delays));
    profile.starts.push_back(added);
}

void changeStation(Profile& profile, Profile& partner, Random& random) {
    StartOutline& start = random.pick(profile.starts);
    // May be the very start picked above, in which case a swap does nothing.
    StartOutline& other = random.pick(random.percent(30) ? profile.starts : partner.starts);
    const int nudge = random.sign();
    switch (random.below(8)) {
    case 0: setEngines(start, random.between(1, MostEngines)); break;
    case 1: addEngines(start, nudge); break;
    case 2:
        addEngines(start, nudge);
        addEngines(other, -nudge);
        break;
    // A new heading also draws a new place, by falling through.
    case 3: start.heading = random.pick(AllSides); [[fallthrough]];
    case 4: start.place = static_cast<Place>(random.below(3)); break;
    case 5: std::swap(start, other); break;
    case 6: std::swap(profile.starts, partner.starts); break;
    default: changeStationCount(profile, random);
    }
}

/// Trades the boards of two levels, and leaves each its engines.
void tradeBoards(Profile& profile, Profile& partner) {
    // Naming Outline swaps only that base part, so members that Profile itself adds, and the rest
    // of each level's identity, are not traded here.
    std::swap<Outline>(profile, partner);
    std::swap(profile.starts, partner.starts);
}

// The first engine has none ahead of it, so its step is its whole delay.
int stepBefore(const StartOutline& start, int engine) {
    return at(start.delays, engine) - (engine > 0 ? at(start.delays, engine - 1) : 0);
}

// Moves this engine and all later ones by the same amount, so the other gaps hold. With delays 0,
// 50, 110, setting engine 1 to 80 gives 0, 80, 140.
void setStepBefore(StartOutline& start, int engine, int ticks) {
    const int change = ticks - stepBefore(start, engine);
    for (int later = engine; later < sizeOf(start.delays); ++later) {
        at(start.delays, later) += change;
    }
}

} // namespace

Profile firstDraft(int number) {
    Profile profile;
    profile.number = number;
    profile.colours = 4;
    profile.switches = 5;
    profile.plainPieces = 28;
    setEngines(profile.starts.emplace_back(), 9);
    settle(profile);
    return profile;
}

void tweakSizes(Profile& profile, Profile& partner, Random& random) {
    do {
        const int choice = random.below(100);
        if (choice < 62) {
            turnDial(profile, partner, random);
        } else if (choice < 94) {
            changeStation(profile, partner, random);
        } else if (choice < 97) {
            tradeBoards(profile, partner);
        } else {
            std::swap<Outline>(profile, partner);
        }
    } while (random.percent(35));
    // Both are settled whichever move ran, because most moves can alter the partner too, and
    // traded outlines bring along values that depend on the level's number.
    settle(profile);
    settle(partner);
}

// Sums random steps from the first delay, which is left as it stands, so each start's delays rise
// strictly.
void draftTimetable(Profile& profile, Random& random) {
    for (StartOutline& start : profile.starts) {
        for (int engine = 1; engine < sizeOf(start.delays); ++engine) {
            at(start.delays, engine) = at(start.delays, engine - 1) + random.pickWeighted(Steps).ticks;
        }
    }
}

void tweakTimetable(Profile& profile, Profile& partner, Random& random) {
    constexpr std::array FirstDelays{0, 0, 0, 0, 3, 30, 40, 50, 60, 80, 100, 100, 150, 200};
    constexpr std::array Nudges{-20, -10, -10, -5, -2, 3, 5, 10, 10, 20};
    do {
        StartOutline& start = random.pick(profile.starts);
        StartOutline& other = random.pick(random.percent(30) ? profile.starts : partner.starts);
        const int engine = random.below(sizeOf(start.delays));
        const int otherEngine = random.below(sizeOf(other.delays));
        const int choice = random.below(100);
        if (choice < 20) {
            int& delay = at(start.delays, engine);
            // Moves this one engine alone, unlike a changed step, so the gaps on both sides of it
            // change.
            delay = std::max(0, delay + random.pick(Nudges));
            // Delays off the fives are few, so one has to go for another to come.
            if (delay % 5 != 0) {
                // Rounds down to a multiple of five, so 63 becomes 60. If the draw hit the same
                // delay, its own nudge is rounded away.
                at(other.delays, otherEngine) -= at(other.delays, otherEngine) % 5;
            }
        } else if (choice < 25) {
            std::swap(profile.blueAtOnce, partner.blueAtOnce);
        } else if (choice < 30) {
            // Flips a flag held as 0 or 1, which changes the count over the pair; the swap above
            // keeps it.
            profile.blueAtOnce = 1 - profile.blueAtOnce;
        } else if (engine == 0) {
            setStepBefore(start, 0, random.pick(FirstDelays));
        } else if (choice < 65 || otherEngine == 0) {
            // Also taken when the other engine is first in its start, since its step is a starting
            // delay and not a gap.
            setStepBefore(start, engine, random.pickWeighted(Steps).ticks);
        } else {
            // Both steps are read before either is overwritten. This works within one start too:
            // 0, 50, 110 with engines 1 and 2 traded becomes 0, 60, 110.
            const int step = stepBefore(start, engine);
            setStepBefore(start, engine, stepBefore(other, otherEngine));
            setStepBefore(other, otherEngine, step);
        }
    } while (random.percent(30));
}

} // namespace design

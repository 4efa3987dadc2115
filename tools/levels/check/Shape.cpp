/*
 * Builds the table of figures that describes how the whole catalogue should look, from sizes and
 * first appearances to delays, pieces and routes. Small functions make a Measure, which maps one
 * Profile to a number, and others make a Target, which holds a lower limit, an aim and an upper
 * limit in tenths. ShapeTable joins the two under a name, a kind and a span of levels, and appends
 * them in the order in which its methods run. Each group sets the current stage before it adds
 * figures, because add copies that stage into the figure. Nothing is measured while the table is
 * built; the measures are stored to be called later.
 */
#include "tools/levels/check/Shape.h"

#include "tools/levels/model/LevelFiles.h"
#include "tools/levels/model/Lists.h"

#include <limits>
#include <utility>

namespace design {
namespace {

using Kind = Figure::Kind;
using Stage = Figure::Stage;
using std::to_string;

// The default span. Figures that cover it get no prefix with level numbers.
constexpr Levels Everywhere{1, LevelCount};

// Targets. The arguments are in whole units, except where their names say tenths.

Target exactly(int value) {
    // Targets are held in tenths, so a count of 5 becomes 50 for the lower limit, the aim and the
    // upper limit alike.
    return {10 * value, 10 * value, 10 * value};
}

Target withinATenthOf(int value) {
    // For 146 this gives 1314, 1460 and 1606, so whole counts from 132 to 160 fit.
    return {9 * value, 10 * value, 11 * value};
}

Target around(int tenths, int toleranceInTenths) {
    // around(97, 1) accepts 9.6 to 9.8. The lower limit stops at 0: a share of 10 with a tolerance
    // of 50 gives 0, 10 and 60 rather than starting at -40.
    return {std::max(0, tenths - toleranceInTenths), tenths, tenths + toleranceInTenths};
}

Target closeShare(int tenths) {
    // Shares are in tenths of a percent, so 1000 is the whole and this tolerance is three
    // percentage points: 730 accepts 70 to 76 percent.
    return around(tenths, 30);
}

Target roughShare(int tenths) {
    return around(tenths, 50);
}

Target shareAbove(int tenths, int aimInTenths) {
    // Adding 1 makes the limit strict. shareAbove(500, 650) starts at 501, so exactly half is not
    // enough.
    return {tenths + 1, aimInTenths, 1000};
}

// Measures.

struct Range {
    int lowest = 0;
    int highest = 0;

    // Both ends belong to the range, so {1, 1} holds just the value 1.
    bool contains(int value) const { return value >= lowest && value <= highest; }
};

Measure isIn(Measure measure, Range range) {
    // The bool becomes 1 or 0, so adding the results over levels counts the levels whose value
    // lies in the range.
    return [measure = std::move(measure), range](const Profile& p) { return range.contains(measure(p)); };
}

Measure is(Measure measure, int value) {
    return isIn(std::move(measure), {value, value});
}

Measure any(Measure measure) {
    // Reduces a number of things to yes or no: a level with five crossings counts once, as does a
    // level with one.
    return isIn(std::move(measure), {1, std::numeric_limits<int>::max()});
}

Measure leaving(Side heading) {
    return [heading](const Profile& p) { return p.enginesLeaving(heading); };
}

template <typename Predicate>
Measure startsWhere(Predicate predicate) {
    // Counts start stations rather than levels, so one level can add more than 1 to a figure.
    return [predicate](const Profile& p) { return countIf(p.starts, predicate); };
}

Measure startsAt(Place place) {
    return startsWhere([place](const StartOutline& start) { return start.place == place; });
}

Measure startsHolding(Range engines) {
    return startsWhere(
        [engines](const StartOutline& start) { return engines.contains(sizeOf(start.delays)); });
}

Measure coloursWith(Range engines) {
    return [engines](const Profile& p) {
        // The ranges passed in start at 1 or higher, which keeps a colour with no engines out of
        // the count.
        return countIf(p.enginesByColour, [engines](int count) { return engines.contains(count); });
    };
}

Measure delaysDivisibleBy(int divisor) {
    return [divisor](const Profile& p) {
        int count = 0;
        for (const StartOutline& start : p.starts) {
            // Counts single engines, one for each delay. A delay of 0 is divisible by any divisor
            // and so counts as well.
            count += countIf(start.delays, [divisor](int delay) { return delay % divisor == 0; });
        }
        return count;
    };
}

/// A step is the time from one engine of a start station to its next.
template <typename Visit>
void forEachStep(const Profile& p, Visit visit) {
    for (const StartOutline& start : p.starts) {
        // Starts at the second engine, so a station with one engine has no step. Delays 0, 50 and
        // 130 give steps of 50 and 80.
        for (int index = 1; index < sizeOf(start.delays); ++index) {
            visit(at(start.delays, index) - at(start.delays, index - 1));
        }
    }
}

template <typename Value>
Measure sumOverSteps(Value value) {
    // The value may be a yes or no, which counts matching steps, or a signed number, as in
    // addLead, where steps cancel each other out.
    return [value](const Profile& p) {
        int sum = 0;
        forEachStep(p, [&](int step) { sum += value(step); });
        return sum;
    };
}

Measure stepsIn(Range range) {
    return sumOverSteps([range](int step) { return range.contains(step); });
}

int shortestStep(const Profile& p) {
    // A level without any step keeps this starting value of 32767, which is far above real steps
    // and so does not disturb the least over the catalogue.
    int shortest = std::numeric_limits<short>::max();
    forEachStep(p, [&](int step) { shortest = std::min(shortest, step); });
    return shortest;
}

int longestStep(const Profile& p) {
    // The counterpart for a level without steps: 0 cannot raise the most over the catalogue.
    int longest = 0;
    forEachStep(p, [&](int step) { longest = std::max(longest, step); });
    return longest;
}

int startStations(const Profile& p) {
    return sizeOf(p.starts);
}

int steps(const Profile& p) {
    // Each start station has one step fewer than it has engines, so nine engines from two stations
    // make seven steps. This is the whole for the shares of steps.
    return p.engines() - startStations(p);
}

int threeWays(const Profile& p) {
    return p.fans + p.wyes;
}

int twoWays(const Profile& p) {
    // Everything that is neither a fan nor a wye, so slips are included here.
    return p.switches - threeWays(p);
}

int straightAndCurve(const Profile& p) {
    return p.straightThenCurve + p.curveThenStraight;
}

int notLeavingRight(const Profile& p) {
    return p.engines() - p.enginesLeaving(Side::Right);
}

int secondStations(const Profile& p) {
    // Relies on two rules from checkColours: each colour in use has an end station, and red alone
    // may have two. What exceeds the number of colours is then the second red station.
    return p.endStations - p.colours;
}

/// Twenty levels. Means are in tenths where their names say so.
struct Band {
    // A row entry such as {{2, 8}, 48} asks for a least of 2, a most of 8 and a mean of 4.8.
    struct Spread {
        Range range;
        int meanInTenths = 0;
    };

    // Entry 0 is for levels with one start station. Each row adds up to 20, as does each row of
    // levelsByColours, and the columns add up to the catalogue-wide histograms in addSizes (165,
    // 53 and 2 here). Change them together.
    std::array<int, 3> levelsByStarts;
    Spread endStations;
    Spread engines;
    std::array<int, ColourCount> levelsByColours;
    Spread switches;
    int threeWays;
    // In whole pieces, unlike the means in Spread; addBand multiplies it by ten. The same goes for
    // meanLastDeparture.
    int meanPlainPieces;
    Range lastDeparture;
    int meanLastDeparture;
    int notLeavingRight;
};

// clang-format off
constexpr std::array<Band, LevelCount / LevelsPerBand> Bands{{
    // starts    end stations  engines         colours           switches       3-way  plain  last departure  not right
    {{20, 0, 0}, {{1, 4}, 30}, {{2,  8},  48}, {1, 6, 4,  9,  0}, {{1,  5}, 31},  0, 21, { 80,  900}, 391,   0},
    {{14, 6, 0}, {{2, 5}, 39}, {{5, 12},  78}, {0, 1, 5,  9,  5}, {{1, 12}, 48},  1, 24, {200, 1220}, 616,  23},
    {{16, 4, 0}, {{1, 5}, 38}, {{2, 16},  81}, {1, 1, 5,  8,  5}, {{3, 10}, 55},  9, 27, {200, 1000}, 598,  18},
    {{16, 4, 0}, {{1, 5}, 37}, {{2, 16},  77}, {1, 0, 8,  6,  5}, {{3, 10}, 53}, 12, 32, {100, 1250}, 509,  13},
    {{17, 2, 1}, {{1, 5}, 39}, {{3, 17},  93}, {1, 0, 4, 10,  5}, {{3,  9}, 53},  9, 31, {270, 1200}, 634,   3},
    {{17, 3, 0}, {{1, 5}, 42}, {{2, 21}, 110}, {1, 1, 1,  7, 10}, {{2, 10}, 58},  2, 31, {100, 1560}, 807,  20},
    {{14, 6, 0}, {{2, 5}, 42}, {{6, 16}, 107}, {1, 0, 3,  7,  9}, {{4, 12}, 60},  2, 28, {480, 1110}, 786,  84},
    {{14, 5, 1}, {{2, 5}, 42}, {{4, 19}, 112}, {0, 3, 1,  5, 11}, {{3, 10}, 55},  1, 29, {330, 1120}, 745,  53},
    {{13, 7, 0}, {{2, 5}, 42}, {{6, 16}, 107}, {0, 2, 2,  5, 11}, {{3, 10}, 48},  5, 28, {360,  980}, 692,  69},
    {{13, 7, 0}, {{2, 5}, 41}, {{7, 20}, 118}, {0, 3, 0,  9,  8}, {{4,  8}, 52},  3, 29, {420, 1250}, 810, 157},
    {{11, 9, 0}, {{2, 6}, 45}, {{7, 22}, 133}, {0, 1, 1,  6, 12}, {{4, 10}, 58},  2, 32, {560, 1440}, 884, 132},
}};
// clang-format on

class ShapeTable {
public:
    // Callable on a temporary or moved-from table only, because it gives the list away. The order
    // of the calls is the order of the figures.
    std::vector<Figure> build() && {
        addSizes();
        addFirstAppearances();
        addUnusualLevels();
        addStations();
        addDelays();
        addPieces();
        addRoutes();
        for (int band = 0; band < sizeOf(Bands); ++band) {
            // Band 0 covers levels 1 to 20, and band 10 covers 201 to 220.
            addBand(at(Bands, band), {band * LevelsPerBand + 1, (band + 1) * LevelsPerBand});
        }
        // A member is not moved on return by itself; without std::move the whole list would be
        // copied.
        return std::move(figures);
    }

private:
    void add(Kind kind, const std::string& name, Measure measure, Target target, Levels levels) {
        std::string prefix;
        // A span of one level gives "level 9: ", part of the catalogue gives "levels 1 to 8: ",
        // and the full span gives nothing.
        if (levels.first == levels.last) {
            prefix = "level " + to_string(levels.first) + ": ";
        } else if (levels.first != Everywhere.first || levels.last != Everywhere.last) {
            prefix = "levels " + to_string(levels.first) + " to " + to_string(levels.last) + ": ";
        }
        figures.push_back({prefix + name, kind, stage, levels, std::move(measure), {}, target});
    }

    void count(const std::string& name, Measure measure, Target target, Levels levels = Everywhere) {
        add(Kind::Count, name, std::move(measure), target, levels);
    }

    void mean(const std::string& name, Measure measure, Target target, Levels levels = Everywhere) {
        add(Kind::Mean, name + ", mean", std::move(measure), target, levels);
    }

    void range(const std::string& name, const Measure& measure, Range limits, Levels levels = Everywhere) {
        // Makes two figures with exact targets, so the limits must be reached and not merely
        // respected: for engines, some level has 2 and some level has 22.
        add(Kind::Least, name + ", least", measure, exactly(limits.lowest), levels);
        add(Kind::Most, name + ", most", measure, exactly(limits.highest), levels);
    }

    void share(const std::string& name, Measure part, Measure whole, Target target) {
        add(Kind::Share, name, std::move(part), target, Everywhere);
        // Must follow add directly, since back() is the figure just appended. The other kinds
        // leave whole empty.
        figures.back().whole = std::move(whole);
    }

    /// How many levels have each value, from `lowest` up.
    void histogram(const std::string& name, const Measure& measure, int lowest, std::span<const int> counts,
                   Levels levels = Everywhere) {
        // The first count belongs to lowest and each later one to the next value. A count of 0
        // still makes a figure, which demands that no level has that value.
        int value = lowest;
        for (const int levelCount : counts) {
            count("levels whose " + name + " number " + to_string(value), is(measure, value),
                  exactly(levelCount), levels);
            ++value;
        }
    }

    void bin(const std::string& name, const Measure& measure, Range values, int levelCount) {
        count("levels with " + to_string(values.lowest) + " to " + to_string(values.highest) + ' ' + name,
              isIn(measure, values), exactly(levelCount));
    }

    void firstIn(int number, const std::string& name, const Measure& feature) {
        // Two figures: no level before this one has the feature, and this one does. Later levels
        // are left open. The number must be at least 2, or the first span would be empty. The
        // feature should give 0 or 1, which is why plain counts are wrapped in any.
        count("levels with " + name, feature, exactly(0), {1, number - 1});
        count("has " + name, feature, exactly(1), {number, number});
    }

    void onlyIn(const std::vector<int>& numbers, const std::string& name, const Measure& feature) {
        // The total equals the length of the list and each listed level has the feature, so
        // together the figures rule out any other level. That holds for distinct numbers and a
        // feature that gives 0 or 1.
        count("levels with " + name, feature, exactly(sizeOf(numbers)));
        for (const int number : numbers) {
            count("has " + name, feature, exactly(1), {number, number});
        }
    }

    void addSizes() {
        stage = Stage::Sizes;
        // The counts of each histogram here add up to 220, one for each level, and so do the bins
        // for engines and plain pieces. Moving a level from one value to another changes two
        // entries.
        histogram("end stations", &Profile::endStations, 1, std::array{5, 19, 34, 81, 79, 2});
        histogram("start stations", startStations, 1, std::array{165, 53, 2});
        // Starts at 2, since a level has at least one start station and one end station.
        histogram("stations", &Profile::stations, 2, std::array{5, 10, 34, 69, 84, 16, 2});
        range("engines", &Profile::engines, {2, 22});
        mean("engines", &Profile::engines, around(97, 1));
        bin("engines", &Profile::engines, {2, 5}, 25);
        bin("engines", &Profile::engines, {6, 9}, 101);
        bin("engines", &Profile::engines, {10, 13}, 56);
        bin("engines", &Profile::engines, {14, 17}, 25);
        bin("engines", &Profile::engines, {18, 22}, 13);
        histogram("colours", &Profile::colours, 1, std::array{6, 18, 34, 81, 81});
        histogram("switches", &Profile::switches, 1, std::array{3, 3, 30, 55, 46, 40, 16, 13, 5, 7, 0, 2});
        mean("switches", &Profile::switches, around(52, 1));
        histogram("three-way switches", threeWays, 0, std::array{181, 34, 3, 2});
        range("plain pieces", &Profile::plainPieces, {10, 54});
        mean("plain pieces", &Profile::plainPieces, around(280, 10));
        bin("plain pieces", &Profile::plainPieces, {10, 19}, 32);
        bin("plain pieces", &Profile::plainPieces, {20, 29}, 96);
        bin("plain pieces", &Profile::plainPieces, {30, 39}, 70);
        bin("plain pieces", &Profile::plainPieces, {40, 54}, 22);
        histogram("crossings", &Profile::crossings, 0, std::array{54, 70, 45, 29, 7, 13, 1, 0, 0, 1});
        range("occupied cells", &Profile::occupiedCells, {14, 66});
        mean("occupied cells", &Profile::occupiedCells, around(390, 10));
        count("levels that reach all four edges", &Profile::fillsGrid, withinATenthOf(146));
    }

    void addFirstAppearances() {
        stage = Stage::Sizes;
        // Level 1 has no levels before it, so firstIn cannot be used and its values are stated
        // directly.
        count("colours", &Profile::colours, exactly(2), {1, 1});
        count("two-way switches", twoWays, exactly(1), {1, 1});
        firstIn(2, "a crossing", any(&Profile::crossings));
        firstIn(3, "three colours", is(&Profile::colours, 3));
        firstIn(4, "four colours", is(&Profile::colours, 4));
        firstIn(9, "a single end station", is(&Profile::endStations, 1));
        firstIn(9, "an engine that must circle back", &Profile::circlesBack);
        firstIn(21, "five colours", is(&Profile::colours, 5));
        firstIn(23, "two start stations", is(startStations, 2));
        firstIn(24, "engines leaving left", any(leaving(Side::Left)));
        firstIn(24, "a first cell that can derail", &Profile::startsAtSwitch);
        // Agrees with the 2 at the end of the switches histogram, and with the most of 12 in the
        // bands for levels 21 to 40 and 121 to 140.
        onlyIn({25, 125}, "twelve switches", is(&Profile::switches, 12));
        firstIn(32, "no engine leaving right", is(leaving(Side::Right), 0));
        firstIn(40, "a three-way switch", any(threeWays));
        onlyIn({88, 157}, "three start stations", is(startStations, 3));
        firstIn(109, "engines leaving down", any(leaving(Side::Bottom)));
        firstIn(123, "engines leaving up", any(leaving(Side::Top)));
        onlyIn({133, 215, 220}, "two red end stations", any(secondStations));
        firstIn(148, "a crossing in a switch", any(&Profile::slips));
        onlyIn({199}, "a start station with two directions",
               startsWhere([](const StartOutline& start) { return start.reversed > 0; }));
        onlyIn({213, 215, 220}, "22 engines", is(&Profile::engines, 22));
        onlyIn({215, 220}, "six end stations", is(&Profile::endStations, 6));
        stage = Stage::Build;
        firstIn(24, "a switch as a first cell", &Profile::firstCellIsSwitch);
        firstIn(15, "shortest routes that collide", &Profile::needsDetour);
    }

    void addUnusualLevels() {
        stage = Stage::Sizes;
        onlyIn({40}, "a three-way switch and no other",
               [](const Profile& p) { return p.switches == 1 && threeWays(p) == 1; });
        count("colours", &Profile::colours, exactly(1), {133, 133});
        count("start stations", startStations, exactly(1), {199, 199});
        count("engines", &Profile::engines, exactly(18), {199, 199});
        // Accepts 7 to 11 of this level's 18 engines in each direction.
        count("engines leaving up", leaving(Side::Top), around(90, 20), {199, 199});
        count("engines leaving down", leaving(Side::Bottom), around(90, 20), {199, 199});
        const auto isMostlyRed = [](const Profile& p) {
            // The array counts from 0 and the colour codes from 1, hence the subtraction.
            return p.colours == 4 && at(p.enginesByColour, colour::Red - 1) == 15;
        };
        count("levels with fifteen red engines among four colours", isMostlyRed, exactly(1));
        count("levels that lay one piece twice", is(&Profile::doubledPieces, 1), exactly(6));
        count("levels with a piece under two end stations", is(&Profile::buriedPieces, 2), exactly(1));
        // Six levels with a doubled piece and one with two buried pieces make these seven,
        // provided that no level has both.
        count("levels with two objects on a cell",
              any([](const Profile& p) { return p.doubledPieces + p.buriedPieces; }), exactly(7));
        stage = Stage::Build;
        count("pieces under stations but verticals entered from below", &Profile::oddBuriedPieces,
              exactly(0));
    }

    void addStations() {
        stage = Stage::Sizes;
        share("colours with two to four engines", coloursWith({2, 4}), &Profile::colours, roughShare(800));
        const Measure few = coloursWith({2, 4});
        // The whole is what remains after the figure above. In a level with five colours, three of
        // them with two to four engines, the other two are the whole, and those with exactly one
        // engine are the part.
        share(
            "of the other colours, those with one engine", coloursWith({1, 1}),
            [few](const Profile& p) { return p.colours - few(p); }, shareAbove(500, 650));
        // Written directly in tenths: at least 1 and at most 10, with 1 as the aim. The next line
        // allows 1 to 3.
        count("start stations with one engine", startsHolding({1, 1}), {10, 10, 100});
        count("start stations with 22 engines", startsHolding({22, 22}), {10, 10, 30});
        share("start stations with 3 to 9 engines", startsHolding({3, 9}), startStations,
              shareAbove(500, 650));
        share("start stations in column 0 that send right", startsAt(Place::Home), startStations,
              roughShare(600));
        share("start stations inside the grid", startsAt(Place::Inside), startStations, roughShare(125));
        // The aims for the four directions add up to 1000, so raising one means lowering another.
        share("engines leaving right", leaving(Side::Right), &Profile::engines, closeShare(730));
        share("engines leaving left", leaving(Side::Left), &Profile::engines, closeShare(120));
        share("engines leaving up", leaving(Side::Top), &Profile::engines, closeShare(80));
        share("engines leaving down", leaving(Side::Bottom), &Profile::engines, closeShare(70));
        count("levels in which every engine leaves right", is(notLeavingRight, 0), withinATenthOf(159));
        count("end stations that are no dead end", &Profile::throughStations, withinATenthOf(28));
        stage = Stage::Build;
        count("start stations in column 0 that send up or down", &Profile::startsAlongColumn0, {20, 80, 300});
        share("end stations on the edge", &Profile::endStationsOnEdge, &Profile::endStations,
              roughShare(667));
    }

    void addDelays() {
        stage = Stage::Timetable;
        range("last departure", &Profile::lastDeparture, {80, 1560});
        // About 239 of the 277 start stations that the histogram in addSizes implies (165 + 2 * 53
        // + 3 * 2).
        count("start stations whose first delay is 0",
              startsWhere([](const StartOutline& start) { return start.delays.front() == 0; }),
              withinATenthOf(239));
        // The three exceptions are the two levels that start at 3 and the one that starts at 100,
        // so these figures account for the first delay of the whole catalogue.
        count("levels whose first delay is 0", is(&Profile::firstDeparture, 0), exactly(LevelCount - 3));
        count("levels whose first delay is 3", is(&Profile::firstDeparture, 3), exactly(2));
        count("levels whose first delay is 100", is(&Profile::firstDeparture, 100), exactly(1));
        count("levels in which blue leaves with the first red", &Profile::blueAtOnce, withinATenthOf(15));
        share("delays on tens", delaysDivisibleBy(10), &Profile::engines, closeShare(970));
        const Measure onFives = delaysDivisibleBy(5);
        count(
            "delays not on fives", [onFives](const Profile& p) { return p.engines() - onFives(p); },
            exactly(9));

        // The same 40 as LeastStep in Rules.cpp, which tests level by level. Here some step must
        // also be exactly 40, so the two values have to change together.
        add(Kind::Least, "step between engines, least", shortestStep, exactly(40), Everywhere);
        add(Kind::Most, "step between engines, most", longestStep, exactly(520), Everywhere);
        count("steps of 40 to 49", stepsIn({40, 49}), withinATenthOf(27));
        share("steps of 50 to 100", stepsIn({50, 100}), steps, roughShare(750));
        // Each is more frequent than the next, and the last more than any other that comes near.
        static constexpr std::array Commonest{50, 80, 60, 70, 100};
        // Commonest is static, so the lambda can use it without capturing it. The limits are 66.7
        // and 71.7 percent.
        share("steps of 50, 80, 60, 70 or 100",
              sumOverSteps([](int step) { return contains(Commonest, step); }), steps, {667, 690, 717});
        // Compares neighbours in the list: 50 with 80, 80 with 60, 60 with 70 and 70 with 100. The
        // loop after it sets 100 against the rarer steps.
        for (int rank = 1; rank < sizeOf(Commonest); ++rank) {
            addLead(at(Commonest, rank - 1), at(Commonest, rank));
        }
        for (const int rarer : {90, 110, 120, 150}) {
            addLead(Commonest.back(), rarer);
        }
    }

    void addLead(int commoner, int rarer) {
        // The part is a difference. With 30 steps of 50 and 20 of 80 among 100 steps, the lead is
        // 10 percent. A tie gives 0 and misses the target, which starts at a tenth of a percent.
        share("lead of steps of " + to_string(commoner) + " over steps of " + to_string(rarer),
              sumOverSteps([=](int step) { return int{step == commoner} - int{step == rarer}; }), steps,
              shareAbove(0, 20));
    }

    void addPieces() {
        stage = Stage::Sizes;
        share("switches that are two-way", twoWays, &Profile::switches, roughShare(960));
        count("switches between a curve and a crossing", &Profile::slips, exactly(4));
        // With the wyes below, the aims make 46 three-way switches, which is also the sum of that
        // column in Bands.
        count("three-way switches with a side common to all", &Profile::fans, withinATenthOf(21));
        count("three-way switches with none", &Profile::wyes, withinATenthOf(25));

        stage = Stage::Build;
        constexpr std::array Shares{230, 490, 46, 58, 63, 58, 57};
        for (int index = 0; index < sizeOf(Shares); ++index) {
            // Entry 0 belongs to code 1. The seven aims add up to 1002, so they cover practically
            // all the plain pieces.
            share(
                "plain pieces with code " + to_string(index + 1),
                [index](const Profile& p) { return at(p.piecesByCode, index); }, &Profile::plainPieces,
                closeShare(at(Shares, index)));
        }
        share("two-way switches with a straight and a curve", straightAndCurve, twoWays, roughShare(750));
        // The whole is the part of the figure before, not all two-way switches.
        share("of those, with the straight first", &Profile::straightThenCurve, straightAndCurve,
              roughShare(667));
        share("two-way switches with two curves", &Profile::twoCurves, twoWays, roughShare(250));
        count(
            "switches of any other make, or without a trunk",
            [](const Profile& p) { return twoWays(p) - p.slips - p.withTrunk; }, exactly(0));
    }

    void addRoutes() {
        stage = Stage::Sizes;
        count("levels whose first cell can derail", &Profile::startsAtSwitch, exactly(9));
        count("levels that lead back into a start station", &Profile::leadsBack, withinATenthOf(60));
        count("levels in which an engine must circle back", &Profile::circlesBack, withinATenthOf(33));

        stage = Stage::Build;
        // The four aims for untouched engines add up to 960 of 1000; the remainder has no figure
        // of its own.
        share("untouched, engines that get home", &Profile::untouchedHome, &Profile::engines,
              roughShare(200));
        share("untouched, engines that enter another end station", &Profile::untouchedAstray,
              &Profile::engines, roughShare(500));
        share("untouched, engines that derail", &Profile::untouchedDerailed, &Profile::engines,
              roughShare(250));
        share("untouched, engines that enter a start station", &Profile::untouchedBackAtStart,
              &Profile::engines, roughShare(10));
        // Between 1 and 40 levels, with 15 as the aim.
        count("levels whose shortest routes collide", &Profile::needsDetour, {10, 150, 400});
        share("switches that have to be tapped", &Profile::switchesToTap, &Profile::switches,
              shareAbove(750, 900));
    }

    void addSpread(const std::string& name, const Measure& measure, Band::Spread spread, Levels levels) {
        range(name, measure, spread.range, levels);
        // Allows a tenth either way, so a mean of 48 accepts 4.7 to 4.9.
        mean(name, measure, around(spread.meanInTenths, 1), levels);
    }

    void addBand(const Band& band, Levels levels) {
        stage = Stage::Sizes;
        histogram("start stations", startStations, 1, band.levelsByStarts, levels);
        addSpread("end stations", &Profile::endStations, band.endStations, levels);
        addSpread("engines", &Profile::engines, band.engines, levels);
        histogram("colours", &Profile::colours, 1, band.levelsByColours, levels);
        addSpread("switches", &Profile::switches, band.switches, levels);
        count("three-way switches", threeWays, exactly(band.threeWays), levels);
        // A mean of 21 accepts 20 to 22 plain pieces.
        mean("plain pieces", &Profile::plainPieces, around(10 * band.meanPlainPieces, 10), levels);
        count("engines not leaving right", notLeavingRight, exactly(band.notLeavingRight), levels);
        stage = Stage::Timetable;
        range("last departure", &Profile::lastDeparture, band.lastDeparture, levels);
        // The tolerance is a fifth of the mean, read as tenths, which is about two percent. For
        // 391 the aim is 3910 and the tolerance 78, so 383.2 to 398.8 fit.
        mean("last departure", &Profile::lastDeparture,
             around(10 * band.meanLastDeparture, band.meanLastDeparture / 5), levels);
    }

    std::vector<Figure> figures;
    /// Of the figures being added.
    Stage stage = Stage::Sizes;
};

} // namespace

std::vector<Figure> catalogueShape() {
    return ShapeTable().build();
}

} // namespace design

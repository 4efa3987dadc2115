#pragma once

#include "tools/levels/check/Profile.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace design {

/// What one level adds to a figure.
using Measure = std::function<int(const Profile&)>;

/// A range of level numbers, both ends included.
struct Levels {
    int first = 0;
    int last = 0;

    bool contains(int number) const { return number >= first && number <= last; }
};

/// The value of a figure, as a fraction, so that no target is met or missed by rounding.
struct Tally {
    int amount = 0;
    int per = 0;

    bool operator==(const Tally&) const = default;
};

/// Targets are in tenths: of one, or for a share of a percentage point.
struct Target {
    int lowest = 0;
    int aim = 0;
    int highest = 0;
};

/// One number that describes the shape of the catalogue, and what it should be.
struct Figure {
    enum class Kind { Count, Least, Most, Mean, Share };
    /// When the figure is decided: by the plan's sizes, by the plan's delays, or as each level is built.
    enum class Stage { Sizes, Timetable, Build };

    std::string name;
    Kind kind = Kind::Count;
    Stage stage = Stage::Sizes;
    Levels levels;
    Measure measure;
    /// The whole of which a share is taken.
    Measure whole;
    Target target;

    Tally tallyOf(const Profile& profile) const;
    /// Puts together the tallies of single levels.
    Tally combine(std::span<const Tally> tallies) const;
    Tally tallyOf(std::span<const Profile> catalogue) const;

    /// How far the amount lies outside a range of values, in hundredths; 0 inside it.
    std::int64_t shortfall(Tally tally, int lowest, int highest) const;
    bool isMetBy(Tally tally) const { return shortfall(tally, target.lowest, target.highest) == 0; }

    /// The name, the value and the target, as a line of a table.
    std::string describe(Tally tally) const;
};

} // namespace design

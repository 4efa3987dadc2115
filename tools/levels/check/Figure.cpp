/*
 * Works out the figures of the catalogue and compares them with their targets. Each level in a
 * figure's range gives a tally, the tallies are combined in the way the figure's kind asks for,
 * and the result stays a fraction. Only the printed line turns it into a decimal.
 */
#include "tools/levels/check/Figure.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <vector>

namespace design {
namespace {

constexpr int NameWidth = 74;
constexpr int ValueWidth = 8;

/// A target of this many tenths stands for a tally of one.
std::int64_t unitOf(Figure::Kind kind) {
    return kind == Figure::Kind::Share ? 1000 : 10;
}

} // namespace

Tally Figure::tallyOf(const Profile& profile) const {
    // Without a whole, each level weighs 1, so for a mean the summed weights are the number of
    // levels.
    return {measure(profile), whole ? whole(profile) : 1};
}

Tally Figure::combine(std::span<const Tally> tallies) const {
    // The least and the most need at least one tally, as the minimum or maximum of an empty range
    // is undefined.
    if (kind == Kind::Least) {
        return std::ranges::min(tallies, {}, &Tally::amount);
    }
    if (kind == Kind::Most) {
        return std::ranges::max(tallies, {}, &Tally::amount);
    }
    Tally total;
    for (const Tally tally : tallies) {
        total.amount += tally.amount;
        total.per += tally.per;
    }
    return kind == Kind::Count ? Tally{total.amount, 1} : total;
}

Tally Figure::tallyOf(std::span<const Profile> catalogue) const {
    std::vector<Tally> tallies;
    for (const Profile& profile : catalogue) {
        if (levels.contains(profile.number)) {
            tallies.push_back(tallyOf(profile));
        }
    }
    return combine(tallies);
}

std::int64_t Figure::shortfall(Tally tally, int lowest, int highest) const {
    const std::int64_t unit = unitOf(kind);
    const std::int64_t value = unit * tally.amount;
    // Multiplying the bounds by the whole avoids a division. With a mean of 12 over 5 levels and a
    // lowest target of 25 tenths, the value is 120 against 125, so 5 lies outside.
    const std::int64_t outside = std::max({std::int64_t{0}, std::int64_t{lowest} * tally.per - value,
                                           value - std::int64_t{highest} * tally.per});
    // Rounds up, so that even the slightest miss is not reported as 0. The 5 above becomes 509 /
    // 10 = 50 hundredths: the amount is half a unit short of 12.5.
    return (100 * outside + unit - 1) / unit;
}

std::string Figure::describe(Tally tally) const {
    const bool isFraction = kind == Kind::Mean || kind == Kind::Share;
    const double tenths = static_cast<double>(unitOf(kind)) * tally.amount / std::max(tally.per, 1);
    const char* percent = kind == Kind::Share ? " %" : "  ";

    std::ostringstream line;
    line << (isMetBy(tally) ? "    " : "OFF ") << std::left << std::setw(NameWidth) << name << std::right;
    line << std::fixed << std::setprecision(isFraction ? 2 : 0) << std::setw(ValueWidth) << tenths / 10;
    line << percent << std::defaultfloat << std::setprecision(6) << "  target " << target.aim / 10.0;
    if (target.lowest != target.highest) {
        line << " (" << target.lowest / 10.0 << " to " << target.highest / 10.0 << ')';
    }
    return line.str();
}

} // namespace design

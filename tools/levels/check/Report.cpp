/*
 * Holds a catalogue to its targets and prints the outcome line by line, with OFF in front of
 * whatever misses. Every level is profiled once, and the figures, the taps and the checks of
 * single levels work from those profiles, while likenesses are found from the levels themselves.
 * Each part returns how many things are off, and the sum is the result, so 0 means that all
 * targets are met.
 */
#include "tools/levels/check/Report.h"

#include "tools/levels/check/Rules.h"
#include "tools/levels/check/Shape.h"
#include "tools/levels/check/Similarity.h"
#include "tools/levels/model/Lists.h"

#include <iomanip>

namespace design {
namespace {

int reportLevels(std::span<const LevelRecord> levels, std::span<const Profile> profiles, std::ostream& out) {
    int count = 0;
    for (const Profile& profile : profiles) {
        // Profile numbers count from 1 and must match the order of the levels, as the number is
        // used to find the level.
        Faults faults = levelFaults(at(levels, profile.number - 1), profile.number);
        // Exactly half is not enough: with 6 switches, 3 to tap is a fault and 4 is not. Doubling
        // avoids a division that would round.
        if (2 * profile.switchesToTap <= profile.switches) {
            faults.emplace_back("no more than half of its switches have to be tapped");
        }
        for (const std::string& fault : faults) {
            out << "OFF level " << profile.number << ": " << fault << '\n';
            ++count;
        }
    }
    return count;
}

int reportLikenesses(std::span<const LevelRecord> levels, std::ostream& out) {
    int count = 0;
    int mostPercent = 0;
    for (const Likeness& likeness : closestLikenesses(levels)) {
        // Rounded down, and only for printing; whether a pair is too close is decided by the
        // likeness itself.
        const int percent = 100 * likeness.shared / likeness.together;
        mostPercent = std::max(mostPercent, percent);
        if (likeness.isTooClose()) {
            out << "OFF level " << likeness.second << ": it shares " << percent << " % with level "
                << likeness.first << '\n';
            ++count;
        }
    }
    out << "    the two most alike share " << mostPercent << " %, target at most " << MostSharedPercent
        << '\n';
    return count;
}

/// The demand has to rise from band to band.
int reportTaps(std::span<const Profile> profiles, std::ostream& out) {
    int count = 0;
    int before = 0;
    // Only whole bands are looked at, so levels left over at the end are not reported.
    for (; sizeOf(profiles) >= LevelsPerBand; profiles = profiles.subspan(LevelsPerBand)) {
        const std::span band = profiles.first(LevelsPerBand);
        const auto [least, most] = std::ranges::minmax(band, {}, &Profile::taps);
        int taps = 0;
        for (const Profile& profile : band) {
            taps += profile.taps;
        }
        // Bands are of equal size, so comparing sums is the same as comparing means. The first
        // band is compared with 0 and so needs at least one tap, and a band equal to the one
        // before counts as off.
        count += taps > before ? 0 : 1;
        out << (taps > before ? "    " : "OFF ") << "levels " << band.front().number << " to "
            << band.back().number << ": taps, least " << least.taps << ", mean " << std::fixed
            << std::setprecision(1) << static_cast<double>(taps) / LevelsPerBand << ", most " << most.taps
            << "; target a mean above the last band's\n";
        before = taps;
    }
    return count;
}

} // namespace

int reportFigures(std::span<const Figure> figures, std::span<const Profile> catalogue, std::ostream& out) {
    int count = 0;
    for (const Figure& figure : figures) {
        const Tally tally = figure.tallyOf(catalogue);
        out << figure.describe(tally) << '\n';
        // The verdict comes from the exact fraction and not from the rounded value on the printed
        // line.
        count += figure.isMetBy(tally) ? 0 : 1;
    }
    return count;
}

int reportCatalogue(std::span<const LevelRecord> levels, std::ostream& out) {
    std::vector<Profile> profiles;
    for (const LevelRecord& level : levels) {
        // A level's number is its place in the list: the size is still 0 when the first is
        // profiled, which makes it level 1.
        profiles.push_back(profileOf(level, sizeOf(profiles) + 1));
    }
    int count = reportFigures(catalogueShape(), profiles, out);
    count += reportTaps(profiles, out);
    count += reportLikenesses(levels, out);
    count += reportLevels(levels, profiles, out);
    return count;
}

} // namespace design

/*
 * Writes level plans as text and reads them back. A `level` line opens a plan, and the `engines`
 * and `start` lines after it fill in the plan opened last, so their order in the text matters. The
 * readers return false for what they cannot read, and `parsePlans` turns that into an exception.
 * Only when all lines are read does it check that the sizes of each plan agree, since a plan is
 * spread over several lines.
 */
#include "tools/levels/plan/Plan.h"

#include "tools/levels/model/LevelFiles.h"
#include "tools/levels/model/Lists.h"
#include "tools/levels/plan/Strain.h"

#include <numeric>
#include <sstream>
#include <stdexcept>

namespace design {
namespace {

// Each line starts with a hash sign, so `readLine` skips the preamble when the text is read back.
constexpr std::string_view Preamble = R"(# The plan of every level that is not hand-made. See README.md.
#   level NUMBER TAKE, then the sizes and features that are not 0
#   engines BLUE RED GREEN PURPLE ORANGE
#   start PLACE HEADING, how many engines leave the opposite way, then the delays
)";

struct Field {
    std::string_view name;
    int Outline::*member;
};

// Reading, writing and the check for negative sizes all go through this table, so a new entry is
// covered by all three. Renaming one makes plans already written with the old name unreadable.
constexpr std::array<Field, 16> Fields{{
    {"colours", &Outline::colours},
    {"ends", &Outline::endStations},
    {"switches", &Outline::switches},
    {"pieces", &Outline::plainPieces},
    {"crossings", &Outline::crossings},
    {"through", &Outline::throughStations},
    {"fans", &Outline::fans},
    {"wyes", &Outline::wyes},
    {"slips", &Outline::slips},
    {"doubled", &Outline::doubledPieces},
    {"buried", &Outline::buriedPieces},
    {"fills-grid", &Outline::fillsGrid},
    {"circles-back", &Outline::circlesBack},
    {"leads-back", &Outline::leadsBack},
    {"starts-at-switch", &Outline::startsAtSwitch},
    {"blue-at-once", &Outline::blueAtOnce},
}};

// In the order of their enumerations.
constexpr std::array<std::string_view, 3> PlaceNames{"home", "edge", "inside"};
constexpr std::array<std::string_view, 4> HeadingNames{"up", "right", "down", "left"};

// An unknown or missing word leaves `value` outside the enumeration, so it must not be used after
// a false result.
template <typename Enum>
bool readName(std::istream& words, std::span<const std::string_view> names, Enum& value) {
    std::string word;
    words >> word;
    const auto found = std::ranges::find(names, word);
    value = static_cast<Enum>(found - names.begin());
    return found != names.end();
}

// After the number and the take come pairs of name and value, in any order. An unknown name or a
// name without a number fails the line, and a field that is not named keeps its default.
bool readLevelLine(std::istream& words, LevelPlan& plan) {
    if (!(words >> plan.number >> plan.take)) {
        return false;
    }
    for (std::string name; words >> name;) {
        const auto* field = std::ranges::find(Fields, name, &Field::name);
        if (field == Fields.end() || !(words >> plan.outline.*field->member)) {
            return false;
        }
    }
    return true;
}

// In `start home right 0 0 90`, no engine is reversed and the delays are 0 and 90.
bool readStartLine(std::istream& words, StartOutline& start) {
    if (!readName(words, PlaceNames, start.place) || !readName(words, HeadingNames, start.heading)) {
        return false;
    }
    words >> start.reversed;
    for (int delay = 0; words >> delay;) {
        start.delays.push_back(delay);
    }
    // The loop also stops at a word that is no number, and only the end of the line tells the two
    // apart. If the reversed count is unreadable, the stream has failed already and `delays` stays
    // empty.
    return words.eof() && !start.delays.empty();
}

bool readLine(const std::string& line, std::vector<LevelPlan>& plans) {
    std::istringstream words(line);
    std::string keyword;
    // Blank lines and comments count as read.
    if (!(words >> keyword) || keyword.starts_with('#')) {
        return true;
    }
    if (keyword == "level") {
        return readLevelLine(words, plans.emplace_back());
    }
    // Without a `level` line before it, this line has no plan to belong to.
    if (plans.empty()) {
        return false;
    }
    if (keyword == "engines") {
        for (int& engines : plans.back().outline.enginesByColour) {
            words >> engines;
        }
        return !words.fail();
    }
    return keyword == "start" && readStartLine(words, plans.back().outline.starts.emplace_back());
}

bool isBetween(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

// A home station can only head right. At most half of the engines may be reversed, rounded down,
// so five delays allow two.
bool isCoherent(const StartOutline& start) {
    return (start.place != Place::Home || start.heading == Side::Right) &&
           isBetween(start.reversed, 0, sizeOf(start.delays) / 2);
}

/// Plans are edited by hand, and the builder takes this much for granted.
bool isCoherent(const LevelPlan& plan) {
    const Outline& outline = plan.outline;
    const auto& engines = outline.enginesByColour;
    const auto isCount = [&outline](const Field& field) { return outline.*field.member >= 0; };
    return isBetween(plan.number, 1, LevelCount) && std::ranges::all_of(Fields, isCount) &&
           isBetween(sizeOf(outline.starts), 1, 3) && isBetween(outline.switches, 1, 12) &&
           isBetween(outline.endStations, std::max(outline.colours, outline.throughStations), 6) &&
           outline.fans + outline.wyes + outline.slips <= outline.switches &&
           outline.throughStations % 2 == throughStationsNeeded(outline) && std::ranges::min(engines) >= 0 &&
           countIf(engines, [](int count) { return count > 0; }) == outline.colours &&
           std::accumulate(engines.begin(), engines.end(), 0) == outline.engines() &&
           std::ranges::all_of(outline.starts, [](const StartOutline& start) { return isCoherent(start); });
}

} // namespace

std::string formatPlans(std::span<const LevelPlan> plans) {
    std::ostringstream out;
    out << Preamble;
    for (const LevelPlan& plan : plans) {
        out << "level " << plan.number << ' ' << plan.take;
        for (const Field& field : Fields) {
            // Zeros are left out here, but not in the `engines` line, where the position of a
            // number tells its colour.
            if (plan.outline.*field.member != 0) {
                out << ' ' << field.name << ' ' << plan.outline.*field.member;
            }
        }
        out << "\n  engines";
        for (const int engines : plan.outline.enginesByColour) {
            out << ' ' << engines;
        }
        for (const StartOutline& start : plan.outline.starts) {
            out << "\n  start " << at(PlaceNames, static_cast<int>(start.place)) << ' '
                << at(HeadingNames, static_cast<int>(start.heading)) << ' ' << start.reversed << ' ';
            for (const int delay : start.delays) {
                out << ' ' << delay;
            }
        }
        out << '\n';
    }
    return out.str();
}

std::vector<LevelPlan> parsePlans(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<LevelPlan> plans;
    for (std::string line; std::getline(in, line);) {
        if (!readLine(line, plans)) {
            throw std::runtime_error("cannot read this line of the plan: " + line);
        }
    }
    for (const LevelPlan& plan : plans) {
        if (!isCoherent(plan)) {
            throw std::runtime_error("the sizes planned for level " + std::to_string(plan.number) +
                                     " do not fit together");
        }
    }
    return plans;
}

} // namespace design

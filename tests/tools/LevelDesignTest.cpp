/*
 * Turns written plans into levels and solves levels for their taps, then lets the rules of the
 * level checker judge the results. Built levels are compared as text, so that any difference
 * shows, and are parsed again before they are checked, which tests the written form as well. The
 * solving tests replace the taps of a level and leave its board as it was.
 */
#include "tests/support/TempFolder.h"
#include "tests/tools/LevelText.h"
#include "tools/levels/Commands.h"
#include "tools/levels/check/Rules.h"
#include "tools/levels/generate/Builder.h"
#include "tools/levels/model/LevelFiles.h"
#include "tools/levels/model/Solver.h"

#include <gmock/gmock.h>

namespace design {
namespace {

using testing::IsEmpty;

// The first two plans differ only in the number after the level's, which must be enough to give
// two different levels.
constexpr std::string_view SamplePlans = R"(
level 30 0 colours 3 ends 3 switches 4 pieces 22 crossings 1
  engines 1 2 1 0 0
  start home right 0  0 80 180 260
level 30 1 colours 3 ends 3 switches 4 pieces 22 crossings 1
  engines 1 2 1 0 0
  start home right 0  0 80 180 260
level 130 0 colours 3 ends 3 switches 2 pieces 20 fans 1 fills-grid 1 blue-at-once 1
  engines 2 2 1 0 0
  start edge down 0  0 100 220
  start inside left 0  0 150
)";

// Keeps the tests quick. The level pinned below was built with these numbers, so a change here may
// change its text.
constexpr Effort Hurried{.candidates = 1, .mostLayouts = 20, .stepsPerLayout = 4000};

std::vector<std::string> buildTexts(const std::vector<LevelPlan>& plans, int threads) {
    std::vector<std::string> texts;
    for (const std::optional<LevelRecord>& level : buildLevels(plans, threads, Hurried)) {
        // A plan that yields no level makes `value()` throw, so texts and plans keep the same
        // positions.
        texts.push_back(formatLevel(level.value(), "Built."));
    }
    return texts;
}

TEST(LevelDesign, BuildsTheSameSoundLevelsOnAnyNumberOfThreads) {
    const std::vector<LevelPlan> plans = parsePlans(SamplePlans);
    const std::vector<std::string> texts = buildTexts(plans, 1);
    EXPECT_EQ(buildTexts(plans, 3), texts);
    EXPECT_NE(texts[0], texts[1]);

    for (std::size_t index = 0; index < plans.size(); ++index) {
        const LevelRecord level = parseLevel("built", texts[index]);
        EXPECT_THAT(levelFaults(level, plans[index].number), IsEmpty());
        EXPECT_EQ(profileOf(level, 0).plainPieces, plans[index].outline.plainPieces);
    }
}

// What the compiler, the standard library or the machine decide must not show in a level. After a deliberate
// change to the builder, paste in the new text.
TEST(LevelDesign, BuildsTheSameLevelEverywhere) {
    // The track signs add up to the plan's 22 pieces, with the crossing counted and stations and
    // switches left out.
    EXPECT_EQ(buildTexts({parsePlans(SamplePlans).front()}, 1).front(), R"(# Built.
board
. . . . . . . . . .
1 ─ ─ ┐ . . . . . B
. ┌ ─ ┼ ─ ─ ┐ . . │
. │ . a ─ ─ b ─ ─ c
┌ d ─ ┘ . . . . . │
R . . . . . G ─ ─ ┘
. . . . . . . . . .
switch a │ └
switch b ┘ ─
switch c ┐ ┘
switch d ─ ┘
start 1 right red@0 green@80 red@160 blue@260
taps a@180 b@220 a@260 a@356 c@396
)");
}

TEST(LevelDesign, PlansSurviveTheirFileAndBadOnesAreRefused) {
    const std::vector<LevelPlan> plans = parsePlans(SamplePlans);
    EXPECT_EQ(parsePlans(formatPlans(plans)), plans);
    // Misspelt words and numbers must fail, and so must sums that do not fit: `engines 2 2 1`
    // would be five engines for four departures.
    for (const Edits& edits : {Edits{{"pieces", "peices"}}, Edits{{"home", "away"}}, Edits{{"80", "8o"}},
                               Edits{{"switches 4", "switches 5"}}, Edits{{"engines 1", "engines 2"}}}) {
        EXPECT_THROW(parsePlans(edited(SamplePlans, edits)), std::runtime_error);
    }
}

TEST(LevelDesign, SolvingTakesADetourOnlyWhereThereIsOne) {
    LevelRecord level = readLevel(SOURCE_FOLDER "/levels/catalogue/015.level");
    level.taps = solve(level, fairPace(15)).value();
    EXPECT_THAT(levelFaults(level, 15), IsEmpty());

    // Blue and the second red reach the crossing together, and the board has no other way round,
    // so there is no solution to return.
    EXPECT_FALSE(solve(sampleWith({{"blue@150", "blue@150 red@190"}}), fairPace(21)));
}

TEST(LevelDesign, SolvingAFileIgnoresItsOldTaps) {
    const TempFolder folder;
    Options options;
    options.paths = {folder.path / "030.level"};
    // The switch is now `k` while the taps line still says `a@200`, which names no switch. Solving
    // must get past that line and replace it.
    writeFile(options.paths[0], edited(SampleLevel, {{" a ", " k "}, {"switch a", "switch k"}}));
    ASSERT_TRUE(solveCommand(options));
    EXPECT_THAT(levelFaults(readLevel(options.paths[0]), 30), IsEmpty());
}

TEST(LevelDesign, NewTapsLeaveTheRestOfAFileAlone) {
    const std::string text =
        edited(SampleLevel, {{" a ", " k "}, {"switch a", "switch k"}, {"a@200", "k@1"}});
    const std::vector<TapRecord> taps{{{3, 3}, 150}, {{3, 3}, 180}};
    EXPECT_EQ(withTaps(text, taps), edited(text, {{"k@1", "k@150 k@180"}}));
}

} // namespace
} // namespace design

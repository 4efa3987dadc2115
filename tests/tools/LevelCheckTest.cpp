/*
 * Spoils sound levels by small edits or shifted delays and expects the checker to name the damage.
 * The levels are either the sample text, edited and parsed, or files of the catalogue; as records
 * they then go to the fault list, the profile, the likeness search or the catalogue report. Faults
 * are matched by a part of their message, so rewording one in the checker can fail a test here.
 */
#include "tests/tools/LevelText.h"
#include "tools/levels/check/Report.h"
#include "tools/levels/check/Rules.h"
#include "tools/levels/check/Similarity.h"
#include "tools/levels/model/LevelFiles.h"

#include <gmock/gmock.h>

#include <sstream>

namespace design {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;

// The limits on taps loosen between these two numbers: taps 10 ticks apart pass on level 21, while
// level 20 asks for 20.
constexpr int EarlyLevel = 20;
constexpr int LateLevel = 21;

LevelRecord catalogueLevel(int number) {
    return readLevel(levelPath(SOURCE_FOLDER "/levels/catalogue", number));
}

TEST(LevelCheck, NamesWhatMakesALevelUnsound) {
    EXPECT_THAT(levelFaults(sampleWith({}), EarlyLevel), IsEmpty());

    // Rows and columns count from 0: blanking column 5 of row 5 leaves the `─` in column 4 open on
    // its right. One edit may cause several faults, as `a ─ ┌` does in two entries, so a case only
    // asks that its own be among them.
    const std::vector<std::pair<Edits, std::string>> cases{
        {{{"└ ─ ─ ┘", "└ ─ . ┘"}}, "open in row 5, column 4"},
        {{{"┼ ─ R .", "┼ ─ ─ ─"}, {"board\n.", "board\nR"}}, "open in row 3, column 9"},
        {{{"a ─ ┐", "a ─ ┐ ┘"}}, "open in row 3, column 3"},
        {{{"a ─ ┐", "a ─ ┌"}}, "delay 150 has no way home"},
        {{{"a ─ ┐", "a ─ ┌"}}, "no route passes row 4, column 3"},
        {{{"right", "up"}}, "no track leads out"},
        {{{"1 ─ ─ a", ". . 1 a"}, {"a ─ ┐", "a ┌ ─ ┐"}}, "no track leads out"},
        {{{"a ─ ┐", "a ┌ ─ ┐"}, {"┼", "b"}, {"start", "switch b ┐ ┼\nstart"}}, "close a circle"},
        {{{"taps", "also │ 3 1\ntaps"}}, "second piece in row 3, column 1"},
        {{{"taps", "also ─ 1 6\ntaps"}}, "second piece in row 1, column 6"},
        {{{"blue@", "red@"}}, "differ in their colours"},
        {{{"blue@", "green@"}, {"B", "G"}}, "nor the first few"},
        {{{"board\n.", "board\nB"}}, "too many end stations"},
        {{{"blue@150", "blue@39"}}, "too soon"},
        {{{"red@0 blue@150", "blue@0 red@150"}}, "first engine to leave is not red"},
        {{{"board", "hint Level1\nboard"}}, "wrong hint"},
    };
    for (const auto& [edits, fault] : cases) {
        EXPECT_THAT(levelFaults(sampleWith(edits), EarlyLevel), Contains(HasSubstr(fault)));
    }
}

TEST(LevelCheck, HoldsTapsToAPersonsPaceToTheTick) {
    struct Case {
        int number;
        std::string_view taps;
        /// Empty for taps that are just fair.
        std::string fault;
    };
    // Red enters the switch on tick 120, and 269 is the last tick on which a tap still turns it
    // for blue. Level 20 wants 12 ticks to spare, so 120 + 12 = 132 and 269 - 12 = 257 just pass;
    // level 21 wants 6. The longer lists have an odd number of taps, which leaves the switch
    // turned for blue. Seven taps over 100 ticks pass, over 99 they are a burst.
    const std::vector<Case> cases{
        {EarlyLevel, "a@132", ""},
        {EarlyLevel, "a@131", "too little slack"},
        {EarlyLevel, "a@257", ""},
        {EarlyLevel, "a@258", "too little slack"},
        {LateLevel, "a@126", ""},
        {LateLevel, "a@125", "too little slack"},
        {LateLevel, "a@263", ""},
        {LateLevel, "a@264", "too little slack"},
        {LateLevel, "a@269", "too little slack"},
        {LateLevel, "a@270", "do not bring every engine home"},
        {EarlyLevel, "a@40 a@60 a@200", ""},
        {EarlyLevel, "a@39 a@60 a@200", "too early"},
        {EarlyLevel, "a@40 a@59 a@200", "too closely"},
        {LateLevel, "a@40 a@50 a@200", ""},
        {LateLevel, "a@40 a@49 a@200", "too closely"},
        {LateLevel, "a@140 a@150 a@160 a@170 a@180 a@190 a@240", ""},
        {LateLevel, "a@140 a@150 a@160 a@170 a@180 a@190 a@239", "burst"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.taps);
        const Faults faults = levelFaults(sampleWith({{"a@200", test.taps}}), test.number);
        if (test.fault.empty()) {
            EXPECT_THAT(faults, IsEmpty());
        } else {
            EXPECT_THAT(faults, Contains(HasSubstr(test.fault)));
        }
    }
}

TEST(LevelCheck, RejectsACollisionAndAWinWithoutTaps) {
    // Blue enters the switch at 150 + 120 = 270 and the second red at 310, with the tap at 290
    // between them. Red is 40 ticks behind, but blue's way to the crossing is 40 ticks longer, so
    // they meet there.
    const LevelRecord crash = sampleWith({{"blue@150", "blue@150 red@190"}, {"a@200", "a@200 a@290"}});
    EXPECT_THAT(levelFaults(crash, LateLevel), Contains(HasSubstr("collision")));

    // With both ends and both engines red, the switch's first position already brings everyone
    // home.
    const LevelRecord idle = sampleWith({{"B", "R"}, {"blue@", "red@"}});
    EXPECT_THAT(levelFaults(idle, LateLevel), Contains(HasSubstr("without a tap")));
}

TEST(LevelCheck, TheTimingLevelMustPunishTheShortestRoutes) {
    LevelRecord level = catalogueLevel(15);
    level.startStations.front().engines.back().delay += 200;
    EXPECT_THAT(levelFaults(level, 15), Contains(HasSubstr("shortest routes do not collide")));
}

TEST(LevelCheck, SeesThroughMirroringShiftingAndRecolouring) {
    // The sample after half a turn, with its colours swapped and one piece less between start and
    // switch.
    const LevelRecord disguised = parseLevel("disguised", R"(board
. . . . ┌ ─ ─ ┐ . .
. . . . │ . . │ . .
. . B ─ ┼ ─ ─ a ─ 1
. . . . │ . . . . .
. . . . R . . . . .
. . . . . . . . . .
. . . . . . . . . .
switch a └ ─
start 1 left red@0 blue@90
)");
    const std::vector<Likeness> likenesses =
        closestLikenesses(std::vector{catalogueLevel(4), sampleWith({}), disguised});
    ASSERT_EQ(likenesses.size(), 2U);
    EXPECT_FALSE(likenesses[0].isTooClose());
    EXPECT_TRUE(likenesses[1].isTooClose());
    EXPECT_EQ(likenesses[1].first, 2);
    // The sample fills 17 cells and the disguised level 16. Its start station falls on a plain `─`
    // of the sample, so 15 match, and together they cover 17 + 16 - 15 = 18.
    EXPECT_EQ(likenesses[1].shared, 15);
    EXPECT_EQ(likenesses[1].together, 18);
}

TEST(LevelCheck, MeasuresCirclingBackAndLeadingBack) {
    const Profile loop = profileOf(catalogueLevel(9), 9);
    EXPECT_TRUE(loop.circlesBack && loop.leadsBack);

    // A train can go round the ring again, but none has to, and none can turn round.
    const Profile ring = profileOf(catalogueLevel(10), 10);
    EXPECT_FALSE(ring.circlesBack || ring.leadsBack);

    // Blue passes the crossing twice, once on each axis.
    const Profile curl = profileOf(sampleWith({{"1 ─ ─ a ─ ─ ┼ ─ R .", ". . . a ─ ─ ┼ ─ ─ 1"},
                                               {". . . . . . │ . . .", ". . . R . . │ . . ."},
                                               {"a ─ ┐", "a └ ┌"},
                                               {"right", "left"}}),
                                   1);
    EXPECT_FALSE(curl.circlesBack);
    EXPECT_EQ(curl.switchesToTap, 1);
}

TEST(LevelCheck, ReportsEveryKindOfFigureThatIsOff) {
    std::vector<LevelRecord> levels = readCatalogue(SOURCE_FOLDER "/levels/catalogue");
    std::swap(levels[2], levels[3]);
    // Level 213 becomes a copy of level 1, which also upsets the engine figures of levels 201 to
    // 220.
    levels[212] = levels[0];
    levels[29].startStations.front().engines.back().delay += 1500;

    std::ostringstream out;
    EXPECT_GT(reportCatalogue(levels, out), 0);
    // These are regular expressions: ` +` takes up the padding between columns, and the line break
    // after `level 1` keeps `level 12` from matching.
    for (const char* line : {
             "OFF levels 1 to 3: levels with four colours +1 +target 0",
             "OFF levels with 22 engines +2 +target 3",
             "OFF levels 201 to 220: engines, least +3 +target 7",
             "OFF levels 201 to 220: engines, mean",
             "OFF levels 21 to 40: last departure, most",
             "OFF levels 21 to 40: last departure, mean",
             "OFF level 213: it shares 100 % with level 1\n",
             "OFF level 3: it has the wrong hint",
         }) {
        EXPECT_THAT(out.str(), ContainsRegex(line));
    }
}

TEST(LevelCheck, AShareIsMetUpToItsLimitsAndNoFurther) {
    Figure share;
    share.kind = Figure::Kind::Share;
    share.target = {200, 230, 260};
    // The target is in thousandths and nothing is rounded: 1999 of 10'000 is 199.9, not 200, and
    // 2601 is 260.1, not 260.
    EXPECT_TRUE(share.isMetBy({2000, 10'000}));
    EXPECT_TRUE(share.isMetBy({2600, 10'000}));
    EXPECT_FALSE(share.isMetBy({1999, 10'000}));
    EXPECT_FALSE(share.isMetBy({2601, 10'000}));
}

} // namespace
} // namespace design

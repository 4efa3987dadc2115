/*
 * Plays levels through the game's own screens, twenty to a test: each is first lost without a tap,
 * then replayed and won with the taps recorded in its file. During the replay a callback notes the
 * cells that engines enter and when, and these entries are then held against the taps to see
 * whether a person could keep up. Levels follow one another through "Next Level", so one that
 * cannot be won ends its band.
 */
#include "levels/Catalogue.h"
#include "board/Engine.h"
#include "screens/Hint.h"
#include "tests/support/Player.h"

#include <gtest/gtest.h>

#include <set>

// The design tool proposes each level's taps with a model of its own. Here the game itself judges them.

namespace {

/// The cell that an engine has entered in this very tick, if any.
std::optional<Cell> cellEntered(const Engine& engine) {
    const int x = engine.x - grid::Left;
    const int y = engine.y - grid::Top;
    if (!engine.active || (x % grid::CellSize != 0 && y % grid::CellSize != 0)) {
        return std::nullopt;
    }
    // On the line between two cells the velocity decides which is meant: between columns 1 and 2,
    // an engine moving right gives 2 and one moving left gives 1.
    return Cell{(y + engine.yVel) / grid::CellSize, (x + engine.xVel) / grid::CellSize};
}

/// Takes a band of twenty levels, by its first number.
struct Catalogue : testing::TestWithParam<int>, Player {
    static void expectAPersonsPace(int level, const std::vector<TapRecord>& taps,
                                   const std::vector<TapRecord>& entries) {
        const int slack = level <= 20 ? 12 : 6;
        const int gap = level <= 20 ? 20 : 10;
        for (std::size_t index = 0; index < taps.size(); ++index) {
            const TapRecord& tap = taps[index];
            EXPECT_GE(tap.tick, index >= 1 ? taps[index - 1].tick + gap : 40);
            // Seven taps must span at least 100 ticks. Up to level 20 the gap of 20 already gives
            // 120, so this binds only above, where six gaps of 10 would give 60.
            EXPECT_GE(tap.tick, index >= 6 ? taps[index - 6].tick + 100 : 0);
            for (const TapRecord& entry : entries) {
                // With a slack of 6, a tap at 100 bars entries from 95 to 106.
                EXPECT_FALSE(entry.cell == tap.cell && entry.tick > tap.tick - slack &&
                             entry.tick <= tap.tick + slack)
                    << "tap at " << tap.tick << ", engine at " << entry.tick;
            }
        }
    }
};

TEST_P(Catalogue, EveryLevelIsLostUntouchedAndWonByItsTapsAtAPersonsPace) {
    const int first = GetParam();
    launchWithWins(first - 1);
    if (first == 1) {
        tap("Done");
    }
    tapLevel(first);
    for (int level = first; level < first + 20; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        ASSERT_EQ(Kessvale::self->currentLevel, level);
        const LevelRecord record = findLevel(level).value();

        const bool teaches = std::set{1, 3, 9, 15, 23, 40}.contains(level);
        ASSERT_EQ(find<Hint>() != nullptr, teaches);
        if (teaches) {
            EXPECT_EQ(record.hint.value().name, "Level" + std::to_string(level));
            tap("Done");
        }
        ASSERT_TRUE(playToLose());
        tap("Replay Level");

        std::vector<TapRecord> entries;
        ASSERT_TRUE(play(record.taps, [&entries](int tick) {
            for (const Engine* engine : engines()) {
                if (const auto cell = cellEntered(*engine)) {
                    entries.push_back({*cell, tick});
                }
            }
        }));
        expectAPersonsPace(level, record.taps, entries);
        EXPECT_TRUE(saved().levelsWon.at(static_cast<std::size_t>(level)));
        tap("Next Level");
    }
}

// Range stops short of MAXLEVEL and yields 1, 21, 41 and so on. The bands fit the catalogue
// exactly only while MAXLEVEL is a multiple of twenty.
INSTANTIATE_TEST_SUITE_P(Bands, Catalogue, testing::Range(1, Kessvale::MAXLEVEL, 20),
                         testing::PrintToStringParamName());

TEST(CatalogueFiles, AreNumberedFromOneToTheHighestLevel) {
    ASSERT_EQ(std::ssize(levelFiles()), Kessvale::MAXLEVEL);
    EXPECT_EQ(levelFiles().front().number, 1);
    EXPECT_EQ(levelFiles().back().number, Kessvale::MAXLEVEL);
}

} // namespace

/*
 * Plays small boards written as text and compares the pictures stacked on a cell with the values
 * that the pieces hold. A piece's picture is named by its number, so the last digit of a stack is
 * the piece on top.
 */
#include "board/Station.h"
#include "board/Switch.h"
#include "tests/support/BoardTest.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::Not;

namespace {

struct Pieces : BoardTest {
    /// The pictures on a cell, from the bottom up, without their ".png".
    std::string stackOn(Cell cell) {
        std::string stack;
        for (const Snapshot::Item& item : look().items) {
            if (item.area.topLeft() == platform::Point{grid::xOf(cell.column), grid::yOf(cell.row)}) {
                stack += item.name.substr(0, item.name.find('.'));
            }
        }
        return stack;
    }
};

TEST_F(Pieces, TapsCycleASwitchAndBringTheChosenPieceToTheTop) {
    playBoard({". . . . . . . . . .", "1 a . b . . . . . R"},
              "switch a ┐ ─\nswitch b │ ─ └\nstart 1 right red@900");
    const auto& threeWay = *Kessvale::boxList[0];
    const auto& twoWay = *Kessvale::boxList[1];
    // Each pair is the state before a tap. The two-way switch is back at 25 after two taps, the
    // three-way at 321 only after three.
    for (const auto& [two, three] : {std::pair{"25", "321"}, {"52", "132"}, {"25", "213"}, {"52", "321"}}) {
        EXPECT_EQ(stackOn({1, 1}), two);
        EXPECT_EQ(stackOn({1, 3}), three);
        EXPECT_EQ(twoWay.value, two[1] - '0');
        EXPECT_EQ(threeWay.value, three[2] - '0');
        tapCell({1, 1});
        tapCell({1, 3});
        // The two pictures may trade depths, but must keep their sum of 7 after each tap.
        EXPECT_EQ(depthOf(*find<Switch>()->t1) + depthOf(*find<Switch>()->t2), 3 + 4);
    }
}

TEST_F(Pieces, TrainOnASwitchDoesNotSwallowTheTap) {
    playBoard({"1 a ─ R . . . . . ."}, "switch a ─ ┐\nstart 1 right red@0");
    // The engine leaves at tick 80 and covers 8 pixels a tick, so by 96 it is 128 out, on the
    // middle of the switch.
    ticks(96);
    tap("tt.png");
    EXPECT_EQ(find<Switch>()->value, piece::LeftBottom);
}

TEST_F(Pieces, StationsShowTheirOwnPicturesAndNeverLoadTheCrossing) {
    playBoard({"1 ─ O . . . . . . ."}, "start 1 right orange@0\nalso │ 0 2");
    EXPECT_EQ(stackOn({0, 0}), "SS");
    EXPECT_EQ(stackOn({0, 2}), "1S5");

    // Forgets the pictures of the board above, so that only what is decoded from here on counts.
    device.decodedImages.clear();
    launch();
    const Station station(0, 0);
    wait(0ms);
    EXPECT_EQ(station.value, piece::Crossing);
    EXPECT_THAT(device.decodedImages, Not(Contains("7.png")));
}

} // namespace

/*
 * Checks how level text becomes a record and how a record becomes a board. One sample serves all
 * but the last test: it is read as it stands, spoiled in one place at a time to provoke errors,
 * damaged at random, and placed to see the order of the game's lists. The line numbers in the
 * expected errors count lines of the sample, so a line added to it shifts them.
 */
#include "board/Engine.h"
#include "levels/Catalogue.h"
#include "tests/support/BoardTest.h"
#include "texts/Lang.h"

#include <gmock/gmock.h>

#include <random>

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

// Besides the keywords it holds a comment, a CR LF ending, a blank line inside the board and a
// last line without a newline, all of which the parser must take.
const std::string Sample = "# A comment.\n"
                           "hint Level9\n"
                           "board\n"
                           "1 ─ a R . . . . . .\n"
                           ". . B . . . . . . .\r\n"
                           "\n"
                           ". . │ . . . . . . .\n"
                           ". . 2 . . . . . . .\n"
                           ". . . . . . . . . .\n"
                           ". . . . . . . . . .\n"
                           ". . . . . . . . . .\n"
                           "switch a ┐ ─\n"
                           "start 2 up blue@5\n"
                           "start 1 right red@0 green@50 down purple@90\n"
                           "also │ 1 2\n"
                           "taps a@40\n"
                           "taps a@90";

TEST(LevelParser, ReadsDirectionsSwitchesTheHintAndTheTaps) {
    const LevelRecord record = parseLevel("sample", Sample);
    const auto& engines = record.startStations.at(1).engines;
    // Green has no direction of its own and keeps the one given before red; purple follows a new
    // one.
    EXPECT_EQ(engines.at(1).direction, direction::Right);
    EXPECT_EQ(engines.at(2).direction, direction::Down);
    EXPECT_EQ(engines.at(2).delay, 90);
    // Piece 0 is the plain track at row 0, column 1, so the switch beside it is piece 1.
    EXPECT_THAT(record.pieces.at(1).codes, ElementsAre(piece::LeftBottom, piece::Horizontal));
    EXPECT_EQ(record.hint.value().text(), Lang::Level9());
    EXPECT_EQ(record.taps.at(1).cell, (Cell{0, 2}));
    EXPECT_EQ(record.taps.at(1).tick, 90);
}

TEST(LevelParser, SaysWhereAndWhyAFileIsMalformed) {
    struct Case {
        std::string from;
        std::string to;
        std::string error;
    };
    // Each case replaces the first occurrence of its first string in the sample. Some are well
    // formed but contradict the board: "│ 0 2" points at the switch in row 0, column 2, which is
    // no plain piece.
    for (const auto& [from, to, error] : std::vector<Case>{
             {Sample, "", "1: there is no board"},
             {"hint", "hunt", R"(2: unknown keyword "hunt")"},
             {"Level9", "Level8", R"(2: unknown hint "Level8")"},
             {"hint Level9", "taps a@1", R"(2: there is no switch "a" on a board above this line)"},
             {"a R .", "a R", "4: the board needs seven rows of ten marks"},
             {"a R .", "a R ?", R"(4: unknown mark "?")"},
             {"a R .", "a R a", R"(4: "a" is on the board twice)"},
             {". . B", ". b B", R"(5: no line describes "b")"},
             {"a ┐ ─", "a ┐", "12: switch takes a letter and two or three pieces"},
             {"a ┐ ─", "a ┐ ┐", "12: the pieces of a switch must differ"},
             {"switch a", "switch 1", R"(12: there is no switch "1" on a board above this line)"},
             {"up blue", "blue", "13: a direction must come before the first engine"},
             {" blue@5", "", "13: a start station needs an engine"},
             {"blue@5", "pink@5", R"(13: unknown colour "pink")"},
             {"blue@5", "blue@-5", R"(13: "-5" is not a number from 0 to 1000000)"},
             {"blue@5", "blue@99999999999", R"(13: "99999999999" is not a number from 0 to 1000000)"},
             {"start 1", "start 2", R"(14: start station "2" is described twice)"},
             {"│ 1 2", "│ 7 2", R"(15: "7" is not a number from 0 to 6)"},
             {"│ 1 2", "│ 0 2", "15: also needs a cell with a plain piece or an end station"},
             {"a@90", "a@39", R"(17: tap "a@39" is earlier than the one before it)"},
         }) {
        std::string text = Sample;
        text.replace(text.find(from), from.size(), to);
        // The whole message is compared, so file name, line number and wording must all match.
        EXPECT_THAT([&text] { parseLevel("bad.level", text); },
                    ThrowsMessage<LevelFormatError>(StrEq("bad.level:" + error)));
    }
}

using Loader = BoardTest;

TEST_F(Loader, WhateverTheParserAcceptsOfADamagedFileCanBePlaced) {
    launch();
    std::mt19937 random(1);
    int accepted = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string text = Sample;
        // Up to seven bytes give way to up to seven from elsewhere in the sample, which may cut a
        // multi-byte mark such as ─ in two. Both positions stay below the size, so neither replace
        // nor substr throws.
        text.replace(random() % Sample.size(), random() % 8,
                     Sample.substr(random() % Sample.size(), random() % 8));
        try {
            LevelLoader::place(parseLevel("damaged", text));
            // Emptied so that the pieces and trains of 5000 rounds do not pile up.
            Kessvale::boxList.clear();
            Kessvale::bulletList.clear();
            ++accepted;
        } catch (const LevelFormatError&) {
            // Only a format error counts as a refusal; an exception of another type fails the
            // test.
            continue;
        }
    }
    // Without this the test would pass even if the parser refused everything.
    EXPECT_GT(accepted, 0);
}

TEST_F(Loader, ListsEndUpInReverseRecordOrderWithTheStationsLast) {
    playBoard(parseLevel("sample", Sample));

    std::vector<std::string> board;
    board.reserve(Kessvale::boxList.size());
    for (const auto& track : Kessvale::boxList) {
        // Turns a pixel position back into a row digit and a column digit: y 238 and x 388 give
        // "12".
        board.push_back(std::to_string(track->value) + " at " + std::to_string((track->y() - 110) / 128) +
                        std::to_string((track->x() - 132) / 128));
    }
    // The vertical piece at 12 comes from the "also" line and shares its cell with end station B,
    // so 12 appears twice.
    EXPECT_THAT(board, ElementsAre("1 at 12", "1 at 22", "5 at 02", "2 at 01", // pieces
                                   "7 at 00", "7 at 32",                       // start stations
                                   "7 at 12", "7 at 03"));                     // end stations

    std::vector<std::string> trains;
    trains.reserve(Kessvale::bulletList.size());
    for (const auto& train : Kessvale::bulletList) {
        trains.push_back(Lang::trainCol(train->col) + (dynamic_cast<Engine*>(train.get()) ? "" : " car"));
    }
    EXPECT_THAT(trains, ElementsAre("purple car", "purple", "green car", "green", "red car", "red",
                                    "blue car", "blue"));
    // Four engines, whose cars do not count, and below that two start plus two end stations.
    EXPECT_EQ(Kessvale::outstandingTrains, 4);
    EXPECT_EQ(Kessvale::stationNum, 4);
}

TEST_F(Loader, NumberWithoutALevelIsRecordedAndPlacesNothing) {
    launch();
    // A marker that must survive the failed loads.
    Kessvale::outstandingTrains = 7;
    for (const int number : {0, 221, -5}) {
        EXPECT_FALSE(LevelLoader::loadLevel(number));
        EXPECT_EQ(Kessvale::lastLevel, number);
        EXPECT_TRUE(Kessvale::boxList.empty());
        EXPECT_EQ(Kessvale::outstandingTrains, 7);
    }
}

} // namespace

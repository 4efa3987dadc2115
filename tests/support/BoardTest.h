#pragma once

#include "board/Track.h"
#include "levels/LevelLoader.h"
#include "levels/LevelParser.h"
#include "tests/support/Player.h"

#include <gtest/gtest.h>

/// Plays boards of a test's own making with the game's real tick.
class BoardTest : public testing::Test, public Player {
protected:
    /// The next tick is the first of play.
    void playBoard(const LevelRecord& record) {
        launchWithWins(1);
        tapLevel(2);
        // A number without a level gives an empty board on which play has started.
        Kessvale::self->currentLevel = 0;
        Kessvale::self->newGame(false);
        LevelLoader::place(record);
        for (const auto& track : Kessvale::boxList) {
            Kessvale::self->addChild(track);
        }
        wait(0ms);
    }

    /// `rows` are the top rows of the board in full, and `lines` the rest of a level file.
    void playBoard(std::vector<std::string> rows, const std::string& lines) {
        rows.resize(grid::Rows, ". . . . . . . . . .");
        std::string text = "board\n";
        for (const std::string& row : rows) {
            text += row + '\n';
        }
        playBoard(parseLevel("test", text + lines));
    }
};

#pragma once

#include "tests/support/Player.h"

#include <gtest/gtest.h>

/// A returning player's view of the game: one level is won, so no overlay opens by itself.
class GameTest : public testing::Test, public Player {
protected:
    static constexpr int Back = platform::key::Back;
    static constexpr int Menu = platform::key::Menu;

    void atList() { launchWithWins(1); }

    /// Level 2 has no hint.
    void inLevel() {
        atList();
        startLevel(2);
        settle();
    }

    void openMenu() {
        tap("Menu");
        wait(Kessvale::SlideTime);
    }

    void openPage(const std::string& name) {
        choose(name);
        settle();
    }

    bool menuShown() { return shows("Options"); }
    bool listShown() { return shows("Level 10") && shows("Level 11"); }
};

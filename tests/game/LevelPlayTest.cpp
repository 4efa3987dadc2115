/*
 * Plays levels as a user would, by taps and keys, and checks what is on the screen from loading
 * through hint, win or loss to the next level or the list. A test first brings the game to a known
 * place with launch(), atList() or a similar helper, then acts and lets time pass before it looks.
 * Where a loop does not call that helper again, what one round leaves behind is part of the check.
 */
#include "screens/EndGameDialog.h"
#include "screens/Hint.h"
#include "screens/HowToPlay.h"
#include "screens/MenuLink.h"
#include "tests/support/GameTest.h"

namespace {

using LevelPlay = GameTest;

TEST_F(LevelPlay, FirstRunLeadsFromLoadingThroughTheOverlayAndTheHintToAWin) {
    launch();
    // The two waits pin the end of loading to 2500 ms: at 2499 ms the loading text is still the
    // only item, and one millisecond later the overlay is up.
    wait(2499ms);
    EXPECT_EQ(look().items.size(), 1U);
    EXPECT_TRUE(shows("Loading..."));
    wait(1ms);
    EXPECT_TRUE(shows("How to Play Kessvale"));
    EXPECT_GT(depthOf(*find<MenuLink>()), depthOf(*find<HowToPlay>()));
    tap("Done");

    tap("Level 1");
    wait(1min);
    EXPECT_TRUE(shows("Kessvale - Level 1"));
    EXPECT_FALSE(trainsRun());
    tap("Done");
    ASSERT_TRUE(playToWin());
    EXPECT_TRUE(shows("ttf.png") || shows("ttbf.png")) << "the last car stays";
    wait(1s);
    EXPECT_FALSE(stage().needsFrame());

    tap("Next Level");
    EXPECT_TRUE(shows("Level 2"));
    EXPECT_TRUE(trainsRun());

    launch();
    wait(Kessvale::StartUpDelay);
    EXPECT_FALSE(find<HowToPlay>());
    EXPECT_TRUE(shows("y60.png"));
}

TEST_F(LevelPlay, ReplayAndRestartSkipTheHintAndLeaveNothingOfTheLastTry) {
    atList();
    startLevel(1);
    settle();
    // The child count of an untouched level is the yardstick. Neither round relaunches, so
    // anything a try left behind would push the count above it.
    const auto fresh = Kessvale::self->children().size();
    for (const bool replay : {true, false}) {
        if (replay) {
            playToLose();
            tap("Replay Level");
        } else {
            ticks(100);
            choose("Restart Level");
        }
        settle();
        EXPECT_EQ(Kessvale::self->children().size(), fresh);
        EXPECT_TRUE(trainsRun());
    }
}

TEST_F(LevelPlay, ButtonsIgnoreAPressInTheFirst400msAfterALossButNotAfterAWin) {
    struct Case {
        platform::Duration pressedAt;
        platform::Duration held;
        bool acts;
    };
    for (const std::string button : {"Replay Level", "Home Screen"}) {
        // The moment of the press decides, not that of the release: pressed at 350 ms and held for
        // 100 ms, the button is let go at 450 ms and still does nothing, while a press at 400 ms
        // acts.
        for (const auto& [pressedAt, held, acts] :
             {Case{0ms, 0ms, false}, {399ms, 0ms, false}, {350ms, 100ms, false}, {400ms, 0ms, true}}) {
            atList();
            startLevel(2);
            play({});
            ASSERT_TRUE(shows(button));
            const platform::Point point = look().find(button)->area.centre();
            wait(pressedAt);
            drag(point, point, held);
            EXPECT_EQ(shows("You have Lost"), !acts) << button << " at " << pressedAt.count();
        }
        atList();
        startLevel(2);
        ASSERT_TRUE(playToWin());
        tap(button);
        EXPECT_FALSE(find<EndGameDialog>()) << button;
    }
}

TEST_F(LevelPlay, RestartOverADialogOnlyClosesTheMenu) {
    atList();
    tapLevel(1);
    for (const char* title : {"Kessvale - Level 1", "You have Lost"}) {
        settle();
        choose("Restart Level");
        settle();
        EXPECT_FALSE(menuShown());
        EXPECT_TRUE(shows(title));
        EXPECT_FALSE(trainsRun());
        // The first round meets the hint; closing it and playing without a tap brings up the loss
        // dialog that the second round needs.
        if (find<Hint>()) {
            tap("Done");
            play({});
        }
    }
}

TEST_F(LevelPlay, DialogsWaitBeneathTheListAndGoWhenALevelStarts) {
    atList();
    tapLevel(1);
    press(Back);
    EXPECT_TRUE(listShown() && find<Hint>());
    startLevel(2);
    EXPECT_FALSE(find<Hint>());

    play({});
    press(Back);
    EXPECT_TRUE(listShown() && find<EndGameDialog>());
    startLevel(2);
    EXPECT_FALSE(find<EndGameDialog>());
    EXPECT_TRUE(trainsRun());
}

TEST_F(LevelPlay, NextLevelAfterTheLastLeadsToTheList) {
    launchWithWins(220);
    startLevel(220);
    ASSERT_TRUE(playToWin());
    tap("Next Level");
    EXPECT_TRUE(shows("Level 210"));
    EXPECT_FALSE(find<EndGameDialog>());
    EXPECT_EQ(Kessvale::self->currentLevel, 220);
    EXPECT_EQ(Kessvale::winCount, 220);
}

TEST_F(LevelPlay, EndOfLoadingLeavesAQuickPlayerInTheLevel) {
    for (const bool onPage : {false, true}) {
        launch();
        press(Back);
        EXPECT_FALSE(shows("Menu"));
        startLevel(2);
        settle();
        if (onPage) {
            openPage("About");
        }
        wait(Kessvale::StartUpDelay);
        EXPECT_TRUE(shows("Menu"));
        // While a page is open the tab is a child of that page, so find() returns null here.
        EXPECT_EQ(find<MenuLink>() == nullptr, onPage) << "the tab stays on its page";
        EXPECT_FALSE(Kessvale::levelSelect || find<HowToPlay>());
        EXPECT_EQ(trainsRun(), !onPage);
    }
}

TEST_F(LevelPlay, LevelStartAndANewListCloseTheOverlayInsteadOfBuryingIt) {
    for (const std::string button : {"Restart Level", "Home Screen"}) {
        inLevel();
        openPage("How to Play");
        openPage(button);
        EXPECT_FALSE(find<HowToPlay>()) << button;
        // Back is not spent on an overlay that has gone.
        press(Back);
        EXPECT_TRUE(Kessvale::levelSelect);
        // After a restart Back leads from the level to the list; after Home Screen the list is
        // already there, so the same key exits.
        EXPECT_EQ(application->exited(), button == "Home Screen");
    }
}

} // namespace

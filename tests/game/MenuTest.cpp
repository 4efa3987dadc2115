/*
 * Checks when the menu bar pauses the trains, when they run again, and which of bar, tab, page and
 * overlay lies on top. The tests open the bar by key or tab, interrupt slides with short waits,
 * and compare trainsRun(), menuShown() and the places of things. Whether a check stands before or
 * after settle() matters: play can resume as soon as a gesture is taken, while the bar needs its
 * slide to come to rest.
 */
#include "board/Switch.h"
#include "screens/HowToPlay.h"
#include "screens/MenuLink.h"
#include "tests/support/GameTest.h"

using platform::Point;

namespace {

struct Pausing : GameTest {
    // The word lies 44 below the top of its tab, so a word at 6 means a tab at -50, its resting
    // place with the bar up, and one at 246 means 202, with the bar down.
    int tabY() { return look().find("Menu")->area.y - 44; }
};

TEST_F(Pausing, MenuPausesAndOnlyTheRightGesturesCloseIt) {
    struct Case {
        const char* name;
        platform::Handler action;
        bool closes;
    };
    for (const auto& [name, action, closes] : std::vector<Case>{
             {"tap on the bar",
              [&] {
                  // Row 252 still belongs to the bar, and 253 in the next case is already below
                  // it.
                  tap(Point{10, 252});
              },
              false},
             {"tap below it",
              [&] {
                  tap(Point{10, 253});
              },
              true},
             {"tap left of the stage",
              [&] {
                  tap(Point{-1, 100});
              },
              true},
             {"tap right of the stage",
              [&] {
                  tap(Point{1669, 100});
              },
              true},
             {"tap on the tab", [&] { tap("Menu"); }, true},
             {"swipe up over a button", [&] { swipeUp(200); }, true},
             {"swipe up below the bar", [&] { swipeUp(400); }, false},
             {"swipe down",
              [&] {
                  drag({60, 50}, {60, 200});
              },
              false},
             {"Menu key", [&] { press(Menu); }, true},
         }) {
        SCOPED_TRACE(name);
        inLevel();
        openMenu();
        EXPECT_FALSE(trainsRun());
        action();
        // Asked before settle(): a closing gesture resumes play at once, not at the end of the
        // slide.
        EXPECT_EQ(trainsRun(), closes);
        settle();
        EXPECT_EQ(menuShown(), !closes);
        EXPECT_EQ(tabY(), closes ? -50 : 202);
    }
}

TEST_F(Pausing, TapOnASwitchBelowTheBarThrowsItAndResumes) {
    inLevel();
    openMenu();
    const Switch& junction = *find<Switch>();
    tap(junction.position() + Point{64, 120});
    EXPECT_EQ(junction.active, 1);
    EXPECT_TRUE(trainsRun());
}

TEST_F(Pausing, BarThatIsReopenedOnItsWayUpComesBackAndStays) {
    inLevel();
    openMenu();
    const MenuBar* bar = find<MenuBar>();
    press(Menu);
    wait(100ms);
    press(Menu);
    settle();
    // The same object has to return; a second bar would have another address.
    EXPECT_EQ(find<MenuBar>(), bar);
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(trainsRun());
}

TEST_F(Pausing, DoubleClickOnTheTabOpensTheMenuAndDoesNotRestart) {
    constexpr Point OnTab{1568, 28};
    // The last pair presses at 250 ms and lets go at 350 ms, so a slow release is covered as well
    // as a quick click.
    for (const auto& [gap, held] : {std::pair{130ms, 0ms}, {299ms, 0ms}, {250ms, 100ms}}) {
        SCOPED_TRACE(gap.count());
        inLevel();
        // Puts tt.png on the board, so that its absence later proves a restart.
        ticks(100);
        tap(OnTab);
        wait(gap);
        drag(OnTab, OnTab, held);
        settle();
        EXPECT_TRUE(menuShown());
        EXPECT_TRUE(shows("tt.png"));
        EXPECT_FALSE(trainsRun());

        tap(OnTab);
        EXPECT_FALSE(shows("tt.png")) << "once the bar is down, the same spot restarts";
    }
}

TEST_F(Pausing, ReopenedBarLiesAboveWhatHasComeSince) {
    for (const std::string button : {"About", "How to Play"}) {
        inLevel();
        choose(button);
        wait(100ms);
        if (button == "About") {
            press(Back);
            tap("Menu");
        } else {
            press(Menu);
        }
        settle();
        EXPECT_EQ(Kessvale::self->children().back().get(), find<MenuBar>()) << button;
    }
}

TEST_F(Pausing, OverlayHoldsThePauseUntilItHasGoneAndTheMenuIsClosedAgain) {
    inLevel();
    openPage("How to Play");
    openPage("How to Play");
    press(Menu);
    settle();
    press(Menu);
    settle();
    EXPECT_FALSE(trainsRun());

    openPage("About");
    tap("Resume Game");
    settle();
    EXPECT_FALSE(trainsRun());

    tap("Done");
    EXPECT_FALSE(find<HowToPlay>());
    EXPECT_FALSE(trainsRun());
    // Done removes the overlay but does not start the trains; that takes one more opening and
    // closing of the menu.
    openMenu();
    press(Menu);
    EXPECT_TRUE(trainsRun());
}

TEST_F(Pausing, PageClosedUnderAnOpenMenuResumesPlayUntilSomethingCoversTheBoardAgain) {
    for (const std::string button : {"Options", "About", "How to Play"}) {
        inLevel();
        openPage("Options");
        openMenu();
        press(Back);
        settle();
        EXPECT_TRUE(menuShown());
        // Here the shown bar does not hold the pause, because the page below it ended after it was
        // opened.
        EXPECT_TRUE(trainsRun());

        tap(button);
        settle();
        EXPECT_FALSE(trainsRun()) << button;
    }
}

TEST_F(Pausing, MenuOpenedRightAfterALevelStartOrAClosedPageStillPauses) {
    for (const bool afterPage : {false, true}) {
        atList();
        startLevel(2);
        if (afterPage) {
            settle();
            openPage("Options");
            tap("Resume Game");
        }
        wait(100ms);
        press(Menu);
        // Lets slides that are still under way finish, since their end must not undo the pause.
        settle();
        EXPECT_FALSE(trainsRun()) << afterPage;
        press(Menu);
        EXPECT_TRUE(trainsRun()) << afterPage;
    }
}

TEST_F(Pausing, TabIsNotLeftHangingWhenAPageCoversTheMenu) {
    for (const bool reopened : {false, true}) {
        inLevel();
        tap("Menu");
        wait(250ms);
        tap("Options");
        if (reopened) {
            wait(20ms);
            press(Menu);
        }
        settle();
        EXPECT_EQ(tabY(), -50) << reopened;
        openMenu();
        EXPECT_TRUE(menuShown());
    }
}

TEST_F(Pausing, RestartKeepsTheBarAboveTheNewBoard) {
    inLevel();
    choose("Restart Level");
    wait(50ms);
    press(Menu);
    settle();
    EXPECT_GT(depthOf(*find<MenuBar>()), depthOf(*Kessvale::boxList.back()));
}

TEST_F(Pausing, TabThatArrivesUnderAnOpenMenuDoesNotCoverItsButtons) {
    launch();
    press(Back);
    startLevel(2);
    settle();
    press(Menu);
    wait(Kessvale::StartUpDelay);
    // The bar came down before the tab existed, so the late tab must not cover the button, or this
    // tap would hit the tab instead.
    tap("Restart Level");
    EXPECT_TRUE(trainsRun());
}

} // namespace

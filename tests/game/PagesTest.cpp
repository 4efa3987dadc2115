/*
 * Walks through the options and about pages, the list and the board, and checks after each path
 * which of them still exist, whether trains run and what the menu offers. act() turns a word into
 * a key, swipe or button, and state() sums up the result as a short string, so that whole paths
 * can be written as tables. Steps are followed by settle() where the resting state counts; where
 * hurry itself is tested, the next input comes before the slide is over.
 */
#include "platform/ScrollPane.h"
#include "screens/AboutScreen.h"
#include "screens/HowToPlay.h"
#include "screens/OptionScreen.h"
#include "tests/support/GameTest.h"

namespace {

struct Pages : GameTest {
    /// A menu button by its title, or one of the ways to close a page.
    void act(const std::string& step) {
        if (step == "back") {
            press(Back);
        } else if (step == "swipe") {
            swipeUp(600);
        } else if (step == "resume") {
            tap("Resume Game");
        } else {
            choose(step);
        }
    }

    /// All that exists of the list and the pages, from the bottom up, and the page code.
    static std::string state() {
        // For example, "list options 1" is the options page over the list. The number is kept
        // apart from what exists: closing a page over the list leaves "list 0", while a level with
        // nothing over it is a bare "0".
        return std::string(Kessvale::levelSelect ? "list " : "") + (find<OptionScreen>() ? "options " : "") +
               (find<AboutScreen>() ? "about " : "") + std::to_string(Kessvale::newActivePage);
    }
};

TEST_F(Pages, EveryTransitionFromTheBoard) {
    struct Case {
        std::vector<std::string> steps;
        std::string state;
    };
    for (const auto& [steps, expected] : std::vector<Case>{
             {{"back"}, "list 2"},
             {{"Home Screen", "Home Screen"}, "list 2"},
             {{"Options", "Options"}, "options 1"},
             {{"About", "About"}, "about 4"},
             {{"Options", "About"}, "about 4"},
             {{"About", "Options"}, "options 1"},
             {{"Options", "resume"}, "0"},
             {{"Options", "swipe"}, "0"},
             {{"Options", "back"}, "0"},
             {{"About", "resume"}, "0"},
             {{"About", "swipe"}, "0"},
             {{"Options", "About", "back"}, "0"},
             {{"Options", "Home Screen"}, "list 2"},
             {{"About", "Home Screen", "swipe"}, "list 2"},
             {{"back", "Options"}, "list options 1"},
             {{"back", "Options", "back"}, "list 0"},
             {{"back", "About", "Home Screen"}, "list 0"},
             {{"back", "About", "resume", "back"}, "list 2"},
         }) {
        SCOPED_TRACE(testing::PrintToString(steps));
        inLevel();
        for (const std::string& step : steps) {
            act(step);
            settle();
        }
        EXPECT_EQ(state(), expected);
        // Only the bare 0 means a level in view, so "list 0" must hold the trains still.
        EXPECT_EQ(trainsRun(), expected == "0");
        EXPECT_FALSE(application->exited());

        EXPECT_FALSE(menuShown());
        openMenu();
        EXPECT_TRUE(menuShown());
        EXPECT_EQ(shows("Restart Level"), expected == "0");
    }
}

TEST_F(Pages, BackResumesPlayWhenThePageHasGoneAndResumeGameAtOnce) {
    for (const std::string step : {"back", "resume"}) {
        inLevel();
        openPage("About");
        act(step);
        // Back waits for the page to slide away before play goes on, while Resume Game starts it
        // at once.
        EXPECT_EQ(trainsRun(), step == "resume");
        settle();
        EXPECT_TRUE(trainsRun());
    }
}

TEST_F(Pages, SwipeOverTheOpenBarClosesTheMenuAndOneBelowItThePage) {
    inLevel();
    openPage("Options");
    openMenu();
    swipeUp(100);
    settle();
    EXPECT_EQ(state(), "options 1");
    EXPECT_FALSE(menuShown());

    openMenu();
    swipeUp(600);
    settle();
    EXPECT_EQ(state(), "0");
    EXPECT_TRUE(menuShown());
}

TEST_F(Pages, PageThatWasLeftIsDroppedHoweverQuickThePlayerIs) {
    const std::vector<std::pair<std::string, platform::Handler>> hurries{
        {"list 2",
         [&] {
             press(Back);
             press(Back);
         }},
        {"0",
         [&] {
             choose("About");
             press(Back);
         }},
        {"0",
         [&] {
             openPage("Home Screen");
             openPage("Options");
             press(Back);
             wait(200ms);
             tap("Level 23");
         }},
    };
    for (const auto& [expected, hurry] : hurries) {
        // Thirty wins unlock level 23 for the last entry.
        launchWithWins(30);
        startLevel(2);
        settle();
        openPage("Options");
        hurry();
        settle();
        EXPECT_EQ(state(), expected);

        // A sequence may leave the bar down, and another Menu key would then close it.
        if (!menuShown()) {
            press(Menu);
            settle();
        }
        tap("Options");
        settle();
        EXPECT_TRUE(shows("Kessvale Options"));
    }
}

TEST_F(Pages, TapsDoNotGetPastAPageThatIsSlidingIn) {
    atList();
    choose("Options");
    // There is no settle() between choosing the page and these taps: they fall while it slides in,
    // and none may reach the list.
    tap("Level 2");
    tap("Home Screen");
    tap(platform::Point{140, 600});
    settle();
    EXPECT_EQ(state(), "list options 1");
    EXPECT_FALSE(shows("Done"));

    inLevel();
    choose("About");
    tap("Restart Level");
    settle();
    EXPECT_TRUE(shows("Quorlin"));
    EXPECT_FALSE(trainsRun());
}

TEST_F(Pages, BackClosesTheOverlayFirstAndExitsOnlyFromTheList) {
    atList();
    openPage("How to Play");
    press(Back);
    EXPECT_FALSE(find<HowToPlay>());
    EXPECT_FALSE(application->exited());

    tap("Level 20");
    press(Back);
    EXPECT_TRUE(application->exited()) << "also from under the locked-level dialog";
}

TEST_F(Pages, FocusedButtonPassesBackAndMenuOnAndTheyActOnce) {
    int reachedTheStage = 0;
    platform::Watch<platform::KeyEvent&> watch([&](auto&) { ++reachedTheStage; });
    for (const auto& [name, button] : {std::pair{"Options", "English"}, {"About", "Email Help"}}) {
        SCOPED_TRACE(button);
        inLevel();
        openPage(name);
        tap(button);
        // The button must hold the focus, as the point is that keys go through it and not through
        // the stage.
        ASSERT_TRUE(stage().focus());
        watch.start(stage().keys);

        for (const bool opens : {true, false}) {
            press(Menu);
            settle();
            // A key handled twice would open the bar and close it again, so each press has to flip
            // it exactly once.
            EXPECT_EQ(menuShown(), opens);
        }
        press(Back);
        EXPECT_EQ(Kessvale::newActivePage, page::Board);
        settle();
        EXPECT_EQ(state(), "0");
        EXPECT_EQ(reachedTheStage, 0) << "so it was the button that told the controller";
    }
}

TEST_F(Pages, LetterKeysScrollTheListAlsoBeneathAPageAndAreHarmlessWithoutOne) {
    launch();
    press(platform::key::B);
    atList();
    openPage("About");
    tap("Email Help");
    press(platform::key::B);
    // The list scrolls although a page covers it and a button on that page has the focus.
    EXPECT_EQ(find<platform::ScrollPane>()->scrollPosition(), 6100);
    press(Back);
    settle();
    press(platform::key::T);
    tap("Level 2");
    // The list has gone with the start of the level, so the key has nothing to scroll.
    press(platform::key::B);
    EXPECT_TRUE(trainsRun());
}

} // namespace

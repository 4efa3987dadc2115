/*
 * Plays the game with random input that can be repeated from a seed, and checks at rest that
 * pages, tab, bar, board and stored wins agree with each other. Each turn of run() sends one
 * event, notes a win, and then either settles and checks or waits a random time. The device's
 * files and the set of wins outlive a run, so later launches are tested against earlier wins. The
 * order of the random draws matters: an added or moved draw changes what follows it.
 */
#include "board/Track.h"
#include "levels/Catalogue.h"
#include "platform/ScrollPane.h"
#include "screens/AboutScreen.h"
#include "screens/Dialog.h"
#include "screens/HowToPlay.h"
#include "screens/MenuLink.h"
#include "screens/OptionScreen.h"
#include "tests/support/Player.h"

#include <gtest/gtest.h>

#include <random>

using namespace platform;

namespace {

constexpr int Seeds = 8;
// Runs hold at most 130 events, so a seed needs at least 200 of them to reach 26,000.
constexpr int EventsPerSeed = 26'000;
constexpr int EventsPerRun = 130;

/// Hammers the game with taps, swipes and keys, mostly faster than its slides, and now and then stops to
/// see that all is in order. The test's parameter is its seed.
class RandomPlayer : public testing::TestWithParam<int>, public Player {
protected:
    /// One run of the program, from "Loading..." to an exit or a kill.
    void run() {
        // A failure prints the log, which should hold this run alone.
        log.str("");
        if (chance(15)) {
            device.files.contents.clear();
            // Without its file the game knows no wins, so the expected ones have to go too, or the
            // next check would miss them in the store.
            wins.clear();
        }
        launch();
        log << "launch with " << Kessvale::winCount << " wins\n";
        for (int count = 0; count < EventsPerRun && !application->exited() && !HasFailure(); ++count) {
            act();
            ++events;
            // Asked here and again after the wait, because the win may fall in either and the next
            // event may already leave the level.
            noteWin();
            if (chance(12) && !application->exited()) {
                log << "settle\n";
                settle();
                checkSettled();
            } else {
                const Duration pause{below(chance(85) ? 300 : 1500)};
                log << "wait " << pause.count() << '\n';
                wait(pause);
            }
            noteWin();
        }
    }

    std::ostringstream log;
    int events = 0;
    int winsSeen = 0;
    int timesLive = 0;

private:
    // limit must be above 0. The raw output of mt19937 is fixed by the standard, unlike that of
    // its distributions, so a seed gives the same numbers everywhere.
    int below(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }
    bool chance(int percent) { return below(100) < percent; }

    void act() {
        const int roll = below(100);
        if (roll < 18) {
            const bool opens = !find<MenuBar>() || find<MenuBar>()->y() != MenuBar::ShownY;
            pressKey(key::Menu, "Menu");
            EXPECT_TRUE(!opens || barIsOnTop());
        } else if (roll < 30) {
            // Mostly not the Back that exits, or runs would be short.
            if (Kessvale::newActivePage != page::List || find<HowToPlay>() || chance(10)) {
                pressKey(key::Back, "Back");
            } else {
                pressKey(key::T, "T");
            }
        } else if (roll < 31) {
            pressKey(key::B, "B");
        } else if (roll < 38) {
            // Braces draw the two numbers from left to right; as function arguments their order
            // would be open.
            const Point from{below(StageWidth), below(chance(50) ? 300 : StageHeight)};
            const int distance = chance(80) ? -150 : 150;
            log << "drag " << from.x << ' ' << from.y << " by " << distance << '\n';
            drag(from, from + Point{0, distance});
        } else if (roll < 39 && Kessvale::boardIsCurrentPage()) {
            tryToWin();
        } else {
            const Point point = somewhere();
            log << "tap " << point.x << ' ' << point.y << '\n';
            // Looked up before the tap, which may move the tab. A negative y means that it is at
            // the top, where touching it opens the menu.
            const auto* tab = dynamic_cast<MenuLink*>(stage().objectAt(point));
            const bool opens = tab && tab->y() < 0;
            tap(point);
            EXPECT_TRUE(!opens || barIsOnTop());
        }
    }

    static bool barIsOnTop() { return Kessvale::self->children().back().get() == find<MenuBar>(); }

    void pressKey(int code, const char* name) {
        log << name << '\n';
        press(code);
    }

    /// Usually where some control is at times, so that taps mean something.
    Point somewhere() {
        // Three draws in eight go to five columns from x 186 to 1482, at the height of the open
        // bar; the default reaches up to 50 beyond either side of the stage.
        switch (below(8)) {
        case 0: return {1560, chance(70) ? 30 : 280};
        case 1:
        case 2:
        case 3: return {186 + 324 * below(5), 40 + below(200)};
        case 4: return {834, chance(50) ? 1010 : 400 + below(400)};
        case 5: return {834, 400 + below(400)};
        case 6: return {140 + 232 * below(3), 130 + 234 * below(2)};
        default: return {below(StageWidth + 100) - 50, below(StageHeight)};
        }
    }

    /// Chance alone would never win a level.
    void tryToWin() {
        log << "restart, and play the winning taps\n";
        settle();
        press(key::Menu);
        wait(Kessvale::SlideTime);
        tap(Point{1480, 130});
        // If the bar was already open, the key closed it and the tap hit something else, so the
        // winning taps are played only on a running board.
        if (!Kessvale::boxList.empty() && trainsRun()) {
            play(findLevel(Kessvale::lastLevel).value().taps);
        }
    }

    void noteWin() {
        if (!Kessvale::boxList.empty() && Kessvale::outstandingTrains == 0) {
            winsSeen += wins.insert(static_cast<std::size_t>(Kessvale::lastLevel)).second ? 1 : 0;
        }
    }

    void checkSettled() {
        // The end of "Loading..." may have fallen into the wait, and starts slides of its own.
        const Duration sinceLoading = application->clock.now() - Kessvale::StartUpDelay;
        // A settle() that ends 300 ms after loading waits on; one that ends 1200 ms after it does
        // not.
        if (sinceLoading > -Kessvale::TickLength * 2 && sinceLoading < 1s) {
            wait(1s);
        }
        const SubScreen* page = checkPages();
        checkTab(page);
        checkBoard(page);
        if (!wins.empty()) {
            const Saved record = saved();
            for (const std::size_t level : wins) {
                EXPECT_TRUE(record.levelsWon.at(level)) << "the win of level " << level << " is not stored";
            }
        }
    }

    /// Returns the page that is shown, if any.
    static const SubScreen* checkPages() {
        EXPECT_EQ(find<OptionScreen>() != nullptr, Kessvale::newActivePage == page::Options);
        EXPECT_EQ(find<AboutScreen>() != nullptr, Kessvale::newActivePage == page::About);
        EXPECT_EQ(find<ScrollPane>() != nullptr, Kessvale::levelSelect);
        const SubScreen* page = find<SubScreen>();
        EXPECT_TRUE(!page || page->y() == 0);
        if (const auto* list = find<ScrollPane>()) {
            EXPECT_TRUE(!page || depthOf(*page) > depthOf(*list));
            EXPECT_TRUE(!find<HowToPlay>() || depthOf(*find<HowToPlay>()) > depthOf(*list));
        }
        return page;
    }

    void checkTab(const SubScreen* page) {
        // A page carries its own tab as its last child, on top of the rest; any other last child
        // makes tab null.
        const auto* tab =
            page ? dynamic_cast<const MenuLink*>(page->children().back().get()) : find<MenuLink>();
        if (!tab) {
            EXPECT_TRUE(!page && application->clock.now() < Kessvale::StartUpDelay) << "the tab is missing";
            return;
        }
        const MenuBar* bar = find<MenuBar>();
        const bool menuOpen = bar && bar->visible();
        EXPECT_TRUE(!menuOpen || bar->y() == MenuBar::ShownY);
        // A page that closes under the open menu leaves the tab at the top.
        EXPECT_TRUE(tab->y() == MenuLink::HiddenY || (menuOpen && tab->y() == MenuLink::ShownY)) << tab->y();
        EXPECT_TRUE(page || !Kessvale::levelSelect || depthOf(*tab) > depthOf(*find<ScrollPane>()));
    }

    void checkBoard(const SubScreen* page) {
        if (Kessvale::boxList.empty()) {
            return;
        }
        const int boardTop = depthOf(*Kessvale::boxList.back());
        for (const auto& child : Kessvale::self->children()) {
            if (child->visible() &&
                (dynamic_cast<Dialog*>(child.get()) || dynamic_cast<SubScreen*>(child.get()) ||
                 dynamic_cast<MenuBar*>(child.get()))) {
                EXPECT_GT(depthOf(*child), boardTop) << "a dialog, page or bar lies beneath the board";
            }
        }
        // An open menu is not counted, as a page that closes beneath it lets the trains run.
        const bool covered = page || Kessvale::levelSelect || find<Dialog>();
        const bool live = trainsRun();
        EXPECT_FALSE(live && covered) << "trains run out of reach";
        timesLive += live ? 1 : 0;
    }

    std::mt19937 random{static_cast<unsigned>(GetParam())};
    std::set<std::size_t> wins;
};

TEST_P(RandomPlayer, NeverLeavesTheGameInDisorder) {
    while (events < EventsPerSeed) {
        // An exception becomes a failure here, so that the next line can still print seed and log.
        EXPECT_NO_THROW(run());
        ASSERT_FALSE(HasFailure()) << "seed " << GetParam() << ", after these events:\n" << log.str();
    }
    // Otherwise the checks above would have had nothing to look at.
    EXPECT_GT(winsSeen, 5);
    EXPECT_GT(timesLive, 50);
}

// Range leaves out its end, so the seeds are 1 to 8, and each test name ends in its seed.
INSTANTIATE_TEST_SUITE_P(Seed, RandomPlayer, testing::Range(1, Seeds + 1), testing::PrintToStringParamName());

} // namespace

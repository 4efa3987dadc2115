/*
 * Plays through the level list, dialogs, hints, options and about page as a user would, and judges
 * them by what a Snapshot of the stage shows. Most tests begin with `atList`, which launches with
 * level 1 won, so that levels 1 to 6 are open. Taps by name find a text on the stage and press at
 * its centre, so the texts must be in the language in which that screen was built. Positions are
 * in stage units, except in the SDL events, which use window pixels.
 */
#include "board/Station.h"
#include "board/Switch.h"
#include "platform/ScrollPane.h"
#include "platform/sdl/Input.h"
#include "screens/OptionScreen.h"
#include "screens/Palette.h"
#include "screens/Settings.h"
#include "tests/support/GameTest.h"
#include "texts/Lang.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::ElementsAre;

namespace {

struct Screens : GameTest {
    /// The badge or lock on a level's button, or an empty text.
    std::string iconOf(int level) {
        const Snapshot snapshot = look();
        // Relies on the button drawing its icon straight after its label. With no icon, the next
        // item is some other text, which the ending .png rules out. The label must be on the
        // stage, or `find` returns null.
        const Snapshot::Item* next = snapshot.find("Level " + std::to_string(level)) + 1;
        return next->name.ends_with(".png") ? next->name : "";
    }
};

TEST_F(Screens, FiveLevelsBeyondTheCountOfWinsAreOpenAndALockHidesABadge) {
    // Entry 0 belongs to no level, so levels 2 and 8 are won. Two wins open levels 1 to 2 + 5 = 7,
    // which leaves level 8 both won and locked.
    device.files.contents[StoreFile] =
        R"({"levelsWon":[false,false,true,false,false,false,false,false,true]})";
    launch();
    wait(Kessvale::StartUpDelay);
    EXPECT_EQ(iconOf(1), "");
    EXPECT_EQ(iconOf(2), "y60.png");
    EXPECT_EQ(iconOf(7), "");
    EXPECT_EQ(iconOf(8), "l.png");

    tap("Level 8");
    EXPECT_TRUE(shows("Level 8 is locked"));
    tap("Done");
    tap("Level 7");
    EXPECT_TRUE(trainsRun());
}

TEST_F(Screens, ListAfterAWinShowsTheBadgeAndOneMoreOpenLevel) {
    atList();
    EXPECT_EQ(iconOf(2), "");
    // One win opens six levels. The win in level 2 makes it seven, so the lock moves on from level
    // 7 to level 8.
    EXPECT_EQ(iconOf(7), "l.png");
    startLevel(2);
    ASSERT_TRUE(playToWin());
    tap("Home Screen");
    EXPECT_EQ(iconOf(2), "y60.png");
    EXPECT_EQ(iconOf(7), "");
    EXPECT_EQ(iconOf(8), "l.png");
    tap("Level 7");
    EXPECT_TRUE(trainsRun());
}

TEST_F(Screens, ListFollowsTheMouseWheelAndADragInAHalfSizeWindow) {
    atList();
    const auto send = [this](const SDL_Event& event) { sdl::dispatch(event, {834, 540}, *application); };
    const auto labelY = [this] { return look().find("Level 22")->area.y; };
    const int start = labelY();

    // SDL counts a turn towards the user, which scrolls down, as negative.
    for (const auto& [notches, rise] : {std::pair{-2, 312}, {1, 156}, {1, 0}}) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.y = notches;
        wheel.wheel.preciseY = static_cast<float>(notches);
        wheel.wheel.mouseX = wheel.wheel.mouseY = 300;
        send(wheel);
        EXPECT_EQ(labelY(), start - rise);
    }

    // Pressed at 300, 400 in window pixels, with the list back at its start.
    send({.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 300, 400}});
    for (const int y : {300, 200, 350}) {
        send({.motion = {SDL_MOUSEMOTION, 0, 0, 0, SDL_BUTTON_LMASK, 300, y, 0, 0}});
        // A window pixel is two stage units, and the first Slop units of the drag do not move the
        // list. At y = 300 the finger has gone 200 units and the label 200 - Slop. The same offset
        // holds when the finger turns back to 350.
        EXPECT_EQ(labelY(), start - 2 * (400 - y) + Pointers::Slop);
    }
}

TEST_F(Screens, LastRowOfTheListScrollsFullyIntoView) {
    atList();
    // Far more than the list is long, so the pane has to stop at its end by itself.
    pointers().wheel({800, 500}, 10'000);
    const Rect label = look().find("Level 220")->area;
    EXPECT_EQ(label.x, 500);
    // Level 220 is the third in row 31, counted from 0. With the row distance of 234 that
    // `tapLevel` uses, 31 * 234 = 7254, and the row's top is 28 below that, at 7282. Adding the
    // scroll position back makes the label's place independent of where the pane stopped.
    EXPECT_EQ(label.y + find<ScrollPane>()->scrollPosition(), 7282 + 148);
    EXPECT_LE(label.y - 148 + 208, StageHeight);
}

TEST_F(Screens, DialogsKeepTapsDragsAndTheWheelFromWhatLiesBeneath) {
    atList();
    tap("Level 20");
    // The lookup finds the label although the dialog is open; the press goes to whatever takes
    // touches at that point, which must not be the list.
    tap("Level 1");
    drag({100, 1000}, {100, 300}, 100ms);
    pointers().wheel({100, 1000}, 500);
    EXPECT_EQ(find<ScrollPane>()->scrollPosition(), 0);
    tap("Done");

    tap("Level 1");
    // Level 1 opens with its hint, so the switch and the Menu button now lie beneath a dialog.
    tap(find<Switch>()->position() + Point{1, 1});
    tap("Menu");
    settle();
    EXPECT_EQ(find<Switch>()->active, 0);
    EXPECT_FALSE(menuShown());
}

TEST_F(Screens, EachHintLevelShowsItsOwnText) {
    struct Case {
        int level;
        std::string english;
        std::string spanish;
    };
    for (const auto& [level, english, spanish] : std::vector<Case>{
             {1, "to the red station, and the blue trains to", "azules a la estacion azul."},
             {3, "(or even more) different colours", "(o más) colores diferentes"},
             {9, "Sometimes the trains will have to circle back",
              "siempre tengan una vía disponible en frente."},
             {15, "your timing in order to avoid a collision", "cuidadosamente, para evitar una colisión."},
             {23, "one starting station", "de una estación inicial"},
             {40, "three different tracks", "tres pistas diferentes"},
         }) {
        // Forty wins open the levels up to 45. The launch also reads English from the store, which
        // undoes the Spanish of the round before.
        launchWithWins(40);
        tapLevel(level);
        EXPECT_TRUE(shows(english)) << level;
        Lang::lang = Lang::Spanish;
        // Back must lead from the hint to a newly built list, as `tapLevel` now looks for the
        // Spanish label.
        press(Back);
        tapLevel(level);
        EXPECT_TRUE(shows(spanish)) << level;
    }
}

TEST_F(Screens, FirstHintLeavesTheSwitchAndTheStationsInView) {
    // Keeps the area of the last box drawn in the panel's colour, which is the topmost one.
    struct PanelFinder : Snapshot {
        using Snapshot::draw;
        void draw(const Box& box) override { panel = box.color == palette::DialogPanel ? box.area : panel; }
        Rect panel;
    } finder;
    atList();
    tapLevel(1);
    stage().render(finder);
    // Without a panel the area would be empty and contain no centre, and the checks below would
    // pass for nothing.
    ASSERT_GT(finder.panel.height, 0);

    // Grown by half a cell, so that a centre outside it means that the whole cell is clear of the
    // panel.
    const Rect coveredCentres = finder.panel.grown(grid::HalfCell);
    for (const auto& track : Kessvale::boxList) {
        if (dynamic_cast<Switch*>(track.get()) || dynamic_cast<Station*>(track.get())) {
            EXPECT_FALSE(coveredCentres.contains(track->position() + track->localBounds().centre()));
        }
    }
}

TEST_F(Screens, EndDialogKeepsItsButtonsInPlaceAndOffersTheNextLevelOnlyAfterAWin) {
    atList();
    startLevel(2);
    playToLose();
    const Snapshot lost = look();
    EXPECT_FALSE(lost.shows("Next Level"));
    tap("Replay Level");
    ASSERT_TRUE(playToWin());
    const Snapshot won = look();
    for (const char* label : {"Replay Level", "Home Screen"}) {
        EXPECT_EQ(won.find(label)->area, lost.find(label)->area);
    }
    // Items are in drawing order, so the entry after the headline is what was drawn next.
    EXPECT_EQ((won.find("You have Won!") + 1)->name, "Next Level") << "no sentence of the earlier loss";
    tap("Home Screen");
    EXPECT_TRUE(listShown());
}

TEST_F(Screens, LanguageChangesTheOptionsAtOnceAndOtherScreensWhenTheyAreNextBuilt) {
    atList();
    openPage("Options");
    EXPECT_TRUE(OptionScreen::diff1->selected());
    tap("Español");
    EXPECT_TRUE(shows("Kessvale Opciones") && shows("Idioma") && shows("English"));
    tap("Reanudar Juego");
    settle();

    // The list was built before the change and keeps its English labels, while the dialog that
    // opens now is built in Spanish.
    tap("Level 12");
    EXPECT_TRUE(shows("Nivel 12 está bloqueado") && shows("Este está bloqueado."));
    tap("Terminado");
    tap("Level 1");
    EXPECT_TRUE(shows("Kessvale - Nivel 1") && shows("azules a la estacion azul."));
    tap("Terminado");
    play({});
    EXPECT_TRUE(shows("Un tren azul se ha ido a la estación equivocada"));

    openPage("Opciones");
    EXPECT_TRUE(OptionScreen::diff2->selected() && !OptionScreen::diff1->selected());
    tap("English");
    tap("Resume Game");
    settle();
    // English is chosen again, but the level and its end dialog were built in Spanish and stay so.
    EXPECT_TRUE(shows("Nivel 1") && shows("Has perdido"));
}

TEST_F(Screens, AboutPageOpensItsLinksAndStays) {
    atList();
    openPage("About");
    for (const char* link : {"Email Help", "Kessvale Website", "Quorlin on FaceBook"}) {
        // Each link is looked up on the stage anew, so the tap throws if the one before closed the
        // page.
        tap(link);
        settle();
    }
    EXPECT_THAT(device.openedUrls, ElementsAre(std::string("mailto:") + settings::SupportAddress +
                                                   "?subject=Support%20for%20Kessvale%202.8%20on%20Android",
                                               settings::WebsiteUrl, settings::SocialUrl));
}

} // namespace

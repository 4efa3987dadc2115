/*
 * Carries the controller from start-up through play to teardown. The constructor registers itself
 * as `self`, requests the train images and shows "Loading..." until a one-shot timer calls
 * `formatPro`, which normally opens the level list. During a level the repeating timer calls
 * `tock`, which moves the engines, restacks the images and then acts on a loss. A win comes
 * through `arrivedHome`, called by an engine in mid-tick.
 */
#include "game/Kessvale.h"

#include "board/Engine.h"
#include "board/Track.h"
#include "platform/Application.h"
#include "screens/LevelButton.h"
#include "screens/MenuLink.h"
#include "texts/Lang.h"

#include <cassert>

using namespace platform;

namespace {
constexpr Point LoadingPlace{80, 140};
constexpr int LoadingWidth = 900;
} // namespace

Kessvale::Kessvale() {
    assert(!self);
    self = this;
    LevelButton::preload();
    loadTrainImages();
    menuUI = std::make_shared<MenuBar>();

    Application& application = Application::current();
    exitWatch.start(application.exiting);
    keyWatch.start(application.stage.keys);
    mLink = std::make_shared<MenuLink>(*this);

    loadProgress();

    levelText = add<TextField>("Loading...", myFormat, LoadingPlace, LoadingWidth);
    addChild(menuUI);
    startUp.start();
}

Kessvale::~Kessvale() {
    clearSharedState();
}

// Runs in the destructor's body, while the display still exists: clearing `boxList` can destroy
// switches, which then take their pieces off it.
void Kessvale::clearSharedState() {
    boxList.clear();
    bulletList.clear();
    stationNum = outstandingTrains = 0;
    bitmap1 = bitmap2 = bitmap3 = bitmap4 = bitmap5 = nullptr;
    bitmap1f = bitmap2f = bitmap3f = bitmap4f = bitmap5f = nullptr;

    levelLost = false;
    crashReason = crashColor = crashColor2 = 0;
    gameOverDialog.reset();

    so.reset();
    levelsWon.fill(false);
    lastLevel = 1;
    winCount = 0;
    Lang::lang = Lang::NotChosen;

    menuUI.reset();
    mLink.reset();
    newActivePage = page::Board;
    levelSelect = tick = false;
    scoreS.reset();
    optionS.reset();
    aboutS.reset();
    htp.reset();

    // The next controller's constructor asserts that this is null.
    self = nullptr;
}

/// Nothing waits for these. They have the start-up delay to arrive in.
void Kessvale::loadTrainImages() {
    // Each callback fills the slot of its colour code, here red, 2. A train copies its pointer
    // when it is built, so a later arrival reaches only trains built afterwards.
    ldr.load("tt.png", ldr_complete);
    ldrBlue.load("ttb.png", ldr_blue);
    ldrGreen.load("ttg.png", ldr_green);
    ldrPur.load("ttp.png", ldr_pur);
    ldrOrn.load("tto.png", ldr_orn);
    ldrRedf.load("ttf.png", ldr_redf);
    ldrBluef.load("ttbf.png", ldr_bluef);
    ldrGreenf.load("ttgf.png", ldr_greenf);
    ldrPurf.load("ttpf.png", ldr_purf);
    ldrOrnf.load("ttof.png", ldr_ornf);
}

void Kessvale::formatPro() {
    // Back works while "Loading..." is shown, so a quick player can be in a level by now.
    if (!boxList.empty() && !levelSelect) {
        if (!mLink->parent()) {
            addChild(mLink);
            raiseVisibleMenu();
        }
        return;
    }
    showHighScores();
    if (winCount == 0) {
        aboutPage();
    }
    addChild(mLink);
}

void Kessvale::tock() {
    if (!gameInProgress) {
        return;
    }
    for (const auto& train : bulletList) {
        // A car is moved by its engine.
        if (auto* engine = dynamic_cast<Engine*>(train.get())) {
            engine->move(0, 0, 0, 0);
        }
        if (train->active) {
            // Stations end the list: with 40 entries and 3 stations this is entry 37, the first
            // station. `stationNum` must be at least 1, or this would dereference the end.
            const Track& lowestStation = **(boxList.end() - stationNum);
            addChildBelow(train->map, lowestStation);
        } else if (train->arrived) {
            removeChild(*train->map);
        }
    }
    if (levelLost) {
        myTimer.stop();
        gameLost();
    }
}

void Kessvale::arrivedHome() {
    // With two engines out, the first arrival leaves 1 and the second wins the level.
    if (--outstandingTrains == 0) {
        self->gameWon();
    }
}

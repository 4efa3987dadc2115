#include "game/Kessvale.h"

#include "platform/Application.h"
#include "platform/ScrollPane.h"
#include "screens/AboutScreen.h"
#include "screens/HowToPlay.h"
#include "screens/LockedScreenDialog.h"
#include "screens/MenuLink.h"
#include "screens/OptionScreen.h"
#include "screens/ScoresScreen.h"

using namespace platform;

namespace {
constexpr int PageEntryY = -1200;
constexpr int PageExitY = -StageHeight;
} // namespace

void Kessvale::showHighScores() {
    gameInProgress = false;
    menuUP(false);

    if (!scoreS) {
        buildLevelList();
        newActivePage = page::List;
        // A page that was shown is hidden by the list now, and needs no slide.
        killScreen();
        return;
    }
    if (SubScreen* screen = currentSubScreen()) {
        tweenScreenOff(*screen);
    } else {
        newActivePage = page::List;
    }
    killLater();
}

void Kessvale::buildLevelList() {
    // The list would bury the overlay.
    aboutOver();

    scoreS = std::make_shared<ScoresScreen>();
    levelSelect = true;
    scroller = add<ScrollPane>();
    scroller->setBounds(StageArea);
    scroller->setContent(scoreS);
    scroller->setScrollPosition(scrollPositionFor(lastLevel));

    // During start-up the tab is not shown yet, and stays so.
    if (mLink->parent()) {
        addChild(mLink);
    }
    resetMenu();
}

void Kessvale::highScoreScreenDone() {
    newActivePage = page::Board;
    levelSelect = false;
    menuOpenedSinceClose = false;
    removeChild(*scroller);
    scroller->setContent(nullptr);
    scoreS.reset();
    killScreen();
}

void Kessvale::optionsScreen() {
    if (optionS) {
        menuUP(false);
        return;
    }
    optionS = std::make_shared<OptionScreen>([this] { optionScreenDone(); });
    openPage(optionS, page::Options);
}

void Kessvale::showAbout() {
    if (aboutS) {
        menuUP(false);
        return;
    }
    aboutS = std::make_shared<AboutScreen>([this] { aboutScreenDone(); });
    openPage(aboutS, page::About);
}

void Kessvale::optionScreenDone() {
    saveData();
    addChild(optionS);
    tweenScreenOff(*optionS);
}

void Kessvale::aboutScreenDone() {
    tweenScreenOff(*aboutS);
}

void Kessvale::subScreenSwipe(const SwipeEvent& event) {
    // A swipe over the bar is meant for the menu.
    const bool overBar = menuUI->y() != MenuBar::HiddenY && event.stageY <= MenuBar::MenuHeight;
    if (event.offsetY != SwipeEvent::Up || overBar) {
        return;
    }
    if (newActivePage == page::Options) {
        optionScreenDone();
    } else if (newActivePage == page::About) {
        aboutScreenDone();
    }
}

SubScreen* Kessvale::currentSubScreen() {
    switch (newActivePage) {
    case page::Options: return optionS.get();
    case page::About: return aboutS.get();
    default: return nullptr;
    }
}

void Kessvale::openPage(const std::shared_ptr<SubScreen>& screen, int code) {
    // An open menu does not always mean a pause: a page that closed beneath it has let play go on.
    myTimer.stop();
    screen->setY(PageEntryY);
    addChild(screen);
    tweenScreen(*screen);
    newActivePage = code;
    killLater();
}

void Kessvale::tweenScreen(SubScreen& screen) {
    screen.slideTo(0, SlideTime, [this] { resetMenu(); });
    pageSwipeWatch.start(Application::current().stage.swipes);
    screen.addChild(mLink);
    mLink->setY(MenuLink::HiddenY);
}

void Kessvale::tweenScreenOff(SubScreen& screen) {
    screen.slideTo(PageExitY, SlideTime, [this] { killScreen(); });
    newActivePage = page::Board;
    menuOpenedSinceClose = false;
    pageSwipeWatch.stop();
    addChild(mLink);
    mLink->setY(MenuLink::HiddenY);
}

/// Drops every page that has been left, however many page switches have overtaken each other since.
void Kessvale::killScreen() {
    if (optionS && newActivePage != page::Options) {
        optionS->cancelSlide();
        drop(optionS);
        saveData();
        if (newActivePage == page::About) {
            addChild(aboutS);
        }
        if (menuUI->parent()) {
            addChild(menuUI);
        }
    }
    if (aboutS && newActivePage != page::About) {
        aboutS->cancelSlide();
        drop(aboutS);
    }
    if (!menuOpenedSinceClose) {
        resumeIfUncovered();
    }
}

void Kessvale::killLater() {
    pageRemovals.remove_if([](const Timer& timer) { return !timer.running(); });
    pageRemovals.emplace_back(Timer::Mode::Once, SlideTime, [this] { killScreen(); }).start();
}

/// While a page slides in, what it has yet to cover takes no taps. They could start play behind it.
DisplayObject* Kessvale::hitTest(Point point) {
    SubScreen* screen = currentSubScreen();
    return screen && screen->sliding() ? screen->objectAt(point) : Container::hitTest(point);
}

void Kessvale::aboutPage() {
    myTimer.stop();
    menuUP(false);
    if (!tick) {
        htp = add<HowToPlay>([this] { aboutOver(); });
        tick = true;
    }
}

/// Leaves a paused game paused.
void Kessvale::aboutOver() {
    tick = false;
    drop(htp);
}

void Kessvale::lockedMessage(int level) {
    lScreen = add<LockedScreenDialog>(level, [this] { rmlScreen(); });
}

void Kessvale::rmlScreen() {
    drop(lScreen);
}

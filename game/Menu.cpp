#include "game/Kessvale.h"

#include "platform/Application.h"
#include "screens/MenuBar.h"
#include "screens/MenuLink.h"

using namespace platform;

void Kessvale::showNavigation() {
    myTimer.stop();
    menuOpenedSinceClose = true;

    // A bar that is still on its way up simply turns round.
    if (!menuUI->visible()) {
        drop(menuUI);
        menuUI = std::make_shared<MenuBar>();
        menuUI->setVisible(true);
        mLink->setY(MenuLink::HiddenY);
    }
    // Also a bar that is kept: the tab or an overlay may have come above it since it was built.
    addChild(menuUI);
    barRemoval.stop();
    menuUI->slideTo(MenuBar::ShownY, SlideTime);
    mLink->slideTo(MenuLink::ShownY, SlideTime);

    Stage& stage = Application::current().stage;
    menuTapWatch.start(stage.taps);
    menuSwipeWatch.start(stage.swipes);
}

void Kessvale::hideNavigation(const TapEvent& event) {
    const auto [tapX, tapY] = event.position;
    if (tapY > MenuBar::MenuHeight || tapX > StageWidth || tapX < 0) {
        menuUP(true);
    }
}

void Kessvale::onSwipe(const SwipeEvent& event) {
    if (event.offsetY == SwipeEvent::Up && event.stageY <= MenuBar::MenuHeight) {
        menuUP(true);
    }
}

void Kessvale::menuUP(bool resume) {
    menuOpenedSinceClose = false;
    menuUI->slideTo(MenuBar::HiddenY, SlideTime);
    mLink->slideTo(MenuLink::HiddenY, SlideTime);
    menuTapWatch.stop();
    menuSwipeWatch.stop();
    barRemoval.start();
    if (resume) {
        resumeIfUncovered();
    }
}

void Kessvale::hideMenuUI() {
    menuUI->setVisible(false);
    removeChild(*menuUI);
}

/// Hides the bar at once. The menu's watches stay on, so that Resume Game on a page opened from the menu
/// lets play go on at the tap.
void Kessvale::resetMenu() {
    menuUI->setY(MenuBar::HiddenY);
    menuUI->setVisible(false);
    addChild(menuUI);
    mLink->setY(MenuLink::HiddenY);
}

void Kessvale::raiseVisibleMenu() {
    if (menuUI->visible()) {
        addChild(menuUI);
    }
}

/// Trains never run where the player cannot reach the switches.
void Kessvale::resumeIfUncovered() {
    if (boardIsCurrentPage() && !tick) {
        myTimer.start();
    }
}

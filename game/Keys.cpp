/*
 * Turns key presses into navigation: Back closes whatever is in front or leaves the game, Menu
 * toggles the menu, and T and B scroll the level list.
 */
#include "game/Kessvale.h"

#include "platform/Application.h"
#include "platform/ScrollPane.h"
#include "screens/MenuBar.h"

using namespace platform;

void Kessvale::_onKeyDown(KeyEvent& event) {
    switch (event.keyCode) {
    case key::Back:
        event.preventDefault();
        // Saved first, since `goBack` may exit the application.
        saveData();
        goBack();
        break;
    case key::Menu:
        event.preventDefault();
        if (menuUI->y() == MenuBar::ShownY) {
            menuUP(true);
        } else {
            showNavigation();
        }
        break;
    case key::T:
    case key::B:
        if (scroller) {
            // T goes to 0 and B to 220 * 30 - 500 = 6100.
            scroller->setScrollPosition(event.keyCode == key::T ? 0 : scrollPositionFor(MAXLEVEL));
        }
        break;
    default: break;
    }
}

void Kessvale::goBack() {
    // The overlay can lie over the list, so it is closed before the page code is looked at.
    if (tick) {
        aboutOver();
        return;
    }
    switch (newActivePage) {
    case page::Options: optionScreenDone(); break;
    case page::About: aboutScreenDone(); break;
    case page::Board: showHighScores(); break;
    default: Application::current().exit(); break;
    }
}

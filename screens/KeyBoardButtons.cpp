/*
 * Passes two keys on to the controller, which Kessvale::self must already point to.
 */
#include "screens/KeyBoardButtons.h"

#include "game/Kessvale.h"

void forwardToController(platform::KeyEvent& event) {
    if (event.keyCode == platform::key::Back || event.keyCode == platform::key::Menu) {
        Kessvale::self->_onKeyDown(event);
    }
}

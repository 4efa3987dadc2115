/*
 * Puts the level's number in the title and the way to open it in the body, above one button that
 * runs the given handler.
 */
#include "screens/LockedScreenDialog.h"

#include "texts/Lang.h"

LockedScreenDialog::LockedScreenDialog(int level, platform::Handler CloseFunction)
    : Dialog(Lang::Level() + std::to_string(level) + Lang::ThisIsLocked(), {.size = 56}) {
    addBody(Lang::This() + Lang::ThisIsLocked() + ".\n" + Lang::NeedWin());
    addButton(Lang::Done(), std::move(CloseFunction));
}

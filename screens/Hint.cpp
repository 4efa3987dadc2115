/*
 * Stacks the given title and message above one button that runs the given handler.
 */
#include "screens/Hint.h"

#include "texts/Lang.h"

Hint::Hint(std::string title, std::string mess, platform::Handler CloseThis)
    : Dialog(std::move(title), {.size = 60}) {
    addBody(std::move(mess));
    addButton(Lang::Done(), std::move(CloseThis));
}

/*
 * Shows the rules in a panel 1500 wide instead of the usual 1120, above one button that runs the
 * given handler.
 */
#include "screens/HowToPlay.h"

#include "texts/Lang.h"

namespace {
constexpr int PanelWidth = 1500;
} // namespace

HowToPlay::HowToPlay(platform::Handler CloseThis)
    : Dialog(Lang::HowPlay() + " Kessvale", {.size = 56, .bold = true}, PanelWidth) {
    addBody(Lang::HowToDetails());
    addButton(Lang::Done(), std::move(CloseThis));
}

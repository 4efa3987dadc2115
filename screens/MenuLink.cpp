#include "screens/MenuLink.h"

#include "game/Kessvale.h"
#include "screens/Palette.h"

using namespace platform;

namespace {
constexpr Size TabSize{200, 104};
} // namespace

MenuLink::MenuLink(Kessvale& controller)
    : titleText(add<TextField>("Menu", TextFormat{.size = 44}, Point{0, 44}, TabSize.width)), xb(controller) {
    setBounds({StageWidth - TabSize.width, HiddenY, TabSize.width, TabSize.height});
    onTap([this] { hearClick(); });
}

void MenuLink::hearClick() {
    // Beneath the open bar there is nothing to do: any tap down there closes the menu.
    if (y() < 0) {
        xb.showNavigation();
    }
}

void MenuLink::redraw() {
    paint(Box{localBounds(), palette::Menu, MenuBar::CornerRadius});
    // Squares off the top corners, and reaches up behind the bar.
    paint(Box{{0, -150, TabSize.width, 200}, palette::Menu});
}

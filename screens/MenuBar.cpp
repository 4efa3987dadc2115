#include "screens/MenuBar.h"

#include "game/Kessvale.h"
#include "screens/MenuButton.h"
#include "screens/Palette.h"
#include "texts/Lang.h"

using namespace platform;

namespace {
constexpr int FirstSlotX = 34;
constexpr int SlotPitch = 324;
} // namespace

MenuBar::MenuBar() {
    setBounds({0, HiddenY, StageWidth, MenuHeight});
    setVisible(false);

    addButton(Lang::HowPlay(), "q.png", [] { Kessvale::self->aboutPage(); });
    addButton(Lang::Options(), "w.png", [] { Kessvale::self->optionsScreen(); });
    addButton(Lang::HomeScreen(), "hs.png", [] { Kessvale::self->showHighScores(); });
    addButton(Lang::About(), "i.png", [] { Kessvale::self->showAbout(); });
    if (Kessvale::boardIsCurrentPage()) {
        addButton(Lang::RestartLevel(), "restart.png", [] { Kessvale::self->restartLevel(); });
        restartButton = children().back().get();
    }
}

void MenuBar::addButton(std::string title, const std::string& icon, Handler handler) {
    const int slot = static_cast<int>(children().size());
    const auto button = add<MenuButton>();
    button->setPosition({FirstSlotX + SlotPitch * slot, button->y()});
    button->title->setText(std::move(title));
    button->iconImage->setImage(icon);
    button->onTap(std::move(handler));
}

void MenuBar::redraw() {
    paint(Box{localBounds(), palette::Menu, CornerRadius});
    // Squares off the top corners.
    paint(Box{{0, -100, StageWidth, 140}, palette::Menu});
}

/// Restart Level comes down where the tab was, so a double click on the tab would throw the run away. Until
/// the bar is down, a press there falls on the bar itself.
DisplayObject* MenuBar::hitTest(Point point) {
    DisplayObject* hit = Component::hitTest(point);
    return hit && hit == restartButton && slidingTo(ShownY) ? this : hit;
}

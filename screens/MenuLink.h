#pragma once

#include "platform/TextField.h"
#include "screens/MenuBar.h"

class Kessvale;

/// The "Menu" tab. It hangs from the top edge of the stage, or from the bar while that is shown.
class MenuLink : public platform::Component {
public:
    static constexpr int HiddenY = -50;
    static constexpr int ShownY = MenuBar::MenuHeight + HiddenY;

    explicit MenuLink(Kessvale& controller);

    const std::shared_ptr<platform::TextField> titleText;

protected:
    void redraw() override;

private:
    void hearClick();

    Kessvale& xb;
};

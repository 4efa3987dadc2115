#pragma once

#include "platform/Component.h"

/// The strip of buttons that slides down from the top edge. It is built hidden, and serves one opening of
/// the menu: its language, and whether it offers Restart Level, are settled when it is built.
class MenuBar : public platform::Component {
public:
    static constexpr int MenuHeight = 252;
    static constexpr int HiddenY = -MenuHeight;
    static constexpr int ShownY = 0;
    static constexpr int CornerRadius = 25;

    MenuBar();

protected:
    void redraw() override;
    platform::DisplayObject* hitTest(platform::Point point) override;

private:
    void addButton(std::string title, const std::string& icon, platform::Handler handler);

    const platform::DisplayObject* restartButton = nullptr;
};

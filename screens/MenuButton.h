#pragma once

#include "platform/ImageView.h"
#include "screens/KeyBoardButtons.h"

/// A button of the menu bar: an icon above a title. The bar fills in both.
class MenuButton : public KeyBoardButton {
public:
    static constexpr platform::TextFormat titleFormat{.size = 36, .bold = true};
    /// Of every menu icon, in both directions.
    static constexpr int IconSize = 136;

    MenuButton();

    const std::shared_ptr<platform::TextField> title;
    const std::shared_ptr<platform::ImageView> iconImage;
};

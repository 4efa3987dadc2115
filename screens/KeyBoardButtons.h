#pragma once

#include "platform/Buttons.h"

/// Hands Back and Menu to the controller, and ignores every other key.
void forwardToController(platform::KeyEvent& event);

/// A kit button that passes Back and Menu on while it has the focus. The controller marks those presses
/// as dealt with, so they do not reach it a second time through the stage.
template <typename KitButton>
class KeyForwarding : public KitButton {
public:
    KeyForwarding() {
        this->onKeyDown([this](platform::KeyEvent& event) { _onKeyDown(event); });
    }

    void _onKeyDown(platform::KeyEvent& event) { forwardToController(event); }
};

class KeyBoardButton : public KeyForwarding<platform::Button> {};
class KeyBoardLabelButton : public KeyForwarding<platform::LabelButton> {};
class KeyBoardRadioButton : public KeyForwarding<platform::RadioButton> {};

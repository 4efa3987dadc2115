#pragma once

#include "screens/Dialog.h"

/// The overlay that states the rules.
class HowToPlay : public Dialog {
public:
    explicit HowToPlay(platform::Handler CloseThis);
};

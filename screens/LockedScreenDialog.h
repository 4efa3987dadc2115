#pragma once

#include "screens/Dialog.h"

/// Says that a level cannot be played yet, and how it opens.
class LockedScreenDialog : public Dialog {
public:
    LockedScreenDialog(int level, platform::Handler CloseFunction);
};

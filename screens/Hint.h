#pragma once

#include "screens/Dialog.h"

/// The advice with which a teaching level opens.
class Hint : public Dialog {
public:
    Hint(std::string title, std::string mess, platform::Handler CloseThis);
};

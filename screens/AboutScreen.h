#pragma once

#include "screens/SubScreen.h"

/// The about page: who made the game, and three links. Their addresses are build settings.
class AboutScreen : public SubScreen {
public:
    explicit AboutScreen(platform::Handler endFunc);

private:
    static void email();
    static void website();
    static void facebook();
};

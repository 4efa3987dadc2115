#pragma once

#include "platform/Component.h"

/// The level list: a grid with a button for every level, to be shown in a scroll pane.
class ScoresScreen : public platform::Component {
public:
    ScoresScreen();

protected:
    void redraw() override;
};

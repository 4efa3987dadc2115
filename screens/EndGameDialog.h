#pragma once

#include "screens/Dialog.h"

/// Closes a level, won or lost. Replay Level and Home Screen keep their places either way.
class EndGameDialog : public Dialog {
public:
    EndGameDialog(bool win, platform::Handler CloseNextGame, platform::Handler CloseReplayGame,
                  platform::Handler closeDialogMainMenu);

protected:
    /// The sentence that says how the level was lost.
    static std::string getSubText();
};

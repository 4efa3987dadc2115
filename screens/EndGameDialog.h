#pragma once

#include "platform/Timer.h"
#include "screens/Dialog.h"

/// Closes a level, won or lost. Replay Level and Home Screen keep their places either way.
class EndGameDialog : public Dialog {
public:
    /// For this long after a loss the buttons take no press. They cover switches, and a tap that comes just
    /// too late for one must not close the dialog unread.
    static constexpr platform::Duration LossGuardTime{400};

    EndGameDialog(bool win, platform::Handler CloseNextGame, platform::Handler CloseReplayGame,
                  platform::Handler closeDialogMainMenu);

protected:
    /// The sentence that says how the level was lost.
    static std::string getSubText();

    platform::DisplayObject* hitTest(platform::Point point) override;

private:
    platform::Timer lossGuard{platform::Timer::Mode::Once, LossGuardTime, [] {}};
};

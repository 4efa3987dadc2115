/*
 * Builds the dialog for a finished level. After a loss it words the sentence from the crash reason
 * and colours that the game keeps in static fields, so those must be set before the dialog is
 * built. While the loss guard runs, hitTest gives every point to the dialog itself and the buttons
 * get none.
 */
#include "screens/EndGameDialog.h"

#include "game/Kessvale.h"
#include "texts/Lang.h"

EndGameDialog::EndGameDialog(bool win, platform::Handler CloseNextGame, platform::Handler CloseReplayGame,
                             platform::Handler closeDialogMainMenu)
    : Dialog(win ? Lang::YouWon() : Lang::YouLost(), {.size = 64}) {
    if (win) {
        addButton(Lang::NextLevel(), std::move(CloseNextGame));
    } else {
        addLineAsButton(getSubText());
        lossGuard.start();
    }
    addButton(Lang::ReplayLevel(), std::move(CloseReplayGame));
    addButton(Lang::HomeScreen(), std::move(closeDialogMainMenu));
}

std::string EndGameDialog::getSubText() {
    const std::string train = Lang::trainCol(Kessvale::crashColor);
    switch (Kessvale::crashReason) {
    case loss::Collision: return Lang::CrashReason1(train, Lang::trainCol(Kessvale::crashColor2));
    case loss::WrongStation: return Lang::CrashReason2(train);
    case loss::Derailment: return Lang::CrashReason3(train);
    // Even an empty sentence fills a button's whole place, so the buttons below do not move up.
    default: return {};
    }
}

platform::DisplayObject* EndGameDialog::hitTest(platform::Point point) {
    return lossGuard.running() ? this : Dialog::hitTest(point);
}

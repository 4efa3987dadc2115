#include "game/Kessvale.h"

#include "board/Track.h"
#include "board/TrainCar.h"
#include "levels/LevelLoader.h"
#include "screens/EndGameDialog.h"
#include "screens/Hint.h"
#include "texts/Lang.h"

namespace {
constexpr platform::Point CaptionPlace{28, 12};
} // namespace

void Kessvale::newGame(bool showDialog) {
    levelLost = false;
    clearBoard();
    // The new board would bury the overlay.
    aboutOver();

    const auto hint = LevelLoader::loadLevel(currentLevel);
    drawBoxes();

    const std::string caption = Lang::Level() + std::to_string(currentLevel);
    levelText->setPosition(CaptionPlace);
    levelText->setText(caption);
    levelText->setFormat(levelFormat);

    if (showDialog && hint) {
        showHint = add<Hint>("Kessvale - " + caption, *hint, [this] { closeHint(); });
    } else {
        startPlay();
    }
    raiseVisibleMenu();
}

void Kessvale::clearBoard() {
    for (const auto& track : boxList) {
        removeChild(*track);
        track->cleanUp();
    }
    for (const auto& train : bulletList) {
        removeChild(*train->map);
    }
    drop(showHint);
    boxList.clear();
    bulletList.clear();
}

void Kessvale::drawBoxes() {
    for (const auto& track : boxList) {
        addChild(track);
    }
}

void Kessvale::startPlay() {
    gameInProgress = true;
    myTimer.start();
}

void Kessvale::closeHint() {
    drop(showHint);
    startPlay();
}

/// Runs in the middle of a tick. The timer is left running; its ticks do nothing until the next level.
void Kessvale::gameWon() {
    gameInProgress = false;
    levelsWon.at(static_cast<std::size_t>(currentLevel)) = true;
    saveData();
    countWins();
    showGameOver(true);
}

void Kessvale::gameLost() {
    gameInProgress = false;
    showGameOver(false);
}

void Kessvale::showGameOver(bool win) {
    gameOverDialog = add<EndGameDialog>(
        win, [this] { closeDialogNextGame(); }, [this] { closeDialogReplayGame(); },
        [this] { closeDialogMainMenu(); });
}

/// The next level needs no lock test: winning this one has opened it, if it was not open already.
void Kessvale::closeDialogNextGame() {
    if (currentLevel == MAXLEVEL) {
        closeDialogMainMenu();
        return;
    }
    ++currentLevel;
    drop(gameOverDialog);
    newGame(true);
}

void Kessvale::closeDialogReplayGame() {
    drop(gameOverDialog);
    newGame(false);
}

void Kessvale::closeDialogMainMenu() {
    showHighScores();
    drop(gameOverDialog);
}

void Kessvale::restartLevel() {
    if (gameInProgress) {
        newGame(false);
    }
    menuUP(false);
}

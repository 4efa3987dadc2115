#pragma once

#include "game/Kessvale.h"
#include "levels/LevelRecord.h"
#include "platform/Application.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/Window.h"
#include "tests/support/TempFolder.h"

/// The real game in a real window, on a throw-away store, with its clock in the benchmark's hands. It
/// begins on the level list.
class Rig {
public:
    Rig();

    void pass(platform::Duration time);
    void frame() { window.showFrame(application.stage); }

    /// Starts a level as its button would, but without its hint.
    void startLevel(int level);
    /// Makes the taps that the level's file has for now, and then lets one tick pass.
    void playTick();
    void playToTheEnd();
    static bool levelOver() { return Kessvale::levelLost || Kessvale::outstandingTrains == 0; }

    /// Plays every level to find the moment with the most images on the board, and stops at that moment.
    void goToBusiestMoment();
    /// The board's images that are on the display, from the bottom up: file name and place.
    std::vector<std::pair<std::string, platform::Rect>> boardImages();

    TempFolder storeFolder;
    const std::filesystem::path dataFolder = platform::sdl::findDataFolder();
    platform::sdl::Desktop desktop{dataFolder / "assets", storeFolder.path};
    platform::sdl::Window window;
    platform::Application application{desktop};
    Kessvale& game = *application.stage.add<Kessvale>();

private:
    std::vector<TapRecord> taps;
    int ticksPlayed = 0;
};

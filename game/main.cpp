/*
 * Sets up the desktop device, the window and the application, puts the game on the stage and lets
 * the window drive it until it ends or an exception arrives.
 */
#include "game/Kessvale.h"
#include "platform/Application.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/Window.h"
#include "screens/Palette.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main() {
    using namespace platform;
    try {
        const auto dataFolder = sdl::findDataFolder();
        sdl::Desktop desktop(dataFolder / "assets", sdl::findStoreFolder("Quorlin", "Kessvale"));
        sdl::Window window({.title = "Kessvale", .dataFolder = dataFolder, .stageColor = palette::Ground});
        // Declared after the desktop it refers to, so it is destroyed first.
        Application application(desktop);
        application.stage.add<Kessvale>();
        window.run(application);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kessvale: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

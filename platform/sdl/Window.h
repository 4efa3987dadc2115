#pragma once

#include "platform/sdl/SdlCanvas.h"

#include <filesystem>
#include <string>

namespace platform {
class Application;
}

namespace platform::sdl {

/// The widths of the frame that the window manager puts round a window.
struct Borders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    bool operator==(const Borders&) const = default;
};

/// Where the window's inside opens: at the stage's own size, or as much of it as fits, and centred with its
/// frame in the usable part of the desktop.
Rect openingPlace(Rect usable, Borders borders);

/// The desktop window that shows an application and drives it.
class Window {
public:
    struct Options {
        std::string title;
        /// As `findDataFolder` gives it.
        std::filesystem::path dataFolder;
        Color stageColor;
    };

    /// Throws `Error` when there is no display or no font.
    explicit Window(const Options& options);

    /// Feeds the application input and time until it exits. Sleeps whenever nothing is due.
    void run(Application& application);

    void showFrame(Stage& stage);
    SDL_Renderer& renderer() const { return *sdlRenderer; }
    std::size_t framesShown() const { return frameCount; }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    void handle(const SDL_Event& event, Application& application);

    Fonts fonts;
    Video video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> sdlRenderer;
    SdlCanvas canvas;
    /// The window has lost what it showed, although the stage has not changed.
    bool exposed = true;
    bool bordersFit = false;
    std::size_t frameCount = 0;
};

} // namespace platform::sdl

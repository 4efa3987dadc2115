#include "platform/sdl/Window.h"

#include "platform/Application.h"
#include "platform/sdl/Input.h"

#include <SDL_image.h>

#include <chrono>
#include <csignal>

namespace platform::sdl {

namespace {

constexpr Size SmallestWindow{StageWidth / 4, StageHeight / 4};

/// The first display, less the desktop's panels.
Rect usableArea() {
    SDL_Rect area{0, 0, StageWidth, StageHeight};
    SDL_GetDisplayUsableBounds(0, &area);
    return {area.x, area.y, area.w, area.h};
}

SDL_Window* createWindow(const std::string& title) {
    const auto [x, y, width, height] = openingPlace(usableArea(), {});
    // Hidden at first, because creating the renderer may replace the native window.
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), x, y, width, height,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        throw Error("cannot open a window");
    }
    return window;
}

SDL_Renderer* createRenderer(SDL_Window& window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, 0);
    if (!renderer) {
        throw Error("cannot draw in the window");
    }
    return renderer;
}

/// Returns false while the window manager has not yet said how wide the borders are.
bool makeRoomForBorders(SDL_Window& window) {
    Borders borders;
    SDL_GetWindowBordersSize(&window, &borders.top, &borders.left, &borders.bottom, &borders.right);
    if (borders == Borders{}) {
        return false;
    }
    const Rect place = openingPlace(usableArea(), borders);
    SDL_SetWindowSize(&window, place.width, place.height);
    SDL_SetWindowPosition(&window, place.x, place.y);
    return true;
}

/// Closing the terminal sends SIGHUP, which would skip the exit save. SDL turns SIGTERM into a request to
/// quit.
void quitOnHangUp() {
    // Under nohup the signal is ignored, and stays so.
    if (std::signal(SIGHUP, SIG_IGN) != SIG_IGN) {
        std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
    }
}

} // namespace

Rect openingPlace(Rect usable, Borders borders) {
    const Rect room{usable.x + borders.left, usable.y + borders.top,
                    usable.width - borders.left - borders.right,
                    usable.height - borders.top - borders.bottom};
    const Size size =
        Viewport({std::min(room.width, StageWidth), std::min(room.height, StageHeight)}).area().size();
    return {room.x + (room.width - size.width) / 2, room.y + (room.height - size.height) / 2, size.width,
            size.height};
}

Window::Video::Video() {
    // Left to itself SDL falls back to an invisible display, and the game would run unseen. Wayland's
    // library complains on stderr when it is tried without a runtime folder.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw Error("cannot open a display");
    }
    // There is nothing to type, so no input method or on-screen keyboard should come up.
    SDL_StopTextInput();
    quitOnHangUp();
}

Window::Window(const Options& options)
    : fonts(options.dataFolder / "fonts"), window(createWindow(options.title)),
      sdlRenderer(createRenderer(*window)), canvas(*sdlRenderer, fonts, options.stageColor) {
    if (const Surface icon{IMG_Load((options.dataFolder / "assets/icon.png").c_str())}) {
        SDL_SetWindowIcon(window.get(), icon.get());
    }
    SDL_SetWindowMinimumSize(window.get(), SmallestWindow.width, SmallestWindow.height);
    SDL_ShowWindow(window.get());
}

void Window::run(Application& application) {
    Clock& clock = application.clock;
    const auto epoch = std::chrono::steady_clock::now() - clock.now();
    const auto now = [epoch] {
        return std::chrono::floor<Duration>(std::chrono::steady_clock::now() - epoch);
    };

    while (!application.exited()) {
        if (std::exchange(exposed, false) || application.stage.needsFrame()) {
            showFrame(application.stage);
        }
        constexpr int Forever = -1;
        const auto deadline = clock.nextDeadline();
        const int timeout =
            deadline ? static_cast<int>(std::max(*deadline - now(), Duration::zero()).count()) : Forever;

        SDL_Event event;
        bool hasEvent = SDL_WaitEventTimeout(&event, timeout) != 0;
        // Before the events, so that timers that they start count from now.
        clock.advanceTo(now());
        for (; hasEvent && !application.exited(); hasEvent = SDL_PollEvent(&event) != 0) {
            handle(event, application);
            // Completes the image loads that the event asked for, so that no frame lacks them.
            clock.advanceTo(clock.now());
        }
    }
}

void Window::showFrame(Stage& stage) {
    canvas.drawFrame(stage);
    SDL_RenderPresent(sdlRenderer.get());
    ++frameCount;
}

void Window::handle(const SDL_Event& event, Application& application) {
    if (event.type == SDL_WINDOWEVENT && !bordersFit) {
        bordersFit = makeRoomForBorders(*window);
    }
    if (event.type == SDL_RENDER_DEVICE_RESET) {
        canvas.dropTextures();
        exposed = true;
    } else if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                 event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
        exposed = true;
    }
    Size size;
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    dispatch(event, size, application);
}

} // namespace platform::sdl

/*
 * Translates SDL events into calls on the application's stage and pointers. Keys go to the stage
 * as key codes, while mouse and fingers share the pointers, told apart by id, with positions
 * converted from window to stage units first. Echoes between mouse and touch are dropped on both
 * sides, so that one press counts once.
 */
#include "platform/sdl/Input.h"

#include "platform/Application.h"
#include "platform/Viewport.h"

#include <limits>

namespace platform::sdl {

namespace {

// Finger ids are passed on as SDL gives them, so the mouse takes the far end of the range to keep
// clear of them.
constexpr Pointers::Id Mouse = std::numeric_limits<Pointers::Id>::min();
/// In stage pixels for each notch.
constexpr float WheelStep = 156;

std::optional<int> keyCodeOf(SDL_Keycode symbol) {
    switch (symbol) {
    case SDLK_AC_BACK:
    case SDLK_ESCAPE: return key::Back;
    case SDLK_MENU:
    case SDLK_APPLICATION:
    case SDLK_F10: return key::Menu;
    default: break;
    }
    // SDL's letter codes are lower-case ASCII, so `SDLK_c` is 2 past `SDLK_a` and becomes 'C'.
    if (symbol >= SDLK_a && symbol <= SDLK_z) {
        return symbol - SDLK_a + 'A';
    }
    return std::nullopt;
}

void dispatchKey(const SDL_KeyboardEvent& event, Stage& stage) {
    // Holding Escape must not run back through every page and quit.
    if (const auto code = keyCodeOf(event.keysym.sym); code && !event.repeat) {
        stage.keyDown(*code);
    }
}

void dispatchButton(const SDL_MouseButtonEvent& event, const Viewport& viewport, Pointers& pointers) {
    // SDL can echo a touch as a click. The touch has been counted already.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Point point = viewport.toStage(event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        pointers.press(Mouse, point);
    } else {
        pointers.release(Mouse, point);
    }
}

void dispatchFinger(const SDL_TouchFingerEvent& event, Size window, Pointers& pointers) {
    // Likewise a click echoed as a touch.
    if (event.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    // SDL gives finger positions as fractions of the window: 0.5 across a window 800 wide is 400.
    const Point point =
        Viewport(window).toStage(double{event.x} * window.width, double{event.y} * window.height);
    switch (event.type) {
    case SDL_FINGERDOWN: pointers.press(event.fingerId, point); break;
    case SDL_FINGERMOTION: pointers.move(event.fingerId, point); break;
    // `dispatch` passes only three event types here, so this is the finger lifting.
    default: pointers.release(event.fingerId, point); break;
    }
}

} // namespace

void dispatch(const SDL_Event& event, Size window, Application& application) {
    const Viewport viewport(window);
    Pointers& pointers = application.pointers;
    switch (event.type) {
    // SDL sends this for a closed window, and for SIGINT and SIGTERM. `Window` adds SIGHUP.
    case SDL_QUIT: application.exit(); break;
    case SDL_KEYDOWN: dispatchKey(event.key, application.stage); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: dispatchButton(event.button, viewport, pointers); break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            pointers.move(Mouse, viewport.toStage(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEWHEEL:
        // Rolling up is positive in SDL, so the sign is turned: one notch up gives -156, half a
        // notch down 78.
        pointers.wheel(viewport.toStage(event.wheel.mouseX, event.wheel.mouseY),
                       static_cast<int>(-event.wheel.preciseY * WheelStep));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: dispatchFinger(event.tfinger, window, pointers); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The release may go to another window once focus is lost, so no press may stay open.
            pointers.cancelAll();
        }
        break;
    default: break;
    }
}

} // namespace platform::sdl

#pragma once

#include "platform/Geometry.h"

#include <SDL.h>

namespace platform {
class Application;
}

namespace platform::sdl {

/// Hands one SDL event to the application, if it is one of input or a request to quit. `window` is the
/// window's size in the units of mouse events.
void dispatch(const SDL_Event& event, Size window, Application& application);

} // namespace platform::sdl

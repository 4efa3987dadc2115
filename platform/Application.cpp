#include "platform/Application.h"

#include <cassert>

namespace platform {

Application::Application(Device& theDevice) : device(theDevice) {
    assert(!instance);
    instance = this;
}

Application::~Application() {
    // What stands on the stage goes first, while all that it relies on is still there.
    stage.removeChildren();
    instance = nullptr;
}

Application& Application::current() {
    assert(instance);
    return *instance;
}

ImagePtr Application::image(const std::string& name) {
    const auto [entry, isNew] = images.try_emplace(name);
    if (isNew) {
        entry->second = device.decodeImage(name);
    }
    return entry->second;
}

void Application::exit() {
    if (!std::exchange(hasExited, true)) {
        exiting.emit();
    }
}

} // namespace platform

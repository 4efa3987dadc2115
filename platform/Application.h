#pragma once

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Pointers.h"
#include "platform/Stage.h"

#include <map>
#include <string>

namespace platform {

/// One run of the program: its stage, its time and its device. It has no loop of its own; a window or a
/// test feeds it input and moves its clock. Only one exists at a time.
class Application {
public:
    explicit Application(Device& theDevice);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    static Application& current();

    /// Decodes a picture on first use and shares it from then on. Screens load through `ImageLoader`.
    ImagePtr image(const std::string& name);

    /// Sends `exiting`, once, and asks whoever drives the application to stop.
    void exit();
    bool exited() const { return hasExited; }

    Device& device;
    Clock clock;
    Signal<> exiting;
    Stage stage;
    Pointers pointers{stage, clock};

private:
    static inline Application* instance = nullptr;

    std::map<std::string, ImagePtr> images;
    bool hasExited = false;
};

} // namespace platform

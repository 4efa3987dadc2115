#pragma once

#include "platform/Image.h"
#include "platform/Store.h"

#include <memory>
#include <string>

namespace platform {

/// What an application needs from the machine, apart from a window: the desktop, or a test's stand-in.
class Device {
public:
    virtual ~Device() = default;

    /// One of the application's pictures, or nothing when the file is missing or broken.
    virtual ImagePtr decodeImage(const std::string& name) = 0;

    /// Always gives a store, if only one that holds nothing and cannot be flushed.
    virtual std::unique_ptr<Store> openStore(const std::string& name) = 0;

    /// The code of the user's language, such as "es", or an empty text.
    virtual std::string language() = 0;

    /// Hands the address to the system and returns at once. A failure is not reported.
    virtual void openUrl(const std::string& url) = 0;
};

} // namespace platform

#pragma once

#include "platform/Image.h"
#include "platform/Timer.h"

#include <optional>
#include <string>

namespace platform {

/// Loads one image at a time. Destroying the loader, or loading another, cancels the load under way.
class ImageLoader {
public:
    using Completion = std::function<void(const ImagePtr&)>;

    /// Returns at once. The completion runs as an event of its own, with no image if the file is missing
    /// or broken.
    void load(std::string name, Completion completion);
    void cancel() { pending.reset(); }

private:
    std::optional<Timer> pending;
};

} // namespace platform

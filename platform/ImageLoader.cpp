/*
 * Defers each load to a one-shot timer of zero length; replacing that timer drops a load not yet
 * delivered.
 */
#include "platform/ImageLoader.h"

#include "platform/Application.h"

#include <utility>

namespace platform {

void ImageLoader::load(std::string name, Completion completion) {
    pending.emplace(
        Timer::Mode::Once, Duration::zero(),
        [file = std::move(name), done = std::move(completion)] { done(Application::current().image(file)); });
    pending->start();
}

} // namespace platform

#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A link that opens a new mail to `address`, with the subject percent-encoded.
std::string mailtoUrl(std::string_view address, std::string_view subject);

} // namespace platform

/*
 * Builds the link byte by byte, escaping whatever in the subject is not unreserved.
 */
#include "platform/Url.h"

namespace platform {

std::string mailtoUrl(std::string_view address, std::string_view subject) {
    constexpr std::string_view Unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view Hex = "0123456789ABCDEF";

    std::string url = "mailto:" + std::string(address) + "?subject=";
    for (const char character : subject) {
        if (Unreserved.find(character) != std::string_view::npos) {
            url += character;
        } else {
            // A plain char may be negative, which would spoil the index. Byte 195 gives 12 and 3,
            // hence "%C3".
            const auto byte = static_cast<unsigned char>(character);
            url += {'%', Hex[byte / 16], Hex[byte % 16]};
        }
    }
    return url;
}

} // namespace platform

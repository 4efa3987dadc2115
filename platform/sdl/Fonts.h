#pragma once

#include "platform/TextFormat.h"
#include "platform/sdl/Painter.h"

#include <SDL_ttf.h>

#include <filesystem>

namespace platform::sdl {

/// The game's typeface, regular and bold.
class Fonts {
public:
    /// Throws `Error` when a font is missing from the folder or broken.
    explicit Fonts(const std::filesystem::path& folder);

    /// One line at the real pixel size, with its origin at the left end of the baseline.
    Painting paint(const std::string& line, const TextFormat& format, double scale);

private:
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    using Font = Handle<TTF_Font, TTF_CloseFont>;

    static Font open(const std::filesystem::path& file);

    Library library;
    Font regular;
    Font bold;
};

} // namespace platform::sdl

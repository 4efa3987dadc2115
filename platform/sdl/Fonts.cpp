/*
 * Opens both faces once, then renders single lines of text as surfaces placed about their
 * baseline.
 */
#include "platform/sdl/Fonts.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

Fonts::Library::Library() {
    if (TTF_Init() != 0) {
        throw Error("cannot start the font library");
    }
}

// `library` is declared before the fonts, so it starts before they open and quits after they
// close.
Fonts::Fonts(const std::filesystem::path& folder)
    : regular(open(folder / "Roboto-Regular.ttf")), bold(open(folder / "Roboto-Bold.ttf")) {}

Fonts::Font Fonts::open(const std::filesystem::path& file) {
    Font font(TTF_OpenFont(file.c_str(), TextFormat{}.size));
    if (!font) {
        throw Error("cannot load the font " + file.filename().string());
    }
    // Keeps letters evenly spaced in a small window.
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return font;
}

Painting Fonts::paint(const std::string& line, const TextFormat& format, double scale) {
    TTF_Font* font = (format.bold ? bold : regular).get();
    // The face keeps its last size, so each call sets it; 56 at scale 0.5 gives 28.
    TTF_SetFontSize(font, std::max(1, static_cast<int>(std::lround(format.size * scale))));
    const SDL_Color color{format.color.red, format.color.green, format.color.blue, format.color.alpha};
    // An ascent of 26 puts the surface's top at -26, above the baseline.
    return {Surface(TTF_RenderUTF8_Blended(font, line.c_str(), color)), {0, -TTF_FontAscent(font)}};
}

} // namespace platform::sdl

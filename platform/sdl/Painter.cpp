#include "platform/sdl/Painter.h"

#include <SDL_image.h>
#include <cairo.h>

#include <cmath>
#include <numbers>
#include <span>

namespace platform::sdl {

namespace {

using CairoSurface = Handle<cairo_surface_t, cairo_surface_destroy>;
using CairoPattern = Handle<cairo_pattern_t, cairo_pattern_destroy>;

/// Picture files have this many pixels to a stage pixel, to stay sharp in a large window.
constexpr int FileResolution = 2;

constexpr Uint32 CairoFormat = SDL_PIXELFORMAT_ARGB8888;
/// From this layout the software renderer blends a colour onto itself exactly. From Cairo's it comes out
/// a shade darker, and the veil shows as a square around every piece.
constexpr Uint32 TextureFormat = SDL_PIXELFORMAT_ABGR8888;

/// Lets Cairo work on the surface's own pixels.
CairoSurface wrap(SDL_Surface& surface) {
    return CairoSurface(cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface.pixels),
                                                            CAIRO_FORMAT_ARGB32, surface.w, surface.h,
                                                            surface.pitch));
}

class DecodedImage : public Image {
public:
    explicit DecodedImage(Surface premultiplied)
        : Image({premultiplied->w / FileResolution, premultiplied->h / FileResolution}),
          pixels(std::move(premultiplied)) {}

    const Surface pixels;
};

/// Replaces each colour channel of the translucent pixels by `convert(channel, alpha)`.
template <typename Convert>
void convertTranslucent(SDL_Surface& surface, const Convert& convert) {
    const auto count = static_cast<std::size_t>(surface.h) * static_cast<std::size_t>(surface.w);
    for (Uint32& pixel : std::span(static_cast<Uint32*>(surface.pixels), count)) {
        if (const Uint32 alpha = pixel >> 24; alpha != 255) {
            const auto channel = [&](int shift) -> Uint32 {
                return convert((pixel >> shift) & 255, alpha) << shift;
            };
            pixel = alpha == 0 ? 0 : alpha << 24 | channel(16) | channel(8) | channel(0);
        }
    }
}

// Cairo works with colours multiplied by their alpha, which SDL's software renderer cannot blend. Both
// ways round to the nearest, or the round trip would darken the veils in the pieces.

void premultiply(SDL_Surface& surface) {
    convertTranslucent(surface, [](Uint32 channel, Uint32 alpha) { return (channel * alpha + 127) / 255; });
}

void unpremultiply(SDL_Surface& surface) {
    convertTranslucent(surface, [](Uint32 channel, Uint32 alpha) {
        return std::min((channel * 255 + alpha / 2) / alpha, Uint32{255});
    });
}

/// Runs `draw` on a clear surface that covers `area`, which is in window pixels about the origin.
template <typename Draw>
Painting paint(Rect area, const Draw& draw) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, area.width, area.height, 32, CairoFormat));
    if (!surface) {
        return {};
    }
    const CairoSurface target = wrap(*surface);
    const Handle<cairo_t, cairo_destroy> context(cairo_create(target.get()));
    cairo_translate(context.get(), -area.x, -area.y);
    draw(context.get());
    cairo_surface_flush(target.get());
    unpremultiply(*surface);
    return {Surface(SDL_ConvertSurfaceFormat(surface.get(), TextureFormat, 0)), area.topLeft()};
}

int scaledUp(int length, double scale) {
    return std::max(1, static_cast<int>(std::ceil(length * scale - 1e-6)));
}

double unit(std::uint8_t channel) {
    return channel / 255.0;
}

void trace(cairo_t* context, const Path& path) {
    Point from = path.start;
    cairo_move_to(context, from.x, from.y);
    for (const auto& [control, end] : path.segments) {
        // Cairo has only cubic curves; this is the one that equals the quadratic.
        cairo_curve_to(context, (from.x + 2.0 * control.x) / 3, (from.y + 2.0 * control.y) / 3,
                       (end.x + 2.0 * control.x) / 3, (end.y + 2.0 * control.y) / 3, end.x, end.y);
        from = end;
    }
}

} // namespace

ImagePtr decodePng(const std::filesystem::path& file) {
    const Surface loaded(IMG_Load(file.c_str()));
    Surface pixels(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), CairoFormat, 0) : nullptr);
    if (!pixels) {
        return nullptr;
    }
    premultiply(*pixels);
    return std::make_shared<DecodedImage>(std::move(pixels));
}

Painting paintImage(const Image& image, int degrees, double scale) {
    SDL_Surface& pixels = *static_cast<const DecodedImage&>(image).pixels;
    // Rounded up, so that tiles laid side by side never leave a gap, whatever the scale.
    const Size size{scaledUp(image.size.width, scale), scaledUp(image.size.height, scale)};
    return paint(rotatedBounds(size, degrees), [&](cairo_t* context) {
        cairo_rotate(context, degrees * std::numbers::pi / 180);
        cairo_scale(context, static_cast<double>(size.width) / pixels.w,
                    static_cast<double>(size.height) / pixels.h);
        const CairoSurface source = wrap(pixels);
        cairo_set_source_surface(context, source.get(), 0, 0);
        // Padding keeps a tile's rim from fading out, which would show as a seam.
        cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
        cairo_rectangle(context, 0, 0, pixels.w, pixels.h);
        cairo_fill(context);
    });
}

Painting paintPath(const Path& path, double scale) {
    const Rect bounds = path.bounds();
    const Rect area{static_cast<int>(std::floor(bounds.x * scale)),
                    static_cast<int>(std::floor(bounds.y * scale)), scaledUp(bounds.width, scale) + 1,
                    scaledUp(bounds.height, scale) + 1};
    return paint(area, [&](cairo_t* context) {
        cairo_scale(context, scale, scale);
        const CairoPattern fill(cairo_pattern_create_linear(0, bounds.y, 0, bounds.bottom()));
        for (const auto& [position, color] : path.gradient) {
            cairo_pattern_add_color_stop_rgba(fill.get(), position / 100.0, unit(color.red),
                                              unit(color.green), unit(color.blue), unit(color.alpha));
        }
        cairo_set_source(context, fill.get());
        trace(context, path);
        cairo_fill(context);
    });
}

Painting paintDisc(int radius, Color color) {
    return paint(Rect{}.grown(radius), [&](cairo_t* context) {
        cairo_set_source_rgba(context, unit(color.red), unit(color.green), unit(color.blue),
                              unit(color.alpha));
        cairo_arc(context, 0, 0, radius, 0, 2 * std::numbers::pi);
        cairo_fill(context);
    });
}

} // namespace platform::sdl

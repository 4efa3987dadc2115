/*
 * Draws a frame in window pixels while the stage calls back into the canvas. A stack of frames
 * carries the current origin and clip: `push` and `pop` must pair up, and `clip` narrows the top
 * one. Each `draw` first skips what lies outside the clip, then fills rectangles or copies a
 * cached sprite, which is painted on first use.
 */
#include "platform/sdl/SdlCanvas.h"

#include "platform/Stage.h"

namespace platform::sdl {

namespace {

constexpr Color MarginColor = Color::rgb(0x1E242C);

/// Pictures and shapes are few and are kept. Texts are many: the level list alone has hundreds.
constexpr int TextLifetimeInFrames = 30;

// An opaque colour can overwrite what is there, which gives the same result as blending for less
// work.
void setColor(SDL_Renderer& renderer, Color color) {
    SDL_SetRenderDrawBlendMode(&renderer, color.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer, color.red, color.green, color.blue, color.alpha);
}

} // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& theRenderer, Fonts& theFonts, Color stageColor)
    : renderer(theRenderer), fonts(theFonts), background(stageColor) {}

void SdlCanvas::drawFrame(Stage& stage) {
    Size window;
    SDL_GetRendererOutputSize(&renderer, &window.width, &window.height);
    if (std::exchange(viewport, Viewport(window)).scale() != viewport.scale()) {
        dropTextures();
    }
    // The base frame starts at the stage's corner but clips to the whole window, so the stage may
    // draw past its edges.
    frames = {{viewport.area().topLeft(), {0, 0, window.width, window.height}}};

    setColor(renderer, background);
    SDL_RenderClear(&renderer);
    stage.render(*this);
    // Comes after the stage, to cover whatever was drawn past its edges.
    fillMargins(window);
    // Use resets a text's count to 0 and this call adds 1, so a text goes at the end of its 30th
    // unused frame in a row.
    texts.expire(TextLifetimeInFrames);
}

// The keys hold no scale, so a picture, path or text painted at one scale would be found again at
// another unless the caches are emptied.
void SdlCanvas::dropTextures() {
    images.clear();
    discs.clear();
    paths.clear();
    texts.clear();
}

void SdlCanvas::fillMargins(Size window) {
    const Rect stage = viewport.area();
    fill({0, 0, window.width, stage.y}, MarginColor);
    fill({0, stage.bottom(), window.width, window.height - stage.bottom()}, MarginColor);
    fill({0, 0, stage.x, window.height}, MarginColor);
    fill({stage.right(), 0, window.width - stage.right(), window.height}, MarginColor);
}

void SdlCanvas::push(Point offset) {
    Frame frame = frames.back();
    frame.origin = frame.origin + Point{viewport.scaled(offset.x), viewport.scaled(offset.y)};
    frames.push_back(frame);
}

// The base frame must stay, because the top of the stack is read again after the removal.
void SdlCanvas::pop() {
    const SDL_Rect inner = frames.back().clip;
    frames.pop_back();
    if (!SDL_RectEquals(&inner, &frames.back().clip)) {
        SDL_RenderSetClipRect(&renderer, frames.size() > 1 ? &frames.back().clip : nullptr);
    }
}

// Lasts until the current frame is popped, and can only shrink the visible part, never reach
// beyond the outer clip.
void SdlCanvas::clip(Rect area) {
    const SDL_Rect wanted = toWindow(area);
    const SDL_Rect outer = frames.back().clip;
    SDL_IntersectRect(&wanted, &outer, &frames.back().clip);
    if (!SDL_RectEquals(&outer, &frames.back().clip)) {
        SDL_RenderSetClipRect(&renderer, &frames.back().clip);
    }
}

void SdlCanvas::draw(const Box& box) {
    if (!inView(box.area)) {
        return;
    }
    const auto [x, y, width, height] = toWindow(box.area);
    // The cap keeps the bands from getting negative sizes: in a box of 100 by 40, a radius of 30
    // becomes 20.
    const int r = std::min({viewport.scaled(box.radius), width / 2, height / 2});
    // The parts never overlap, or a translucent colour would be blended twice. With a box of 100
    // by 40 and r = 10, this band is 100 by 20, those above and below are 80 by 10, and four
    // corners of 10 by 10 remain.
    fill({x, y + r, width, height - 2 * r}, box.color);
    if (r == 0) {
        return;
    }
    // Only the corners need smoothing, so even a large panel costs one small texture.
    fill({x + r, y, width - 2 * r, r}, box.color);
    fill({x + r, y + height - r, width - 2 * r, r}, box.color);
    const Sprite& disc = discs.get(renderer, {r, box.color}, [&] { return paintDisc(r, box.color); });
    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        // Each corner takes its own quarter of the disc: the top right one reads from (r, 0).
        const SDL_Rect from{corner.x * r, corner.y * r, r, r};
        const SDL_Rect to{x + corner.x * (width - r), y + corner.y * (height - r), r, r};
        SDL_RenderCopy(&renderer, disc.texture.get(), &from, &to);
    }
}

void SdlCanvas::draw(const Path& path) {
    if (inView(path.bounds())) {
        copy(paths.get(renderer, path, [&] { return paintPath(path, viewport.scale()); }),
             frames.back().origin);
    }
}

void SdlCanvas::draw(const ImagePtr& image, int degrees) {
    // The picture turns about its top-left corner, so one of 40 by 20 at 90 degrees covers -20 to
    // 0 across and 0 to 40 down.
    if (inView(rotatedBounds(image->size, degrees))) {
        copy(images.get(renderer, {image, degrees},
                        [&] { return paintImage(*image, degrees, viewport.scale()); }),
             frames.back().origin);
    }
}

void SdlCanvas::draw(const std::string& line, const TextFormat& format, Rect area) {
    if (!inView(area)) {
        return;
    }
    const Sprite& sprite =
        texts.get(renderer, {line, format}, [&] { return fonts.paint(line, format, viewport.scale()); });
    const SDL_Rect box = toWindow(area);
    // A sprite 80 wide in a box of 200 is indented by 60. A line wider than its box gets a
    // negative indent and sticks out on both sides.
    const int indent = format.align == Align::Center ? (box.w - sprite.area.width) / 2 : 0;
    copy(sprite, {box.x + indent, box.y + viewport.scaled(format.baseline())});
}

// Scales the edges and takes the size from their difference, so two areas that share an edge
// within a frame meet without gap or overlap.
SDL_Rect SdlCanvas::toWindow(Rect area) const {
    const int left = viewport.scaled(area.x);
    const int top = viewport.scaled(area.y);
    const Point origin = frames.back().origin;
    return {origin.x + left, origin.y + top, viewport.scaled(area.right()) - left,
            viewport.scaled(area.bottom()) - top};
}

bool SdlCanvas::inView(Rect area) const {
    const SDL_Rect box = toWindow(area);
    return SDL_HasIntersection(&box, &frames.back().clip) == SDL_TRUE;
}

void SdlCanvas::fill(SDL_Rect area, Color color) {
    if (!SDL_RectEmpty(&area)) {
        setColor(renderer, color);
        SDL_RenderFillRect(&renderer, &area);
    }
}

void SdlCanvas::copy(const Sprite& sprite, Point origin) {
    const SDL_Rect to{origin.x + sprite.area.x, origin.y + sprite.area.y, sprite.area.width,
                      sprite.area.height};
    SDL_RenderCopy(&renderer, sprite.texture.get(), nullptr, &to);
}

} // namespace platform::sdl

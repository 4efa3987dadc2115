#pragma once

#include "platform/Canvas.h"
#include "platform/Viewport.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/SpriteCache.h"

#include <utility>
#include <vector>

namespace platform {
class Stage;
}

namespace platform::sdl {

/// Draws the stage with an SDL renderer. Pictures, shapes and texts are painted once at the real pixel
/// size, so a frame is only fills and unscaled copies: sharp, and fast even without a GPU.
class SdlCanvas : private Canvas {
public:
    SdlCanvas(SDL_Renderer& theRenderer, Fonts& theFonts, Color stageColor);

    /// Draws a whole frame, margins included, without presenting it.
    void drawFrame(Stage& stage);
    /// For when the renderer has lost its textures.
    void dropTextures();

private:
    /// In window pixels. Each origin is rounded on its own, so that a group never wobbles as it moves.
    struct Frame {
        Point origin;
        SDL_Rect clip;
    };

    void push(Point offset) override;
    void pop() override;
    void clip(Rect area) override;
    void draw(const Box& box) override;
    void draw(const Path& path) override;
    void draw(const ImagePtr& image, int degrees) override;
    void draw(const std::string& line, const TextFormat& format, Rect area) override;

    void fillMargins(Size window);
    SDL_Rect toWindow(Rect area) const;
    bool inView(Rect area) const;
    void fill(SDL_Rect area, Color color);
    void copy(const Sprite& sprite, Point origin);

    SDL_Renderer& renderer;
    Fonts& fonts;
    Color background;
    Viewport viewport{StageArea.size()};
    std::vector<Frame> frames;

    SpriteCache<std::pair<ImagePtr, int>> images;
    SpriteCache<std::pair<int, Color>> discs;
    SpriteCache<Path> paths;
    SpriteCache<std::pair<std::string, TextFormat>> texts;
};

} // namespace platform::sdl

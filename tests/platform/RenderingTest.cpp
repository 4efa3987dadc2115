/*
 * Draws the stage into memory and then examines single pixels: where text and turned pictures
 * land, whether tiles join, and whether a canvas still draws correctly after a change of size.
 * drawAt makes a texture of the window's size, lets the canvas draw on it and copies the result
 * into pixels, which pixel and inkIn then read. Each draw replaces the last, so a test that
 * compares two frames must copy the first. The last test leaves the canvas aside and loads the
 * picture files themselves.
 */
#include "board/Track.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Buttons.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/SdlCanvas.h"
#include "screens/LevelButton.h"
#include "screens/Palette.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>

using namespace platform;

namespace {

/// Draws with the real pictures and SDL's software renderer, into memory. One canvas serves every size, as
/// it does in a window that is resized.
struct Rendering : testing::Test {
    void drawAt(Size size) { drawAt(size, canvas); }

    void drawAt(Size size, sdl::SdlCanvas& with) {
        application.clock.advanceTo(application.clock.now());
        const sdl::Texture window(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888,
                                                    SDL_TEXTUREACCESS_TARGET, size.width, size.height));
        SDL_SetRenderTarget(renderer.get(), window.get());
        with.drawFrame(application.stage);
        // Kept as the row length by which pixel finds its place.
        width = size.width;
        pixels.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
        // Must happen while the texture is still the render target. The pitch is 4 * width, since
        // this format spends 32 bits on a pixel.
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), 4 * width);
    }

    Color pixel(int x, int y) const { return Color::rgb(*(pixels.begin() + std::ptrdiff_t{y} * width + x)); }

    /// The box round all within `area` that is not bare ground.
    Rect inkIn(Rect area) const {
        // Starts empty, and SDL_UnionRect passes over an empty rectangle, so the first dot does
        // not stretch the box to the origin. Without any ink the result is all zeros.
        SDL_Rect ink{};
        for (int y = area.y; y < area.bottom(); ++y) {
            for (int x = area.x; x < area.right(); ++x) {
                if (const SDL_Rect dot{x, y, 1, 1}; pixel(x, y) != palette::Ground) {
                    SDL_UnionRect(&ink, &dot, &ink);
                }
            }
        }
        return {ink.x, ink.y, ink.w, ink.h};
    }

    TempFolder folder;
    sdl::Desktop desktop{DATA_FOLDER "/assets", folder.path};
    sdl::Fonts fonts{DATA_FOLDER "/fonts"};
    Application application{desktop};
    // The software renderer needs a surface to be created on, but frames go to the textures of
    // drawAt, so one pixel is enough. Surface, renderer and canvas must stay in this order, as
    // each is built on the one before.
    sdl::Surface unused{SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888)};
    sdl::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateSoftwareRenderer(unused.get())};
    sdl::SdlCanvas canvas{*renderer, fonts, palette::Ground};
    std::vector<Uint32> pixels;
    int width = 0;
};

TEST_F(Rendering, TextIsPaintedCentredOrFromTheLeftWithEachLineBeneathTheLast) {
    application.stage.add<TextField>("HHHH\nHH", TextFormat{.size = 100}, Point{200, 100}, 800);
    application.stage.add<TextField>("HH", TextFormat{.size = 100, .align = Align::Left}, Point{200, 600},
                                     800);
    drawAt(StageArea.size());

    // Lines of this size are 140 apart and have their baseline at 106. Capitals are 71 high and 71 wide.
    for (const auto& [top, letters, centreX] : {std::tuple{100, 4, 600}, {240, 2, 600}, {600, 2, 271}}) {
        SCOPED_TRACE(top);
        const Rect ink = inkIn({0, top, StageWidth, 140});
        EXPECT_NEAR(ink.bottom(), top + 106, 2);
        EXPECT_NEAR(ink.height, 71, 2);
        // The outer strokes stand in by about 8 on each side, hence the 16: four letters show 268
        // pixels and two show 126.
        EXPECT_NEAR(ink.width, 71 * letters - 16, 4);
        // Centred lines have their middle at 200 + 800 / 2 = 600. The left-aligned pair starts at
        // 200 and is 2 * 71 = 142 wide, so its middle is 271.
        EXPECT_NEAR(ink.centre().x, centreX, 3);
    }
}

TEST_F(Rendering, PictureIsTurnedClockwiseAboutItsCorner) {
    constexpr Point Corner{800, 500};
    const auto curve = application.stage.add<Bitmap>(application.image("3.png"));
    curve->setPosition(Corner);
    for (const int degrees : {0, 45, 90, 135, 180, -135, -90, -45}) {
        curve->setRotation(degrees);
        drawAt(StageArea.size());
        const auto isTrackAt = [&](double x, double y) {
            // Multiplying by a unit complex number turns the point, clockwise here because y grows
            // downwards: at 90 degrees (64, 4) goes to (-4, 64).
            const auto turned = std::complex(x, y) * std::polar(1.0, degrees * std::numbers::pi / 180);
            return pixel(Corner.x + static_cast<int>(turned.real()),
                         Corner.y + static_cast<int>(turned.imag()))
                       .green < 210;
        };
        // This curve joins the picture's top and right edges.
        EXPECT_TRUE(isTrackAt(64, 4) && isTrackAt(124, 64)) << degrees;
        // The middles of the other two edges must be bare, and so must points 4 pixels outside the
        // picture.
        EXPECT_FALSE(isTrackAt(64, 124) || isTrackAt(4, 64) || isTrackAt(64, -4) || isTrackAt(132, 64))
            << degrees;
    }
}

TEST_F(Rendering, CanvasDrawsAfterAResizeWhatANewOneWould) {
    application.stage.add<Track>(3, 2, 2);
    application.stage.add<LevelButton>(1);
    application.stage.add<Button>()->setBounds({800, 400, 300, 100});
    // 834 by 540 and 1034 by 540 share a scale and differ only in the margin, so both a change of
    // scale and a mere shift are covered.
    for (const Size size : {Size{1668, 1080}, Size{834, 540}, Size{1034, 540}, Size{1920, 1200}}) {
        drawAt(size);
        // A copy, since the next drawAt overwrites pixels.
        const auto resized = pixels;
        sdl::SdlCanvas fresh(*renderer, fonts, palette::Ground);
        drawAt(size, fresh);
        EXPECT_TRUE(pixels == resized) << size.width;
    }
}

TEST_F(Rendering, TrackHasNoSeamsAndNoVisibleVeilAtAnyWindowSize) {
    for (int column = 0; column < 10; ++column) {
        application.stage.add<Track>(2, 3, column);
    }
    for (const Size size : {Size{1668, 1080}, Size{834, 540}, Size{1111, 900}, Size{1920, 1013}}) {
        drawAt(size);
        const Viewport viewport(size);
        const Rect area = viewport.area();
        // Ten tiles of 128 cover x 132 to 1412, and the scan stays two pixels inside them.
        for (int x = area.x + viewport.scaled(134); x < area.x + viewport.scaled(1410); ++x) {
            // Row 3 begins at 110 + 3 * 128 = 494, so 510 lies beside the track and 558 on its
            // middle. The comparison is exact: the clear part of a picture may not tint the ground
            // at all.
            ASSERT_EQ(pixel(x, area.y + viewport.scaled(510)), palette::Ground) << size.width << " at " << x;
            ASSERT_LT(pixel(x, area.y + viewport.scaled(558)).green, 210) << size.width << " at " << x;
        }
    }
}

TEST_F(Rendering, StageIsCentredAndWhatOverhangsItIsCutOff) {
    static constexpr Color Red = Color::rgb(0xFF0000);
    struct Overhang : Component {
        void redraw() override { paint(Box{StageArea.grown(200), Red}); }
    };
    application.stage.add<Overhang>();
    drawAt({1034, 540});
    // At half scale the stage is 834 wide and covers x 100 to 933; what is painted beyond that
    // must not appear.
    EXPECT_NE(pixel(99, 270), Red);
    EXPECT_EQ(pixel(100, 270), Red);
    EXPECT_EQ(pixel(933, 270), Red);
    EXPECT_NE(pixel(934, 270), Red);
}

TEST_F(Rendering, EveryPictureLoadsAtItsStageSizeAndABrokenOneGivesNothing) {
    const auto expectSize = [this](std::initializer_list<std::string> names, Size size) {
        for (const std::string& name : names) {
            const ImagePtr image = desktop.decodeImage(name + ".png");
            // The image is tested first, so a picture that fails to load is reported by name
            // instead of being dereferenced.
            EXPECT_TRUE(image && image->size == size) << name;
        }
    };
    expectSize({"1", "2", "3", "4", "5", "6", "7", "S1", "S2", "S3", "S4", "S5", "SS"}, {128, 128});
    expectSize({"tt", "ttb", "ttg", "ttp", "tto", "ttf", "ttbf", "ttgf", "ttpf", "ttof"}, {60, 34});
    expectSize({"q", "w", "hs", "i", "restart"}, {136, 136});
    expectSize({"y60"}, {120, 116});
    expectSize({"l"}, {128, 116});

    DiskFiles disk;
    // Keeps only the first 200 bytes of a real picture: the file exists and starts properly, but
    // its data breaks off.
    disk.write(folder.path / "cut.png", disk.read(DATA_FOLDER "/assets/1.png").value().substr(0, 200));
    EXPECT_FALSE(sdl::decodePng(folder.path / "cut.png"));
    EXPECT_FALSE(desktop.decodeImage("missing.png"));
}

} // namespace

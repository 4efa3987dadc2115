#include "board/Track.h"
#include "platform/Application.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/SdlCanvas.h"
#include "screens/Palette.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

/// Draws with the real pictures and SDL's software renderer, into memory.
struct Rendering : testing::Test {
    void drawAt(Size size) {
        application.clock.advanceTo(application.clock.now());
        screen.reset(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888));
        const sdl::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(
            SDL_CreateSoftwareRenderer(screen.get()));
        sdl::SdlCanvas(*renderer, fonts, palette::Ground).drawFrame(application.stage);
        SDL_RenderFlush(renderer.get());
    }

    Color pixel(int x, int y) const {
        return Color::rgb(static_cast<Uint32*>(screen->pixels)[y * screen->w + x]);
    }

    TempFolder folder;
    sdl::Desktop desktop{DATA_FOLDER "/assets", folder.path};
    sdl::Fonts fonts{DATA_FOLDER "/fonts"};
    Application application{desktop};
    sdl::Surface screen;
};

TEST_F(Rendering, TrackHasNoSeamsAndNoVisibleVeilAtAnyWindowSize) {
    for (int column = 0; column < 10; ++column) {
        application.stage.add<Track>(2, 3, column);
    }
    for (const Size size : {Size{1668, 1080}, Size{834, 540}, Size{1111, 900}, Size{1920, 1013}}) {
        drawAt(size);
        const Viewport viewport(size);
        const Rect area = viewport.area();
        for (int x = area.x + viewport.scaled(134); x < area.x + viewport.scaled(1410); ++x) {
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
    EXPECT_NE(pixel(99, 270), Red);
    EXPECT_EQ(pixel(100, 270), Red);
    EXPECT_EQ(pixel(933, 270), Red);
    EXPECT_NE(pixel(934, 270), Red);
}

TEST_F(Rendering, EveryPictureLoadsAtItsStageSizeAndABrokenOneGivesNothing) {
    const auto expectSize = [this](std::initializer_list<std::string> names, Size size) {
        for (const std::string& name : names) {
            const ImagePtr image = desktop.decodeImage(name + ".png");
            EXPECT_TRUE(image && image->size == size) << name;
        }
    };
    expectSize({"1", "2", "3", "4", "5", "6", "7", "S1", "S2", "S3", "S4", "S5", "SS"}, {128, 128});
    expectSize({"tt", "ttb", "ttg", "ttp", "tto", "ttf", "ttbf", "ttgf", "ttpf", "ttof"}, {60, 34});
    expectSize({"q", "w", "hs", "i", "restart"}, {136, 136});
    expectSize({"y60"}, {120, 116});
    expectSize({"l"}, {128, 116});

    DiskFiles disk;
    disk.write(folder.path / "cut.png", disk.read(DATA_FOLDER "/assets/1.png").value().substr(0, 200));
    EXPECT_FALSE(sdl::decodePng(folder.path / "cut.png"));
    EXPECT_FALSE(desktop.decodeImage("missing.png"));
}

} // namespace

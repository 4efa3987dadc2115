// Frames, ticks and idling, measured on the game's own code inside this process.

#include "levels/Catalogue.h"
#include "tools/benchmark/Rig.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <ctime>
#include <malloc.h>

using namespace platform;
using namespace std::chrono_literals;
using benchmark::State;

namespace {

constexpr int LevelWithMostEngines = 220;

template <typename Work>
double secondsFor(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A picture as a texture of its size on the stage, by the plainest means.
sdl::Texture bareTexture(SDL_Renderer& renderer, const std::filesystem::path& file, Size size) {
    const sdl::Surface full(IMG_Load(file.c_str()));
    const sdl::Surface small(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, full->format->format));
    SDL_SoftStretchLinear(full.get(), nullptr, small.get(), nullptr);
    return sdl::Texture(SDL_CreateTextureFromSurface(&renderer, small.get()));
}

/// Takes turns with a bare SDL loop that clears and copies as many images, so that both meet the same load.
void busiestFrame(State& state) {
    Rig rig;
    rig.goToBusiestMoment();
    SDL_Renderer& renderer = rig.window.renderer();
    const auto images = rig.boardImages();
    std::map<std::string, sdl::Texture> textures;
    for (const auto& [name, area] : images) {
        textures.try_emplace(name, bareTexture(renderer, rig.dataFolder / "assets" / name, area.size()));
    }
    const auto bareFrame = [&] {
        SDL_RenderClear(&renderer);
        for (const auto& [name, area] : images) {
            const SDL_Rect to{area.x, area.y, area.width, area.height};
            SDL_RenderCopy(&renderer, textures.at(name).get(), nullptr, &to);
        }
        SDL_RenderPresent(&renderer);
    };

    rig.frame();
    double game = 0;
    double bare = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = secondsFor([&rig] { rig.frame(); });
        state.SetIterationTime(seconds);
        game += seconds;
        bare += secondsFor(bareFrame);
    }
    state.counters["level"] = rig.game.currentLevel;
    state.counters["images"] = static_cast<double>(images.size());
    state.counters["times_bare_loop"] = game / bare;
}

void scrollingListFrame(State& state) {
    Rig rig;
    rig.goToBusiestMoment();
    rig.game.showHighScores();
    int frames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The whole list, down and up again.
        rig.application.pointers.wheel(StageArea.centre(), frames++ / 100 % 2 == 0 ? -64 : 64);
        rig.frame();
    }
}

/// The worst case: over the open menu and the list, with the busiest board beneath them.
void slidingPageFrame(State& state) {
    Rig rig;
    rig.goToBusiestMoment();
    rig.game.showHighScores();
    int frames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // A slide lasts 19 frames.
        switch (frames++ % 40) {
        case 0:
            rig.game.showNavigation();
            rig.game.showAbout();
            break;
        case 20: rig.game.aboutScreenDone(); break;
        default: break;
        }
        rig.pass(FrameInterval);
        rig.frame();
    }
}

void dialogOverBoardFrame(State& state) {
    Rig rig;
    rig.goToBusiestMoment();
    rig.game.aboutPage();
    for ([[maybe_unused]] auto iteration : state) {
        rig.frame();
    }
}

/// The mean over a whole game, and the mean of its slowest hundred ticks in a row.
void tickWith22Engines(State& state) {
    Rig rig;
    constexpr std::size_t Stretch = 100;
    std::vector<double> totals;
    for ([[maybe_unused]] auto iteration : state) {
        rig.startLevel(LevelWithMostEngines);
        std::size_t tick = 0;
        double seconds = 0;
        // The tick that wins saves to the disk, and is no measure of a tick.
        for (; Kessvale::outstandingTrains > 1; ++tick) {
            const double spent = secondsFor([&rig] { rig.playTick(); });
            totals.resize(std::max(totals.size(), tick / Stretch + 1));
            totals[tick / Stretch] += spent;
            seconds += spent;
        }
        state.SetIterationTime(seconds / static_cast<double>(tick));
    }
    state.counters["engines"] = findLevel(LevelWithMostEngines).value().engineCount();
    state.counters["busiest_us"] =
        std::ranges::max(totals) * 1e6 / Stretch / static_cast<double>(state.iterations());
}

/// As a player meets it on leaving a level: with the first frame, in which every label in view is painted.
void buildList(State& state) {
    Rig rig;
    // Two seconds of play, which is longer than the canvas keeps the labels of the last list.
    constexpr int FramesOfPlay = 67;
    int round = 0;
    double slowest = 0;
    for ([[maybe_unused]] auto iteration : state) {
        rig.startLevel(1 + ++round * 37 % Kessvale::MAXLEVEL);
        for (int frame = 0; frame < FramesOfPlay; ++frame) {
            rig.playTick();
            rig.frame();
        }
        const double seconds = secondsFor([&rig] {
            rig.game.showHighScores();
            rig.frame();
        });
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
    }
    state.counters["slowest_ms"] = slowest * 1e3;
}

/// With the first frame. `first_ms` is the first level of a run, for which the pictures are also decoded.
void startLevel(State& state) {
    Rig rig;
    int level = Kessvale::MAXLEVEL;
    for ([[maybe_unused]] auto iteration : state) {
        rig.game.showHighScores();
        const double seconds = secondsFor([&] {
            rig.startLevel(level--);
            rig.frame();
        });
        state.SetIterationTime(seconds);
        state.counters.try_emplace("first_ms", seconds * 1e3);
    }
}

enum class Still { FirstList, WinDialog, ListAfterALevel };

/// Runs the window's own loop for a while. After a win the game timer goes on, with nothing to do.
void stillScreen(State& state, Still screen) {
    Rig rig;
    if (screen != Still::FirstList) {
        rig.startLevel(1);
        rig.playToTheEnd();
    }
    if (screen == Still::ListAfterALevel) {
        rig.game.closeDialogMainMenu();
    }
    std::size_t framesBefore = 0;
    std::clock_t cpuBefore = 0;
    constexpr auto Span = 5s;
    Timer begin(Timer::Mode::Once, 1s, [&] {
        framesBefore = rig.window.framesShown();
        cpuBefore = std::clock();
    });
    Timer end(Timer::Mode::Once, 1s + Span, [&] {
        state.counters["frames"] = static_cast<double>(rig.window.framesShown() - framesBefore);
        state.counters["core_percent"] =
            100.0 * static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC / Span.count();
        rig.application.exit();
    });
    for ([[maybe_unused]] auto iteration : state) {
        begin.start();
        end.start();
        rig.window.run(rig.application);
    }
}

/// Plays the catalogue through twice. The first round may add pictures to the caches; the second nothing.
void heapOverAllLevels(State& state) {
    Rig rig;
    const auto playLevels = [&rig](int first, int last) {
        for (int level = first; level <= last; ++level) {
            rig.startLevel(level);
            for (int tick = 0; !Rig::levelOver(); ++tick) {
                rig.playTick();
                if (tick % 200 == 0) {
                    rig.frame();
                }
            }
            rig.frame();
        }
        const auto heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
    };
    for ([[maybe_unused]] auto iteration : state) {
        state.counters["MB_at_040"] = playLevels(1, 40);
        state.counters["MB_at_220"] = playLevels(41, Kessvale::MAXLEVEL);
        state.counters["MB_at_440"] = playLevels(1, Kessvale::MAXLEVEL);
    }
}

} // namespace

BENCHMARK(busiestFrame)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);
BENCHMARK(scrollingListFrame)->UseRealTime()->Iterations(400)->Unit(benchmark::kMillisecond);
BENCHMARK(slidingPageFrame)->UseRealTime()->Iterations(400)->Unit(benchmark::kMillisecond);
BENCHMARK(dialogOverBoardFrame)->UseRealTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(tickWith22Engines)->UseManualTime()->Iterations(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(buildList)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(startLevel)->UseManualTime()->Iterations(Kessvale::MAXLEVEL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stillScreen, firstList, Still::FirstList)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(stillScreen, listAfterALevel, Still::ListAfterALevel)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(stillScreen, won, Still::WinDialog)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(heapOverAllLevels)->Iterations(1)->Unit(benchmark::kSecond);

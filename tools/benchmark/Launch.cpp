// Start-up time and peak memory, measured on the real program from outside.

#include "platform/sdl/Handles.h"
#include "screens/Palette.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Last, because of its macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

namespace {

/// The game as a process of its own, on a fresh store.
class GameProcess {
public:
    GameProcess() {
        setenv("XDG_DATA_HOME", dataHome.path.c_str(), 1);
        std::string program = GAME_PROGRAM;
        std::array<char*, 2> arguments{program.data(), nullptr};
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
            throw std::runtime_error("cannot start " + program);
        }
    }

    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    ~GameProcess() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }

    double peakMegabytes() const {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        std::string word;
        while (status >> word && word != "VmHWM:") {
        }
        double kilobytes = 0;
        status >> kilobytes;
        return kilobytes * 1024 / 1e6;
    }

private:
    TempFolder dataHome;
    pid_t pid = 0;
};

/// Waits until a spot that both "Loading..." and the overlay leave blank has, or no longer has, the colour.
void awaitColor(Display* display, platform::Color color, bool present) {
    const auto deadline = Steady::now() + 20s;
    while (Steady::now() < deadline) {
        XImage* image =
            XGetImage(display, XDefaultRootWindow(display), 300, 500, 1, 1, XAllPlanes(), ZPixmap);
        const auto seen = platform::Color::rgb(static_cast<std::uint32_t>(XGetPixel(image, 0, 0)));
        XDestroyImage(image);
        if ((seen == color) == present) {
            return;
        }
        std::this_thread::sleep_for(500us);
    }
    throw std::runtime_error("the game's window did not show what was expected");
}

using Connection = platform::sdl::Handle<Display, XCloseDisplay>;

void launchToLoading(benchmark::State& state) {
    const Connection display(XOpenDisplay(nullptr));
    for ([[maybe_unused]] auto iteration : state) {
        awaitColor(display.get(), palette::Ground, false);
        const auto start = Steady::now();
        const GameProcess game;
        awaitColor(display.get(), palette::Ground, true);
        state.SetIterationTime(std::chrono::duration<double>(Steady::now() - start).count());
    }
}

/// On the level list, with the how-to-play overlay of a first run over it.
void peakMemory(benchmark::State& state) {
    const Connection display(XOpenDisplay(nullptr));
    for ([[maybe_unused]] auto iteration : state) {
        const GameProcess game;
        awaitColor(display.get(), palette::DialogPanel, true);
        state.counters["MB"] = game.peakMegabytes();
    }
}

} // namespace

BENCHMARK(launchToLoading)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(peakMemory)->Iterations(1)->Unit(benchmark::kSecond);

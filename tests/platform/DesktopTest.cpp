/*
 * Tests how the desktop side meets its surroundings: locale variables, the data folder, a store
 * that cannot be written and the size of the display. Changes to the environment go through the
 * fixture's set, which remembers the first value so that the destructor can put it back. Files go
 * into a temporary folder, away from a player's own progress.
 */
#include "platform/sdl/Desktop.h"
#include "platform/sdl/Window.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <map>

using namespace platform;

namespace {

/// Puts back the environment variables that a test has changed.
struct OnTheDesktop : testing::Test {
    ~OnTheDesktop() override {
        for (const auto& [name, value] : originals) {
            put(name, value ? value->c_str() : nullptr);
        }
    }

    /// A null value unsets the variable.
    void set(const std::string& name, const char* value) {
        const char* original = std::getenv(name.c_str());
        // try_emplace keeps the first original when a variable is set again. The copy is made
        // before put, since setenv may invalidate what getenv returned.
        originals.try_emplace(name, original ? std::optional<std::string>(original) : std::nullopt);
        put(name, value);
    }

    static void put(const std::string& name, const char* value) {
        value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
    }

    std::map<std::string, std::optional<std::string>> originals;
    TempFolder folder;
};

// LC_ALL comes before LC_MESSAGES, and that before LANG; an empty LC_ALL or LANGUAGE counts as
// unset. If the outcome is C or POSIX there is no code, otherwise the first entry of LANGUAGE
// overrides it.
TEST_F(OnTheDesktop, LanguageFollowsTheUsualOrderOfTheLocaleVariables) {
    using Variables = std::map<std::string, const char*>;
    // Taken by value because variables[name] below adds a null for an absent name, which makes set
    // remove that variable.
    for (auto [variables, code] : std::vector<std::pair<Variables, std::string>>{
             {{}, ""},
             {{{"LANG", "es_MX.UTF-8"}}, "es"},
             {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "es:en"}}, "es"},
             {{{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "en"}}, "en"},
             {{{"LANG", "es_ES.UTF-8"}, {"LC_ALL", "C"}}, ""},
             {{{"LANG", "POSIX"}, {"LANGUAGE", "es"}}, ""},
             {{{"LANG", "en_US"}, {"LC_MESSAGES", "es_ES"}}, "es"},
             {{{"LC_MESSAGES", "es_ES"}, {"LC_ALL", "en_GB"}}, "en"},
             {{{"LC_ALL", "en_GB"}, {"LANGUAGE", "es_AR"}}, "es"},
             {{{"LANG", "es_ES@euro"}, {"LC_ALL", ""}, {"LANGUAGE", ""}}, "es"},
         }) {
        SCOPED_TRACE(testing::PrintToString(variables));
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            set(name, variables[name]);
        }
        EXPECT_EQ(sdl::Desktop({}, folder.path).language(), code);
    }
}

TEST_F(OnTheDesktop, EmptyDataHomeCountsAsUnset) {
    set("HOME", folder.path.c_str());
    set("XDG_DATA_HOME", "");
    // The slash at the end matters, as paths with and without it compare unequal.
    EXPECT_EQ(sdl::findStoreFolder("Maker", "Game"), folder.path / ".local/share/Maker/Game/");
}

TEST_F(OnTheDesktop, TroubleWithSavingIsToldOnceInOneLine) {
    for (const auto& [stores, said] : std::vector<std::pair<std::filesystem::path, std::string>>{
             {folder.path, ""},
             {folder.path / "gone", "kessvale: cannot save progress to [^\n]*/gone/store.json\n"},
             {"", "kessvale: cannot make a folder[^\n]*\n"},
         }) {
        testing::internal::CaptureStderr();
        sdl::Desktop desktop({}, stores);
        const auto store = desktop.openStore("store");
        store->flush();
        store->flush();
        // The pattern must cover the entire output, so a second complaint from the second flush
        // would fail.
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex(said));
    }
}

TEST_F(OnTheDesktop, WindowOpensWithItsFrameInsideTheUsableArea) {
    constexpr sdl::Borders Frame{.top = 20, .left = 1, .bottom = 5, .right = 1};
    // In the first case 1366 by 728 less the frame leaves 1364 by 703. A height of 703 gives a
    // width of 703 * 1668 / 1080, about 1086; x is 1 + (1364 - 1086) / 2 = 140 and y is 40 + 20 =
    // 60.
    for (const auto& [usable, place] : {
             std::pair{Rect{0, 40, 1366, 728}, Rect{140, 60, 1086, 703}}, // a panel at the top
             {{0, 0, 1366, 728}, {140, 20, 1086, 703}},                   // at the bottom
             {{60, 0, 836, 1000}, {61, 237, 834, 540}},                   // at the left of a narrow display
             {{0, 40, 2560, 1400}, {446, 207, 1668, 1080}},               // room to spare
         }) {
        EXPECT_EQ(sdl::openingPlace(usable, Frame), place) << usable.width << " x " << usable.height;
    }
}

} // namespace

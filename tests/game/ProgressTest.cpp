/*
 * Checks what is kept between runs, how much of a damaged file is still used, and at which moments
 * the game writes. The tests put a file or a setting into the simulated device, launch, and look
 * at the values the game took over. Another launch on the same device then serves as proof of what
 * was really written.
 */
#include "platform/ScrollPane.h"
#include "tests/support/GameTest.h"
#include "texts/Lang.h"

namespace {

using Progress = GameTest;

const std::string KeptFile = std::string(Player::StoreFile) + ".unreadable-1";

TEST_F(Progress, ReadingStopsAtTheFirstFailureAndTheFileIsKeptBeforeItIsReplaced) {
    struct Case {
        std::string file;
        int lang;
        int wins;
        int lastLevel;
        bool kept;
    };
    // Fields are read in the order lang, levelsWon, lastLevel, and a failure leaves the later ones
    // at their defaults of 1, 0 and 1. Entry 0 belongs to no level, so true, true, null, true
    // makes two wins. With "yes" as third entry the reading ends after one win, and the 9 is not
    // taken. 4294967305 is 2 to the 32nd plus 9, which would pass for 9 if cut to 32 bits.
    for (const Case& expected : std::vector<Case>{
             {R"({"lang":2,"levelsWon":[true,true,null,true],"lastLevel":9})", 2, 2, 9, false},
             {R"({"levelsWon":[],"lastLevel":9})", 1, 0, 9, false},
             {R"({"lang":3,"levelsWon":[false,true]})", 3, 1, 1, false},
             {R"({"lang":2,"lastLevel":9})", 2, 0, 1, true},
             {R"({"lang":2,"levelsWon":{"1":true},"lastLevel":9})", 2, 0, 1, true},
             {R"({"lang":2,"levelsWon":[false,true,"yes",true],"lastLevel":9})", 2, 1, 1, true},
             {R"({"lang":"es","levelsWon":[false,true],"lastLevel":9})", 1, 0, 1, true},
             {R"({"lang":2,"levelsWon":[false,true],"lastLevel":4294967305})", 2, 1, 1, true},
             {R"({"lang":2,"levelsWon":[false,true],"lastLevel":1e99})", 2, 1, 1, true},
             {R"({"lang":2,"levelsWon":[false,tr)", 1, 0, 1, true},
             {std::string(50'000, '[') + std::string(50'000, ']'), 1, 0, 1, true},
             {"", 1, 0, 1, true},
         }) {
        SCOPED_TRACE(expected.file.substr(0, 80));
        device.files.contents = {{StoreFile, expected.file}};
        launch();
        EXPECT_EQ(Lang::lang, expected.lang);
        EXPECT_EQ(Kessvale::winCount, expected.wins);
        EXPECT_EQ(Kessvale::lastLevel, expected.lastLevel);

        press(Back);
        application->exit();
        EXPECT_EQ(saved().levelsWon.size(), 221U);
        ASSERT_EQ(device.files.contents.size(), expected.kept ? 2U : 1U);
        if (expected.kept) {
            EXPECT_EQ(device.files.contents.at(KeptFile), expected.file);
        }
    }
}

TEST_F(Progress, DeviceChoosesTheLanguageOnlyUntilTheFirstSave) {
    // The rounds must not save, or the language of the first would hold for the later ones. Only
    // the exact code es gives 2; es-MX does not.
    for (const auto& [code, lang] : {std::pair{"", 1}, {"es-MX", 1}, {"de", 1}, {"es", 2}}) {
        device.languageCode = code;
        launch();
        EXPECT_EQ(Lang::lang, lang) << code;
    }
    application->exit();
    EXPECT_FALSE(device.files.contents.contains(KeptFile));
    device.languageCode = "en";
    launch();
    EXPECT_EQ(Lang::lang, Lang::Spanish);
}

TEST_F(Progress, ListOpensNearTheLastLevelAndWithinItsRangeForAnyStoredValue) {
    constexpr int End = 7518 - 1080;
    // From level 100 to 220 the position grows by 30 a level. At that rate 143,165,600 comes to
    // 4,294,968,000, just 704 above 2 to the 32nd, so a product cut to 32 bits would look like a
    // place near the top.
    for (const auto& [lastLevel, position] : {std::pair{1, 0},
                                              {100, 2500},
                                              {220, 6100},
                                              {143'165'600, End},
                                              {std::numeric_limits<int>::max(), End},
                                              {std::numeric_limits<int>::min(), 0}}) {
        launchWithWins(1, lastLevel);
        EXPECT_EQ(find<platform::ScrollPane>()->scrollPosition(), position) << lastLevel;
    }
}

TEST_F(Progress, IsSavedOnItsOccasionsAndNoOthers) {
    int counted = 0;
    // Returns the saves since the last call: with 3 counted and 5 made it gives 2 and remembers 5.
    const auto newSaves = [&] { return saves() - std::exchange(counted, saves()); };

    inLevel();
    playToLose();
    tap("Replay Level");
    choose("Restart Level");
    settle();
    openPage("About");
    tap("Resume Game");
    settle();
    openPage("Options");
    tap("Español");
    EXPECT_EQ(newSaves(), 0);

    tap("Reanudar Juego");
    EXPECT_EQ(newSaves(), 1) << "closing the options";
    EXPECT_EQ(saved().lang, Lang::Spanish);
    EXPECT_EQ(saved().lastLevel, 2);
    settle();
    EXPECT_EQ(newSaves(), 1) << "their removal";

    openPage("Opciones");
    openPage("Información");
    EXPECT_EQ(newSaves(), 1) << "another page in their place";
    press(Back);
    settle();
    EXPECT_EQ(newSaves(), 1) << "Back";

    choose("Reiniciar Nivel");
    ASSERT_TRUE(playToWin());
    EXPECT_EQ(newSaves(), 1) << "a win";
    EXPECT_TRUE(saved().levelsWon[2]);
    application->exit();
    EXPECT_EQ(newSaves(), 1) << "the exit";
}

TEST_F(Progress, WinOnAFullDiskLeavesTheOldFileAndIsSavedOnceThereIsRoom) {
    atList();
    const auto before = device.files.contents;
    device.files.full = true;
    startLevel(2);
    ASSERT_TRUE(playToWin());
    EXPECT_TRUE(shows("You have Won!"));
    EXPECT_EQ(device.files.contents, before);

    device.files.full = false;
    press(Back);
    launch();
    // The new launch knows only the stored file, so the second win must have reached it once there
    // was room.
    EXPECT_EQ(Kessvale::winCount, 2);
}

} // namespace

#pragma once

#include <string>

/// Every text that follows the language. Nothing is cached and nobody is told of a change: a screen
/// keeps the texts that it was built with.
class Lang {
public:
    Lang() = delete;

    static constexpr int NotChosen = 0;
    static constexpr int English = 1;
    static constexpr int Spanish = 2;

    /// The language code, as stored. Every value but `Spanish` gives English.
    static inline int lang = NotChosen;

    // `Level` ends with a blank and `ThisIsLocked` begins with one: a number goes between them.
    static std::string Level();
    static std::string HowPlay();
    static std::string Options();
    static std::string HomeScreen();
    static std::string About();
    static std::string RestartLevel();
    static std::string ResumeGame();
    static std::string Language();
    static std::string CreatedBy();
    static std::string Done();
    static std::string This();
    static std::string ThisIsLocked();
    static std::string YouWon();
    static std::string YouLost();
    static std::string NextLevel();
    static std::string ReplayLevel();

    /// The name of a colour code, or an empty text for a code that has none.
    static std::string trainCol(int colour);

    // The loss sentences: collision, wrong station, derailment. They take names from `trainCol`.
    static std::string CrashReason1(const std::string& first, const std::string& second);
    static std::string CrashReason2(const std::string& colour);
    static std::string CrashReason3(const std::string& colour);

    // These carry their own line breaks; no screen wraps text.
    static std::string NeedWin();
    static std::string HowToDetails();

    // The hints, named after the levels that open with them.
    static std::string Level1();
    static std::string Level3();
    static std::string Level9();
    static std::string Level15();
    static std::string Level23();
    static std::string Level40();
};

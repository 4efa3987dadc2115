#include "game/Kessvale.h"

#include "platform/Application.h"
#include "texts/Lang.h"

#include <algorithm>

using namespace platform;

namespace {
constexpr const char* StoreName = "Quorlin.Kessvale";
constexpr const char* LangKey = "lang";
constexpr const char* LevelsWonKey = "levelsWon";
constexpr const char* LastLevelKey = "lastLevel";
} // namespace

std::unique_ptr<Store> Kessvale::so;

void Kessvale::loadProgress() {
    Device& device = Application::current().device;
    so = device.openStore(StoreName);

    // Reading stops at the first failure: what came before it stays, and the rest keeps its default.
    try {
        Lang::lang = so->integer(LangKey).value_or(Lang::NotChosen);
        for (std::size_t level = 0; level < levelsWon.size(); ++level) {
            levelsWon[level] = so->flag(LevelsWonKey, level);
        }
        lastLevel = so->integer(LastLevelKey).value_or(lastLevel);
    } catch (const StoreError&) {
        // The file may hold wins that were not read, and the next save would wipe them.
        so->keepOriginal();
    }

    if (Lang::lang == Lang::NotChosen) {
        Lang::lang = device.language() == "es" ? Lang::Spanish : Lang::English;
    }
    countWins();
}

void Kessvale::countWins() {
    winCount = static_cast<int>(std::count(levelsWon.begin() + 1, levelsWon.end(), true));
}

void Kessvale::saveData() {
    so->set(LangKey, Lang::lang);
    so->set(LevelsWonKey, std::vector<bool>(levelsWon.begin(), levelsWon.end()));
    so->set(LastLevelKey, lastLevel);
    // A failure does not interrupt play. Every save writes the whole record, so the next one makes up for it.
    so->flush();
}

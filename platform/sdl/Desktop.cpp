#include "platform/sdl/Desktop.h"

#include "platform/sdl/Painter.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform::sdl {

namespace fs = std::filesystem;

namespace {

fs::path takePath(char* text) {
    const Handle<char, SDL_free> owned(text);
    return owned ? fs::path(owned.get()) : fs::path();
}

/// The value of the first of these variables that is set and not empty.
std::string firstSet(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        if (const char* value = std::getenv(variable); value && *value) {
            return value;
        }
    }
    return {};
}

/// "es" of "es_MX.UTF-8", and of the list "es:en".
std::string languageOf(const std::string& locale) {
    return locale.substr(0, locale.find_first_of("_.@:"));
}

void warn(const std::string& line) {
    std::fprintf(stderr, "kessvale: %s\n", line.c_str());
}

} // namespace

fs::path findDataFolder() {
    const fs::path programFolder = takePath(SDL_GetBasePath());
    std::error_code ignored;
    if (fs::path built = programFolder / BUILT_DATA_FOLDER; fs::is_directory(built, ignored)) {
        return built;
    }
    return (programFolder / INSTALLED_DATA_FOLDER).lexically_normal();
}

fs::path findStoreFolder(const std::string& organisation, const std::string& application) {
    // Empty means unset, but SDL would take it for the root folder.
    if (firstSet({"XDG_DATA_HOME"}).empty()) {
        unsetenv("XDG_DATA_HOME");
    }
    return takePath(SDL_GetPrefPath(organisation.c_str(), application.c_str()));
}

Desktop::Desktop(fs::path assets, fs::path stores)
    : assetFolder(std::move(assets)), storeFolder(std::move(stores)), lock(storeFolder) {
    if (lock.heldByAnother()) {
        throw std::runtime_error("another copy is already running with the progress in " +
                                 storeFolder.string());
    }
}

ImagePtr Desktop::decodeImage(const std::string& name) {
    return decodePng(assetFolder / name);
}

std::unique_ptr<Store> Desktop::openStore(const std::string& name) {
    if (storeFolder.empty()) {
        warn("cannot make a folder to save in, so progress will not be kept");
        return std::make_unique<Store>(files, fs::path());
    }
    const fs::path file = storeFolder / (name + ".json");
    return std::make_unique<Store>(files, file, [file] { warn("cannot save progress to " + file.string()); });
}

/// In the order that translated programs follow: LANGUAGE outranks the locale, unless that is the
/// untranslated one. SDL's own list has LANG first, and lacks the LC_ variables.
std::string Desktop::language() {
    const std::string locale = languageOf(firstSet({"LC_ALL", "LC_MESSAGES", "LANG"}));
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return {};
    }
    const std::string preferred = languageOf(firstSet({"LANGUAGE"}));
    return preferred.empty() ? locale : preferred;
}

void Desktop::openUrl(const std::string& url) {
    // SDL starts the system's opener directly, with no shell, and does not wait for it.
    SDL_OpenURL(url.c_str());
}

} // namespace platform::sdl

#include "platform/sdl/Desktop.h"

#include "platform/sdl/Painter.h"

#include <utility>

namespace platform::sdl {

namespace fs = std::filesystem;

namespace {

fs::path takePath(char* text) {
    const Handle<char, SDL_free> owned(text);
    return owned ? fs::path(owned.get()) : fs::path();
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
    return std::make_unique<Store>(files, storeFolder.empty() ? fs::path() : storeFolder / (name + ".json"));
}

std::string Desktop::language() {
    // These two outrank LANG, but SDL does not look at them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES"}) {
        const char* value = SDL_getenv(variable);
        const std::string locale = value ? value : "";
        if (std::string code = locale.substr(0, locale.find_first_of("_.@")); code.size() == 2) {
            return code;
        }
    }
    const Handle<SDL_Locale, SDL_free> preferred(SDL_GetPreferredLocales());
    return preferred && preferred->language ? preferred->language : "";
}

void Desktop::openUrl(const std::string& url) {
    // SDL starts the system's opener directly, with no shell, and does not wait for it.
    SDL_OpenURL(url.c_str());
}

} // namespace platform::sdl

#pragma once

#include "platform/Device.h"
#include "platform/Disk.h"

namespace platform::sdl {

/// The folder with the program's `assets/` and `fonts/`. It is found from the program's own place, in the
/// build tree as under any install prefix, and never from the working folder.
std::filesystem::path findDataFolder();

/// The user's folder for an application's settings, made if need be; empty when that fails.
std::filesystem::path findStoreFolder(const std::string& organisation, const std::string& application);

/// The device as a desktop provides it.
class Desktop : public Device {
public:
    /// Throws when another copy is using the store: the later exit would wipe the other's progress.
    Desktop(std::filesystem::path assets, std::filesystem::path stores);

    ImagePtr decodeImage(const std::string& name) override;
    /// Says once on stderr that there is nowhere to save, or that a save has failed.
    std::unique_ptr<Store> openStore(const std::string& name) override;
    std::string language() override;
    void openUrl(const std::string& url) override;

private:
    std::filesystem::path assetFolder;
    std::filesystem::path storeFolder;
    FolderLock lock;
    DiskFiles files;
};

} // namespace platform::sdl

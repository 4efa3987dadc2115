#pragma once

#include "platform/Files.h"

namespace platform {

/// The real file system.
class DiskFiles : public Files {
public:
    bool exists(const Path& file) override;
    Path followLinks(const Path& file) override;
    std::optional<std::string> read(const Path& file) override;
    bool write(const Path& file, const std::string& bytes) override;
    bool sync(const Path& path) override;
    bool link(const Path& file, const Path& secondName) override;
    bool rename(const Path& from, const Path& to) override;
    void remove(const Path& file) override;
};

/// Claims a folder for this process until it is destroyed. The system frees it after a kill too, so
/// there is never a stale lock.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// False also where the folder cannot be locked at all: that is no reason not to play.
    bool heldByAnother() const { return taken; }

private:
    int descriptor;
    bool taken;
};

} // namespace platform

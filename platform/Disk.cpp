/*
 * Carries out the store's file operations on the real disk and turns errors into return values
 * instead of exceptions. It also holds the folder lock, which lasts as long as its descriptor
 * stays open.
 */
#include "platform/Disk.h"

#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

bool DiskFiles::exists(const Path& file) {
    std::error_code error;
    // The link itself is examined, so one that leads nowhere still counts as existing. An error
    // other than "not found" gives a different type and so yields true.
    return fs::symlink_status(file, error).type() != fs::file_type::not_found;
}

Files::Path DiskFiles::followLinks(const Path& file) {
    constexpr int MostLinks = 40;
    std::error_code ignored;
    Path target = file;
    for (int count = 0; count < MostLinks && fs::is_symlink(target, ignored); ++count) {
        // A relative link counts from its own folder: /a/save leading to b/save becomes /a/b/save.
        // An absolute one replaces the whole path.
        target = target.parent_path() / fs::read_symlink(target, ignored);
    }
    const fs::file_status found = fs::symlink_status(target, ignored);
    // After a circle the target is still a link, so it exists but is no regular file, and the
    // original path comes back. A missing target is returned as it is.
    return fs::exists(found) && !fs::is_regular_file(found) ? file : target;
}

std::optional<std::string> DiskFiles::read(const Path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::ifstream in(file, std::ios::binary);
    // Reading fewer bytes than the size promised counts as failure; an empty file gives an empty
    // string.
    if (!in.read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

bool DiskFiles::write(const Path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing flushes the buffer, so a late write error shows only after it.
    out.close();
    return !out.fail();
}

bool DiskFiles::sync(const Path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

bool DiskFiles::link(const Path& file, const Path& secondName) {
    std::error_code error;
    fs::create_hard_link(file, secondName, error);
    return !error;
}

bool DiskFiles::rename(const Path& from, const Path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

void DiskFiles::remove(const Path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

// Close-on-exec, or a browser that the game opened would hold the lock long after the game has gone.
FolderLock::FolderLock(const fs::path& folder)
    : descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      taken(descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}

FolderLock::~FolderLock() {
    // Closing the descriptor gives up the lock.
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

} // namespace platform

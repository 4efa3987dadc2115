#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// The file operations that a store is made of, one by one so that a test can fail each. Those that
/// return `bool` tell whether they succeeded.
class Files {
public:
    using Path = std::filesystem::path;

    virtual ~Files() = default;

    /// Also true when the system cannot tell, since only a sure "no" makes a name safe to take.
    virtual bool exists(const Path& file) = 0;
    /// The file that a symbolic link leads to, even one that has yet to be made. Any other path comes back as
    /// it is, and so does a link that leads round in a circle, or to a folder or a device.
    virtual Path followLinks(const Path& file) = 0;
    virtual std::optional<std::string> read(const Path& file) = 0;
    /// Creates the file, or replaces what it held.
    virtual bool write(const Path& file, const std::string& bytes) = 0;
    /// Returns once the file or folder is on the disk.
    virtual bool sync(const Path& path) = 0;
    /// Gives the file a second name, which must be free.
    virtual bool link(const Path& file, const Path& secondName) = 0;
    /// Replaces `to` in one step.
    virtual bool rename(const Path& from, const Path& to) = 0;
    virtual void remove(const Path& file) = 0;
};

} // namespace platform

#pragma once

#include "platform/Files.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A key-value store in one JSON file. Reading gives what the file held when the store was opened; a
/// flush replaces the file with what has been set since.
class Store {
public:
    /// With an empty path the store holds nothing and cannot be flushed. `onFailure` is called for the
    /// first flush that fails, and for no later one.
    Store(Files& fileSystem, std::filesystem::path file, std::function<void()> onFailure = {});
    ~Store();

    /// Nothing for a missing key. Throws `StoreError` when the file is unreadable or the value is no
    /// 32-bit integer.
    std::optional<int> integer(const std::string& key) const;

    /// An element of a list of booleans; false for one that the list lacks. Throws `StoreError` when the
    /// file is unreadable, there is no such list, or the element is no boolean.
    bool flag(const std::string& key, std::size_t index) const;

    /// For a reader that could not make sense of the file: before the first flush replaces it, its bytes
    /// are kept beside it as "NAME.unreadable-N". Does nothing when there was no file.
    void keepOriginal();

    void set(const std::string& key, int value);
    void set(const std::string& key, const std::vector<bool>& flags);

    /// All or nothing: whatever fails, and whenever the program is killed, the file holds either the old
    /// record or the new one. Returns whether the new one is safely on the disk. Where the file is a
    /// symbolic link, the link stays and its target is replaced.
    bool flush();

private:
    struct Documents;

    bool replace(const Files::Path& file);
    bool setOriginalAside(const Files::Path& file);

    Files& files;
    std::filesystem::path path;
    std::function<void()> failureHandler;
    std::unique_ptr<Documents> documents;
    bool fileExisted;
    bool mustKeepOriginal = false;
};

} // namespace platform

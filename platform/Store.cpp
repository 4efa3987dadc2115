/*
 * Reads and writes use two separate documents: one parsed from the file at opening, one filled by
 * the setters. A flush writes the second to a draft and renames it over the file, so a key that
 * was not set again is gone from the file afterwards.
 */
#include "platform/Store.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace platform {

using Json = nlohmann::json;

struct Store::Documents {
    Json opened = Json::object();
    Json written = Json::object();

    const Json* find(const std::string& key) const {
        // Text that fails to parse becomes a discarded value, which is no object either. Without a
        // file the document stays an empty object, and keys are merely missing.
        if (!opened.is_object()) {
            throw StoreError("the store is unreadable");
        }
        const auto found = opened.find(key);
        return found == opened.end() ? nullptr : &*found;
    }
};

Store::Store(Files& fileSystem, std::filesystem::path file, std::function<void()> onFailure)
    : files(fileSystem), path(std::move(file)), failureHandler(std::move(onFailure)),
      documents(std::make_unique<Documents>()), fileExisted(!path.empty() && files.exists(path)) {
    if (fileExisted) {
        documents->opened = Json::parse(files.read(path).value_or(""), nullptr, /*allow_exceptions=*/false);
    }
}

Store::~Store() = default;

std::optional<int> Store::integer(const std::string& key) const {
    const Json* value = documents->find(key);
    if (!value) {
        return std::nullopt;
    }
    // Checked before the conversion, which would not report an overflow: 3000000000 is a valid
    // unsigned number but exceeds 2147483647, so it throws. Fractions fail both tests.
    const bool fits = value->is_number_unsigned()
                          ? std::in_range<int>(value->get<std::uint64_t>())
                          : value->is_number_integer() && std::in_range<int>(value->get<std::int64_t>());
    if (!fits) {
        throw StoreError(key + " is no 32-bit integer");
    }
    return value->get<int>();
}

bool Store::flag(const std::string& key, std::size_t index) const {
    const Json* list = documents->find(key);
    if (!list || !list->is_array()) {
        throw StoreError(key + " is no list");
    }
    if (index >= list->size() || list->at(index).is_null()) {
        return false;
    }
    if (!list->at(index).is_boolean()) {
        throw StoreError(key + " holds something other than booleans");
    }
    return list->at(index).get<bool>();
}

void Store::keepOriginal() {
    mustKeepOriginal = fileExisted;
}

void Store::set(const std::string& key, int value) {
    documents->written[key] = value;
}

void Store::set(const std::string& key, const std::vector<bool>& flags) {
    documents->written[key] = flags;
}

bool Store::flush() {
    const bool saved = !path.empty() && replace(files.followLinks(path));
    // The handler is emptied before it is called, so even a flush from inside it cannot call it
    // again.
    if (!saved && failureHandler) {
        std::exchange(failureHandler, nullptr)();
    }
    return saved;
}

bool Store::replace(const Files::Path& file) {
    const Files::Path draft = file.string() + ".tmp";
    // Whatever a killed run left under this name must not stand in the way.
    files.remove(draft);
    // The order matters: the draft must be on the disk before it takes the file's name, and the
    // original set aside before that name is reused. The first failure skips the rest and leaves
    // the file's name in place or its copy beside it.
    if (files.write(draft, documents->written.dump() + '\n') && files.sync(draft) && setOriginalAside(file) &&
        files.rename(draft, file)) {
        // Syncing the folder makes the rename itself last. If this fails, the flush counts as
        // failed although the new file is already in place.
        return files.sync(file.parent_path());
    }
    files.remove(draft);
    return false;
}

bool Store::setOriginalAside(const Files::Path& file) {
    if (mustKeepOriginal && files.exists(file)) {
        // Bounded, because in a folder that cannot be searched every name seems taken.
        constexpr int MostCopies = 1000;
        int number = 1;
        const auto name = [&] {
            return Files::Path(file.string() + ".unreadable-" + std::to_string(number));
        };
        // With copies 1 and 2 present, the next becomes 3.
        while (files.exists(name())) {
            if (++number > MostCopies) {
                return false;
            }
        }
        // A second name needs no right to read the file and leaves it in place. Moving it is the last
        // resort, on file systems that have no links.
        if (!files.link(file, name()) && !files.rename(file, name())) {
            return false;
        }
    }
    // Later flushes replace only what this store wrote, so one copy is enough.
    mustKeepOriginal = false;
    return true;
}

} // namespace platform

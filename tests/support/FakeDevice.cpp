/*
 * Implements the in-memory files and the device calls, noting what tests ask about later.
 */
#include "tests/support/FakeDevice.h"

using namespace platform;

bool MemoryFiles::write(const Path& file, const std::string& bytes) {
    // A full disk still leaves the file behind, emptied, as a failed write can.
    contents[file] = full ? "" : bytes;
    return !full;
}

bool MemoryFiles::link(const Path& file, const Path& secondName) {
    // An existing `secondName` is left as it is and gives false; a missing `file` throws.
    return contents.try_emplace(secondName, contents.at(file)).second;
}

bool MemoryFiles::rename(const Path& from, const Path& to) {
    contents[to] = contents.at(from);
    contents.erase(from);
    ++renames;
    return true;
}

ImagePtr FakeDevice::decodeImage(const std::string& name) {
    decodedImages.push_back(name);
    if (missingImages.contains(name)) {
        return nullptr;
    }
    return std::make_shared<NamedImage>(name, name.starts_with("tt") ? Size{60, 34} : Size{128, 128});
}

std::unique_ptr<Store> FakeDevice::openStore(const std::string& name) {
    return std::make_unique<Store>(files, name + ".json");
}

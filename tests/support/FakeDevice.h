/*
 * Replaces the platform's device and file system with ones whose state lies in public members. A
 * test sets files, language or failures before it launches, and afterwards reads what was saved,
 * decoded or opened. Stores opened here all work on the one `files` object, so a later launch with
 * the same device finds what an earlier one saved.
 */
#pragma once

#include "platform/Device.h"

#include <map>
#include <set>
#include <vector>

/// A file system in memory.
class MemoryFiles : public platform::Files {
public:
    bool exists(const Path& file) override { return contents.contains(file); }
    Path followLinks(const Path& file) override { return file; }
    // Throws for a file that is not there instead of returning an empty optional, so ask `exists`
    // first.
    std::optional<std::string> read(const Path& file) override { return contents.at(file); }
    bool write(const Path& file, const std::string& bytes) override;
    bool sync(const Path& /*path*/) override { return true; }
    bool link(const Path& file, const Path& secondName) override;
    bool rename(const Path& from, const Path& to) override;
    void remove(const Path& file) override { contents.erase(file); }

    std::map<std::string, std::string> contents;
    // While set, writes fail and leave an empty file.
    bool full = false;
    /// Each flush that succeeds ends in one rename.
    int renames = 0;
};

/// A picture that knows its file's name, so that a test can tell what is shown.
class NamedImage : public platform::Image {
public:
    NamedImage(std::string fileName, platform::Size stageSize)
        : Image(stageSize), name(std::move(fileName)) {}

    const std::string name;
};

class FakeDevice : public platform::Device {
public:
    platform::ImagePtr decodeImage(const std::string& name) override;
    std::unique_ptr<platform::Store> openStore(const std::string& name) override;
    std::string language() override { return languageCode; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }

    MemoryFiles files;
    std::string languageCode = "en";
    // Names for which `decodeImage` returns null.
    std::set<std::string> missingImages;
    // Every name asked for, in order, with repeats and missing ones.
    std::vector<std::string> decodedImages;
    std::vector<std::string> openedUrls;
};

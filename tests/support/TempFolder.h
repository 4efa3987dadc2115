#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// A new, empty folder that is removed with all that it holds.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "kessvale-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make " + pattern);
        }
        path = pattern;
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

// Read-only access to the game's content files under one root directory, and the writable directory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils& instance();

    // The directory content names are resolved in; the current directory until set.
    void setContentRoot(std::string_view directory);
    const std::string& getContentRoot() const { return root_; }

    // Absolute path of an existing regular file, or "" when it is missing. A name may be
    // relative to the root or absolute; either way it must stay inside the root.
    std::string fullPathForFilename(std::string_view name) const;
    bool isFileExist(std::string_view name) const { return !fullPathForFilename(name).empty(); }

    // Whole file contents; empty when the file is missing or unreadable.
    std::vector<uint8_t> getDataFromFile(std::string_view name) const;
    std::string getStringFromFile(std::string_view name) const;

    // Directory for files the engine writes, ending with '/'; created when asked for.
    // Until set: ~/.lumareef/, or lumareef/ in the temp directory when HOME is unset.
    std::string getWritablePath();
    void setWritablePath(std::string_view directory);
    // Both directories back to their defaults (the root is the current directory again).
    void reset() { *this = FileUtils(); }

private:
    FileUtils();
    bool isInsideRoot(const std::string& normalisedPath) const;
    bool readFile(std::string_view name, std::string& out) const;

    std::string root_;  // absolute, normalised, no trailing '/' (except the root "/")
    std::string writable_;  // "" for the default
};

}  // namespace eng

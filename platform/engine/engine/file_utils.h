// Read-only access to the game's content files under one root directory, and the writable directory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils& instance();

    // The directory content names are resolved in; the current directory until set. Setting it (even to
    // the same directory) forgets every lookup made so far.
    void setContentRoot(std::string_view directory);
    const std::string& getContentRoot() const { return root_; }

    // Absolute path of an existing regular file, or "" when it is missing. A name may be
    // relative to the root or absolute; either way it must stay inside the root. A name once found is
    // remembered until the root is set again (content does not vanish under a running game); a miss is
    // asked of the disk every time, so a file added later is seen.
    std::string fullPathForFilename(std::string_view name) const;
    bool isFileExist(std::string_view name) const { return lookUp(name) != nullptr; }
    // Forgets the remembered lookups, for a host (or a test) that removes or moves content files.
    void purgeCachedEntries() {
        found_.clear();
        ++generation_;
    }
    // Moves on whenever the lookups are forgotten (a root set, a purge, a reset): what others keep of
    // content files read before then is to be read again.
    unsigned long long getContentGeneration() const { return generation_; }

    // Whole file contents; empty when the file is missing or unreadable.
    std::vector<uint8_t> getDataFromFile(std::string_view name) const;
    std::string getStringFromFile(std::string_view name) const;

    // Directory for files the engine writes, ending with '/'; created when asked for.
    // Until set: ~/.lumareef/, or lumareef/ in the temp directory when HOME is unset.
    std::string getWritablePath();
    void setWritablePath(std::string_view directory);
    // Both directories back to their defaults (the root is the current directory again).
    void reset() {
        const unsigned long long next = generation_ + 1;
        *this = FileUtils();
        generation_ = next;
    }

private:
    FileUtils();
    bool isInsideRoot(const std::string& normalisedPath) const;
    // The remembered full path of a found name, or null for a missing one.
    const std::string* lookUp(std::string_view name) const;
    bool readFile(std::string_view name, std::string& out) const;

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::string root_;  // absolute, normalised, no trailing '/' (except the root "/")
    std::string writable_;  // "" for the default
    // Full paths of the names found under root_, by the name as asked for.
    mutable std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> found_;
    unsigned long long generation_ = 0;
};

}  // namespace eng

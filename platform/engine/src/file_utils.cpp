// Content file lookup and reading.
#include "engine/file_utils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/log.h"

namespace eng {

namespace {

// Removes "." and empty segments and applies ".." without touching the disk. The result
// of an absolute path is absolute; ".." above "/" stays at "/".
std::string normalise(std::string_view path) {
    // The parts are views into path, so path must stay valid until they are joined. "/a/./b//../c"
    // collects a and b, drops b at "..", adds c and gives "/a/c".
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (std::string_view part : parts) {
        out += '/';
        out += part;
    }
    return out.empty() ? "/" : out;
}

std::string absoluteDirectory(std::string_view directory) {
    if (!directory.empty() && directory.front() == '/') return normalise(directory);
    std::error_code error;
    // With an error code this does not throw. If the working directory cannot be read, cwd is
    // empty and the relative name is taken from "/".
    const std::string cwd = std::filesystem::current_path(error).string();
    return normalise(cwd + "/" + std::string(directory));
}

std::string defaultWritablePath() {
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls through to the temporary directory. Both results end in "/", so
    // a file name can be appended directly.
    if (home != nullptr && home[0] != '\0') return normalise(std::string(home) + "/.lumareef") + "/";
    std::error_code error;
    std::string temp = std::filesystem::temp_directory_path(error).string();
    if (error) temp = "/tmp";
    return normalise(temp + "/lumareef") + "/";
}

}  // namespace

FileUtils& FileUtils::instance() {
    // Created on first use and never deleted, so it stays usable while statics are being
    // destroyed.
    static FileUtils* utils = new FileUtils();
    return *utils;
}

FileUtils::FileUtils() : root_(absoluteDirectory(".")) {}

void FileUtils::setContentRoot(std::string_view directory) {
    root_ = absoluteDirectory(directory);
    // The cached paths were built from the old root and would otherwise go on being returned.
    found_.clear();
    ++generation_;
}

bool FileUtils::isInsideRoot(const std::string& path) const {
    // The general test below would look for a second slash right after "/", so this root is
    // handled apart.
    if (root_ == "/") return path.size() > 1;
    // The slash check keeps out siblings that share the prefix: with root "/data", "/data/x"
    // passes, while "/database/x" and "/data" itself fail.
    return path.size() > root_.size() + 1 && path.compare(0, root_.size(), root_) == 0 && path[root_.size()] == '/';
}

const std::string* FileUtils::lookUp(std::string_view name) const {
    // Only successful lookups are cached. A file created after a failed lookup is therefore found
    // next time, while a cached name is not checked on disk again until the root changes.
    if (const auto it = found_.find(name); it != found_.end()) return &it->second;
    // An embedded NUL would end the path early in stat, so a different file would be tested than
    // the name says.
    if (name.empty() || name.find('\0') != std::string_view::npos) return nullptr;
    const bool absolute = name.front() == '/';
    // Normalising "root/../x" leaves the root, so an escaping name fails the prefix test.
    std::string path = normalise(absolute ? std::string(name) : root_ + "/" + std::string(name));
    if (!isInsideRoot(path)) return nullptr;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    // Node-based: the entry stays where it is while others are added.
    return &found_.emplace(std::string(name), std::move(path)).first->second;
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
    const std::string* path = lookUp(name);
    return path != nullptr ? *path : std::string();
}

bool FileUtils::readFile(std::string_view name, std::string& out) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        log("### cannot open %s ###", path.c_str());
        return false;
    }
    char buffer[64 * 1024];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) out.append(buffer, got);
    // fread returns 0 both at the end of the file and on an error; ferror tells them apart and
    // must be asked before the file is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        log("### cannot read %s ###", path.c_str());
        out.clear();
        return false;
    }
    return true;
}

std::vector<uint8_t> FileUtils::getDataFromFile(std::string_view name) const {
    std::string bytes;
    // An unreadable file and an empty one both give an empty vector.
    if (!readFile(name, bytes)) return {};
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::string FileUtils::getStringFromFile(std::string_view name) const {
    std::string text;
    readFile(name, text);
    return text;
}

std::string FileUtils::getWritablePath() {
    // The default is worked out on each call and not stored. The directory is created if needed,
    // and the path is returned even when that fails.
    const std::string path = writable_.empty() ? defaultWritablePath() : writable_;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) log("### cannot create the writable directory %s: %s ###", path.c_str(), error.message().c_str());
    return path;
}

void FileUtils::setWritablePath(std::string_view directory) {
    writable_ = absoluteDirectory(directory);
    // absoluteDirectory leaves no trailing slash except for "/" itself, so this adds exactly one.
    if (writable_ != "/") writable_ += '/';
}

}  // namespace eng

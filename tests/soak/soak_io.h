// Small helpers of the soak's processes: whole lines to a file descriptor, whole files, "key=value" lines.
#pragma once

#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace soak {

// The line and its line feed, all of it, so that a crash right after leaves it behind.
inline void writeLine(int fd, const std::string& line) {
    const std::string text = line + "\n";
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written <= 0) return;
        data += written;
        left -= size_t(written);
    }
}

inline std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The "key=value" words of a line that starts with `head`; none for another line.
inline std::map<std::string, std::string> fields(const std::string& line, const std::string& head) {
    std::map<std::string, std::string> out;
    std::istringstream in(line);
    std::string word;
    if (!(in >> word) || word != head) return out;
    while (in >> word)
        if (const size_t eq = word.find('='); eq != std::string::npos) out[word.substr(0, eq)] = word.substr(eq + 1);
    return out;
}

}  // namespace soak

// Test helper: runs the openssl command-line tool as an independent AES peer (input and output through temp files).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace opensslpeer {

inline bool available() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (!dir.empty() && access((dir + "/openssl").c_str(), X_OK) == 0) return true;
    }
    return false;
}

inline std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

inline std::string unhex(const std::string& text) {
    std::string out;
    for (size_t i = 0; i + 1 < text.size(); i += 2) out += char(std::stoi(text.substr(i, 2), nullptr, 16));
    return out;
}

// `openssl <args> -in <input file> -out <output file>`; nullopt when the tool fails.
inline std::optional<std::string> run(std::vector<std::string> args, const std::string& input) {
    char inPath[] = "/tmp/opensslpeer-in-XXXXXX";
    char outPath[] = "/tmp/opensslpeer-out-XXXXXX";
    const int inFd = mkstemp(inPath);
    const int outFd = mkstemp(outPath);
    if (inFd < 0 || outFd < 0) return std::nullopt;
    close(outFd);
    const bool written = write(inFd, input.data(), input.size()) == ssize_t(input.size());
    close(inFd);
    std::optional<std::string> result;
    if (written) {
        args.insert(args.begin(), "openssl");
        for (const char* extra : {"-in", static_cast<const char*>(inPath), "-out", static_cast<const char*>(outPath)})
            args.emplace_back(extra);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            execvp("openssl", argv.data());
            _exit(127);
        }
        int status = 0;
        if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            std::ifstream in(outPath, std::ios::binary);
            result = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    std::remove(inPath);
    std::remove(outPath);
    return result;
}

// `text` followed by zero bytes up to a whole number of 16-byte blocks (none when already whole).
inline std::string zeroPadded(std::string text) {
    text.append((16 - text.size() % 16) % 16, '\0');
    return text;
}

}  // namespace opensslpeer

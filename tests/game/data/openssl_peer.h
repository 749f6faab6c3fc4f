// Test helper: runs the openssl command-line tool as an independent AES peer (input and output through scratch
// files in the test framework's temporary folder).
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// This process's scratch folder under the test framework's temporary folder (TEST_TMPDIR, TMPDIR or /tmp), made
// on first use and removed at exit; empty when it cannot be made.
inline const std::string& scratchDir() {
    struct Scratch {
        std::string path;
        Scratch() {
            std::string pattern = testing::TempDir() + "opensslpeer-" + std::to_string(getpid()) + "-XXXXXX";
            if (mkdtemp(pattern.data()) != nullptr) path = pattern;
        }
        ~Scratch() {
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove_all(path, ec);
        }
    };
    static const Scratch scratch;
    return scratch.path;
}

// `openssl <args> -in <input file> -out <output file>`; nullopt when the tool fails.
inline std::optional<std::string> run(std::vector<std::string> args, const std::string& input) {
    if (scratchDir().empty()) return std::nullopt;
    std::string inPath = scratchDir() + "/in-XXXXXX";
    std::string outPath = scratchDir() + "/out-XXXXXX";
    const int inFd = mkstemp(inPath.data());
    const int outFd = mkstemp(outPath.data());
    if (inFd < 0 || outFd < 0) {
        if (inFd >= 0) close(inFd);
        if (outFd >= 0) close(outFd);
        return std::nullopt;
    }
    close(outFd);
    const bool written = write(inFd, input.data(), input.size()) == ssize_t(input.size());
    close(inFd);
    std::optional<std::string> result;
    if (written) {
        args.insert(args.begin(), "openssl");
        for (const std::string& extra : {std::string("-in"), inPath, std::string("-out"), outPath}) args.push_back(extra);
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
    std::remove(inPath.c_str());
    std::remove(outPath.c_str());
    return result;
}

// `text` followed by zero bytes up to a whole number of 16-byte blocks (none when already whole).
inline std::string zeroPadded(std::string text) {
    text.append((16 - text.size() % 16) % 16, '\0');
    return text;
}

}  // namespace opensslpeer

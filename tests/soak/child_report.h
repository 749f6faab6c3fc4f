// A soak test's game session run in a child process, so that the game's singletons and statics end with it; the
// child hands back its checks' report through a file.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace soak {

// Runs `body` in a child process on a fresh temporary folder `dir` (with an empty dir/data) and returns what the
// body returned: "" when its checks held. A child that cannot run, dies, exits with a code or reports nothing gives
// a failure text of its own. The folder goes afterwards.
inline std::string reportFromChild(const std::string& name, const std::function<std::string(const std::filesystem::path&)>& body) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / ("lumareef-soak-" + name + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) return "no temporary folder for the child";
    const fs::path dir = pattern;
    const fs::path report = dir / "report";
    const pid_t pid = fork();
    if (pid == 0) {
        fs::create_directories(dir / "data");
        const std::string failure = body(dir);
        std::ofstream(report) << failure;
        _exit(0);
    }
    std::string result;
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) {
        result = "the child did not run";
    } else if (!WIFEXITED(status)) {
        result = "the child died (signal " + std::to_string(WTERMSIG(status)) + ")";
    } else if (WEXITSTATUS(status) != 0) {
        result = "the child exited with " + std::to_string(WEXITSTATUS(status));
    } else if (!fs::exists(report)) {
        result = "the child wrote no report";
    } else {
        std::ifstream in(report);
        std::ostringstream text;
        text << in.rdbuf();
        result = text.str();
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return result;
}

}  // namespace soak

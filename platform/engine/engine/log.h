// The engine's log sink: printf-style engine lines and tagged platform lines, echoed to stderr and captured in order.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One engine log line, formatted like printf. The line is kept exactly as formatted.
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logLine(std::string_view line);

// The platform's own log (the Android log on a device), one line under a tag.
void platformLog(const char* tag, std::string_view text);

struct PlatformLogLine {
    std::string tag;
    std::string text;
    bool operator==(const PlatformLogLine&) const = default;
};

// Everything logged since the start of the process or the last clear().
class LogCapture {
public:
    static LogCapture& instance();

    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<PlatformLogLine>& platformLines() const { return platformLines_; }
    // Whether any engine line contains `text`, and how many do.
    bool contains(std::string_view text) const { return count(text) > 0; }
    size_t count(std::string_view text) const;
    void clear();
    // No lines, echo on.
    void reset() { *this = LogCapture(); }

    // Tests that log many lines can keep stderr quiet; capture goes on regardless.
    void setEchoToStderr(bool echo) { echo_ = echo; }
    bool echoToStderr() const { return echo_; }

    void addLine(std::string line);
    void addPlatformLine(std::string tag, std::string text);

private:
    LogCapture() = default;
    std::vector<std::string> lines_;
    std::vector<PlatformLogLine> platformLines_;
    bool echo_ = true;
};

}  // namespace eng

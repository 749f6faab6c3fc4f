// The engine's log sink.
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>

namespace eng {

LogCapture& LogCapture::instance() {
    // Never destroyed, so code running at exit can still log.
    static LogCapture* capture = new LogCapture();
    return *capture;
}

size_t LogCapture::count(std::string_view text) const {
    size_t n = 0;
    for (const std::string& line : lines_) {
        if (line.find(text) != std::string::npos) ++n;
    }
    return n;
}

void LogCapture::clear() {
    lines_.clear();
    platformLines_.clear();
}

void LogCapture::addLine(std::string line) {
    if (echo_) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    lines_.push_back(std::move(line));
}

void LogCapture::addPlatformLine(std::string tag, std::string text) {
    if (echo_) std::fprintf(stderr, "D/%s: %.*s\n", tag.c_str(), int(text.size()), text.data());
    platformLines_.push_back({std::move(tag), std::move(text)});
}

void log(const char* fmt, ...) {
    if (fmt == nullptr) {
        logLine("### log called with a null format ###");
        return;
    }
    va_list args;
    va_start(args, fmt);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    std::string line;
    if (length < 0) {
        line = std::string("### log could not format: ") + fmt + " ###";
    } else {
        line.resize(size_t(length) + 1);
        std::vsnprintf(line.data(), line.size(), fmt, args);
        line.resize(size_t(length));
    }
    va_end(args);
    LogCapture::instance().addLine(std::move(line));
}

void logLine(std::string_view line) { LogCapture::instance().addLine(std::string(line)); }

void platformLog(const char* tag, std::string_view text) {
    LogCapture::instance().addPlatformLine(tag ? tag : "", std::string(text));
}

}  // namespace eng

// The engine's log sink.
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace eng {

namespace {

// The echo every build gives, whether or not the line is kept.
void echoLine(const char* tag, std::string_view text) {
#ifdef __ANDROID__
    // The view need not end in a null byte, so the precision passed with "%.*s" limits the print
    // to its own length.
    __android_log_print(ANDROID_LOG_DEBUG, tag != nullptr ? tag : "lumareef", "%.*s", int(text.size()), text.data());
#else
    if (tag != nullptr) {
        std::fprintf(stderr, "D/%s: %.*s\n", tag, int(text.size()), text.data());
    } else {
        std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
    }
#endif
}

}  // namespace

LogCapture& LogCapture::instance() {
    // Never destroyed, so code running at exit can still log.
    static LogCapture* capture = new LogCapture();
    return *capture;
}

// The bound applies to each list separately, so a flood of platform lines cannot push out engine
// lines.
void LogCapture::keepLast(size_t bound) {
    lines_.setBound(bound);
    platformLines_.setBound(bound);
}

// Counts lines, not occurrences: a line holding the text twice adds one, and an empty text matches
// every line. Platform lines are not searched.
size_t LogCapture::count(std::string_view text) const {
    return size_t(std::count_if(lines_.begin(), lines_.end(),
                                [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void LogCapture::clear() {
    lines_.clear();
    platformLines_.clear();
}

void LogCapture::addLine(std::string line) {
    if (echo_) echoLine(nullptr, line);
    // The push comes after the echo because it moves the string away.
    lines_.push(std::move(line));
}

void LogCapture::addPlatformLine(std::string tag, std::string text) {
    if (echo_) echoLine(tag.c_str(), text);
    platformLines_.push({std::move(tag), std::move(text)});
}

void log(const char* fmt, ...) {
    if (fmt == nullptr) {
        logLine("### log called with a null format ###");
        return;
    }
    va_list args;
    va_start(args, fmt);
    va_list measure;
    // Formatting takes two passes, and the first uses up the list it is given, so it measures with
    // a copy and leaves args for the second.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    std::string line;
    if (length < 0) {
        line = std::string("### log could not format: ") + fmt + " ###";
    } else {
        // vsnprintf also writes a terminator: for "abc" the length is 3, the buffer is made 4
        // long, then cut back to 3 so the null is not part of the line.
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

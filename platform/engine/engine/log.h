// The engine's log sink: printf-style engine lines and tagged platform lines, echoed in every build (stderr
// here, the platform log on a device) and kept in memory only while a reader has turned the capture on.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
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

// The last `bound()` lines pushed, oldest first; older lines are dropped and counted, so a reader can tell.
template <typename Line>
class LogRing {
public:
    using value_type = Line;
    using size_type = size_t;
    using const_iterator = typename std::deque<Line>::const_iterator;
    using iterator = const_iterator;

    size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const Line& operator[](size_t i) const { return lines_[i]; }
    const Line& front() const { return lines_.front(); }
    const Line& back() const { return lines_.back(); }
    const_iterator begin() const { return lines_.begin(); }
    const_iterator end() const { return lines_.end(); }

    size_t bound() const { return bound_; }
    // Lines let go for want of room since the last clear.
    size_t dropped() const { return dropped_; }
    // Every line pushed so far, those dropped or cleared included: where a reader that has read all stands.
    size_t pushed() const { return first_ + lines_.size(); }

    // How many lines after the first `seen` pushed went (dropped or cleared) before a reader got them.
    size_t missedSince(size_t seen) const {
        const size_t from = start(seen);
        return from < first_ ? first_ - from : 0;
    }
    // Visits each kept line after the first `seen` pushed, oldest first, and moves `seen` past them.
    template <typename Visit>
    void readSince(size_t& seen, Visit&& visit) const {
        for (size_t i = std::max(start(seen), first_) - first_; i < lines_.size(); ++i) visit(lines_[i]);
        seen = pushed();
    }

    void push(Line line) {
        if (bound_ == 0) return;
        if (lines_.size() == bound_) drop(1);
        lines_.push_back(std::move(line));
    }
    // A smaller bound drops the oldest lines at once; 0 keeps none.
    void setBound(size_t bound) {
        bound_ = bound;
        if (lines_.size() > bound_) drop(lines_.size() - bound_);
        if (bound_ == 0) lines_.shrink_to_fit();
    }
    void clear() {
        first_ += lines_.size();
        lines_.clear();
        lines_.shrink_to_fit();
        dropped_ = 0;
    }

    friend bool operator==(const LogRing& ring, const std::vector<Line>& lines) {
        return std::equal(ring.begin(), ring.end(), lines.begin(), lines.end());
    }

private:
    // A reader beyond the end read a ring since replaced: all of this one is new to it.
    size_t start(size_t seen) const { return seen > pushed() ? 0 : seen; }
    void drop(size_t n) {
        lines_.erase(lines_.begin(), lines_.begin() + std::ptrdiff_t(n));
        first_ += n;
        dropped_ += n;
    }

    std::deque<Line> lines_;
    size_t bound_ = 0;
    size_t first_ = 0;  // lines pushed before the oldest kept one
    size_t dropped_ = 0;
};

// What was logged while the capture was on: off by default, so a long session holds nothing; the test mains,
// the runner's trace, the soak and the JVM test hooks turn it on because they read the lines.
class LogCapture {
public:
    // Room for everything a test logs and for the runner's busiest frame between two looks.
    static constexpr size_t kDefaultBound = 8192;

    static LogCapture& instance();

    // Keeps the last `bound` engine lines and as many platform lines; 0, the default, keeps none.
    void keepLast(size_t bound);
    bool capturing() const { return lines_.bound() > 0; }

    const LogRing<std::string>& lines() const { return lines_; }
    const LogRing<PlatformLogLine>& platformLines() const { return platformLines_; }
    // Whether any kept engine line contains `text`, and how many do.
    bool contains(std::string_view text) const { return count(text) > 0; }
    size_t count(std::string_view text) const;
    // Forgets the kept lines and the dropped counts; the capture stays on or off, and readers keep their place.
    void clear();
    // As on first use: nothing kept, capture off, echo on.
    void reset() { *this = LogCapture(); }

    // Tests that log many lines can keep stderr quiet; capture goes on regardless.
    void setEchoToStderr(bool echo) { echo_ = echo; }
    bool echoToStderr() const { return echo_; }

    void addLine(std::string line);
    void addPlatformLine(std::string tag, std::string text);

private:
    LogCapture() = default;
    LogRing<std::string> lines_;
    LogRing<PlatformLogLine> platformLines_;
    bool echo_ = true;
};

}  // namespace eng

// A soak session's frame times and heap figures.
#include "soak/session_figures.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace soak {

namespace {

// Turns a session's frame times and heap readings into a few figures and carries them as text.
// summarizeFrameTimes() reduces the times to percentiles, heapInUse() reads the allocator, and
// HeapWatch::sample() compares the lowest reading of each finished window with the lowest before
// it. describeFigures() writes key=value words and parseFigures() looks them up by the same keys,
// so the two must change together. A missing heap figure travels as the dash below, not as 0.
constexpr const char* kNone = "-";

std::string number(std::optional<size_t> value) { return value ? std::to_string(*value) : kNone; }

// A missing key, an empty value, the dash or trailing text as in "12x" gives none, which keeps an
// unknown figure apart from a real 0.
std::optional<size_t> numberFrom(const std::map<std::string, std::string>& words, const std::string& key) {
    const auto found = words.find(key);
    if (found == words.end() || found->second.empty() || found->second == kNone) return std::nullopt;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(found->second.c_str(), &end, 10);
    if (end == nullptr || *end != '\0') return std::nullopt;
    return size_t(value);
}

// Unlike numberFrom() this cannot say none: a missing word, trailing text or a non-finite value
// such as "inf" comes back as 0.
double realFrom(const std::map<std::string, std::string>& words, const std::string& key) {
    const auto found = words.find(key);
    if (found == words.end()) return 0;
    char* end = nullptr;
    const double value = std::strtod(found->second.c_str(), &end);
    return end != nullptr && *end == '\0' && std::isfinite(value) ? value : 0;
}

std::string fixed(double value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string megabytes(std::optional<size_t> bytes) {
    return bytes ? fixed(double(*bytes) / (1024.0 * 1024.0), "%.1f") + " MB" : "unknown";
}

}  // namespace

// GCC names the address sanitizer with a macro, Clang (before 15) only through __has_feature. Under it the
// sanitizer's allocator serves malloc, and glibc's figures stay at zero.
#if defined(__SANITIZE_ADDRESS__)
#define LUMAREEF_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test has an #if of its own because a preprocessor without __has_feature could not
// parse the call, even behind a defined() in the same condition.
#define LUMAREEF_ASAN 1
#endif
#endif

std::optional<size_t> heapInUse() {
#if defined(LUMAREEF_ASAN)
    return std::nullopt;
#else
    // mallinfo2 has size_t fields; the int fields of the older mallinfo wrap on a heap of several
    // gigabytes.
    const struct mallinfo2 info = mallinfo2();
    // Small blocks handed out plus the large ones mapped on their own.
    return info.uordblks + info.hblkhd;
#endif
}

FrameTimes summarizeFrameTimes(std::vector<double> micros) {
    FrameTimes out;
    out.frames = micros.size();
    // The clamp and back() below need at least one element.
    if (micros.empty()) return out;
    std::sort(micros.begin(), micros.end());
    const auto rank = [&](double fraction) {
        // Nearest rank, counted from 1: of 3 frames, 0.50 gives ceil(1.5) = 2, the middle one, and
        // 0.99 gives ceil(2.97) = 3, the longest. The clamp keeps the rank within the list before
        // 1 is taken off.
        const size_t index = size_t(std::ceil(fraction * double(micros.size())));
        return micros[std::clamp<size_t>(index, 1, micros.size()) - 1];
    };
    out.p50 = rank(0.50);
    out.p99 = rank(0.99);
    out.max = micros.back();
    return out;
}

std::string HeapWatch::sample(long frame, std::optional<size_t> heap) {
    if (!heap || frame < kSettleFrames) return "";
    // Frames 3600 to 7199 are window 0, and 7200 starts window 1. A window is judged at the first
    // sample of a later one, so the window still running at the session's end is not judged.
    const long window = (frame - kSettleFrames) / kWindowFrames;
    std::string failure;
    if (window != window_) {
        // The window before has ended: its floor against everything before it.
        if (windowLow_ && floor_) {
            // The sizes are unsigned, so a floor that fell is taken as a rise of 0 instead of
            // wrapping around.
            const size_t rise = *windowLow_ > *floor_ ? *windowLow_ - *floor_ : 0;
            rise_ = std::max(rise_.value_or(0), rise);
            if (limit_ != 0 && rise > limit_)
                failure = "heap grew after the first game minute: its floor rose from " + std::to_string(*floor_) +
                          " to " + std::to_string(*windowLow_) + " bytes in use by game frame " +
                          std::to_string(frame) + " (limit " + std::to_string(limit_) + ")";
        }
        // Joined after the comparison, or the window would be measured against itself. With lows
        // of 20, 21 and 19 MB the floor stays at 20 and then falls to 19.
        if (windowLow_) floor_ = floor_ ? std::min(*floor_, *windowLow_) : *windowLow_;
        windowLow_.reset();
        window_ = window;
    }
    // The sample that closed the old window already belongs to the new one.
    windowLow_ = windowLow_ ? std::min(*windowLow_, *heap) : *heap;
    return failure;
}

// Times are rounded to one decimal here, so 40.14 reads back as 40.1.
std::string describeFigures(const SessionFigures& f) {
    return "startup=" + std::to_string(f.startupFrames) + " timed=" + std::to_string(f.frameTimes.frames) +
           " p50us=" + fixed(f.frameTimes.p50, "%.1f") + " p99us=" + fixed(f.frameTimes.p99, "%.1f") +
           " maxus=" + fixed(f.frameTimes.max, "%.1f") + " heapstart=" + number(f.heapStart) +
           " heapend=" + number(f.heapEnd) + " texturesend=" + std::to_string(f.texturesEnd) +
           " texturefilesend=" + std::to_string(f.textureFilesEnd) +
           " heaprise=" + number(f.heapRise);
}

SessionFigures parseFigures(const std::map<std::string, std::string>& words) {
    SessionFigures f;
    f.startupFrames = long(numberFrom(words, "startup").value_or(0));
    f.frameTimes.frames = numberFrom(words, "timed").value_or(0);
    f.frameTimes.p50 = realFrom(words, "p50us");
    f.frameTimes.p99 = realFrom(words, "p99us");
    f.frameTimes.max = realFrom(words, "maxus");
    f.heapStart = numberFrom(words, "heapstart");
    f.heapEnd = numberFrom(words, "heapend");
    f.texturesEnd = numberFrom(words, "texturesend").value_or(0);
    f.textureFilesEnd = numberFrom(words, "texturefilesend").value_or(0);
    f.heapRise = numberFrom(words, "heaprise");
    return f;
}

std::string figuresText(const SessionFigures& f) {
    std::string text = "frames p50 " + fixed(f.frameTimes.p50, "%.1f") + " p99 " + fixed(f.frameTimes.p99, "%.1f") +
                       " max " + fixed(f.frameTimes.max, "%.1f") + " us over " +
                       std::to_string(f.frameTimes.frames) + " (after " + std::to_string(f.startupFrames) +
                       " start-up frames), heap " + megabytes(f.heapStart) + " to " + megabytes(f.heapEnd) +
                       " (" + megabytes(f.texturesEnd) + " of it cached texture pixels, " +
                       megabytes(f.textureFilesEnd) + " texture files)";
    if (f.heapRise) text += ", its floor " + megabytes(f.heapRise) + " at most above the lowest after the first game minute";
    return text;
}

}  // namespace soak

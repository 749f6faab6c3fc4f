// What a soak session measures besides its checks: its frames' wall time after the start-up and the heap in use,
// and the flat-heap check of a long session.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace soak {

// Bytes the allocator has handed out and not taken back; none where it cannot tell (the sanitizers replace the
// allocator, and glibc's figures then describe a heap the program hardly uses).
std::optional<size_t> heapInUse();

// Wall time per frame in microseconds: the median, the 99th percentile (nearest rank) and the longest.
struct FrameTimes {
    size_t frames = 0;
    double p50 = 0, p99 = 0, max = 0;
};
FrameTimes summarizeFrameTimes(std::vector<double> micros);

// The heap sampled once a game second, everything counted (the texture cache holds its decoded pixels to a
// budget); after the first game minute it must stay within `limitBytes` from its lowest to its highest sample.
// A limit of 0 only records.
class HeapWatch {
public:
    static constexpr long kFramesPerSample = 60;
    static constexpr long kSettleFrames = 60 * 60;

    explicit HeapWatch(size_t limitBytes = 0) : limit_(limitBytes) {}
    // After the session's `frame`-th frame of game time (from 1), with the heap then in use, in bytes; "" while
    // it holds, otherwise what grew.
    std::string sample(long frame, std::optional<size_t> heap);
    // Highest minus lowest sample after the first minute; none before then or without heap figures.
    std::optional<size_t> range() const;

private:
    size_t limit_;
    std::optional<size_t> low_, high_;
};

// One session's figures as "key=value" words for its log, and back.
struct SessionFigures {
    long startupFrames = 0;  // frames before the title first showed, not timed
    FrameTimes frameTimes;
    std::optional<size_t> heapStart, heapEnd, heapRange;
    size_t texturesEnd = 0;      // bytes of decoded pixels in the texture cache at the end
    size_t textureFilesEnd = 0;  // bytes of PNG files the texture cache holds at the end
};
std::string describeFigures(const SessionFigures& figures);
SessionFigures parseFigures(const std::map<std::string, std::string>& words);
// "frames p50 8.1 p99 33.5 max 46432.8 us over 34893 (after 908 start-up frames), heap 0.1 MB to 5.6 MB
// (3.5 MB of it cached texture pixels, 0.8 MB texture files), within 1.2 MB after the first game minute".
std::string figuresText(const SessionFigures& figures);

}  // namespace soak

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

// The heap sampled once a game second (the caller leaves out the texture cache's bounded files and pixels). After
// the first game minute its floor must stay flat: the lowest sample of each game minute may not stand more than
// `limitBytes` above the lowest sample before them. A popup or the shop open for a while is a bump, not growth;
// what a leak keeps raises every later floor. A limit of 0 only records.
class HeapWatch {
public:
    static constexpr long kFramesPerSample = 60;
    static constexpr long kSettleFrames = 60 * 60;
    static constexpr long kWindowFrames = 60 * 60;

    explicit HeapWatch(size_t limitBytes = 0) : limit_(limitBytes) {}
    // After the session's `frame`-th frame of game time (from 1), with the heap then in use, in bytes; "" while
    // it holds, otherwise what grew.
    std::string sample(long frame, std::optional<size_t> heap);
    // The highest rise of a finished window's floor over the floor before it; none until two windows after the
    // first minute have ended, or without heap figures.
    std::optional<size_t> rise() const { return rise_; }

private:
    size_t limit_;
    long window_ = -1;                  // the window being sampled, counted from the end of the first minute
    std::optional<size_t> windowLow_;  // its lowest sample so far
    std::optional<size_t> floor_;      // the lowest sample of the windows before it
    std::optional<size_t> rise_;
};

// One session's figures as "key=value" words for its log, and back.
struct SessionFigures {
    long startupFrames = 0;  // frames before the title first showed, not timed
    FrameTimes frameTimes;
    std::optional<size_t> heapStart, heapEnd, heapRise;
    size_t texturesEnd = 0;      // bytes of decoded pixels in the texture cache at the end
    size_t textureFilesEnd = 0;  // bytes of PNG files the texture cache holds at the end
};
std::string describeFigures(const SessionFigures& figures);
SessionFigures parseFigures(const std::map<std::string, std::string>& words);
// "frames p50 8.1 p99 33.5 max 46432.8 us over 34893 (after 908 start-up frames), heap 0.1 MB to 5.6 MB
// (3.5 MB of it cached texture pixels, 0.8 MB texture files), within 1.2 MB after the first game minute".
std::string figuresText(const SessionFigures& figures);

}  // namespace soak

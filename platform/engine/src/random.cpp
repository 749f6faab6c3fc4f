// The engine's shared random numbers.
#include "engine/random.h"

#include <cstdlib>

#include "engine/log.h"

namespace eng {

namespace {

// Uniform over [min, max] by rejection: draws at or above the largest multiple of the range
// size below 2^32 are redrawn, so every value has the same number of accepted draws.
int64_t drawInRange(std::mt19937& engine, int64_t min, int64_t max) {
    // Needs min <= max. The subtraction is done in 64 bits because the full int range has 2^32
    // values, one more than 32 bits can hold.
    const uint64_t size = uint64_t(max - min) + 1;  // 1 .. 2^32
    // For size 6 the limit is 4294967292, so the top four draws are redrawn; for size 2^32 nothing
    // is.
    const uint64_t limit = (uint64_t(1) << 32) / size * size;
    uint64_t draw = engine();
    while (draw >= limit) draw = engine();
    return min + int64_t(draw % size);
}

}  // namespace

Random& Random::instance() {
    static Random* random = new Random();
    return *random;
}

void Random::seed(uint32_t value) { engine_.seed(value); }

uint32_t Random::rawNext() {
    const uint32_t value = engine_();
    record(RandomDraw::Kind::Raw, 0, 0, value, false);
    return value;
}

int Random::uniformInt(int min, int max) {
    // A reversed range collapses to min, which keeps the size passed to drawInRange at 1 or more.
    if (max < min) max = min;
    if (!scripted_.empty()) {
        int value = scripted_.front();
        scripted_.pop_front();
        if (value < min || value > max) {
            log("### scripted random %d outside [%d, %d] ###", value, min, max);
            // An out-of-range scripted value moves to the nearer bound: 9 in [1, 6] gives 6.
            // Scripted values leave engine_ untouched, so they do not shift its later draws.
            value = value < min ? min : max;
        }
        record(RandomDraw::Kind::Int, min, max, value, true);
        return value;
    }
    const int value = int(drawInRange(engine_, min, max));
    record(RandomDraw::Kind::Int, min, max, value, false);
    return value;
}

float Random::uniformReal(float a, float b) {
    // A double holds a 32-bit draw exactly. Scripted values are not consumed here.
    const double unit = double(engine_()) / 4294967296.0;  // [0, 1)
    const float value = float(double(a) + (double(b) - double(a)) * unit);
    record(RandomDraw::Kind::Real, a, b, value, false);
    return value;
}

void Random::pushScripted(std::vector<int> values) { scripted_.insert(scripted_.end(), values.begin(), values.end()); }

// Draws from an engine of its own, so calls here do not disturb the sequence of the other methods,
// and nothing is recorded.
int Random::crand() { return int(drawInRange(crandEngine_, 0, RAND_MAX)); }

void Random::reset() {
    engine_.seed(kDefaultSeed);
    crandEngine_.seed(kDefaultCRandSeed);
    scripted_.clear();
    recording_ = false;
    draws_.clear();
}

void Random::record(RandomDraw::Kind kind, double low, double high, double value, bool scripted) {
    if (recording_) draws_.push_back({kind, low, high, value, scripted});
}

}  // namespace eng

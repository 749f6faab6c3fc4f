// The engine's shared random numbers: one seedable MT19937 with its own range algorithms,
// scripted results and draw recording for tests, and a separate stand-in for C rand().
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace eng {

struct RandomDraw {
    enum class Kind { Raw, Int, Real };
    Kind kind = Kind::Raw;
    double low = 0;    // the range asked for (0 for raw draws)
    double high = 0;
    double value = 0;  // exact for every int and float result
    bool scripted = false;
    bool operator==(const RandomDraw&) const = default;
};

class Random {
public:
    static constexpr uint32_t kDefaultSeed = 5489;
    static constexpr uint32_t kDefaultCRandSeed = 1;  // as C's rand() before srand()

    static Random& instance();

    void seed(uint32_t value);
    uint32_t rawNext();
    // Uniform over [min, max], both included; max < min gives min. Always consumes at
    // least one draw, so the sequence does not depend on the range being empty.
    int uniformInt(int min, int max);
    // a + (b - a) * u with u in [0, 1) from one draw; b itself only through float rounding.
    float uniformReal(float a, float b);

    // Values uniformInt returns, in order, before drawing again (clamped into the range asked for).
    void pushScripted(std::vector<int> values);
    void clearScripted() { scripted_.clear(); }

    void setRecording(bool on) { recording_ = on; }
    const std::vector<RandomDraw>& draws() const { return draws_; }
    void clearDraws() { draws_.clear(); }

    // The C rand() stand-in: [0, RAND_MAX] from an engine of its own.
    int crand();
    void seedCRand(uint32_t value) { crandEngine_.seed(value); }

    // Default seeds, no script, no recording.
    void reset();

private:
    Random() = default;
    void record(RandomDraw::Kind kind, double low, double high, double value, bool scripted);

    std::mt19937 engine_{kDefaultSeed};
    std::mt19937 crandEngine_{kDefaultCRandSeed};
    std::deque<int> scripted_;
    bool recording_ = false;
    std::vector<RandomDraw> draws_;
};

// Game code calls these instead of ::rand() and ::srand().
inline int crand() { return Random::instance().crand(); }
inline void seedCRand(uint32_t value) { Random::instance().seedCRand(value); }

}  // namespace eng

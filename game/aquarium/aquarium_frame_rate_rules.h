// The aquarium's frame-rate check: frames counted per second of frame time, ten samples, then one verdict.
#pragma once

#include <vector>

namespace lumareef {

class AquariumFrameRateSampler {
public:
    enum class eVerdict { Pending, Keep, Drop };
    static constexpr int kSamples = 10;
    static constexpr int kDropAtOrBelow = 24;  // frames per second

    // One frame of `dt` seconds. A frame that keeps the sum at 1 s or below is counted; the first one that
    // takes it above 1 s closes the sample (without being counted) and starts the next at 0. Once ten
    // samples are in, their integer mean decides: 24 or lower drops the effects; the samples are cleared.
    eVerdict fnFeed(float dt);
    void fnReset();

    float getAccumulator() const { return m_fAccumulator; }
    int getFrameCount() const { return m_nFrameCount; }
    const std::vector<int>& getSamples() const { return m_vecSamples; }

private:
    float m_fAccumulator = 0.f;  // seconds toward the current sample
    int m_nFrameCount = 0;
    std::vector<int> m_vecSamples;
};

}  // namespace lumareef

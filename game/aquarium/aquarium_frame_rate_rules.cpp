// The aquarium's frame-rate check.
#include "aquarium/aquarium_frame_rate_rules.h"

namespace lumareef {

// Counts frames over stretches of just over a second and judges the whole-number mean of kSamples
// counts; the frame that ends a stretch is left out, so steps of 0.25 s count 4.
AquariumFrameRateSampler::eVerdict AquariumFrameRateSampler::fnFeed(float dt) {
    m_fAccumulator += dt;
    if (m_fAccumulator <= 1.f) {
        ++m_nFrameCount;
        return eVerdict::Pending;
    }
    m_vecSamples.push_back(m_nFrameCount);
    m_fAccumulator = 0.f;
    m_nFrameCount = 0;
    if (int(m_vecSamples.size()) < kSamples) return eVerdict::Pending;
    long long sum = 0;
    for (int frames : m_vecSamples) sum += frames;
    const long long mean = sum / (long long)m_vecSamples.size();
    m_vecSamples.clear();
    return mean <= kDropAtOrBelow ? eVerdict::Drop : eVerdict::Keep;
}

// Drops the unfinished stretch too, so the next verdict rests on new frames alone.
void AquariumFrameRateSampler::fnReset() {
    m_fAccumulator = 0.f;
    m_nFrameCount = 0;
    m_vecSamples.clear();
}

}  // namespace lumareef

// The frame-rate check fed with frame times: one-second samples, ten of them, one verdict.
#include <gtest/gtest.h>

#include "aquarium/aquarium_frame_rate_rules.h"

namespace {

using Sampler = lumareef::AquariumFrameRateSampler;
using Verdict = Sampler::eVerdict;

// One second of `frames` counted frames (exact binary fractions: 1/128 s each, the last one fills the
// second up to exactly 1 s), then the frame that crosses it. The verdict of that last frame.
Verdict second(Sampler& sampler, int frames) {
    Verdict verdict = Verdict::Pending;
    for (int i = 0; i < frames - 1; ++i) EXPECT_EQ(sampler.fnFeed(1.f / 128.f), Verdict::Pending);
    EXPECT_EQ(sampler.fnFeed(1.f - float(frames - 1) / 128.f), Verdict::Pending);
    verdict = sampler.fnFeed(1.f / 128.f);
    return verdict;
}

}  // namespace

TEST(AquariumFrameRateSampler, TheFrameCrossingASecondClosesTheSampleUncounted) {
    Sampler sampler;
    for (int i = 0; i < 64; ++i) sampler.fnFeed(1.f / 64.f);
    EXPECT_FLOAT_EQ(sampler.getAccumulator(), 1.f);
    EXPECT_EQ(sampler.getFrameCount(), 64);
    EXPECT_TRUE(sampler.getSamples().empty());
    EXPECT_EQ(sampler.fnFeed(1.f / 64.f), Verdict::Pending);
    EXPECT_EQ(sampler.getSamples(), std::vector<int>{64});
    EXPECT_EQ(sampler.getFrameCount(), 0);
    EXPECT_FLOAT_EQ(sampler.getAccumulator(), 0.f);
}

TEST(AquariumFrameRateSampler, TenSamplesWithAMeanOf24DropTheEffects25KeepThem) {
    struct Case {
        const char* name;
        std::vector<int> seconds;
        Verdict verdict;
    } const cases[] = {
        {"24 throughout", std::vector<int>(10, 24), Verdict::Drop},
        {"25 throughout", std::vector<int>(10, 25), Verdict::Keep},
        {"mean 24.9 truncates to 24", {25, 25, 25, 25, 25, 25, 25, 25, 25, 24}, Verdict::Drop},
        {"slow start, fast end", {10, 10, 10, 10, 10, 30, 30, 30, 30, 80}, Verdict::Keep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sampler sampler;
        for (size_t i = 0; i + 1 < c.seconds.size(); ++i) EXPECT_EQ(second(sampler, c.seconds[i]), Verdict::Pending);
        EXPECT_EQ(second(sampler, c.seconds.back()), c.verdict);
        EXPECT_TRUE(sampler.getSamples().empty());
    }
}

// The achievement board decided over plain values: what a row shows for its record and progress, and the
// arithmetic of a claim and of a claim of every reached step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/records/achievement_records.h"

namespace lumareef::achievement {

// The all-sizes kind counts the three sizes of one fish.
inline constexpr int32_t kFishSizes = 3;
// Its title text takes the fish name before the step number in some languages.
inline constexpr int32_t kNameFirstTitleText = 597;

// What a row needs besides its record: the language text of a number, the name of a fish kind, the label language.
struct RowTexts {
    std::function<std::string(int32_t)> text;
    std::function<std::string(int32_t)> fishName;
    std::string language;
};

struct RowState {
    int64_t percentage = 0;
    std::string progress;  // "v / t"
    std::string title;
    std::string task;
    std::string icon;  // the all-sizes kind's current picture; empty: the icon stays
    int32_t reward = 0;
    bool claimable = false;
    bool finished = false;
    bool reached = false;  // tinted button and glow
    std::string warning;   // a "###" line to log, empty when the record is sound
};

// The step index held to the ladder: a stored value outside 0..n must never index it.
int32_t heldStep(const tagACHIEVEMENTDATA& record);

bool nameFirst(int32_t titleText, const std::string& language);

// The row for the record at that progress value.
RowState rowState(const tagACHIEVEMENTDATA& record, int32_t progress, const RowTexts& texts);

// Claims the current step when the row can: advances the index and gives the step's reward; nothing (no value)
// when it cannot. A claimed step of reward 0 gives 0.
struct Claim {
    bool claimed = false;
    int32_t reward = 0;
};
Claim claimStep(tagACHIEVEMENTDATA& record, int32_t progress);

// Claim-all: asks each row in turn to claim its next step until the claimed step pays no coins (a step of
// reward 0, or nothing left to claim). The sum of the coins.
int64_t claimAll(size_t rows, const std::function<int32_t(size_t)>& claimNext);

// The claim-all button's title is narrowed to 0.8 of the button's width, never widened.
float titleScaleX(float buttonWidth, float titleWidth);

}  // namespace lumareef::achievement

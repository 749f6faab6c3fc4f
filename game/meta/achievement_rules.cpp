// The achievement board's rows and claims over plain values.
#include "meta/achievement_rules.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/text_format.h"

namespace lumareef::achievement {

namespace {

// Works out what a row shows and what a claim pays from the same two inputs, a record's step index
// and a progress value. Both sides go through the same clamped index, target and percentage, so a
// row shown as claimable is one the claim accepts for the same values. Only the claim writes to
// the record, moving its index on by one; the row must be computed again afterwards to show the
// next step.
constexpr std::array<std::string_view, 4> kNameFirstLanguages{"fr", "pt", "pt_BR", "ru"};

int32_t stepCount(const tagACHIEVEMENTDATA& record) { return int32_t(record.vecInfo.size()); }

bool allSizes(const tagACHIEVEMENTDATA& record) { return record.eKind == eACHIEVEMENT_TYPE_FISH_ALL_SIZE; }

// For the all-sizes kind nCondition holds the fish kind, which the texts use for the name, so it
// must not be read as an amount.
int32_t targetOf(const tagACHIEVEMENTDATA& record, const tagACHIEVEMENTINFO& step) {
    return allSizes(record) ? kFishSizes : step.nCondition;
}

// int(v / t x 100); a step without a target is reached by anyone rather than dividing by nothing.
int64_t percentOf(int32_t progress, int32_t target) {
    if (target == 0) return 100;
    // The cast drops the fraction, so 199 of 200 gives 99 and is not yet reached. Progress past
    // the target gives more than 100, which is why callers compare with >= 100.
    return int64_t(double(progress) / double(target) * 100.0);
}

std::string progressText(int64_t value, int64_t target) { return formatText("%d / %d", {value, target}); }

std::string titleText(const tagACHIEVEMENTDATA& record, const tagACHIEVEMENTINFO& step, int32_t number,
                      const RowTexts& texts) {
    const std::string pattern = texts.text(step.nTitleIndex);
    if (!allSizes(record)) return formatText(pattern, {number});
    const std::string name = texts.fishName(step.nCondition);
    if (nameFirst(step.nTitleIndex, texts.language)) return formatText(pattern, {name, number});
    return formatText(pattern, {number, name});
}

std::string taskText(const tagACHIEVEMENTDATA& record, const tagACHIEVEMENTINFO& step, const RowTexts& texts) {
    const std::string pattern = texts.text(step.nTextIndex);
    if (allSizes(record)) return formatText(pattern, {texts.fishName(step.nCondition)});
    return formatText(pattern, {step.nCondition});
}

}  // namespace

// With three steps, a stored -1 becomes 0 and a stored 7 becomes 3; an index equal to the step
// count means every step is claimed.
int32_t heldStep(const tagACHIEVEMENTDATA& record) { return std::clamp(record.nCurrentStep, 0, stepCount(record)); }

bool nameFirst(int32_t titleText, const std::string& language) {
    return titleText == kNameFirstTitleText &&
           std::find(kNameFirstLanguages.begin(), kNameFirstLanguages.end(), language) != kNameFirstLanguages.end();
}

RowState rowState(const tagACHIEVEMENTDATA& record, int32_t progress, const RowTexts& texts) {
    RowState state;
    const int32_t n = stepCount(record);
    if (n == 0) {
        state.finished = true;
        state.warning = formatText("### achievement kind %d has no step ###", {int32_t(record.eKind)});
        return state;
    }
    const int32_t i = heldStep(record);
    if (i == n) {
        // The index is one past the end here, so the last step supplies the texts. Its full target
        // stands in for the real progress, and reward and claimable keep their defaults.
        const tagACHIEVEMENTINFO& last = *record.vecInfo[size_t(n - 1)];
        const int32_t target = targetOf(record, last);
        state.finished = true;
        state.title = titleText(record, last, n, texts);
        state.task = taskText(record, last, texts);
        state.percentage = 100;
        state.progress = progressText(target, target);
        state.reached = true;
        return state;
    }
    const tagACHIEVEMENTINFO& step = *record.vecInfo[size_t(i)];
    const int32_t target = targetOf(record, step);
    state.title = titleText(record, step, i + 1, texts);
    state.task = taskText(record, step, texts);
    if (allSizes(record)) state.icon = step.strIcon;
    state.reward = step.nReward;
    state.progress = progressText(progress, target);
    state.percentage = percentOf(progress, target);
    if (target == 0)
        state.warning = formatText("### achievement kind %d step %d has target 0: counted as reached ###",
                                   {int32_t(record.eKind), i + 1});
    state.reached = state.percentage >= 100;
    state.claimable = state.reached;
    return state;
}

Claim claimStep(tagACHIEVEMENTDATA& record, int32_t progress) {
    const int32_t n = stepCount(record);
    const int32_t i = heldStep(record);
    if (i >= n) return {};
    const tagACHIEVEMENTINFO& step = *record.vecInfo[size_t(i)];
    if (percentOf(progress, targetOf(record, step)) < 100) return {};
    // Writing from the clamped index also repairs a stored value that was out of range: -1 counts
    // as 0 and becomes 1.
    record.nCurrentStep = i + 1;
    return {true, step.nReward};
}

int64_t claimAll(size_t rows, const std::function<int32_t(size_t)>& claimNext) {
    int64_t sum = 0;
    for (size_t row = 0; row < rows; ++row)
        for (int32_t coins = claimNext(row); coins > 0; coins = claimNext(row)) sum += coins;
    return sum;
}

float titleScaleX(float buttonWidth, float titleWidth) {
    if (titleWidth <= 0.f) return 1.f;
    // A 320 wide title on a 200 wide button gets 160 / 320 = 0.5.
    return std::min(1.f, 0.8f * buttonWidth / titleWidth);
}

}  // namespace lumareef::achievement

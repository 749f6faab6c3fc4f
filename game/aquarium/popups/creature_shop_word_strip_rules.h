// The word event's strip in the creature shop: which letters get a counter, and how the counters share it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lumareef::creature_shop {

struct LetterFacts {
    std::string spell;
    std::array<int32_t, 3> chances{};  // one per reward-box column
};

// Indices into the letter table, in table order, of the letters that can be won at all: a spell and a chance
// in at least one column.
std::vector<std::size_t> wordCounterLetters(const std::vector<LetterFacts>& letters);

inline constexpr float kWordStripWidth = 515.f;
inline constexpr float kWordStripHeight = 124.f;
// Each counter's cell width; the cells stay centred as a row. 0 without counters.
float wordCellWidth(std::size_t counters);
// The count under a letter.
std::string wordCountText(int32_t held);

}  // namespace lumareef::creature_shop

// The creature shop's word strip.
#include "aquarium/popups/creature_shop_word_strip_rules.h"

#include <algorithm>

#include "base/text_format.h"

namespace lumareef::creature_shop {

// Works out the word strip's contents: wordCounterLetters picks the letters, its result's size
// goes to wordCellWidth, and wordCountText labels each one. Indices are returned, so they hold
// only for the same letter table.
std::vector<std::size_t> wordCounterLetters(const std::vector<LetterFacts>& letters) {
    std::vector<std::size_t> counters;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const LetterFacts& l = letters[i];
        const bool winnable = std::any_of(l.chances.begin(), l.chances.end(), [](int32_t c) { return c != 0; });
        if (!l.spell.empty() && winnable) counters.push_back(i);
    }
    return counters;
}

// Five counters get 103 each; zero is answered first to avoid the division.
float wordCellWidth(std::size_t counters) {
    return counters == 0 ? 0.f : kWordStripWidth / float(counters);
}

std::string wordCountText(int32_t held) { return formatText("x%d", {held}); }

}  // namespace lumareef::creature_shop

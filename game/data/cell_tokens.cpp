// The token rule inside table cells and cell-index points.
#include "data/cell_tokens.h"

#include <cstdlib>
#include <cstring>

#include "engine/log.h"

namespace lumareef {

// Cuts separated table text into owned strings, nested groups or integers, and turns a cell index
// into a grid point. The other cutters build on cutTokens and so share its rule that empty tokens
// vanish: "3,,5" cut at a comma gives two tokens, so a blank field shifts the later ones down.
std::vector<std::string> cutTokens(const char* text, char separator) {
    std::vector<std::string> tokens;
    if (text == nullptr) return tokens;
    // strtok writes into what it cuts, and its state is global: cut a private copy, re-entrantly.
    std::string copy(text);
    const char separators[2] = {separator, '\0'};
    char* state = nullptr;
    for (char* token = strtok_r(copy.data(), separators, &state); token != nullptr;
         token = strtok_r(nullptr, separators, &state))
        tokens.emplace_back(token);
    return tokens;
}

std::vector<std::vector<std::string>> cutNestedTokens(const char* text, char outer, char inner) {
    std::vector<std::vector<std::string>> groups;
    // A part holding only inner separators still adds an empty group, so group positions match the
    // outer tokens.
    for (const std::string& part : cutTokens(text, outer)) groups.push_back(cutTokens(part.c_str(), inner));
    return groups;
}

int tokenInt(const char* token) { return token ? std::atoi(token) : 0; }

std::vector<int> cutTokenInts(const char* text, char separator) {
    std::vector<int> values;
    for (const std::string& token : cutTokens(text, separator)) values.push_back(tokenInt(token));
    return values;
}

eng::Vec2 cellIndexToPoint(int index, int width) {
    if (width < 1) {
        eng::log("### cell index %d on a grid of width %d ###", index, width);
        return {0.f, 0.f};
    }
    // Index 13 at width 5 gives column 3, row 2.
    return {float(index % width), float(index / width)};
}

}  // namespace lumareef

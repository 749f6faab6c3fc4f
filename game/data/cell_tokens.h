// The token rule inside table cells (C strtok semantics on a copy) and board cell indices as points.
#pragma once

#include <string>
#include <vector>

#include "engine/types.h"

namespace lumareef {

// The tokens of `text` between `separator` characters: runs of separators count as one, leading and
// trailing ones are ignored, no token is empty. The text itself is never changed; null gives none.
std::vector<std::string> cutTokens(const char* text, char separator);
// All outer tokens first, then each one cut by the inner separator.
std::vector<std::vector<std::string>> cutNestedTokens(const char* text, char outer, char inner);
// A token's number as atoi reads it (0 for no digits; a null token is 0).
int tokenInt(const char* token);
inline int tokenInt(const std::string& token) { return tokenInt(token.c_str()); }
// tokenInt of every token.
std::vector<int> cutTokenInts(const char* text, char separator);

// A row-major cell index on a grid `width` cells wide: (index mod width, index div width), truncating
// (so a negative index gives a negative or zero column and row). A width below 1 gives (0, 0).
eng::Vec2 cellIndexToPoint(int index, int width);

}  // namespace lumareef

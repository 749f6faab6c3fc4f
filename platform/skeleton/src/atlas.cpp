// Parsing of atlas files: "page <image>" and "region <name> <x> <y> <width> <height>" lines.
#include "skeleton/atlas.h"

#include <charconv>

namespace skel {
namespace {

// Only narrows the view, so nothing is copied. Counting '\r' as a space lets files with CRLF line
// ends parse like those with LF.
std::string_view trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Splits off the first whitespace-separated word of `s`.
std::string_view takeWord(std::string_view& s) {
    s = trim(s);
    size_t end = 0;
    while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
    // The word is a view into the same text as `s`, and is empty when nothing is left.
    const std::string_view word = s.substr(0, end);
    // Trimmed again so that `s.empty()` tells the caller that no further word follows; parse()
    // relies on this for both line kinds.
    s = trim(s.substr(end));
    return word;
}

// The whole word must be a decimal number: "12px" stops at 'p' and fails, "-3" parses but is
// refused by the sign check, and a number too big for int fails through `ec`. An empty word, as a
// short line gives, fails too.
bool parseCount(std::string_view word, int& out) {
    const char* last = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), last, out);
    return !word.empty() && ec == std::errc() && ptr == last && out >= 0;
}

}  // namespace

std::optional<Atlas> Atlas::parse(std::string_view text, std::string& error) {
    Atlas atlas;
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t newline = text.find('\n');
        std::string_view line = trim(text.substr(0, newline));
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        // Counted before blank and '#' lines are skipped, so the number in an error matches the
        // line in the file.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;

        const std::string_view keyword = takeWord(line);
        if (keyword == "page") {
            // The rest of the line, so image names may hold spaces.
            if (line.empty()) {
                error = "line " + std::to_string(lineNumber) + ": a page needs an image name";
                return std::nullopt;
            }
            atlas.pages.push_back({std::string(line), {}});
        } else if (keyword == "region") {
            if (atlas.pages.empty()) {
                error = "line " + std::to_string(lineNumber) + ": a region before any page";
                return std::nullopt;
            }
            AtlasRegion region;
            region.name = std::string(takeWord(line));
            // && runs left to right, so the words are taken in file order: "region head 4 8 32 48"
            // gives x 4, y 8, width 32, height 48.
            const bool numbers = parseCount(takeWord(line), region.x) && parseCount(takeWord(line), region.y) &&
                                 parseCount(takeWord(line), region.width) &&
                                 parseCount(takeWord(line), region.height);
            // Text still left in `line` means a word too many after the height.
            if (region.name.empty() || !numbers || !line.empty()) {
                error = "line " + std::to_string(lineNumber) + ": a region is <name> <x> <y> <width> <height>";
                return std::nullopt;
            }
            atlas.pages.back().regions.push_back(std::move(region));
        } else {
            error = "line " + std::to_string(lineNumber) + ": unknown line \"" + std::string(keyword) + "\"";
            return std::nullopt;
        }
    }
    if (atlas.pages.empty()) {
        error = "no page";
        return std::nullopt;
    }
    return atlas;
}

}  // namespace skel

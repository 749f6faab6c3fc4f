// The one formatter for content texts.
#include "base/text_format.h"

#include <algorithm>
#include <vector>

namespace lumareef {

namespace {

// Fills number and text placeholders from a typed list in one pass over the pattern. Anything that
// cannot be filled is copied as it stands and uses up no value, so a faulty text still comes out
// whole. Inserted values go straight to the output and are not scanned for placeholders again.
constexpr int kMaxWidth = 100;

std::string padded(int64_t number, int width, bool zeros) {
    // The magnitude in unsigned arithmetic, so that the smallest number has one too.
    const uint64_t magnitude = number < 0 ? uint64_t(0) - uint64_t(number) : uint64_t(number);
    const std::string digits = std::to_string(magnitude);
    const std::string sign = number < 0 ? "-" : "";
    const int used = int(sign.size() + digits.size());
    if (width <= used) return sign + digits;
    const std::string fill(size_t(width - used), zeros ? '0' : ' ');
    // The sign goes before zeros but after spaces: -5 at width 4 gives "-005" or "  -5".
    return zeros ? sign + fill + digits : fill + sign + digits;
}

}  // namespace

std::string formatText(std::string_view pattern, std::initializer_list<TextArg> values) {
    const std::vector<const TextArg*> args = [&] {
        std::vector<const TextArg*> list;
        for (const TextArg& arg : values) list.push_back(&arg);
        return list;
    }();
    size_t next = 0;
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '%' || i + 1 >= pattern.size()) {
            out += c;
            continue;
        }
        if (pattern[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        size_t j = i + 1;
        const bool zeros = pattern[j] == '0';
        if (zeros) ++j;
        int width = 0;
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9') {
            width = std::min(kMaxWidth, width * 10 + (pattern[j] - '0'));  // a silly width is capped, not obeyed
            ++j;
        }
        if (j >= pattern.size()) {
            out += c;
            continue;
        }
        const char type = pattern[j];
        const bool wantsNumber = type == 'd' || type == 'i';
        // Texts take no width, so "%5s" is copied unchanged.
        const bool wantsText = type == 's' && !zeros && width == 0;
        if ((!wantsNumber && !wantsText) || next >= args.size()) {
            // Only the % is written and i stays put, so the next turns copy the rest as ordinary
            // characters.
            out += c;
            continue;
        }
        const auto& value = args[next]->value();
        if (wantsNumber && std::holds_alternative<int64_t>(value)) {
            out += padded(std::get<int64_t>(value), width, zeros);
        } else if (wantsText && std::holds_alternative<std::string>(value)) {
            out += std::get<std::string>(value);
        } else {
            out += c;
            continue;
        }
        // Reached only after a value was written: the value is used up, and i jumps to the type
        // character, which the loop's ++i then passes.
        ++next;
        i = j;
    }
    return out;
}

}  // namespace lumareef

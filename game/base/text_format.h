// Filling placeholders of texts that come from content (language tables): never through printf, whose
// behaviour a translated text must not be able to choose.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace lumareef {

// One value for a placeholder: an integer for "%d" (with optional zero-padded width, "%02d"), a text for "%s".
class TextArg {
public:
    TextArg(int64_t number) : value_(number) {}  // NOLINT: implicit on purpose
    TextArg(int number) : value_(int64_t(number)) {}  // NOLINT
    TextArg(std::string_view text) : value_(std::string(text)) {}  // NOLINT
    TextArg(const char* text) : value_(std::string(text != nullptr ? text : "")) {}  // NOLINT
    TextArg(const std::string& text) : value_(text) {}  // NOLINT

    const std::variant<int64_t, std::string>& value() const { return value_; }

private:
    std::variant<int64_t, std::string> value_;
};

// Replaces the placeholders "%d", "%i", "%Nd", "%0Nd", "%s" and "%%" in order with the values. A placeholder
// without a value, or of the other type, is kept as it stands; anything else after "%" is copied unchanged.
std::string formatText(std::string_view pattern, std::initializer_list<TextArg> values);

}  // namespace lumareef

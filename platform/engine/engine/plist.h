// Property-list files (the XML form): sprite sheets and particle systems are described in them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/types.h"

namespace eng {

class PlistValue;
using PlistDict = std::map<std::string, PlistValue, std::less<>>;
using PlistArray = std::vector<PlistValue>;

// One value: string, number, bool, dictionary or array. Integers and reals are both kept as double.
class PlistValue {
public:
    PlistValue() = default;
    explicit PlistValue(std::string s) : v_(std::move(s)) {}
    explicit PlistValue(double d) : v_(d) {}
    explicit PlistValue(bool b) : v_(b) {}
    explicit PlistValue(PlistDict d) : v_(std::make_shared<PlistDict>(std::move(d))) {}
    explicit PlistValue(PlistArray a) : v_(std::make_shared<PlistArray>(std::move(a))) {}

    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isDict() const { return std::holds_alternative<std::shared_ptr<PlistDict>>(v_); }
    bool isArray() const { return std::holds_alternative<std::shared_ptr<PlistArray>>(v_); }

    // Conversions are lenient, as the engine's are: a number read from a string, a string of a number.
    std::string asString() const;
    double asDouble() const;
    float asFloat() const { return float(asDouble()); }
    int asInt() const { return int(asDouble()); }
    bool asBool() const;
    // Empty when the value is not a dictionary or an array.
    const PlistDict& asDict() const;
    const PlistArray& asArray() const;

    // Member of a dictionary; null when absent or not a dictionary.
    const PlistValue* find(std::string_view key) const;

private:
    std::variant<std::monostate, std::string, double, bool, std::shared_ptr<PlistDict>, std::shared_ptr<PlistArray>> v_;
};

// The root dictionary of an XML property list; nullopt when the text is not one (the caller logs).
std::optional<PlistDict> parsePlist(std::string_view xml);
// Reads a property list through the file utilities; nullopt when missing or malformed.
std::optional<PlistDict> loadPlistFile(std::string_view name);

// Texts of the form "{x,y}" and "{{x,y},{w,h}}" used inside sheets; zero for malformed text.
Vec2 parsePlistPoint(std::string_view text);
Size parsePlistSize(std::string_view text);
Rect parsePlistRect(std::string_view text);

}  // namespace eng

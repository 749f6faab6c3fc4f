// Property-list parsing over pugixml.
#include "engine/plist.h"

#include <pugixml.hpp>

#include <cstdlib>

#include "engine/file_utils.h"

namespace eng {

namespace {

// Shared empties let asDict() and asArray() return a reference even when the value holds another
// type.
const PlistDict kEmptyDict;
const PlistArray kEmptyArray;

// Declared ahead because parseDict() and parseNode() call each other for nested containers.
PlistValue parseNode(const pugi::xml_node& node);

PlistDict parseDict(const pugi::xml_node& node) {
    PlistDict dict;
    for (pugi::xml_node key = node.child("key"); key; key = key.next_sibling("key")) {
        // By default pugixml drops comments and whitespace-only text, so the next sibling is the
        // value element.
        pugi::xml_node value = key.next_sibling();
        // A key without a value is skipped: key a, key b, true stores only b.
        if (!value || std::string_view(value.name()) == "key") continue;
        // For a repeated key the last value wins.
        dict.insert_or_assign(key.text().get(), parseNode(value));
    }
    return dict;
}

PlistValue parseNode(const pugi::xml_node& node) {
    const std::string_view name = node.name();
    if (name == "dict") return PlistValue(parseDict(node));
    if (name == "array") {
        PlistArray array;
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element) array.push_back(parseNode(child));
        return PlistValue(std::move(array));
    }
    if (name == "true") return PlistValue(true);
    if (name == "false") return PlistValue(false);
    if (name == "integer" || name == "real") return PlistValue(std::strtod(node.text().get(), nullptr));
    // Any other element, such as string, date or data, is kept as its plain text.
    return PlistValue(std::string(node.text().get()));
}

// Numbers of "{a,b}" or "{{a,b},{c,d}}" in order; braces and spaces are separators.
std::vector<float> numbersOf(std::string_view text) {
    std::vector<float> out;
    std::string token;
    auto flush = [&] {
        // Empty tokens are ignored, so neighbouring separators as in "},{" add no numbers.
        if (!token.empty()) out.push_back(std::strtof(token.c_str(), nullptr));
        token.clear();
    };
    for (char c : text) {
        if (c == '{' || c == '}' || c == ',' || c == ' ')
            flush();
        else
            token.push_back(c);
    }
    // Picks up a last number with no separator after it, as in "1,2".
    flush();
    return out;
}

}  // namespace

std::string PlistValue::asString() const {
    if (const auto* s = std::get_if<std::string>(&v_)) return *s;
    if (const auto* d = std::get_if<double>(&v_)) {
        char text[32];
        // %g keeps six significant digits: 0.5 gives "0.5", but 1234567 gives "1.23457e+06".
        std::snprintf(text, sizeof text, "%g", *d);
        return text;
    }
    if (const auto* b = std::get_if<bool>(&v_)) return *b ? "true" : "false";
    return {};
}

double PlistValue::asDouble() const {
    if (const auto* d = std::get_if<double>(&v_)) return *d;
    // Reads the leading number only: "12px" gives 12, and text without one, even "true", gives 0.
    if (const auto* s = std::get_if<std::string>(&v_)) return std::strtod(s->c_str(), nullptr);
    if (const auto* b = std::get_if<bool>(&v_)) return *b ? 1.0 : 0.0;
    return 0.0;
}

bool PlistValue::asBool() const {
    if (const auto* b = std::get_if<bool>(&v_)) return *b;
    // "true" and "1" are true; "0" and "yes" are false, as neither reads as a non-zero number.
    if (const auto* s = std::get_if<std::string>(&v_)) return *s == "true" || asDouble() != 0.0;
    return asDouble() != 0.0;
}

const PlistDict& PlistValue::asDict() const {
    if (const auto* d = std::get_if<std::shared_ptr<PlistDict>>(&v_)) return **d;
    return kEmptyDict;
}

const PlistArray& PlistValue::asArray() const {
    if (const auto* a = std::get_if<std::shared_ptr<PlistArray>>(&v_)) return **a;
    return kEmptyArray;
}

// Null means either that the key is absent or that this value is not a dictionary. Otherwise the
// pointer refers into the dictionary and must not outlive it.
const PlistValue* PlistValue::find(std::string_view key) const {
    const PlistDict& d = asDict();
    auto it = d.find(key);
    return it == d.end() ? nullptr : &it->second;
}

// The root must be a dict inside plist; a root array gives nullopt, while an empty dict gives an
// empty dictionary. The result holds its own strings, so neither the input nor the document has to
// outlive the call.
std::optional<PlistDict> parsePlist(std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return std::nullopt;
    pugi::xml_node root = doc.child("plist").child("dict");
    if (!root) return std::nullopt;
    return parseDict(root);
}

std::optional<PlistDict> loadPlistFile(std::string_view name) {
    const std::string text = FileUtils::instance().getStringFromFile(name);
    if (text.empty()) return std::nullopt;
    return parsePlist(text);
}

Vec2 parsePlistPoint(std::string_view text) {
    const std::vector<float> n = numbersOf(text);
    // A wrong count of numbers gives the default point instead of a partly filled one.
    return n.size() == 2 ? Vec2(n[0], n[1]) : Vec2();
}

Size parsePlistSize(std::string_view text) {
    const std::vector<float> n = numbersOf(text);
    return n.size() == 2 ? Size(n[0], n[1]) : Size();
}

// Only the count matters, not the nesting: "{{2,3},{10,20}}" and "{2,3,10,20}" give the same
// rectangle.
Rect parsePlistRect(std::string_view text) {
    const std::vector<float> n = numbersOf(text);
    return n.size() == 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}

}  // namespace eng

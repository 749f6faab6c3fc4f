// Parsing of skeleton files: checks every field into locals, then builds the data in one go.
#include "skeleton/skeleton_data.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace skel {
namespace {

using nlohmann::json;

// A finite number member; `fallback` when absent and allowed. False on a wrong type.
bool readNumber(const json& object, const char* key, const std::optional<float>& fallback, float& out,
                std::string& error) {
    const auto it = object.find(key);
    // The fallback covers only an absent member. One that is present with a wrong type, null
    // included, fails even where a fallback is given.
    if (it == object.end()) {
        if (fallback) {
            out = *fallback;
            return true;
        }
        error = std::string("\"") + key + "\" is missing";
        return false;
    }
    // The type is tested first because get<double>() throws on a value that can't be converted,
    // such as a string.
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        error = std::string("\"") + key + "\" is not a number";
        return false;
    }
    out = static_cast<float>(it->get<double>());
    return true;
}

// {"x", "y", "width", "height"}: x and y default to 0; width and height are required and not negative.
bool readBox(const json& value, float scale, eng::Rect& out, std::string& error) {
    // Without this check a non-object would be reported as a missing "width", since find() on it
    // simply finds nothing.
    if (!value.is_object()) {
        error = "a box is not an object";
        return false;
    }
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    if (!readNumber(value, "x", 0.f, x, error) || !readNumber(value, "y", 0.f, y, error) ||
        !readNumber(value, "width", std::nullopt, width, error) ||
        !readNumber(value, "height", std::nullopt, height, error))
        return false;
    if (width < 0.f || height < 0.f) {
        error = "a box has a negative size";
        return false;
    }
    // At scale 0.5 a box of width 200 and height 100 without x and y becomes (0, 0, 100, 50).
    // `out` is written only once all checks have passed.
    out = eng::Rect(x * scale, y * scale, width * scale, height * scale);
    return true;
}

// `skins` must come in empty, as duplicates are looked for in it. An absent member gives the one
// skin "default", while an empty array gives no skins at all. After a failure the list may be
// partly filled, and parse() then drops the data.
bool readSkins(const json& root, std::vector<std::string>& skins, std::string& error) {
    const auto it = root.find("skins");
    if (it == root.end()) {
        skins = {"default"};
        return true;
    }
    if (!it->is_array()) {
        error = "\"skins\" is not an array";
        return false;
    }
    for (const json& skin : *it) {
        // The string test has to come first: get_ref throws when the value is of another type.
        if (!skin.is_string() || skin.get_ref<const std::string&>().empty()) {
            error = "a skin name is not a non-empty string";
            return false;
        }
        const std::string& name = skin.get_ref<const std::string&>();
        if (std::find(skins.begin(), skins.end(), name) != skins.end()) {
            error = "skin \"" + name + "\" is listed twice";
            return false;
        }
        skins.push_back(name);
    }
    return true;
}

bool readAnimations(const json& root, float scale, std::vector<AnimationData>& animations, std::string& error) {
    const auto it = root.find("animations");
    // A skeleton without animations is valid and leaves the list empty.
    if (it == root.end()) return true;
    if (!it->is_object()) {
        error = "\"animations\" is not an object";
        return false;
    }
    // Object members come sorted by name, so the list is sorted too.
    for (const auto& [name, value] : it->items()) {
        AnimationData animation;
        animation.name = name;
        // Collects the fault of this one animation, so that its name is put in front in a single
        // place, as in: animation "swim": "duration" is missing.
        std::string why;
        if (name.empty() || !value.is_object()) {
            why = "is not an object with a name";
        } else if (readNumber(value, "duration", std::nullopt, animation.duration, why)) {
            if (animation.duration < 0.f) why = "has a negative duration";
            const auto bounds = value.find("bounds");
            // Bounds are read only when the duration was good, which keeps the first fault in the
            // message. They are optional and scaled like the skeleton's box; the duration isn't
            // scaled.
            if (why.empty() && bounds != value.end()) {
                eng::Rect box;
                // When readBox fails it fills `why`, and the check below then rejects the
                // animation.
                if (readBox(*bounds, scale, box, why)) animation.bounds = box;
            }
        }
        if (!why.empty()) {
            error = "animation \"" + name + "\": " + why;
            return false;
        }
        animations.push_back(std::move(animation));
    }
    return true;
}

}  // namespace

std::optional<SkeletonData> SkeletonData::parse(std::string_view text, float scale, std::string& error) {
    // With exceptions off, malformed text comes back as a discarded value, which the next check
    // turns into an error.
    const json root = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "the top level is not an object";
        return std::nullopt;
    }
    const auto skeleton = root.find("skeleton");
    if (skeleton == root.end()) {
        error = "\"skeleton\" is missing";
        return std::nullopt;
    }
    SkeletonData data;
    data.scale_ = scale;
    std::string why;
    // readBox's messages don't say whose box is wrong, so they go through `why` to get the
    // "skeleton" prefix. The readers below name their own fields and write to `error` directly.
    if (!readBox(*skeleton, scale, data.bounds_, why)) {
        error = "\"skeleton\": " + why;
        return std::nullopt;
    }
    if (!readSkins(root, data.skins_, error) || !readAnimations(root, scale, data.animations_, error))
        return std::nullopt;
    return data;
}

bool SkeletonData::hasSkin(std::string_view name) const {
    return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

// The binary search relies on readAnimations having kept the list sorted by name. The pointer
// refers into animations_, so it is good only as long as this data lives.
const AnimationData* SkeletonData::findAnimation(std::string_view name) const {
    const auto it = std::lower_bound(animations_.begin(), animations_.end(), name,
                                     [](const AnimationData& a, std::string_view n) { return a.name < n; });
    // lower_bound gives the first name not less than the one asked for. With "idle" and "swim",
    // asking for "run" lands on "swim", so the name must be compared as well.
    return it != animations_.end() && it->name == name ? &*it : nullptr;
}

}  // namespace skel

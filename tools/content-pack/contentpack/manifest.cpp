// Parsing and checking the asset manifest: strict, so that a typo fails the build instead of
// silently producing a wrong placeholder.
#include "contentpack/manifest.h"

#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>

namespace contentpack {

namespace {

using nlohmann::json;

// Keeps the first problem found; every reader returns false once there is one.
struct Checker {
    // Empty until something fails; parseManifest hands it to the caller.
    std::string error;
    // Returns false so that a reader can write `return c.fail(...)`. Later calls do not overwrite
    // the message, so the caller sees the problem nearest to its cause.
    bool fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = where + ": " + what;
        return false;
    }
};

// These two build the place named in messages, nesting as the readers descend: "sheet[1]", then
// "sheet[1].frames", then "sheet[1].frames[0]".
std::string memberWhere(const std::string& where, std::string_view key) { return where + "." + std::string(key); }
std::string indexWhere(const std::string& where, size_t i) { return where + "[" + std::to_string(i) + "]"; }

// Null means the member is absent; a member that is present with the JSON value null gives a
// pointer, and the type checks then refuse it. The pointer leads into the parsed document and
// lasts as long as that does.
const json* member(const json& object, std::string_view key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// An object with no member outside `allowed` ("note" is always allowed, for comments).
bool checkObject(Checker& c, const json& value, const std::string& where,
                 std::initializer_list<std::string_view> allowed) {
    if (!value.is_object()) return c.fail(where, "must be an object");
    for (const auto& [key, unused] : value.items()) {
        // Comparing with the list makes a misspelt optional member an error; otherwise it would be
        // taken as absent and its default used unnoticed.
        bool known = key == "note";
        for (std::string_view a : allowed) known = known || key == a;
        if (!known) return c.fail(memberWhere(where, key), "unknown member");
    }
    return true;
}

// An empty `extension` or `folder` switches that check off. The part check refuses a leading '.',
// which covers hidden names as well as '.' and '..', so a path cannot climb out of its root.
bool checkPath(Checker& c, const std::string& where, const std::string& path, std::string_view extension,
               std::string_view folder = {}) {
    if (path.empty()) return c.fail(where, "must not be empty");
    if (path.front() == '/' || path.find('\\') != std::string::npos)
        return c.fail(where, "\"" + path + "\" must be a relative path with '/' separators");
    size_t start = 0;
    // `<=` lets the loop see the empty part after a trailing slash: "img/" has size 4, start
    // becomes 4, and the part there is empty. For "img/a.png", size 9, start goes 0, 4, 10 and the
    // loop ends.
    while (start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part(path.data() + start, slash - start);
        if (part.empty() || part.front() == '.')
            return c.fail(where, "\"" + path + "\" has an empty, hidden, '.' or '..' part");
        start = slash + 1;
    }
    if (!folder.empty() && !path.starts_with(folder))
        return c.fail(where, "\"" + path + "\" must lie under " + std::string(folder));
    if (!extension.empty() && !path.ends_with(extension))
        return c.fail(where, "\"" + path + "\" must end with " + std::string(extension));
    return true;
}

// An absent optional member returns true and leaves `out` alone, so the default survives. Callers
// that must tell "absent" from "present but empty" ask member() again.
bool readString(Checker& c, const json& object, std::string_view key, const std::string& where, std::string& out,
                bool required) {
    const json* v = member(object, key);
    if (v == nullptr) return required ? c.fail(memberWhere(where, key), "is required") : true;
    if (!v->is_string()) return c.fail(memberWhere(where, key), "must be a string");
    out = v->get<std::string>();
    return true;
}

bool readPath(Checker& c, const json& object, std::string_view key, const std::string& where, std::string& out,
              std::string_view extension, bool required = true) {
    std::string path;
    if (!readString(c, object, key, where, path, required)) return false;
    // Without this an absent optional path would reach checkPath as "" and fail; a path given as
    // "" does go on and is refused.
    if (member(object, key) == nullptr) return true;
    if (!checkPath(c, memberWhere(where, key), path, extension)) return false;
    out = path;
    return true;
}

// Unlike the string and number readers, this one has no optional form: an absent member is an
// error. A number written with a fraction, such as 3.0, is refused too.
bool readInt(Checker& c, const json& object, std::string_view key, const std::string& where, int& out, int low,
             int high) {
    const json* v = member(object, key);
    const std::string at = memberWhere(where, key);
    const std::string range = "must be an integer from " + std::to_string(low) + " to " + std::to_string(high);
    if (v == nullptr) return c.fail(at, "is required");
    if (!v->is_number_integer()) return c.fail(at, range);
    // Read wide and range-checked before narrowing: 4294967297 is refused here, where a direct
    // conversion to a 32-bit int could give 1.
    const auto n = v->get<long long>();
    if (n < low || n > high) return c.fail(at, range);
    out = int(n);
    return true;
}

// A finite number; `ok` says which values are allowed and `rule` how to say so.
template <class Ok>
bool readNumber(Checker& c, const json& value, const std::string& where, double& out, Ok ok, const char* rule) {
    // `rule` completes the sentence "must be a number ..."; an empty one means that being a finite
    // number is enough.
    const std::string what = *rule ? std::string("must be a number ") + rule : std::string("must be a number");
    if (!value.is_number()) return c.fail(where, what);
    const double d = value.get<double>();
    // `ok` is asked only about finite values, and `out` is written only after both tests pass.
    if (!std::isfinite(d) || !ok(d)) return c.fail(where, what);
    out = d;
    return true;
}

// An absent optional member keeps the value `out` already has, which is how the defaults of the
// asset structs come through.
template <class Ok>
bool readNumberMember(Checker& c, const json& object, std::string_view key, const std::string& where, double& out,
                      bool required, Ok ok, const char* rule) {
    const json* v = member(object, key);
    if (v == nullptr) return required ? c.fail(memberWhere(where, key), "is required") : true;
    return readNumber(c, *v, memberWhere(where, key), out, ok, rule);
}

// The value rules passed to readNumber. Each must agree with the `rule` text given beside it,
// since that text is what the message shows.
constexpr auto kAny = [](double) { return true; };
constexpr auto kNotNegative = [](double d) { return d >= 0.0; };
constexpr auto kPositive = [](double d) { return d > 0.0; };
// Of the negative numbers exactly -1 passes; -0.5 is refused.
constexpr auto kNotNegativeOrMinusOne = [](double d) { return d >= 0.0 || d == -1.0; };
constexpr auto kUnit = [](double d) { return d >= 0.0 && d <= 1.0; };

// -1 marks a character that is no hex digit, so both halves of a pair can be tested with `< 0`.
int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// The colour is optional, and `out` keeps its value without it. The length test comes first, which
// keeps text[0] and the pairs read below inside the string.
bool readColour(Checker& c, const json& object, const std::string& where, Rgba& out) {
    std::string text;
    if (!readString(c, object, "colour", where, text, false)) return false;
    if (member(object, "colour") == nullptr) return true;
    const std::string at = memberWhere(where, "colour");
    if (text.size() != 7 && text.size() != 9) return c.fail(at, "must be \"#RRGGBB\" or \"#RRGGBBAA\"");
    if (text[0] != '#') return c.fail(at, "must be \"#RRGGBB\" or \"#RRGGBBAA\"");
    // Alpha starts at 255 and stays so for the seven-character form.
    uint8_t bytes[4] = {0, 0, 0, 255};
    // i steps over the digit pairs at 1, 3, 5 and, in the long form, 7, and i / 2 turns these into
    // 0 to 3. "#FF800040" gives 255, 128, 0, 64.
    for (size_t i = 1; i < text.size(); i += 2) {
        const int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return c.fail(at, "must be \"#RRGGBB\" or \"#RRGGBBAA\"");
        bytes[i / 2] = uint8_t(hi * 16 + lo);
    }
    out = {bytes[0], bytes[1], bytes[2], bytes[3]};
    return true;
}

// [x, y, width, height] with width and height not negative.
bool readBox(Checker& c, const json& value, const std::string& where, Box& out) {
    if (!value.is_array() || value.size() != 4) return c.fail(where, "must be [x, y, width, height]");
    Box box;
    // In the order of the JSON array, so that one loop can fill the box; the first two entries may
    // be negative, the sizes may not.
    double* fields[4] = {&box.x, &box.y, &box.width, &box.height};
    for (size_t i = 0; i < 4; ++i) {
        if (i < 2 ? !readNumber(c, value[i], indexWhere(where, i), *fields[i], kAny, "")
                  : !readNumber(c, value[i], indexWhere(where, i), *fields[i], kNotNegative, "not below 0"))
            return false;
    }
    out = box;
    return true;
}

// Takes components as fractions from 0 to 1, unlike readColour's hex bytes. An absent member keeps
// the default, and a bad component leaves `out` unchanged.
bool readRgbaFloats(Checker& c, const json& object, std::string_view key, const std::string& where,
                    std::array<double, 4>& out) {
    const json* v = member(object, key);
    if (v == nullptr) return true;
    const std::string at = memberWhere(where, key);
    if (!v->is_array() || v->size() != 4) return c.fail(at, "must be [red, green, blue, alpha]");
    std::array<double, 4> colour{};
    for (size_t i = 0; i < 4; ++i)
        if (!readNumber(c, (*v)[i], indexWhere(at, i), colour[i], kUnit, "from 0 to 1")) return false;
    out = colour;
    return true;
}

// Sets the shape that readPolygon goes by, so it has to run before it. Without the member the
// shape keeps its default.
bool readAlpha(Checker& c, const json& object, const std::string& where, AlphaShape& out) {
    std::string shape;
    if (!readString(c, object, "alpha", where, shape, false)) return false;
    if (member(object, "alpha") == nullptr) return true;
    if (shape == "rect") {
        out = AlphaShape::Rect;
    } else if (shape == "ellipse") {
        out = AlphaShape::Ellipse;
    } else if (shape == "polygon") {
        out = AlphaShape::Polygon;
    } else {
        return c.fail(memberWhere(where, "alpha"), "must be \"rect\", \"ellipse\" or \"polygon\"");
    }
    return true;
}

// "polygon": [[x, y], ...] in pixels from the top-left, at least three corners, none outside the picture;
// required with "alpha": "polygon" and allowed only with it.
bool readPolygon(Checker& c, const json& object, const std::string& where, PngAsset& out) {
    const json* v = member(object, "polygon");
    const std::string at = memberWhere(where, "polygon");
    // For the other shapes a "polygon" member is an error, not ignored, since the shape would have
    // no use for it.
    if (out.shape != AlphaShape::Polygon) return v == nullptr || c.fail(at, "needs \"alpha\": \"polygon\"");
    if (v == nullptr) return c.fail(at, "is required with \"alpha\": \"polygon\"");
    if (!v->is_array() || v->size() < 3) return c.fail(at, "must be a list of at least three [x, y] points");
    std::vector<PixelPoint> points;
    for (size_t i = 0; i < v->size(); ++i) {
        const json& point = (*v)[i];
        const std::string pointAt = indexWhere(at, i);
        if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
            return c.fail(pointAt, "must be [x, y]");
        const PixelPoint p{point[0].get<double>(), point[1].get<double>()};
        // The far edges count as inside: in a 64x32 picture [64, 32] is accepted and [65, 0] is
        // not. Width and height must have been read by now.
        if (p.x < 0.0 || p.y < 0.0 || p.x > out.width || p.y > out.height)
            return c.fail(pointAt, "lies outside the " + std::to_string(out.width) + "x" + std::to_string(out.height) +
                                       " picture");
        points.push_back(p);
    }
    out.polygon = std::move(points);
    return true;
}

// The order of the chain matters: readPolygon comes last because it uses the width, height and
// shape the earlier readers put into `out`. The chain stops at the first failure.
bool readPng(Checker& c, const json& v, const std::string& where, PngAsset& out) {
    return checkObject(c, v, where, {"path", "width", "height", "colour", "alpha", "polygon"}) &&
           readPath(c, v, "path", where, out.path, ".png") &&
           readInt(c, v, "width", where, out.width, 1, kMaxPictureSide) &&
           readInt(c, v, "height", where, out.height, 1, kMaxPictureSide) && readColour(c, v, where, out.colour) &&
           readAlpha(c, v, where, out.shape) && readPolygon(c, v, where, out);
}

// Needs the sheet's width and height already read, because the frame must fit into the texture.
bool readFrame(Checker& c, const json& v, const std::string& where, const SheetAsset& sheet, SheetFrame& out) {
    if (!checkObject(c, v, where, {"name", "rect", "colour"}) || !readString(c, v, "name", where, out.name, true))
        return false;
    // The frame's colour is set only when it is given, so a frame without one can be told from a
    // frame that names a colour.
    if (member(v, "colour") != nullptr) {
        Rgba colour;
        if (!readColour(c, v, where, colour)) return false;
        out.colour = colour;
    }
    if (out.name.empty()) return c.fail(memberWhere(where, "name"), "must not be empty");
    const json* rect = member(v, "rect");
    const std::string at = memberWhere(where, "rect");
    if (rect == nullptr) return c.fail(at, "is required");
    if (!rect->is_array() || rect->size() != 4) return c.fail(at, "must be [x, y, width, height] in whole pixels");
    int fields[4];
    for (size_t i = 0; i < 4; ++i) {
        const json& n = (*rect)[i];
        if (!n.is_number_integer()) return c.fail(at, "must be [x, y, width, height] in whole pixels");
        const auto value = n.get<long long>();
        // x and y may be 0, width and height must be at least 1. The upper limit is tested on the
        // long long, before the value is narrowed to int for the sums below.
        if (value < (i < 2 ? 0 : 1) || value > kMaxPictureSide)
            return c.fail(at, "must be [x, y, width, height] with x, y >= 0 and width, height >= 1");
        fields[i] = int(value);
    }
    out.x = fields[0];
    out.y = fields[1];
    out.width = fields[2];
    out.height = fields[3];
    // A frame may touch the far edge: in a texture 64 wide, x 48 with width 16 ends at 64 and
    // passes, while width 17 ends at 65 and fails. Overlapping frames are not checked for.
    if (out.x + out.width > sheet.width || out.y + out.height > sheet.height)
        return c.fail(
            at, "lies outside the " + std::to_string(sheet.width) + "x" + std::to_string(sheet.height) + " texture");
    return true;
}

// The texture's size is read before the frames, which readFrame checks against it.
bool readSheet(Checker& c, const json& v, const std::string& where, SheetAsset& out) {
    if (!checkObject(c, v, where, {"plist", "texture", "width", "height", "colour", "frames"}) ||
        !readPath(c, v, "plist", where, out.plist, ".plist") ||
        !readPath(c, v, "texture", where, out.texture, ".png") ||
        !readInt(c, v, "width", where, out.width, 1, kMaxPictureSide) ||
        !readInt(c, v, "height", where, out.height, 1, kMaxPictureSide) || !readColour(c, v, where, out.colour))
        return false;
    const json* frames = member(v, "frames");
    const std::string at = memberWhere(where, "frames");
    if (frames == nullptr) return c.fail(at, "is required");
    if (!frames->is_array() || frames->empty()) return c.fail(at, "must be a non-empty array");
    std::set<std::string> names;
    for (size_t i = 0; i < frames->size(); ++i) {
        SheetFrame frame;
        if (!readFrame(c, (*frames)[i], indexWhere(at, i), out, frame)) return false;
        // insert reports false for a name already in the set, so the second of two equal names is
        // the one in the message. Names are compared exactly, case included, and within this sheet
        // alone.
        if (!names.insert(frame.name).second)
            return c.fail(memberWhere(indexWhere(at, i), "name"),
                          "\"" + frame.name + "\" is already a frame of this sheet");
        // Frames go straight into `out`, which may be left half filled by a later failure;
        // readList then drops the whole entry.
        out.frames.push_back(std::move(frame));
    }
    return true;
}

// Path, maxParticles and particleLifespan are required; the other members fall back to the values
// a fresh ParticleAsset holds. A member added here must be put both in the allowed list and among
// the reads, or it is refused or silently ignored.
bool readParticle(Checker& c, const json& v, const std::string& where, ParticleAsset& out) {
    if (!checkObject(
            c, v, where,
            {"path", "textureFileName", "maxParticles", "duration", "particleLifespan", "particleLifespanVariance",
             "startParticleSize", "startParticleSizeVariance", "finishParticleSize", "startColor", "finishColor"}) ||
        !readPath(c, v, "path", where, out.path, ".plist") ||
        !readPath(c, v, "textureFileName", where, out.textureFileName, ".png", false) ||
        !readInt(c, v, "maxParticles", where, out.maxParticles, 1, 100000))
        return false;
    // The lifespan must be above 0, while its variance, the duration and the sizes may be 0;
    // duration and finishParticleSize take -1 as well.
    return readNumberMember(c, v, "particleLifespan", where, out.particleLifespan, true, kPositive, "above 0") &&
           readNumberMember(c, v, "duration", where, out.duration, false, kNotNegativeOrMinusOne,
                            "not below 0, or -1") &&
           readNumberMember(c, v, "particleLifespanVariance", where, out.particleLifespanVariance, false, kNotNegative,
                            "not below 0") &&
           readNumberMember(c, v, "startParticleSize", where, out.startParticleSize, false, kNotNegative,
                            "not below 0") &&
           readNumberMember(c, v, "startParticleSizeVariance", where, out.startParticleSizeVariance, false,
                            kNotNegative, "not below 0") &&
           readNumberMember(c, v, "finishParticleSize", where, out.finishParticleSize, false, kNotNegativeOrMinusOne,
                            "not below 0, or -1") &&
           readRgbaFloats(c, v, "startColor", where, out.startColor) &&
           readRgbaFloats(c, v, "finishColor", where, out.finishColor);
}

// Takes two forms: a bare number is the duration, and an object holds the duration with optional
// bounds. So "idle": 1.5 means the same as "idle": {"duration": 1.5}.
bool readAnimation(Checker& c, const json& v, const std::string& where, SkeletonAnimationDef& out) {
    if (v.is_number()) return readNumber(c, v, where, out.duration, kNotNegative, "not below 0");
    if (!checkObject(c, v, where, {"duration", "bounds"}) ||
        !readNumberMember(c, v, "duration", where, out.duration, true, kNotNegative, "not below 0"))
        return false;
    if (const json* bounds = member(v, "bounds")) {
        Box box;
        if (!readBox(c, *bounds, memberWhere(where, "bounds"), box)) return false;
        // Set only when the manifest gives bounds, so an animation without its own box stays
        // recognisable.
        out.bounds = box;
    }
    return true;
}

// The skeleton's own bounds are required, unlike those of its animations. Skins and animations may
// be left out, but a skins list that is present must hold a name.
bool readSkeleton(Checker& c, const json& v, const std::string& where, SkeletonAsset& out) {
    if (!checkObject(c, v, where, {"json", "atlas", "bounds", "skins", "animations"}) ||
        !readPath(c, v, "json", where, out.json, ".json") || !readPath(c, v, "atlas", where, out.atlas, ".atlas"))
        return false;
    const json* bounds = member(v, "bounds");
    if (bounds == nullptr) return c.fail(memberWhere(where, "bounds"), "is required");
    if (!readBox(c, *bounds, memberWhere(where, "bounds"), out.bounds)) return false;

    if (const json* skins = member(v, "skins")) {
        const std::string at = memberWhere(where, "skins");
        if (!skins->is_array() || skins->empty()) return c.fail(at, "must be a non-empty array of names");
        // Collected apart and moved into `out` after the last check, so a list with a bad entry
        // leaves out.skins as it was. The names keep the manifest's order.
        std::vector<std::string> names;
        for (size_t i = 0; i < skins->size(); ++i) {
            const json& s = (*skins)[i];
            if (!s.is_string() || s.get<std::string>().empty())
                return c.fail(indexWhere(at, i), "must be a non-empty name");
            // Compares the new name with those before it, so a repeat is reported at its second
            // place in the list.
            for (const std::string& n : names)
                if (n == s.get<std::string>()) return c.fail(indexWhere(at, i), "\"" + n + "\" is listed twice");
            names.push_back(s.get<std::string>());
        }
        out.skins = std::move(names);
    }
    if (const json* animations = member(v, "animations")) {
        const std::string at = memberWhere(where, "animations");
        if (!animations->is_object()) return c.fail(at, "must be an object of name: duration");
        // nlohmann::json keeps an object's members sorted by key, so the animations come out in
        // name order and not in the order written in the manifest.
        for (const auto& [name, value] : animations->items()) {
            if (name.empty()) return c.fail(at, "an animation name must not be empty");
            SkeletonAnimationDef def;
            def.name = name;
            if (!readAnimation(c, value, memberWhere(at, name), def)) return false;
            out.animations.push_back(std::move(def));
        }
    }
    return true;
}

// Zero is refused for the three sizes as well as negative values, so a model has some extent along
// each axis.
bool readModel(Checker& c, const json& v, const std::string& where, ModelAsset& out) {
    return checkObject(c, v, where, {"path", "width", "height", "depth"}) &&
           readPath(c, v, "path", where, out.path, ".obj") &&
           readNumberMember(c, v, "width", where, out.width, true, kPositive, "above 0") &&
           readNumberMember(c, v, "height", where, out.height, true, kPositive, "above 0") &&
           readNumberMember(c, v, "depth", where, out.depth, true, kPositive, "above 0");
}

// For lists whose entries are bare path strings instead of objects. The empty extension lets files
// of different formats through; the folder prefix is what the path is held to, so "sound/a.ogg"
// passes for "sound/" and "music/a.ogg" does not.
bool readPlainFile(Checker& c, const json& v, const std::string& where, std::string& out, std::string_view folder) {
    if (!v.is_string()) return c.fail(where, "must be a path string");
    out = v.get<std::string>();
    return checkPath(c, where, out, {}, folder);
}

// Reads every entry of one top-level list with `read`.
template <class T, class Read>
bool readList(Checker& c, const json& root, std::string_view key, std::vector<T>& out, Read read) {
    const json* list = member(root, key);
    // A list the manifest leaves out is not an error; `out` stays empty.
    if (list == nullptr) return true;
    const std::string where(key);
    if (!list->is_array()) return c.fail(where, "must be an array");
    for (size_t i = 0; i < list->size(); ++i) {
        // Value-initialised afresh for each entry, so optional members that the reader skips hold
        // defaults and nothing carries over from the entry before.
        T entry{};
        if (!read(c, (*list)[i], indexWhere(where, i), entry)) return false;
        out.push_back(std::move(entry));
    }
    return true;
}

}  // namespace

// Parses the text, then runs the list readers into a local Manifest. On success `error` is left as
// it was; on failure `out` is.
bool parseManifest(std::string_view text, Manifest& out, std::string& error) {
    // With exceptions off, malformed text comes back as a discarded value, which is tested below,
    // instead of a throw.
    const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    Checker c;
    Manifest m;
    // The chain stops at the first list that fails. The check of the top-level names comes first,
    // since readList takes a missing list as empty: "pngs" for "png" would otherwise drop the
    // pictures without a word.
    const bool ok =
        checkObject(c, root, "manifest", {"png", "sheet", "particle", "skeleton", "model", "sound", "font"}) &&
        readList(c, root, "png", m.pngs, readPng) && readList(c, root, "sheet", m.sheets, readSheet) &&
        readList(c, root, "particle", m.particles, readParticle) &&
        readList(c, root, "skeleton", m.skeletons, readSkeleton) && readList(c, root, "model", m.models, readModel) &&
        readList(c, root, "sound", m.sounds,
                 [](Checker& ch, const json& v, const std::string& w, std::string& o) {
                     // The trailing slash belongs to the prefix: it keeps a sibling folder such as
                     // "sounds/" from passing.
                     return readPlainFile(ch, v, w, o, "sound/");
                 }) &&
        readList(c, root, "font", m.fonts, [](Checker& ch, const json& v, const std::string& w, std::string& o) {
            return readPlainFile(ch, v, w, o, "fonts/");
        });
    if (!ok) {
        error = c.error;
        return false;
    }
    // Moved out only after the last list has been read, so the caller does not see a partly read
    // manifest.
    out = std::move(m);
    return true;
}

}  // namespace contentpack

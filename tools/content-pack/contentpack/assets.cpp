// Generation of the placeholder pictures (named, so snapshots show which is which), sheets, particles,
// skeletons, models, sounds and fonts.
#include "contentpack/assets.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "render/png_output.h"
#include "render/font.h"
#include "render/text_mask.h"

namespace contentpack {

namespace {

// Shortest text that reads back as the same double.
std::string number(double value) {
    // The shortest form of a double needs at most 24 characters (as in -2.2250738585072014e-308),
    // so 32 suffice and the error code can go unchecked. to_chars also ignores the locale, so the
    // decimal mark is a point on any machine.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end of the text has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

// Quotes pass through unchanged, which is enough for element text, where PlistWriter puts the
// result, but not for attribute values. "a<b" becomes "a&lt;b".
std::string xmlEscaped(std::string_view text) {
    std::string out;
    for (char ch : text) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += ch;
                break;
        }
    }
    return out;
}

// A property list written as XML, one key and value per line.
class PlistWriter {
public:
    // The root dictionary is opened here and closed by finish(), so a caller balances just its own
    // dict() calls with end().
    PlistWriter() {
        out_ =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
            "<plist version=\"1.0\">\n";
        open();
    }
    // A key must be followed by its value; the typed methods below write both, which keeps the
    // pairs whole.
    void key(std::string_view k) { line("<key>" + xmlEscaped(k) + "</key>"); }
    void string(std::string_view k, std::string_view v) {
        key(k);
        line("<string>" + xmlEscaped(v) + "</string>");
    }
    void integer(std::string_view k, long long v) {
        key(k);
        line("<integer>" + std::to_string(v) + "</integer>");
    }
    void real(std::string_view k, double v) {
        key(k);
        line("<real>" + number(v) + "</real>");
    }
    void boolean(std::string_view k, bool v) {
        key(k);
        line(v ? "<true/>" : "<false/>");
    }
    // Leaves the nested dictionary open: what is written next goes inside it until the matching
    // end().
    void dict(std::string_view k) {
        key(k);
        open();
    }
    void end() {
        // The depth drops before the tag is written, so </dict> lines up with the <dict> it
        // closes.
        --depth_;
        line("</dict>");
    }
    std::string finish() {
        // This closes the root dictionary in out_ itself, so finish() must be called once, after
        // the last entry.
        end();
        return out_ + "</plist>\n";
    }

private:
    void open() {
        line("<dict>");
        ++depth_;
    }
    // Four spaces per open dictionary. The cast to size_t requires depth_ to be zero or more,
    // which holds as long as end() is not called more often than dict().
    void line(const std::string& text) { out_ += std::string(size_t(depth_) * 4, ' ') + text + "\n"; }
    std::string out_;
    // Dictionaries now open: 1 after the constructor, 0 after finish().
    int depth_ = 0;
};

std::string pointText(long long x, long long y) { return "{" + std::to_string(x) + "," + std::to_string(y) + "}"; }

std::string stem(const std::string& path) { return std::filesystem::path(path).stem().generic_string(); }

// `path` as seen from the folder of `from` (both content paths).
std::string relativeTo(const std::string& path, const std::string& from) {
    // The comparison works on the text of the paths, so neither file has to exist yet. From
    // "sheets/a.plist", "sheets/a.png" becomes "a.png" and "img/a.png" becomes "../img/a.png".
    const std::filesystem::path folder = std::filesystem::path(from).parent_path();
    // With no folder, `from` lies in the content root and the path is already relative to it.
    if (folder.empty()) return path;
    return std::filesystem::path(path).lexically_relative(folder).generic_string();
}

nlohmann::json boxJson(const Box& box) {
    return {{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}};
}

// --- placeholder captions ---

// A rectangle of a picture, in pixels from its top-left corner.
struct Region {
    int x = 0, y = 0, width = 0, height = 0;
};

constexpr float kSmallestLetters = 8.f;  // pixels; below this a name is not worth drawing
constexpr float kLargestLetters = 48.f;

// 32-bit FNV-1a, where the unsigned wrap-around is part of the hash. Unlike std::hash its result
// is fixed, so a name keeps its colour between builds and platforms; the uint8_t cast does the
// same for non-ASCII characters, whether char is signed or not.
uint32_t fnv1a(std::string_view text) {
    uint32_t h = 2166136261u;
    for (char ch : text) h = (h ^ uint8_t(ch)) * 16777619u;
    return h;
}

// Hue is in degrees, saturation and value in 0..1. The hue picks one of six 60-degree sectors,
// which decides the channels that get the strongest part c and the middle part x; m then lifts all
// three to the wanted value. Hue 120, saturation 0.35, value 0.95: c = 0.3325, sector 2, x = 0, m
// = 0.6175, giving (157, 242, 157).
Rgba fromHsv(float hue, float saturation, float value, uint8_t alpha) {
    const float c = value * saturation;
    const float h = std::fmod(hue, 360.f) / 60.f;
    const float x = c * (1.f - std::abs(std::fmod(h, 2.f) - 1.f));
    float r = 0, g = 0, b = 0;
    switch (int(h)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    const float m = value - c;
    // The clamp catches float sums that land slightly outside 0..1, which would otherwise wrap in
    // the byte.
    const auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {byte(r + m), byte(g + m), byte(b + m), alpha};
}

Rgba hueOf(const std::string& name, float saturation, float value, uint8_t alpha) {
    // Whole degrees 0..359, so different names can share a hue.
    return fromHsv(float(fnv1a(name) % 360u), saturation, value, alpha);
}

// Dark letters on light colours, light letters on dark ones.
Rgba letterColour(Rgba fill) {
    // Weighted by how bright the eye sees each channel, on a scale of 0..255. The fill (157, 242,
    // 157) comes to about 207 and gets dark letters.
    const double luminance = 0.299 * fill.r + 0.587 * fill.g + 0.114 * fill.b;
    return luminance > 140.0 ? Rgba{25, 25, 35, 255} : Rgba{250, 250, 250, 255};
}

// The name whole, or in two lines split at the '_' or '.' nearest its middle.
std::vector<std::vector<std::string>> captionLayouts(const std::string& name) {
    std::vector<std::vector<std::string>> layouts = {{name}};
    size_t best = std::string::npos;
    // The first and last characters are skipped so that neither line is empty, and i + 1 < size()
    // also copes with an empty name. On a tie the earlier separator stays. In "floor_01.png" the
    // middle is 6: '_' at 5 beats '.' at 8, giving "floor" and "_01.png".
    for (size_t i = 1; i + 1 < name.size(); ++i)
        if ((name[i] == '_' || name[i] == '.') &&
            (best == std::string::npos || std::abs(double(i) - name.size() / 2.0) < std::abs(double(best) - name.size() / 2.0)))
            best = i;
    // The separator opens the second line, so the two lines joined still read as the exact name.
    if (best != std::string::npos) layouts.push_back({name.substr(0, best), name.substr(best)});
    return layouts;
}

// Where and how a name is written into a picture.
struct CaptionStyle {
    // Top-left, small: frames are often nine-slice sources, whose corner keeps its size when the game
    // stretches the rest. Otherwise centred across with the first line just below the middle row, so
    // the middle keeps the plain colour.
    bool topLeft = false;
    float largest = kLargestLetters;  // pixels
    float inkShare = 1.f;             // how far the letters go from the fill toward full contrast, 0..1
};

constexpr int kCornerInset = 3;  // pixels from a frame's edges to its name

// Writes the name into the region, inside the shape, clear of the region's edge rows and columns.
void drawCaption(std::vector<uint8_t>& rgba, int pictureWidth, const Region& region, AlphaShape shape,
                 const std::string& name, Rgba fill, const CaptionStyle& style) {
    render::FontFace* face = render::FontLibrary::instance().fallback();
    // Without a font, a name or at least 4 pixels each way the picture is left as it is; a missing
    // caption is not an error.
    if (face == nullptr || name.empty() || region.width < 4 || region.height < 4) return;
    const int top = style.topLeft ? region.y + kCornerInset : region.y + region.height / 2 + 1;
    const double halfHeight = region.height / 2.0;
    // For each layout the sizes are tried from the largest down in steps of one pixel, and the
    // first that fits is that layout's best.
    float bestSize = 0.f;
    const std::vector<std::string>* best = nullptr;
    const auto layouts = captionLayouts(name);
    for (const std::vector<std::string>& lines : layouts) {
        for (float size = style.largest; size >= kSmallestLetters; size -= 1.f) {
            // A later layout has to beat the size already found, so the two-line form wins when it
            // allows larger letters and a tie goes to the single line.
            if (size <= bestSize) break;
            const int lineHeight = int(std::ceil(face->ascender(size) + face->descender(size)));
            const int bottom = top + int(lines.size()) * lineHeight;  // first row below the caption
            // The last row of the region stays free. In a region 100 high at y = 0 a centred
            // caption starts at row 51; two lines of 20 end at 91, within the limit of 99. When it
            // does not fit, a smaller size may, so the search goes on.
            if (bottom > region.y + region.height - 1) continue;
            double room = style.topLeft ? region.width - 2.0 * kCornerInset : region.width * 0.9;
            if (shape == AlphaShape::Ellipse) {
                // The caption hangs below the centre, so its bottom is where the ellipse is
                // narrowest, and the width there decides. In a 200 x 100 ellipse with bottom at
                // 90, dy = 0.8 and the factor is 0.6, so the room shrinks from 180 to 108 pixels.
                // A polygon is not narrowed this way; the alpha test further down drops letter
                // pixels outside it.
                const double dy = (bottom - (region.y + halfHeight)) / halfHeight;
                if (dy >= 1.0) continue;
                room *= std::sqrt(1.0 - dy * dy);
            }
            float widest = 0.f;
            for (const std::string& line : lines) widest = std::max(widest, render::measureTextLine(*face, line, size));
            if (widest <= room) {
                bestSize = size;
                best = &lines;
                break;
            }
        }
    }
    // Not even the smallest letters fit, so the picture stays plain.
    if (best == nullptr) return;
    const Rgba contrast = letterColour(fill);
    // Moves a channel part of the way from fill to contrast: from 157 toward 25 with a share of
    // 0.7 gives 65.
    const auto toward = [&](uint8_t from, uint8_t to) { return uint8_t(std::lround(from + (to - from) * style.inkShare)); };
    const Rgba ink{toward(fill.r, contrast.r), toward(fill.g, contrast.g), toward(fill.b, contrast.b), 255};
    // Must be the same formula as in the search, or the lines would not land on the rows that were
    // checked there.
    const int lineHeight = int(std::ceil(face->ascender(bestSize) + face->descender(bestSize)));
    for (size_t i = 0; i < best->size(); ++i) {
        const render::TextMask mask = render::renderTextLine(*face, (*best)[i], bestSize);
        const int x0 = style.topLeft ? region.x + kCornerInset : region.x + (region.width - mask.width) / 2;
        const int y0 = top + int(i) * lineHeight;
        for (int y = 0; y < mask.height; ++y) {
            for (int x = 0; x < mask.width; ++x) {
                const int px = x0 + x, py = y0 + y;
                // Strict on all four sides: the region's outermost rows and columns keep their
                // pixels, which preserves the edge sheetPixels draws around a frame.
                if (px <= region.x || py <= region.y || px >= region.x + region.width - 1 ||
                    py >= region.y + region.height - 1)
                    continue;
                uint8_t* p = &rgba[(size_t(py) * size_t(pictureWidth) + size_t(px)) * 4];
                const int cover = mask.at(x, y);
                if (p[3] == 0 || cover == 0) continue;  // letters only inside the shape
                // Blends by coverage, and the added 127 rounds to nearest instead of down: 157
                // under ink 25 at cover 128 gives 91. The alpha byte p[3] is not written.
                p[0] = uint8_t((p[0] * (255 - cover) + ink.r * cover + 127) / 255);
                p[1] = uint8_t((p[1] * (255 - cover) + ink.g * cover + 127) / 255);
                p[2] = uint8_t((p[2] * (255 - cover) + ink.b * cover + 127) / 255);
            }
        }
    }
}

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().generic_string(); }

// The build's label font, for every font the manifest lists; empty when the build has none.
std::string fontBytes() {
    // The file is read in binary and returned byte for byte, since it is passed on as a font file.
    const std::string& path = render::fallbackFontPath();
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool pngFile(const std::string& path, const std::vector<uint8_t>& pixels, int width, int height,
             const std::string& origin, std::vector<OutputFile>& out, std::string& error) {
    std::string bytes;
    // A file is appended only after it has been encoded. On failure the encoder's own text in
    // `error` is kept behind the manifest entry and the path.
    if (!render::encodePng(width, height, pixels, bytes, error)) {
        error = origin + " (" + path + "): " + error;
        return false;
    }
    out.push_back({path, std::move(bytes), origin});
    return true;
}

std::string entry(const char* list, size_t i) {
    // Counted from zero: entry("png", 2) gives "manifest png[2]".
    return std::string("manifest ") + list + "[" + std::to_string(i) + "]";
}

}  // namespace

std::vector<uint8_t> shapePixels(int width, int height, Rgba colour, AlphaShape shape,
                                 const std::vector<PixelPoint>& polygon) {
    // Four bytes per pixel in R, G, B, A order, rows from the top without padding. Each side is
    // widened before multiplying, so the product is not computed in int.
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    const double rx = width / 2.0, ry = height / 2.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool inside = true;
            // Testing the pixel's centre keeps the shape symmetrical. In a 4 x 4 ellipse the
            // corner pixel has dx = dy = -0.75, a sum of 1.125, and is outside; its neighbour at
            // dx = -0.25 gives 0.625 and is inside.
            const double cx = x + 0.5, cy = y + 0.5;
            if (shape == AlphaShape::Ellipse) {
                const double dx = (cx - rx) / rx, dy = (cy - ry) / ry;
                inside = dx * dx + dy * dy <= 1.0;
            } else if (shape == AlphaShape::Polygon) {
                inside = false;
                // j trails i by one vertex and starts at the last, so the closing edge is counted
                // too. With no points the loop does not run and the picture is fully transparent.
                for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
                    const PixelPoint& a = polygon[i];
                    const PixelPoint& b = polygon[j];
                    // Flips for every edge that a ray to the right of the centre crosses. The
                    // first condition holds only when the edge's ends lie on different sides of
                    // the row, so b.y - a.y cannot be zero in the division.
                    if ((a.y > cy) != (b.y > cy) && cx < (b.x - a.x) * (cy - a.y) / (b.y - a.y) + a.x) inside = !inside;
                }
            }
            uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
            // The colour is written outside the shape as well; the alpha alone tells inside from
            // outside.
            p[0] = colour.r;
            p[1] = colour.g;
            p[2] = colour.b;
            p[3] = inside ? colour.a : 0;
        }
    }
    return rgba;
}

std::vector<uint8_t> placeholderPixels(int width, int height, Rgba colour, AlphaShape shape, const std::string& name,
                                       const std::vector<PixelPoint>& polygon) {
    std::vector<uint8_t> rgba = shapePixels(width, height, colour, shape, polygon);
    // Has to follow the fill, because the caption reads the shape's alpha to stay inside it.
    drawCaption(rgba, width, {0, 0, width, height}, shape, name, colour, CaptionStyle{});
    return rgba;
}

Rgba nameColour(const std::string& name, uint8_t alpha) { return hueOf(name, 0.35f, 0.95f, alpha); }

std::vector<uint8_t> sheetPixels(const SheetAsset& sheet) {
    // The ground colour goes down first, so gaps between frames and frames skipped below show it.
    std::vector<uint8_t> rgba = shapePixels(sheet.width, sheet.height, sheet.colour, AlphaShape::Rect);
    // Frames this small are tinted and stretched as plain colour by their users (curtains, bars):
    // they keep the sheet's colour.
    constexpr int kNamedSide = 16;
    for (const SheetFrame& f : sheet.frames) {
        auto put = [&](int x, int y, Rgba c) {
            uint8_t* p = &rgba[(size_t(y) * size_t(sheet.width) + size_t(x)) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        };
        // A frame of its own colour is a plain fill (a picture its users tint or lay over others); a fully
        // transparent one keeps only its edge, an outline.
        if (f.colour) {
            const Rgba edge = hueOf(f.name, 0.5f, 0.6f, 96);
            // Both loops stop at the sheet's right and bottom borders, so a frame that reaches
            // past them is cut off rather than written outside the buffer.
            for (int y = f.y; y < f.y + f.height && y < sheet.height; ++y)
                for (int x = f.x; x < f.x + f.width && x < sheet.width; ++x) {
                    const bool onEdge = x == f.x || y == f.y || x == f.x + f.width - 1 || y == f.y + f.height - 1;
                    put(x, y, f.colour->a == 0 && onEdge ? edge : *f.colour);
                }
            continue;
        }
        // One short side is enough to skip the frame: 200 x 15 stays plain.
        if (f.width < kNamedSide || f.height < kNamedSide) continue;
        const Rgba fill = nameColour(f.name, sheet.colour.a);
        const Rgba edge = hueOf(f.name, 0.5f, 0.6f, sheet.colour.a);
        for (int y = f.y; y < f.y + f.height && y < sheet.height; ++y) {
            for (int x = f.x; x < f.x + f.width && x < sheet.width; ++x) {
                const bool onEdge = x == f.x || y == f.y || x == f.x + f.width - 1 || y == f.y + f.height - 1;
                put(x, y, onEdge ? edge : fill);
            }
        }
        // The caption comes after the fill and edge it is drawn over. A frame 16 pixels high has
        // room for a line of at most 12: the text starts 3 rows down and the last row stays free.
        drawCaption(rgba, sheet.width, {f.x, f.y, f.width, f.height}, AlphaShape::Rect, f.name, fill,
                    CaptionStyle{true, 14.f, 0.7f});
    }
    return rgba;
}

std::string sheetPlist(const SheetAsset& sheet) {
    PlistWriter w;
    w.dict("frames");
    for (const SheetFrame& f : sheet.frames) {
        // Nested pairs of origin and size: a 64 x 32 frame at (10, 20) reads "{{10,20},{64,32}}".
        const std::string rect = "{" + pointText(f.x, f.y) + "," + pointText(f.width, f.height) + "}";
        w.dict(f.name);
        w.string("frame", rect);
        // No frame is trimmed or turned, so the offset is zero and the colour rectangle and source
        // size both repeat the frame's full size. These must change together if trimming is ever
        // added.
        w.string("offset", "{0,0}");
        w.boolean("rotated", false);
        w.string("sourceColorRect", "{{0,0}," + pointText(f.width, f.height) + "}");
        w.string("sourceSize", pointText(f.width, f.height));
        w.end();
    }
    w.end();
    w.dict("metadata");
    w.integer("format", 2);
    w.string("size", pointText(sheet.width, sheet.height));
    w.string("textureFileName", relativeTo(sheet.texture, sheet.plist));
    w.end();
    return w.finish();
}

std::string particlePlist(const ParticleAsset& p) {
    PlistWriter w;
    w.integer("maxParticles", p.maxParticles);
    w.real("duration", p.duration);
    w.real("particleLifespan", p.particleLifespan);
    w.real("particleLifespanVariance", p.particleLifespanVariance);
    w.real("startParticleSize", p.startParticleSize);
    w.real("startParticleSizeVariance", p.startParticleSizeVariance);
    w.real("finishParticleSize", p.finishParticleSize);
    w.real("finishParticleSizeVariance", 0.0);
    const char* channels[4] = {"Red", "Green", "Blue", "Alpha"};
    // Builds keys such as "startColorRed"; the colour arrays must hold their channels in the same
    // order as the names above. Zero variance gives all particles the same colours.
    for (size_t i = 0; i < 4; ++i) {
        w.real(std::string("startColor") + channels[i], p.startColor[i]);
        w.real(std::string("startColorVariance") + channels[i], 0.0);
        w.real(std::string("finishColor") + channels[i], p.finishColor[i]);
        w.real(std::string("finishColorVariance") + channels[i], 0.0);
    }
    w.integer("emitterType", 0);
    // Gravity mode, standing still: placeholders only need the counts and times.
    for (const char* k :
         {"angle", "angleVariance", "speed", "speedVariance", "gravityx", "gravityy", "radialAcceleration",
          "radialAccelVariance", "tangentialAcceleration", "tangentialAccelVariance", "sourcePositionVariancex",
          "sourcePositionVariancey", "rotationStart", "rotationStartVariance", "rotationEnd", "rotationEndVariance"})
        w.real(k, 0.0);
    w.integer("positionType", 0);
    w.integer("blendFuncSource", 1);         // GL_ONE: premultiplied alpha
    w.integer("blendFuncDestination", 771);  // GL_ONE_MINUS_SRC_ALPHA
    w.string("textureFileName", p.textureFileName);
    return w.finish();
}

std::string skeletonJson(const SkeletonAsset& s) {
    // Starts as an object, so a skeleton without animations gets {} rather than null. Entries are
    // keyed by name, and a repeated name replaces the earlier one.
    nlohmann::json animations = nlohmann::json::object();
    for (const SkeletonAnimationDef& a : s.animations) {
        nlohmann::json def = {{"duration", a.duration}};
        // Written only when the animation has bounds of its own; otherwise the key is absent.
        if (a.bounds) def["bounds"] = boxJson(*a.bounds);
        animations[a.name] = std::move(def);
    }
    const nlohmann::json root = {{"skeleton", boxJson(s.bounds)}, {"skins", s.skins}, {"animations", animations}};
    return root.dump(2) + "\n";
}

std::string skeletonAtlas(const SkeletonAsset& s) {
    const std::string name = stem(s.json);
    // Rounds up so that the whole-pixel region covers fractional bounds: 120.5 becomes 121.
    const auto side = [](double length) { return std::to_string((long long)std::ceil(length)); };
    return "# placeholder atlas of " + s.json + "\npage " + name + ".png\nregion body 0 0 " + side(s.bounds.width) +
           " " + side(s.bounds.height) + "\n";
}

std::string modelObj(const ModelAsset& m) {
    const double x = m.width / 2, y = m.height / 2, z = m.depth / 2;
    const auto v = [](double a, double b, double c) {
        return "v " + number(a) + " " + number(b) + " " + number(c) + "\n";
    };
    // Face lines refer to vertices by position, counted from 1, so the order here matters: 1 to 4
    // go round the front (+z) from the lower left, and 5 to 8 are the same corners at the back.
    return "# placeholder box " + number(m.width) + " x " + number(m.height) + " x " + number(m.depth) + "\n" +
           v(-x, -y, z) + v(x, -y, z) + v(x, y, z) + v(-x, y, z) + v(-x, -y, -z) + v(x, -y, -z) + v(x, y, -z) +
           v(-x, y, -z) +
           // Counter-clockwise seen from outside: front, back, left, right, top, bottom.
           "f 1 2 3 4\nf 6 5 8 7\nf 5 1 4 8\nf 2 6 7 3\nf 4 3 7 8\nf 5 6 2 1\n";
}

bool generateAssets(const Manifest& m, std::vector<OutputFile>& out, std::string& error) {
    // Files gather here and move to `out` at the very end, so a failure leaves the caller's list
    // untouched; success replaces whatever it held.
    std::vector<OutputFile> files;
    for (size_t i = 0; i < m.pngs.size(); ++i) {
        const PngAsset& p = m.pngs[i];
        // The caption is the file name with its extension, without the folder.
        const std::vector<uint8_t> pixels =
            placeholderPixels(p.width, p.height, p.colour, p.shape, fileName(p.path), p.polygon);
        if (!pngFile(p.path, pixels, p.width, p.height, entry("png", i), files, error)) return false;
    }
    for (size_t i = 0; i < m.sheets.size(); ++i) {
        const SheetAsset& s = m.sheets[i];
        // The texture and its property list share one origin, so a message about either leads to
        // the same manifest entry.
        if (!pngFile(s.texture, sheetPixels(s), s.width, s.height, entry("sheet", i), files, error)) return false;
        files.push_back({s.plist, sheetPlist(s), entry("sheet", i)});
    }
    for (size_t i = 0; i < m.particles.size(); ++i)
        files.push_back({m.particles[i].path, particlePlist(m.particles[i]), entry("particle", i)});
    for (size_t i = 0; i < m.skeletons.size(); ++i) {
        files.push_back({m.skeletons[i].json, skeletonJson(m.skeletons[i]), entry("skeleton", i)});
        files.push_back({m.skeletons[i].atlas, skeletonAtlas(m.skeletons[i]), entry("skeleton", i)});
    }
    for (size_t i = 0; i < m.models.size(); ++i)
        files.push_back({m.models[i].path, modelObj(m.models[i]), entry("model", i)});
    // A sound is a file of zero bytes: the path exists, but there is no audio in it.
    for (size_t i = 0; i < m.sounds.size(); ++i) files.push_back({m.sounds[i], std::string(), entry("sound", i)});
    // Read once and copied for each font entry, and not read at all when the manifest lists none.
    const std::string font = m.fonts.empty() ? std::string() : fontBytes();
    for (size_t i = 0; i < m.fonts.size(); ++i) files.push_back({m.fonts[i], font, entry("font", i)});
    out = std::move(files);
    return true;
}

}  // namespace contentpack

// Generation of the placeholder pictures, sheets, particles, skeletons, models, sounds and fonts.
#include "contentpack/assets.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "contentpack/png_writer.h"

namespace contentpack {

namespace {

// Shortest text that reads back as the same double.
std::string number(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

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
    PlistWriter() {
        out_ =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
            "<plist version=\"1.0\">\n";
        open();
    }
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
    void dict(std::string_view k) {
        key(k);
        open();
    }
    void end() {
        --depth_;
        line("</dict>");
    }
    std::string finish() {
        end();
        return out_ + "</plist>\n";
    }

private:
    void open() {
        line("<dict>");
        ++depth_;
    }
    void line(const std::string& text) { out_ += std::string(size_t(depth_) * 4, ' ') + text + "\n"; }
    std::string out_;
    int depth_ = 0;
};

std::string pointText(long long x, long long y) { return "{" + std::to_string(x) + "," + std::to_string(y) + "}"; }

std::string stem(const std::string& path) { return std::filesystem::path(path).stem().generic_string(); }

// `path` as seen from the folder of `from` (both content paths).
std::string relativeTo(const std::string& path, const std::string& from) {
    const std::filesystem::path folder = std::filesystem::path(from).parent_path();
    if (folder.empty()) return path;
    return std::filesystem::path(path).lexically_relative(folder).generic_string();
}

nlohmann::json boxJson(const Box& box) {
    return {{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}};
}

bool pngFile(const std::string& path, int width, int height, Rgba colour, AlphaShape shape, const std::string& origin,
             std::vector<OutputFile>& out, std::string& error) {
    std::string bytes;
    if (!encodePng(width, height, shapePixels(width, height, colour, shape), bytes, error)) {
        error = origin + " (" + path + "): " + error;
        return false;
    }
    out.push_back({path, std::move(bytes), origin});
    return true;
}

std::string entry(const char* list, size_t i) {
    return std::string("manifest ") + list + "[" + std::to_string(i) + "]";
}

}  // namespace

std::vector<uint8_t> shapePixels(int width, int height, Rgba colour, AlphaShape shape) {
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    const double rx = width / 2.0, ry = height / 2.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool inside = true;
            if (shape == AlphaShape::Ellipse) {
                const double dx = (x + 0.5 - rx) / rx, dy = (y + 0.5 - ry) / ry;
                inside = dx * dx + dy * dy <= 1.0;
            }
            uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
            p[0] = colour.r;
            p[1] = colour.g;
            p[2] = colour.b;
            p[3] = inside ? colour.a : 0;
        }
    }
    return rgba;
}

std::string sheetPlist(const SheetAsset& sheet) {
    PlistWriter w;
    w.dict("frames");
    for (const SheetFrame& f : sheet.frames) {
        const std::string rect = "{" + pointText(f.x, f.y) + "," + pointText(f.width, f.height) + "}";
        w.dict(f.name);
        w.string("frame", rect);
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
    nlohmann::json animations = nlohmann::json::object();
    for (const SkeletonAnimationDef& a : s.animations) {
        nlohmann::json def = {{"duration", a.duration}};
        if (a.bounds) def["bounds"] = boxJson(*a.bounds);
        animations[a.name] = std::move(def);
    }
    const nlohmann::json root = {{"skeleton", boxJson(s.bounds)}, {"skins", s.skins}, {"animations", animations}};
    return root.dump(2) + "\n";
}

std::string skeletonAtlas(const SkeletonAsset& s) {
    const std::string name = stem(s.json);
    const auto side = [](double length) { return std::to_string((long long)std::ceil(length)); };
    return "# placeholder atlas of " + s.json + "\npage " + name + ".png\nregion body 0 0 " + side(s.bounds.width) +
           " " + side(s.bounds.height) + "\n";
}

std::string modelObj(const ModelAsset& m) {
    const double x = m.width / 2, y = m.height / 2, z = m.depth / 2;
    const auto v = [](double a, double b, double c) {
        return "v " + number(a) + " " + number(b) + " " + number(c) + "\n";
    };
    return "# placeholder box " + number(m.width) + " x " + number(m.height) + " x " + number(m.depth) + "\n" +
           v(-x, -y, z) + v(x, -y, z) + v(x, y, z) + v(-x, y, z) + v(-x, -y, -z) + v(x, -y, -z) + v(x, y, -z) +
           v(-x, y, -z) +
           // Counter-clockwise seen from outside: front, back, left, right, top, bottom.
           "f 1 2 3 4\nf 6 5 8 7\nf 5 1 4 8\nf 2 6 7 3\nf 4 3 7 8\nf 5 6 2 1\n";
}

bool generateAssets(const Manifest& m, std::vector<OutputFile>& out, std::string& error) {
    std::vector<OutputFile> files;
    for (size_t i = 0; i < m.pngs.size(); ++i) {
        const PngAsset& p = m.pngs[i];
        if (!pngFile(p.path, p.width, p.height, p.colour, p.shape, entry("png", i), files, error)) return false;
    }
    for (size_t i = 0; i < m.sheets.size(); ++i) {
        const SheetAsset& s = m.sheets[i];
        if (!pngFile(s.texture, s.width, s.height, s.colour, AlphaShape::Rect, entry("sheet", i), files, error))
            return false;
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
    for (size_t i = 0; i < m.sounds.size(); ++i) files.push_back({m.sounds[i], std::string(), entry("sound", i)});
    for (size_t i = 0; i < m.fonts.size(); ++i) files.push_back({m.fonts[i], std::string(), entry("font", i)});
    out = std::move(files);
    return true;
}

}  // namespace contentpack

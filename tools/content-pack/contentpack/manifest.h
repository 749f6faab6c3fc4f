// The manifest of placeholder assets (content/assets.json): what the packer generates, and its parser.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace contentpack {

struct Rgba {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Rgba&) const = default;
};

// Where a picture is opaque: everywhere, inside the ellipse touching its edges, or inside a given polygon
// (so that polygon outlines have a shape to trace); transparent elsewhere.
enum class AlphaShape { Rect, Ellipse, Polygon };

// A point of a picture in pixels, origin top-left (as sheet frame rectangles are given).
struct PixelPoint {
    double x = 0.0, y = 0.0;
    bool operator==(const PixelPoint&) const = default;
};

struct PngAsset {
    std::string path;
    int width = 0;
    int height = 0;
    Rgba colour;
    AlphaShape shape = AlphaShape::Rect;
    std::vector<PixelPoint> polygon;  // with AlphaShape::Polygon: at least three corners inside the picture
};

struct SheetFrame {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // in the texture, origin top-left
    std::optional<Rgba> colour = std::nullopt;  // a plain fill of its own (alpha kept); fully transparent: the edge alone
};

struct SheetAsset {
    std::string plist;
    std::string texture;  // content path of the sheet's picture
    int width = 0;
    int height = 0;
    Rgba colour;
    std::vector<SheetFrame> frames;
};

struct ParticleAsset {
    std::string path;
    std::string textureFileName;  // "" for none; looked up beside the plist first
    int maxParticles = 0;
    double duration = -1.0;  // -1: endless
    double particleLifespan = 0.0;
    double particleLifespanVariance = 0.0;
    double startParticleSize = 32.0;
    double startParticleSizeVariance = 0.0;
    double finishParticleSize = -1.0;  // -1: the start size
    std::array<double, 4> startColor{1.0, 1.0, 1.0, 1.0};
    std::array<double, 4> finishColor{1.0, 1.0, 1.0, 0.0};
};

struct Box {
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
};

struct SkeletonAnimationDef {
    std::string name;
    double duration = 0.0;
    std::optional<Box> bounds;
};

struct SkeletonAsset {
    std::string json;
    std::string atlas;
    Box bounds;
    std::vector<std::string> skins{"default"};
    std::vector<SkeletonAnimationDef> animations;  // in name order
};

struct ModelAsset {
    std::string path;
    double width = 0.0, height = 0.0, depth = 0.0;
};

struct Manifest {
    std::vector<PngAsset> pngs;
    std::vector<SheetAsset> sheets;
    std::vector<ParticleAsset> particles;
    std::vector<SkeletonAsset> skeletons;
    std::vector<ModelAsset> models;
    std::vector<std::string> sounds;  // empty placeholder files under sound/
    std::vector<std::string> fonts;   // placeholder files under fonts/
};

inline constexpr int kMaxPictureSide = 4096;

// Parses and checks the whole manifest. On failure `out` is left as it was and `error` says where
// and what, e.g. "png[2].width: must be an integer from 1 to 4096".
bool parseManifest(std::string_view text, Manifest& out, std::string& error);

}  // namespace contentpack

// Placeholder assets generated from the manifest, in the formats the platform reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contentpack/manifest.h"

namespace contentpack {

struct OutputFile {
    std::string path;  // in the content root
    std::string bytes;
    std::string origin;  // what it comes from, for messages: a source file or a manifest entry
};

// width x height RGBA pixels of one colour, opaque inside the shape and transparent outside. A polygon
// shape is opaque where a pixel's centre lies inside `polygon` (even-odd rule).
std::vector<uint8_t> shapePixels(int width, int height, Rgba colour, AlphaShape shape,
                                 const std::vector<PixelPoint>& polygon = {});

// A placeholder picture: the shape in its colour, carrying `name` in dark or light letters (FreeType,
// the build's label font) just below the middle row, inside the shape; the alpha is the shape's alone,
// so outlines traced from it do not change. Pictures too small for readable letters stay plain.
std::vector<uint8_t> placeholderPixels(int width, int height, Rgba colour, AlphaShape shape, const std::string& name,
                                       const std::vector<PixelPoint>& polygon = {});
// A sheet's texture: the sheet's colour, each frame's rectangle (16 pixels or more each way) filled
// with a colour of its own derived from the frame's name, edged a shade darker and carrying the name
// in small letters at its top-left corner; smaller frames keep the sheet's colour.
std::vector<uint8_t> sheetPixels(const SheetAsset& sheet);
// The colour a frame of that name gets: a light tone whose hue comes from a hash of the name.
Rgba nameColour(const std::string& name, uint8_t alpha);

// A sprite sheet in property-list format 2; the texture is named relative to the sheet's folder.
std::string sheetPlist(const SheetAsset& sheet);
// A particle definition with the standard particle-system keys. No emission rate is written, so
// the reader derives maxParticles / particleLifespan as the engines do.
std::string particlePlist(const ParticleAsset& particle);
// The skeleton file and its atlas (one page named after the skeleton, one region "body" of its bounds' size).
std::string skeletonJson(const SkeletonAsset& skeleton);
std::string skeletonAtlas(const SkeletonAsset& skeleton);
// A Wavefront box centred on the origin: 8 vertices and 6 faces.
std::string modelObj(const ModelAsset& model);

// Every file the manifest stands for, in manifest order. Fonts are copies of the build's label font
// (an empty placeholder when the build has none), so labels drawn from the pack show real letters.
// False, with `error`, when a picture cannot be encoded.
bool generateAssets(const Manifest& manifest, std::vector<OutputFile>& out, std::string& error);

}  // namespace contentpack

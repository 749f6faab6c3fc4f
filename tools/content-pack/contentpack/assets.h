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

// width x height RGBA pixels of one colour, opaque inside the shape and transparent outside.
std::vector<uint8_t> shapePixels(int width, int height, Rgba colour, AlphaShape shape);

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

// Every file the manifest stands for, in manifest order. False, with `error`, when a picture
// cannot be encoded.
bool generateAssets(const Manifest& manifest, std::vector<OutputFile>& out, std::string& error);

}  // namespace contentpack

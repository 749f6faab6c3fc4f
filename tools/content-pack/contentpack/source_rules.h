// Where a file of the content sources goes in the content root, and what is done to it on the way.
#pragma once

#include <string>
#include <string_view>

namespace contentpack {

// The manifest of generated assets, at the top of the sources.
inline constexpr std::string_view kManifestName = "assets.json";
// Sources under this folder are plain stage files, enciphered to the path without it.
inline constexpr std::string_view kStagePrefix = "stages/";

enum class SourceAction { Skip, Copy, Encipher };

struct SourcePlan {
    SourceAction action = SourceAction::Skip;
    std::string target;      // path in the content root, '/'-separated; empty when skipped
    bool needsCrLf = false;  // a table the game's CSV reader parses
};

// `relative` is the source's '/'-separated path under the source folder. Skipped: the manifest,
// every README.md, and anything with a path part starting with '.' (editor and system files).
// stages/<path> is enciphered to <path>; everything else is copied to its own path. CSV files
// under data/, language/ and stages/ must have CR-LF line ends.
SourcePlan planSource(std::string_view relative);

}  // namespace contentpack

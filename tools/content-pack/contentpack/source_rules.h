// Where a file of the content sources goes in the content root, and what is done to it on the way.
#pragma once

#include <string>
#include <string_view>

namespace contentpack {

// The manifest of generated assets, at the top of the sources and in each kind folder.
inline constexpr std::string_view kManifestName = "assets.json";
// Sources under this folder are plain stage files, enciphered to the path without it.
inline constexpr std::string_view kStagePrefix = "stages/";
// Each puzzle kind's own sources: kinds/<kind>/ in the layout of the top folder.
inline constexpr std::string_view kKindsPrefix = "kinds/";

enum class SourceAction {
    Skip,
    Copy,
    Encipher,
    Manifest,  // a manifest of generated assets
    KindRows,  // a kind's rows of a table joined from every kind folder (contentpack/kind_tables.h)
    Reject,    // a source with no place in the layout
};

struct SourcePlan {
    SourceAction action = SourceAction::Skip;
    std::string target;      // path in the content root, '/'-separated; empty unless copied, enciphered or joined
    bool needsCrLf = false;  // a table the game's CSV reader parses
    std::string kind;        // the kind folder's name, for sources under kinds/<kind>/
    std::string reason;      // with Reject: why the source has no place
};

// `relative` is the source's '/'-separated path under the source folder. Skipped: every README.md and anything
// with a path part starting with '.' (editor and system files). assets.json is the manifest. stages/<path> is
// enciphered to <path>; everything else is copied to its own path. CSV files under data/, language/ and stages/
// must have CR-LF line ends.
// kinds/<kind>/ holds one kind's README.md, assets.json, stages/ and data/, planned as above, where its files of
// a joined table are that kind's rows; anything else there is rejected, as is a joined table outside the kind
// folders.
SourcePlan planSource(std::string_view relative);

}  // namespace contentpack

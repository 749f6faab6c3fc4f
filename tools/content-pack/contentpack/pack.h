// Building a content root from the content sources: copy, encipher, generate, outline, then swap in.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace contentpack {

// Written into every content root the packer makes; only such a folder is ever replaced.
inline constexpr std::string_view kRootMarker = ".content-root";

struct PackReport {
    size_t copied = 0;
    size_t enciphered = 0;
    size_t generated = 0;
    size_t joined = 0;  // tables joined from the kind folders' rows
    size_t outlined = 0;  // floor outlines traced (contentpack/floor_outlines.h)
};

// Builds `output` from the sources in `source` (layout rule in source_rules.h, manifest in manifest.h, the
// kind folders' tables in kind_tables.h), enciphering stage files with the 16-byte `key`; the kind folders under
// kinds/ must give the game's `kindCount` puzzle kinds. Everything is checked before anything is written; the
// new root is written beside `output` and then replaces it, so a failed run leaves the previous root as it was.
// `output` must be missing, empty or a root made earlier by the packer. False, with `error` naming the file at
// fault, on any problem.
bool buildContentRoot(const std::filesystem::path& source, const std::filesystem::path& output, const char* key,
                      size_t kindCount, PackReport& report, std::string& error);

}  // namespace contentpack

// The layout rule of the content sources.
#include "contentpack/source_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "contentpack/kind_tables.h"

namespace contentpack {

namespace {

// Tests the first character of each part, so a/.git/x is hidden and a/b.c is not. The `slash >
// start` test skips empty parts and keeps the index in range: for "a/" the second part starts at
// the end of the text.
bool hasHiddenPart(std::string_view path) {
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start && path[start] == '.') return true;
        start = slash + 1;
    }
    return false;
}

std::string_view fileName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool isCsv(std::string_view path) {
    // Without this the subtraction below would wrap around for shorter paths.
    if (path.size() < 4) return false;
    std::string ext(path.substr(path.size() - 4));
    // The unsigned char parameter matters, since tolower is undefined for negative values. T.CSV
    // therefore counts as a CSV file.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".csv";
}

// The trailing slashes keep a name such as database.csv from matching. Unlike the extension,
// folder names are compared with case.
bool isUnderTableFolder(std::string_view path) {
    constexpr std::array<std::string_view, 3> folders = {"data/", "language/", "stages/"};
    return std::any_of(folders.begin(), folders.end(), [path](std::string_view f) { return path.starts_with(f); });
}

// A path of the top folder's layout, or of a kind folder's (`kind` not empty).
SourcePlan planInLayout(std::string_view relative, const std::string& kind) {
    SourcePlan plan;
    plan.kind = kind;
    // An exact match: data/assets.json is planned like an ordinary file.
    if (relative == kManifestName) {
        plan.action = SourceAction::Manifest;
        return plan;
    }
    // Set before the stage branch returns, so that stage CSV files carry it too.
    plan.needsCrLf = isCsv(relative) && isUnderTableFolder(relative);
    if (relative.starts_with(kStagePrefix) && relative.size() > kStagePrefix.size()) {
        plan.action = SourceAction::Encipher;
        // stages/a/b.csv becomes a/b.csv. The kind is not part of the target, so two kinds with
        // the same stage path clash when the outputs are claimed.
        plan.target = std::string(relative.substr(kStagePrefix.size()));
        return plan;
    }
    const bool joined = kindTableAt(relative) != nullptr;
    if (joined && kind.empty()) {
        plan.action = SourceAction::Reject;
        plan.reason = "the rows of " + std::string(relative) + " live in the kind folders, as kinds/<kind>/" +
                      std::string(relative);
        return plan;
    }
    plan.action = joined ? SourceAction::KindRows : SourceAction::Copy;
    plan.target = std::string(relative);
    return plan;
}

SourcePlan rejected(std::string reason) {
    SourcePlan plan;
    plan.action = SourceAction::Reject;
    plan.reason = std::move(reason);
    return plan;
}

}  // namespace

SourcePlan planSource(std::string_view relative) {
    // Comes before the kinds/ rules, so kinds/README.md is skipped and not rejected.
    if (relative.empty() || fileName(relative) == "README.md" || hasHiddenPart(relative)) return {};
    if (!relative.starts_with(kKindsPrefix)) return planInLayout(relative, "");
    const std::string_view inKinds = relative.substr(kKindsPrefix.size());
    const size_t slash = inKinds.find('/');
    if (slash == std::string_view::npos) return rejected("a file of kinds/ belongs in a kind's folder, kinds/<kind>/");
    const std::string kind(inKinds.substr(0, slash));
    const std::string_view inKind = inKinds.substr(slash + 1);
    constexpr std::array<std::string_view, 2> folders = {"data/", "stages/"};
    // The size test refuses a bare folder name. language/ is missing from the list, so a kind
    // cannot bring files for it.
    const bool placed = inKind == kManifestName || std::any_of(folders.begin(), folders.end(), [inKind](auto f) {
                            return inKind.starts_with(f) && inKind.size() > f.size();
                        });
    if (!placed) return rejected("a kind folder holds only README.md, assets.json, data/ and stages/");
    // For kinds/k/data/a.csv the layout sees data/a.csv with the kind k, which lets the top
    // folder's rules serve both.
    return planInLayout(inKind, kind);
}

}  // namespace contentpack

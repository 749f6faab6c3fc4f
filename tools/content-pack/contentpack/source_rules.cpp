// The layout rule of the content sources.
#include "contentpack/source_rules.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace contentpack {

namespace {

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
    if (path.size() < 4) return false;
    std::string ext(path.substr(path.size() - 4));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".csv";
}

bool isUnderTableFolder(std::string_view path) {
    constexpr std::array<std::string_view, 3> folders = {"data/", "language/", "stages/"};
    return std::any_of(folders.begin(), folders.end(), [path](std::string_view f) { return path.starts_with(f); });
}

}  // namespace

SourcePlan planSource(std::string_view relative) {
    if (relative.empty() || relative == kManifestName || fileName(relative) == "README.md" || hasHiddenPart(relative))
        return {};
    SourcePlan plan;
    plan.needsCrLf = isCsv(relative) && isUnderTableFolder(relative);
    if (relative.starts_with(kStagePrefix) && relative.size() > kStagePrefix.size()) {
        plan.action = SourceAction::Encipher;
        plan.target = std::string(relative.substr(kStagePrefix.size()));
    } else {
        plan.action = SourceAction::Copy;
        plan.target = std::string(relative);
    }
    return plan;
}

}  // namespace contentpack

// Floor outlines: which pictures get one, and tracing each through the engine's own outline function.
#include "contentpack/floor_outlines.h"

#include <vector>

#include "data/outline_file.h"
#include "engine/png_header.h"
#include "engine/sprite.h"
#include "engine/texture.h"

namespace contentpack {

namespace {

// Together with the digit runs these make up paths such as "img/aquarium/theme/01_theme/02.png".
constexpr std::string_view kFloorFolder = "img/aquarium/theme/";
constexpr std::string_view kThemeSuffix = "_theme/";
constexpr std::string_view kPictureSuffix = ".png";

// At least two digits from `at`; moves `at` past them.
bool digits(std::string_view text, size_t& at) {
    const size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    // `at` has moved even when this is false, so a caller must give up on failure, as
    // isFloorPicture does.
    return at - start >= 2;
}

bool skip(std::string_view text, size_t& at, std::string_view part) {
    // substr shortens a part that would run past the end, so a path that is too short simply fails
    // to match.
    if (text.substr(at, part.size()) != part) return false;
    at += part.size();
    return true;
}

}  // namespace

bool isFloorPicture(std::string_view path) {
    size_t at = 0;
    // The steps run left to right, each starting where the last stopped. The final test rejects
    // trailing text such as ".png.bak".
    return skip(path, at, kFloorFolder) && digits(path, at) && skip(path, at, kThemeSuffix) && digits(path, at) &&
           skip(path, at, kPictureSuffix) && at == path.size();
}

bool addFloorOutlines(std::map<std::string, OutputFile>& outputs, size_t& added, std::string& error) {
    // Collected apart from the map, so the loop does not meet its own additions and a decoding
    // error leaves `outputs` unchanged.
    std::vector<OutputFile> outlines;
    for (const auto& [path, file] : outputs) {
        if (!isFloorPicture(path)) continue;
        const auto* data = reinterpret_cast<const uint8_t*>(file.bytes.data());
        eng::PngHeader header;
        eng::Image image;
        std::string why;
        if (!eng::readPngHeader(data, file.bytes.size(), header, &why) ||
            !image.initWithPngData(data, file.bytes.size(), &why)) {
            error = file.origin + ": " + path + " cannot be decoded for its floor outline (" + why + ")";
            return false;
        }
        // The same record feeds the tracing and the written file, so the stored settings match the
        // outline.
        lumareef::OutlineSource source{path, header.width, header.height,
                                       eng::Rect(0.f, 0.f, lumareef::kFloorOutlineWidth, lumareef::kFloorOutlineHeight),
                                       lumareef::kOutlineEpsilon, lumareef::kOutlineThreshold};
        const eng::PolygonInfo outline =
            eng::PolygonInfo::autoPolygon(image, source.rect, source.epsilon, source.threshold);
        outlines.push_back({lumareef::outlineFileFor(path), lumareef::writeOutlineFile(source, outline),
                            "the floor outline of " + file.origin});
    }
    for (OutputFile& outline : outlines) {
        // try_emplace leaves an existing entry alone, and the message names that entry's origin.
        // Outlines inserted before a clash remain, and `added`, which is not reset here, counts
        // them.
        const auto [it, fresh] = outputs.try_emplace(outline.path, outline);
        if (!fresh) {
            error = it->second.origin + ": " + outline.path + " is the floor outline's own path";
            return false;
        }
        ++added;
    }
    return true;
}

}  // namespace contentpack

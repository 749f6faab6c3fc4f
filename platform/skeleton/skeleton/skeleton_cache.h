// Parsed skeleton and atlas files, read once per file (and scale) and shared by every skeleton made from them.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "skeleton/atlas.h"
#include "skeleton/skeleton_data.h"

namespace skel {

// Files are known by content root and name, so a file once read is not looked up on disk again
// and another content root never sees this one's files. The shared data is immutable; each node
// keeps its own pose. Missing and malformed files are not remembered: they are looked for (and
// logged) on every request.
class SkeletonCache {
public:
    static SkeletonCache& instance();

    // The parsed atlas of a content file; null, with a "### ... ###" line logged, when the file is
    // missing or malformed.
    std::shared_ptr<const Atlas> atlas(const std::string& file);
    // The parsed skeleton file with every length multiplied by `scale` (positive); null, logged,
    // when the file is missing or malformed.
    std::shared_ptr<const SkeletonData> skeleton(const std::string& file, float scale);

    // Forgets every parsed file and the read count; skeletons made before keep the data they share.
    void clear();
    // Parsed files held: atlases, and skeletons per scale.
    size_t size() const { return atlases_.size() + skeletons_.size(); }
    // Files read from the content root since the start or the last clear().
    size_t fileReads() const { return fileReads_; }

private:
    SkeletonCache() = default;

    // A file's place: the content root and the name as given.
    using Place = std::pair<std::string, std::string>;

    std::map<Place, std::shared_ptr<const Atlas>> atlases_;
    std::map<std::pair<Place, float>, std::shared_ptr<const SkeletonData>> skeletons_;
    size_t fileReads_ = 0;
};

}  // namespace skel

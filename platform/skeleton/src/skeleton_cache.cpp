// The skeleton cache: each file read and parsed on its first request, then shared.
#include "skeleton/skeleton_cache.h"

#include <optional>
#include <string_view>

#include "engine/file_utils.h"
#include "engine/log.h"

namespace skel {
namespace {

using Place = std::pair<std::string, std::string>;  // the content root and the name as given

// The entry of `file` in `map`, read and parsed first when missing. `what` names the kind of
// file in the log lines; `keyOf` makes the key from the file's place (content root and name).
template <class T, class Map, class KeyOf, class Parse>
std::shared_ptr<const T> findOrParse(Map& map, size_t& reads, const char* what, const std::string& file,
                                     const KeyOf& keyOf, const Parse& parse) {
    const eng::FileUtils& files = eng::FileUtils::instance();
    auto key = keyOf(Place{files.getContentRoot(), file});
    if (auto it = map.find(key); it != map.end()) return it->second;
    if (!files.isFileExist(file)) {
        eng::log("### %s %s not found ###", what, file.c_str());
        return nullptr;
    }
    ++reads;
    std::string error;
    std::optional<T> parsed = parse(files.getStringFromFile(file), error);
    if (!parsed) {
        eng::log("### %s %s is malformed: %s ###", what, file.c_str(), error.c_str());
        return nullptr;
    }
    auto shared = std::make_shared<const T>(std::move(*parsed));
    map.emplace(std::move(key), shared);
    return shared;
}

}  // namespace

SkeletonCache& SkeletonCache::instance() {
    static SkeletonCache* cache = new SkeletonCache();  // never destroyed: nodes may outlive statics
    return *cache;
}

std::shared_ptr<const Atlas> SkeletonCache::atlas(const std::string& file) {
    return findOrParse<Atlas>(
        atlases_, fileReads_, "skeleton atlas", file, [](Place place) { return place; },
        [](std::string_view text, std::string& error) { return Atlas::parse(text, error); });
}

std::shared_ptr<const SkeletonData> SkeletonCache::skeleton(const std::string& file, float scale) {
    return findOrParse<SkeletonData>(
        skeletons_, fileReads_, "skeleton", file, [scale](Place place) { return std::pair(std::move(place), scale); },
        [scale](std::string_view text, std::string& error) { return SkeletonData::parse(text, scale, error); });
}

void SkeletonCache::clear() {
    atlases_.clear();
    skeletons_.clear();
    fileReads_ = 0;
}

}  // namespace skel

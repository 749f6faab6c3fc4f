// The skeleton node: loading from files, the per-frame update and the pose's bounding box.
#include "skeleton/skeleton_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/ref.h"
#include "skeleton/skeleton_cache.h"

namespace skel {
namespace {

// The smallest box around both: x 0..10 with x 5..15 gives a minimum of 0 and a width of 15.
eng::Rect unite(const eng::Rect& a, const eng::Rect& b) {
    const float minX = std::min(a.getMinX(), b.getMinX()), minY = std::min(a.getMinY(), b.getMinY());
    const float maxX = std::max(a.getMaxX(), b.getMaxX()), maxY = std::max(a.getMaxY(), b.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                         float scale) {
    // Written as !(scale > 0) so that NaN is refused as well; infinity passes that test and needs
    // isfinite.
    if (!(scale > 0.f) || !std::isfinite(scale)) {
        eng::log("### skeleton %s: scale %g is not positive ###", jsonFile.c_str(), double(scale));
        return nullptr;
    }
    SkeletonCache& cache = SkeletonCache::instance();
    // The cache logs why a file failed, so the null returns here stay silent. A bad atlas ends the
    // call before the skeleton file is read.
    std::shared_ptr<const Atlas> atlas = cache.atlas(atlasFile);
    if (!atlas) return nullptr;
    std::shared_ptr<const SkeletonData> data = cache.skeleton(jsonFile, scale);
    if (!data) return nullptr;
    auto* node = new SkeletonAnimation(std::move(data), std::move(atlas));
    node->autorelease();
    return node;
}

// state_ is built from *data_, so data_ has to be declared before state_ in the class: members are
// initialised in the order of declaration, not of this list.
SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const Atlas> atlas)
    : data_(std::move(data)), atlas_(std::move(atlas)), state_(*data_) {
    scheduleUpdate();
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    // Again, in case a clean-up on an earlier removal dropped the schedule.
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
    state_.advanceTracks(dt);
    // The extra reference is taken only when there are calls to run. pose() has to come before the
    // return, while `keep` still holds the node.
    if (state_.hasPendingCalls()) {
        const eng::RefPtr<SkeletonAnimation> keep(this);  // a listener may release this node
        state_.drain();
        pose();
        return;
    }
    pose();
}

// Joins the bounds of the animations now current on the tracks. Animations without bounds add
// nothing, and when none has any the skeleton's own bounds are used.
void SkeletonAnimation::repose() {
    std::optional<eng::Rect> box;
    state_.forEachCurrent([&box](const TrackEntry& entry) {
        if (const auto& bounds = entry.getAnimation().bounds) box = box ? unite(*box, *bounds) : *bounds;
    });
    poseBounds_ = box.value_or(data_->getBounds());
    // Records which count of current-entry changes this box belongs to.
    posedAt_ = state_.getCurrentChanges();
    posed_ = true;
}

eng::Rect SkeletonAnimation::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(getPoseBounds());
}

// An unknown name is logged and leaves the present skin in place.
bool SkeletonAnimation::setSkin(const std::string& name) {
    if (!data_->hasSkin(name)) {
        eng::log("### skeleton setSkin: no skin \"%s\" ###", name.c_str());
        return false;
    }
    skin_ = name;
    return true;
}

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    // Holds the node until state_ has returned, so that a release during the call can't destroy
    // state_ while it is still running. The three methods below do the same.
    const eng::RefPtr<SkeletonAnimation> keep(this);
    return state_.setAnimation(track, name, loop);
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const eng::RefPtr<SkeletonAnimation> keep(this);
    return state_.addAnimation(track, name, loop, delay);
}

void SkeletonAnimation::clearTracks() {
    const eng::RefPtr<SkeletonAnimation> keep(this);
    state_.clearTracks();
}

void SkeletonAnimation::clearTrack(int track) {
    const eng::RefPtr<SkeletonAnimation> keep(this);
    state_.clearTrack(track);
}

// An unknown name gives nullopt, which keeps it apart from an animation with a duration of 0.
std::optional<float> SkeletonAnimation::findAnimation(const std::string& name) const {
    const AnimationData* animation = data_->findAnimation(name);
    return animation ? std::optional<float>(animation->duration) : std::nullopt;
}

}  // namespace skel

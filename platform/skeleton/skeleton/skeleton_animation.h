// A skeleton shown as a scene-graph node: its data, atlas, skin, animation tracks and pose bounds.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/node.h"
#include "skeleton/animation_state.h"
#include "skeleton/atlas.h"
#include "skeleton/skeleton_data.h"

namespace skel {

// Geometry: the skeleton's root is the node's origin, whatever the anchor point, as the content
// size stays zero. Children are placed relative to the root. The pose's box is in skeleton
// units times the creation scale, and getBoundingBox() maps it through the node's transform.
class SkeletonAnimation : public eng::Node {
public:
    using Listener = AnimationState::Listener;

    // The skeleton file and the atlas file (content names), each read once and then shared through
    // the SkeletonCache. Null, with a "### ... ###" line logged, when either is missing or
    // malformed, or the scale is not positive.
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                 float scale = 1.f);

    const char* typeName() const override { return "SkeletonAnimation"; }
    // Runs every frame while the node runs; may also be called by hand (update(0) poses at once).
    void update(float dt) override;
    void onEnter() override;

    // False, with nothing changed, for a skin the data lacks.
    bool setSkin(const std::string& name);
    // "" until a skin is set.
    const std::string& getSkin() const { return skin_; }

    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0.f);
    TrackEntry* getCurrent(int track = 0) const { return state_.getCurrent(track); }
    void clearTracks();
    void clearTrack(int track = 0);
    void setMix(const std::string& from, const std::string& to, float duration) { state_.setMix(from, to, duration); }
    void setDefaultMix(float duration) { state_.setDefaultMix(duration); }
    // Scales the time of every track.
    void setTimeScale(float scale) { state_.setTimeScale(scale); }
    float getTimeScale() const { return state_.getTimeScale(); }

    // The duration in seconds of the named animation; none when the data lacks it.
    std::optional<float> findAnimation(const std::string& name) const;

    void setStartListener(Listener listener) { state_.setStartListener(std::move(listener)); }
    void setCompleteListener(Listener listener) { state_.setCompleteListener(std::move(listener)); }
    void setEndListener(Listener listener) { state_.setEndListener(std::move(listener)); }

    // The box of the pose as of the last update(), in the parent's space: the union of the boxes
    // of the current animations that have one, else the setup box. Before the first update the
    // pose is not computed yet and the box is empty, at the root. In parent space, as for any node.
    eng::Rect getBoundingBox() const override;
    // The same box in the node's own space (root at the origin).
    eng::Rect getPoseBounds() const { return posed_ ? poseBounds_ : eng::Rect(); }

    const SkeletonData& getSkeletonData() const { return *data_; }
    const Atlas& getAtlas() const { return *atlas_; }
    AnimationState& getState() { return state_; }

protected:
    SkeletonAnimation(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const Atlas> atlas);
    ~SkeletonAnimation() override = default;

private:
    // The box depends only on which animations are current (the data is shared and fixed).
    void pose() {
        if (!posed_ || posedAt_ != state_.getCurrentChanges()) repose();
    }
    void repose();

    // Shared with every skeleton made from the same files; never null.
    const std::shared_ptr<const SkeletonData> data_;  // before state_, which refers to it
    const std::shared_ptr<const Atlas> atlas_;
    AnimationState state_;
    std::string skin_;
    eng::Rect poseBounds_;
    unsigned long long posedAt_ = 0;  // the state's current-entry changes the box was worked out for
    bool posed_ = false;
};

}  // namespace skel

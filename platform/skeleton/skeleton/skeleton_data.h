// Skeleton data read from our JSON skeleton format: setup bounds, skins and animations.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

namespace skel {

struct AnimationData {
    std::string name;
    float duration = 0.f;  // seconds of track time
    // The pose's box while this animation plays, in scaled skeleton units with the root at (0, 0).
    std::optional<eng::Rect> bounds;
};

class SkeletonData {
public:
    // Reads a skeleton file's text, multiplying every length by `scale`. Null when the text is
    // not a valid skeleton; `error` then says why.
    static std::optional<SkeletonData> parse(std::string_view json, float scale, std::string& error);

    // The setup pose's box, in scaled skeleton units with the root at (0, 0).
    const eng::Rect& getBounds() const { return bounds_; }
    float getScale() const { return scale_; }

    const std::vector<std::string>& getSkins() const { return skins_; }
    bool hasSkin(std::string_view name) const;

    // Sorted by name.
    const std::vector<AnimationData>& getAnimations() const { return animations_; }
    const AnimationData* findAnimation(std::string_view name) const;

private:
    eng::Rect bounds_;
    float scale_ = 1.f;
    std::vector<std::string> skins_;
    std::vector<AnimationData> animations_;
};

}  // namespace skel

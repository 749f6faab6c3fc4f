// Small builders the in-puzzle panel's files share: a centred sheet picture, a coloured label and a bar that
// grows from its left edge.
#pragma once

#include <string>

#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "engine/label.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"

namespace lumareef::panelparts {

// A picture of the loaded sheets, placed by its centre; null when the sheets lack it.
inline eng::Sprite* frame(const char* name) {
    eng::Sprite* sprite = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash(name, false);
    if (sprite != nullptr) sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    return sprite;
}

inline eng::Label* label(const std::string& text, float size, eng::Color4B colour, eng::Size box = eng::Size()) {
    eng::Label* made = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        text, "", size, box, eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    if (made != nullptr) made->setTextColor(colour);
    return made;
}

// A sheet picture as a horizontal bar at `percent`, growing from the left; null when the sheets lack it.
inline eng::ProgressTimer* leftBar(const char* name, float percent) {
    eng::Sprite* picture = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash(name, false);
    eng::ProgressTimer* bar = picture != nullptr ? eng::ProgressTimer::create(picture) : nullptr;
    if (bar == nullptr) return nullptr;
    bar->setType(eng::ProgressTimer::Type::Bar);
    bar->setMidpoint(eng::Vec2(0.f, 0.5f));
    bar->setBarChangeRate(eng::Vec2(1.f, 0.f));
    bar->setPercentage(percent);
    return bar;
}

}  // namespace lumareef::panelparts

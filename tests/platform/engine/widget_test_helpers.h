// Shared helpers of the widget tests: event recording, picture fixtures and a sized custom widget.
#pragma once

#include <string>
#include <vector>

#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "engine/ui/widget.h"
#include "support/world.h"

namespace widgettest {

using Type = eng::ui::Widget::TouchEventType;

inline const char* name(Type t) {
    switch (t) {
        case Type::BEGAN: return "BEGAN";
        case Type::MOVED: return "MOVED";
        case Type::ENDED: return "ENDED";
        case Type::CANCELED: return "CANCELED";
    }
    return "?";
}

// The events a widget's touch listener heard, as "BEGAN MOVED ENDED".
struct EventLog {
    std::vector<Type> events;
    void listenTo(eng::ui::Widget* widget) {
        widget->addTouchEventListener([this](eng::Ref*, Type t) { events.push_back(t); });
    }
    std::string str() const {
        std::string out;
        for (Type t : events) out += (out.empty() ? "" : " ") + std::string(name(t));
        return out;
    }
};

// A sheet frame of the given size, over a one-colour texture made for it.
inline void addFrame(const testkit::World& world, const std::string& frameName, int width, int height) {
    const std::string file = "img/sheet_" + frameName;
    world.writePng(file, width, height);
    eng::Texture2D* texture = eng::TextureCache::instance().addImage(file);
    eng::SpriteFrameCache::instance().addSpriteFrame(
        eng::SpriteFrame::createWithTexture(texture, eng::Rect(0.f, 0.f, float(width), float(height))), frameName);
}

// A custom row: a plain widget of a set size, as the game's list rows are.
inline eng::ui::Widget* makeRow(float width, float height) {
    eng::ui::Widget* row = eng::ui::Widget::create();
    row->setContentSize({width, height});
    return row;
}

}  // namespace widgettest

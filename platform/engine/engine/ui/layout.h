// Layout: a widget that contains other nodes in a box of a set size, with an optional background colour.
#pragma once

#include "engine/ui/widget.h"

namespace eng::ui {

class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE = 0, SOLID = 1, GRADIENT = 2 };

    Layout();
    static Layout* create();
    bool init() override;
    const char* typeName() const override { return "Layout"; }

    // Clipping layouts limit the touches of the widgets inside them to their own rect (nothing is drawn
    // headless, so that is all clipping does here).
    virtual void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }

    void setBackGroundColorType(BackGroundColorType type) { backGroundType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return backGroundType_; }
    void setBackGroundColor(const Color3B& color) { backGroundColor_ = color; }
    const Color3B& getBackGroundColor() const { return backGroundColor_; }
    void setBackGroundColorOpacity(uint8_t opacity) { backGroundOpacity_ = opacity; }
    uint8_t getBackGroundColorOpacity() const { return backGroundOpacity_; }

protected:
    ~Layout() override = default;

private:
    bool clipping_ = false;
    BackGroundColorType backGroundType_ = BackGroundColorType::NONE;
    Color3B backGroundColor_;
    uint8_t backGroundOpacity_ = 255;
};

}  // namespace eng::ui

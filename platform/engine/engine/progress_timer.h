// A node that shows part of a sprite as a bar or a radial sweep, by percentage; progress actions drive it.
#pragma once

#include "engine/action_interval.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace eng {

class ProgressTimer : public Node, public PercentageTarget {
public:
    enum class Type { Radial, Bar };

    // Null (and logged) without a sprite. The sprite is retained, not added as a child; the timer takes its
    // content size. Defaults: radial, midpoint (0.5, 0.5), bar change rate (1, 1), 0 %.
    static ProgressTimer* create(Sprite* sprite);
    using Node::init;
    bool init(Sprite* sprite);
    const char* typeName() const override { return "ProgressTimer"; }

    Sprite* getSprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }

    // Bar: the point the bar grows from. Radial: the centre of the sweep. Fractions of the sprite, each 0..1.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    // Bar only: how much each axis follows the percentage; (1, 0) grows along x and shows all of y.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    // Radial: counter-clockwise instead of clockwise.
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    // 0..100; values outside are clamped.
    void setPercentage(float percentage) override;
    float getPercentage() const override { return percentage_; }

    // Bar: the shown part of the sprite as fractions of its size. Along an axis of change rate c the shown
    // share is f = 1 - c + c * percentage / 100, placed around the midpoint m as [m - m f, m + (1 - m) f].
    Rect getBarVisibleFraction() const;
    // Radial: the swept angle in degrees, 0..360.
    float getSweepDegrees() const { return percentage_ * 3.6f; }

    // Colour and opacity reach the sprite, which is what is drawn.
    void setColor(const Color3B& c) override;
    void setOpacity(uint8_t o) override;

protected:
    ~ProgressTimer() override = default;

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.f, 1.f};
    bool reverse_ = false;
    float percentage_ = 0.f;
};

}  // namespace eng

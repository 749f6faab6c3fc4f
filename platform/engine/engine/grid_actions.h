// Grid effects: interval actions that deform the vertex grid of a NodeGrid (liquid waves, page turn).
#pragma once

#include "engine/action.h"
#include "engine/node_grid.h"

namespace eng {

// Starting gives the target NodeGrid a fresh grid of the action's size over the node's grid rect. An
// effect that reaches its end leaves its last grid on the node; one stopped before its end takes its grid
// away again, so the children are drawn undeformed. On a target that is not a NodeGrid it only keeps time.
class GridAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    const Size& getGridSize() const { return gridSize_; }
    // The grid this run moves; null before it starts or on a target without a grid.
    Grid3D* getGrid() const { return grid_.get(); }
    // The last progress applied, 0..1.
    float getProgress() const { return progress_; }

protected:
    bool initGrid(float duration, const Size& gridSize);
    // What sets the grid's vertices for progress t, from their rest positions; it holds the values it needs,
    // as it may run after the action has changed or gone.
    virtual Grid3D::Deformation deformation(float t) const = 0;
    virtual const char* effectName() const = 0;

private:
    Size gridSize_;
    RefPtr<Grid3D> grid_;
    NodeGrid* node_ = nullptr;  // the target, when it is a grid node
    float progress_ = 0.f;
    bool reachedEnd_ = false;
};

// Waves rolling over the inner vertices (the border stays put):
//   x' = x + sin(t * 2pi * waves + x * 0.01) * amplitude * amplitudeRate
//   y' = y + sin(t * 2pi * waves + y * 0.01) * amplitude * amplitudeRate
// with (x, y) the vertex's rest position in points and t the progress 0..1.
class Liquid : public GridAction {
public:
    static Liquid* create(float duration, const Size& gridSize, unsigned waves, float amplitude);
    bool init(float duration, const Size& gridSize, unsigned waves, float amplitude);

    Liquid* clone() const override;
    unsigned getWaves() const { return waves_; }
    float getAmplitude() const { return amplitude_; }
    void setAmplitude(float a) { amplitude_ = a; }
    float getAmplitudeRate() const { return amplitudeRate_; }
    void setAmplitudeRate(float r) { amplitudeRate_ = r; }

protected:
    Grid3D::Deformation deformation(float t) const override;
    const char* effectName() const override { return "Liquid"; }

private:
    unsigned waves_ = 0;
    float amplitude_ = 0.f;
    float amplitudeRate_ = 1.f;
};

// The page peels from its bottom-right corner and rolls over to the left around a cylinder. With D the
// page's diagonal, n the unit vector from the top-left towards the bottom-right corner, r = D / 8 and
// q = (p - topLeft) . n, the cylinder's axis lies at a = D - t * (D + pi r). A vertex with s = q - a:
//   s <= 0        stays flat;
//   0 < s <= pi r wraps onto the cylinder: p' = p - n s + n r sin(s / r), z = r (1 - cos(s / r));
//   s > pi r      lies flat on top, turned over: p' = p - n (2 s - pi r), z = 2 r.
// At t = 1 the whole page lies turned over beyond its top-left edge.
class PageTurn3D : public GridAction {
public:
    static PageTurn3D* create(float duration, const Size& gridSize);
    bool init(float duration, const Size& gridSize) { return initGrid(duration, gridSize); }

    PageTurn3D* clone() const override;

protected:
    Grid3D::Deformation deformation(float t) const override;
    const char* effectName() const override { return "PageTurn3D"; }

private:
    static void turnPage(Grid3D& grid, float t);
};

}  // namespace eng

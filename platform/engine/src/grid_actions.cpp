// Grid effects: grid lifetime on the target and the liquid and page-turn deformations.
#include "engine/grid_actions.h"

#include <cmath>
#include <numbers>

#include "engine/log.h"

namespace eng {

// Each run puts a fresh Grid3D on its NodeGrid target, and every update hands that grid a
// deformation for progress t, supplied by Liquid or PageTurn3D. The deformations capture plain
// numbers and compute from the original vertices, so they do not build on the previous frame or
// need the action to be alive when they run. startWithTarget sets up the grid that update and stop
// rely on.
bool GridAction::initGrid(float duration, const Size& gridSize) {
    gridSize_ = gridSize;
    return initWithDuration(duration);
}

void GridAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    progress_ = 0.f;
    reachedEnd_ = false;
    node_ = dynamic_cast<NodeGrid*>(target);
    if (node_ == nullptr) {
        grid_.reset();
        if (target != nullptr) log("### %s: the target is not a NodeGrid, nothing is deformed ###", effectName());
        return;
    }
    // Remembering this run's grid lets update and stop recognise when another effect has put its
    // own grid on the node.
    grid_.reset(Grid3D::create(gridSize_, node_->getGridRect()));
    node_->setGrid(grid_.get());
}

void GridAction::update(float t) {
    progress_ = t;
    // A run that got to its end leaves the grid in place when it stops; one stopped earlier takes
    // it away.
    if (t >= 1.f) reachedEnd_ = true;
    if (grid_ && node_ != nullptr && node_->getGrid() == grid_.get()) grid_->owe(deformation(t));
}

void GridAction::stop() {
    // Only the grid of this run is taken away; a later effect may have replaced it already.
    if (!reachedEnd_ && node_ != nullptr && target_ != nullptr && node_->getGrid() == grid_.get())
        node_->setGrid(nullptr);
    node_ = nullptr;
    grid_.reset();
    ActionInterval::stop();
}

Liquid* Liquid::create(float duration, const Size& gridSize, unsigned waves, float amplitude) {
    return createAutoreleased<Liquid>(duration, gridSize, waves, amplitude);
}

bool Liquid::init(float duration, const Size& gridSize, unsigned waves, float amplitude) {
    waves_ = waves;
    amplitude_ = amplitude;
    return initGrid(duration, gridSize);
}

Liquid* Liquid::clone() const {
    Liquid* copy = Liquid::create(getDuration(), getGridSize(), waves_, amplitude_);
    // The rate is not an argument of create, so it has to be carried over separately.
    copy->setAmplitudeRate(amplitudeRate_);
    return copy;
}

namespace {

void liquidWaves(Grid3D& grid, double phase, double reach) {
    // Starting at 1 and ending before the last index leaves the border vertices untouched: a 4 by
    // 4 grid moves only its 3 by 3 inner vertices.
    for (int x = 1; x < grid.getColumns(); ++x) {
        for (int y = 1; y < grid.getRows(); ++y) {
            Vec3 v = grid.getOriginalVertex(x, y);
            // Each axis swings by the sine of its own coordinate. With phase 0, reach 10 and x =
            // 100, the vertex moves by sin(1) * 10, about 8.4.
            v.x = float(v.x + std::sin(phase + v.x * 0.01) * reach);
            v.y = float(v.y + std::sin(phase + v.y * 0.01) * reach);
            grid.setVertex(x, y, v);
        }
    }
}

}  // namespace

Grid3D::Deformation Liquid::deformation(float t) const {
    // waves_ is a whole number, so t = 1 comes back to the same sine values as t = 0. Two waves at
    // t = 0.25 give a phase of pi.
    const double phase = double(t) * 2.0 * std::numbers::pi * double(waves_);
    const double reach = double(amplitude_) * double(amplitudeRate_);
    return [phase, reach](Grid3D& grid) { liquidWaves(grid, phase, reach); };
}

PageTurn3D* PageTurn3D::create(float duration, const Size& gridSize) {
    return createAutoreleased<PageTurn3D>(duration, gridSize);
}

PageTurn3D* PageTurn3D::clone() const { return PageTurn3D::create(getDuration(), getGridSize()); }

Grid3D::Deformation PageTurn3D::deformation(float t) const {
    return [t](Grid3D& grid) { turnPage(grid, t); };
}

void PageTurn3D::turnPage(Grid3D& grid, float t) {
    const Rect& page = grid.getGridRect();
    const double w = page.size.width, h = page.size.height;
    const double diagonal = std::sqrt(w * w + h * h);
    // An empty page has no direction to turn in, and the next line would divide by zero.
    if (diagonal <= 0.0) return;
    // (nx, ny) is the unit vector from the top left corner to the bottom right one. A 300 by 400
    // page has diagonal 500 and direction (0.6, -0.8).
    const double nx = w / diagonal, ny = -h / diagonal;
    const double topX = page.getMinX(), topY = page.getMaxY();
    const double r = diagonal / 8.0;
    const double halfTurn = std::numbers::pi * r;
    // The fold line travels from the bottom right corner at t = 0, where nothing is lifted, to
    // halfTurn beyond the top left corner at t = 1, where the whole page has turned over.
    const double axis = diagonal - double(t) * (diagonal + halfTurn);
    for (int x = 0; x <= grid.getColumns(); ++x) {
        for (int y = 0; y <= grid.getRows(); ++y) {
            const Vec3 rest = grid.getOriginalVertex(x, y);
            const double s = (rest.x - topX) * nx + (rest.y - topY) * ny - axis;
            double shift = 0.0, z = 0.0;  // along n, and up from the page
            // Beyond half a turn the page lies flat and mirrored at height 2r: a vertex at
            // distance s ends at halfTurn - s. At s = halfTurn this meets the curved part without
            // a gap.
            if (s > halfTurn) {
                shift = -(2.0 * s - halfTurn);
                z = 2.0 * r;
            } else if (s > 0.0) {
                // Here the page wraps round a cylinder of radius r. The distance s becomes arc
                // length, so the vertex lies r * sin(s / r) past the axis.
                shift = -s + r * std::sin(s / r);
                z = r * (1.0 - std::cos(s / r));
            }
            grid.setVertex(x, y, Vec3(float(rest.x + nx * shift), float(rest.y + ny * shift), float(z)));
        }
    }
}

}  // namespace eng

// NodeGrid and its vertex grid.
#include "engine/node_grid.h"

#include <utility>

#include "engine/log.h"

namespace eng {

Grid3D* Grid3D::create(const Size& gridSize, const Rect& rect) {
    return createAutoreleased<Grid3D>(gridSize, rect);
}

bool Grid3D::init(const Size& gridSize, const Rect& rect) {
    // Fractions are cut off: 2.9 columns become 2, while 0.5 becomes 0 and is raised to 1 below.
    // The minimum of 1 also keeps the step division from dividing by zero.
    columns_ = int(gridSize.width);
    rows_ = int(gridSize.height);
    if (columns_ < 1 || rows_ < 1) {
        log("### Grid3D: grid size %gx%g raised to at least 1x1 ###", double(gridSize.width), double(gridSize.height));
        if (columns_ < 1) columns_ = 1;
        if (rows_ < 1) rows_ = 1;
    }
    rect_ = rect;
    step_ = {rect.size.width / float(columns_), rect.size.height / float(rows_)};
    original_.clear();
    // Each direction has one more vertex than cells: a 4 by 2 grid over 100 by 50 has steps of 25
    // and 5 * 3 = 15 vertices, stored row by row.
    original_.reserve(size_t(columns_ + 1) * size_t(rows_ + 1));
    for (int y = 0; y <= rows_; ++y)
        for (int x = 0; x <= columns_; ++x)
            original_.emplace_back(rect.origin.x + float(x) * step_.x, rect.origin.y + float(y) * step_.y, 0.f);
    vertices_ = original_;
    // A deformation still owed belongs to the previous vertices and is dropped.
    owed_ = nullptr;
    return true;
}

// The vertices are what the owed deformation makes of them: reading applies it first. Taken out before it
// runs, as it sets vertices through setVertex.
void Grid3D::settle() const {
    if (!owed_) return;
    const Deformation deformation = std::exchange(owed_, nullptr);
    deformation(const_cast<Grid3D&>(*this));
}

Vec3 Grid3D::getVertex(int x, int y) const {
    settle();
    return inside(x, y) ? vertices_[index(x, y)] : Vec3();
}

// Needs no settling, as deformations write through setVertex, which leaves the original positions
// alone.
Vec3 Grid3D::getOriginalVertex(int x, int y) const { return inside(x, y) ? original_[index(x, y)] : Vec3(); }

void Grid3D::setVertex(int x, int y, const Vec3& v) {
    // The owed deformation runs before the write; applied later, it could overwrite this vertex.
    settle();
    if (inside(x, y)) vertices_[index(x, y)] = v;
}

bool Grid3D::isUndeformed() const {
    settle();
    // The comparison is exact, so a vertex that is off by a rounding error counts as deformed.
    return vertices_ == original_;
}

NodeGrid* NodeGrid::create() { return createAutoreleased<NodeGrid>(Rect()); }
NodeGrid* NodeGrid::create(const Rect& gridRect) { return createAutoreleased<NodeGrid>(gridRect); }

bool NodeGrid::init(const Rect& gridRect) {
    gridRect_ = gridRect;
    return true;
}

Rect NodeGrid::getGridRect() const {
    // Both sides must be positive: a 100 by 0 rectangle falls back to the content size, which is
    // read at each call and so follows later changes.
    if (gridRect_.size.width > 0.f && gridRect_.size.height > 0.f) return gridRect_;
    return {Vec2(), getContentSize()};
}

}  // namespace eng

// A node whose children a grid effect deforms, and the vertex grid the effect moves.
#pragma once

#include <functional>
#include <vector>

#include "engine/node.h"

namespace eng {

// (columns + 1) x (rows + 1) vertices over a rectangle, in the grid node's own coordinates.
// Vertex (0, 0) is the bottom-left corner; x counts columns, y counts rows.
class Grid3D : public Ref {
public:
    // Grid size: columns x rows, each at least 1 (smaller values are logged and raised to 1).
    static Grid3D* create(const Size& gridSize, const Rect& rect);
    bool init(const Size& gridSize, const Rect& rect);

    int getColumns() const { return columns_; }
    int getRows() const { return rows_; }
    Size getGridSize() const { return {float(columns_), float(rows_)}; }
    const Rect& getGridRect() const { return rect_; }
    // Distance between neighbouring vertices, in points.
    Vec2 getStep() const { return step_; }

    // Coordinates outside the grid give the zero vector and change nothing.
    Vec3 getVertex(int x, int y) const;
    Vec3 getOriginalVertex(int x, int y) const;
    void setVertex(int x, int y, const Vec3& v);
    // Whether every vertex is back where it started.
    bool isUndeformed() const;

    // Sets vertices from the rest positions alone, so only the latest one owed matters.
    using Deformation = std::function<void(Grid3D&)>;
    // Owes the deformation instead of applying it: it runs when a vertex is next read or set, so a
    // grid nobody looks at costs nothing per frame. Replaces one still owed, which must move no
    // vertex this one leaves alone (an effect owes one per frame, always over the same vertices).
    void owe(Deformation deformation) { owed_ = std::move(deformation); }

protected:
    ~Grid3D() override = default;

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x <= columns_ && y <= rows_; }
    size_t index(int x, int y) const { return size_t(y) * size_t(columns_ + 1) + size_t(x); }
    void settle() const;
    int columns_ = 1;
    int rows_ = 1;
    Rect rect_;
    Vec2 step_;
    std::vector<Vec3> original_;
    std::vector<Vec3> vertices_;
    mutable Deformation owed_;
};

class NodeGrid : public Node {
public:
    static NodeGrid* create();
    // A grid over this rectangle rather than over the content size.
    static NodeGrid* create(const Rect& gridRect);
    using Node::init;
    bool init(const Rect& gridRect);
    const char* typeName() const override { return "NodeGrid"; }

    // The area a new grid covers: the rect given, or (0, 0, content size) when none was.
    void setGridRect(const Rect& rect) { gridRect_ = rect; }
    Rect getGridRect() const;
    // The grid its children are drawn through; null when they are drawn as they are.
    Grid3D* getGrid() const { return grid_.get(); }
    void setGrid(Grid3D* grid) { grid_.reset(grid); }

protected:
    ~NodeGrid() override = default;

private:
    Rect gridRect_;
    RefPtr<Grid3D> grid_;
};

}  // namespace eng

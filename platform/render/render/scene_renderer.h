// The software renderer: draws a node tree the way the engine orders and composes it, into a canvas
// of the design screen (one pixel per design point, world (0, 0) at the bottom-left corner).
//
// Order: each node's subtree in the engine's draw order (children and protected children with a
// local z below 0, the node, then the rest), then everything stably sorted by global z, so a higher
// global z draws later whatever its place in the tree. A clipping node (or a clipping layout) draws
// its subtree as one group at its own global z, sorted inside, through its stencil's shape.
// Hidden nodes are skipped with their subtrees. Each node draws with its own colour, opacity and
// blend function: the engine cascades neither colour nor opacity to children.
//
// What each node draws: sprites their texture rectangle stretched over the content size (flips and
// sheet rotation applied); nine-slice sprites their nine pieces; labels FreeType glyphs at the places
// the engine's metrics give each letter, inside the label's box; draw nodes their primitives;
// progress timers the shown part of their sprite; layouts their background colour; particle systems
// one quad per living particle at the emitter; skeletons their pose box with the animation's name;
// 3D sprites their model's box, foreshortened by their x/y turn. Grid effects are not applied.
#pragma once

#include "engine/node.h"
#include "render/canvas.h"

namespace render {

inline constexpr int kScreenWidth = 720;
inline constexpr int kScreenHeight = 1280;

// Draws `root` and its subtree onto the canvas; the root is placed by its own world transform (its
// ancestors' transforms count, their visibility does not).
void drawTree(Canvas& canvas, eng::Node* root);

// A fresh canvas (opaque black) of that size with `root` drawn on it.
Canvas renderTree(eng::Node* root, int width = kScreenWidth, int height = kScreenHeight);

// The director's running scene on a 720 x 1280 canvas; black when no scene runs.
Canvas renderRunningScene();

}  // namespace render

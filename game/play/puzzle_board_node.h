// The board node a puzzle screen builds its stages on, and the light rounded backdrop the line boards keep behind
// their cells.
#pragma once

#include <string>

#include "engine/types.h"

namespace eng {
class Node;
class Scale9Sprite;
}  // namespace eng

namespace lumareef {

// A board node anchored at its middle on `designPoint` of the screen (720 x 1280 design units), `designSize` at the
// view's scale, drawn at `scale`. The caller adds it to the screen at its own depth.
eng::Node* createBoardNode(const eng::Node& screen, eng::Vec2 designPoint, eng::Size designSize, float scale = 1.f);

// A new stage's board: the steps left from the last one (a clear's move) stopped, back on its design point at `scale`.
void resetBoardNode(eng::Node& board, const eng::Node& screen, eng::Vec2 designPoint, float scale = 1.f);

// Where a picture is read from: a frame of a sheet the screen has loaded, or a file of its own.
enum class PictureSource { Sheet, File };

// The rounded backdrop (a 124 x 124 picture stretched by its middle), tinted light and filling the board behind
// everything on it; null, and nothing added, where the picture is missing.
eng::Scale9Sprite* addBoardBackdrop(eng::Node& board, const std::string& picture, PictureSource source);

// A new stage shows the backdrop again, opaque after the last clear faded it; null: nothing to show.
void showBoardBackdrop(eng::Node* backdrop);

}  // namespace lumareef

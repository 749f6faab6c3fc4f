// tagAQUARIUMBGCELLDATA: one background cell of an aquarium theme, with its sprite and floor triangles.
#pragma once

#include <cstdint>
#include <vector>

#include "data/aquarium_enums.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/types.h"

// One floor triangle of a background cell.
struct tagTRIAGLEVERTEX {
    std::vector<eng::Vec2> points;
};

struct tagAQUARIUMBGCELLDATA {
    // Creates the cell's background sprite under the parent and keeps it; the cell's picture comes with its table.
    void fnCreateDecoBGImg(eng::Node* parent, eAQUARIUM_THEME theme);
    // Builds the floor triangles from the sprite's outline and widens the bounds with every vertex.
    void fnCreateDecoArea(bool flag);

    int32_t nKind = 0;   // 1: an "AllDeco" cell, 2: a "DecoPart" cell
    int32_t nIndex = 0;  // picture number of the cell
    eng::Vec2 Position;
    eng::Sprite* m_pSprite = nullptr;  // owned by its parent node
    std::vector<tagTRIAGLEVERTEX> m_vecFloorArea;
    eng::Vec2 m_BoundsMin;  // lowest x and y of the floor
    eng::Vec2 m_BoundsMax;  // highest x and y of the floor
};

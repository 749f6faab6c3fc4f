// tagAQUARIUMBGCELLDATA: one background cell of an aquarium theme, with its sprite and floor triangles.
#pragma once

#include <cstdint>
#include <vector>

#include "base/aquarium_enums.h"
#include "data/records/held_sprite.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/types.h"

// One floor triangle of a background cell: three points in the cell sprite's own coordinates.
struct tagTRIAGLEVERTEX {
    std::vector<eng::Vec2> points;
};

struct tagAQUARIUMBGCELLDATA {
    static constexpr float kNoFloorMin = 10000.f;  // bounds of a cell without floor triangles
    static constexpr float kNoFloorMax = 0.f;

    // Creates the cell's picture under the parent (z-order = index), its floor area and the theme's layers.
    // Nothing for a null parent; no sprite when the picture is missing.
    void fnCreateDecoBGImg(eng::Node* parent, eAQUARIUM_THEME theme);
    // Refills the floor triangles and bounds from the sprite's polygon; with drawLines also draws each edge.
    void fnCreateDecoArea(bool drawLines);

    int32_t nKind = 0;   // 1: an "AllDeco" cell, 2: a "DecoPart" cell
    int32_t nIndex = 0;  // picture number of the cell, and its z-order in the scene
    eng::Vec2 Position;  // kept from the table; the scene does not use it
    eng::Vec2 m_BoundsMin{kNoFloorMin, kNoFloorMin};  // lowest x and y of the floor
    eng::Vec2 m_BoundsMax{kNoFloorMax, kNoFloorMax};  // highest x and y; y is the floor top
    // The record outlives the scene that owns the picture.
    lumareef::HeldSprite m_pSprite;
    std::vector<tagTRIAGLEVERTEX> m_vecFloorArea;
};

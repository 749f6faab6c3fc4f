// The event skins' pictures: one row per picture, by skin, with its anchor, place and parent.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/types.h"

namespace lumareef {

// Where a skin picture stands.
enum class eSKIN_PLACE : uint8_t {
    ByTheme,      // at at[theme - 1] in the first cell picture
    CellRight,    // at (cell width, at[theme - 1].y)
    TopEdge,      // at (at[0].x, max(H, y of the scene's top-right corner in the cell))
    LowEdge,      // at (at[0].x, max(0.474 H, y of the scene point (W, 0.474 H) in the cell))
    DesignPoint,  // the design point at[0] in the cell, x at most the cell width; y kept on a 720-wide screen
    SceneDesign,  // the design point at[0] mapped onto the scene
    BackdropTop,  // at (0, the backdrop's height) in the backdrop
};

enum class eSKIN_PARENT : uint8_t { Cell, Scene, Backdrop };

// What a picture carries besides itself.
enum class eSKIN_EXTRA : uint8_t {
    None,
    ScreenScaled,  // scaled by GameMath::fnScreenViewSizeScale; only with a backdrop
    PumpkinGlow,   // the pulsing "obj_pumpkin_fx.png" on it
    Fireworks,     // holds the six New Year fireworks
};

struct tagSKINPICTURE {
    int skin;
    const char* picture;  // "eventskin/%s/..." with the event's folder
    eng::Vec2 anchor;
    eSKIN_PLACE place;
    std::array<eng::Vec2, 6> at;  // by theme 1..6; the places other than by theme read the first
    eSKIN_PARENT parent;
    int zOrder;         // -1: the default
    int zOrderTheme4;   // theme 4's floor ornaments stand in front of its 77/80 layers
    eSKIN_EXTRA extra;
};

// The rows of one skin, in the order they are added; empty for a skin without pictures.
std::span<const tagSKINPICTURE> fnSkinPictures(int skin);

// Skins 1 (bats) and 2 (reindeer) fly a moving node across the aquarium.
bool fnSkinHasMovingNode(int skin);

}  // namespace lumareef

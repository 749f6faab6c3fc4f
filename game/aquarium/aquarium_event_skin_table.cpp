// The event skins' pictures by skin.
#include "aquarium/aquarium_event_skin_table.h"

#include <algorithm>

namespace lumareef {

namespace {

using P = eSKIN_PLACE;
using R = eSKIN_PARENT;
using X = eSKIN_EXTRA;

// Holds the pictures of skins 1 to 11 as one constant table and answers look-ups on it. The rows
// are built at compile time from shared anchors, floor heights by theme and two helpers that fill
// all six theme places. fnSkinPictures cuts one skin's run out of the table as a view, so the rows
// of a skin must stand together, and the aquarium adds the sprites in that order.
constexpr eng::Vec2 kMiddle{0.5f, 0.5f};
constexpr eng::Vec2 kMiddleBottom{0.5f, 0.f};
constexpr eng::Vec2 kBottomLeft{0.f, 0.f};
constexpr eng::Vec2 kBottomRight{1.f, 0.f};
constexpr eng::Vec2 kTopLeft{0.f, 1.f};
constexpr eng::Vec2 kTopRight{1.f, 1.f};

// One place in every theme.
constexpr std::array<eng::Vec2, 6> same(float x, float y) {
    // Also used for rows whose place reads only the first entry or, as with CellRight, only y.
    return {{{x, y}, {x, y}, {x, y}, {x, y}, {x, y}, {x, y}}};
}
// x in every theme, y by theme.
constexpr std::array<eng::Vec2, 6> byTheme(float x, std::array<float, 6> y) {
    // byTheme(290, kFloorA) gives (290, 232) in theme 1 and (290, 210) in the others.
    return {{{x, y[0]}, {x, y[1]}, {x, y[2]}, {x, y[3]}, {x, y[4]}, {x, y[5]}}};
}

// Floor heights of skins 1 and 2; theme 1 is the one that differs.
constexpr std::array<float, 6> kFloorA{232.f, 210.f, 210.f, 210.f, 210.f, 210.f};
// For skins 3 to 5: theme 1 stands 30 lower than in kFloorA, the rest are equal.
constexpr std::array<float, 6> kFloorB{202.f, 210.f, 210.f, 210.f, 210.f, 210.f};
// For skins 6 and 8, whose floor ornaments are anchored at their lower right corner.
constexpr std::array<float, 6> kFloorRight{202.f, 210.f, 195.f, 175.f, 195.f, 210.f};
// For skin 9: 20 below kFloorB in every theme.
constexpr std::array<float, 6> kFloorNine{182.f, 190.f, 190.f, 190.f, 190.f, 190.f};
// Skins 7, 10 and 11 stand further right outside theme 1.
constexpr std::array<eng::Vec2, 6> kFloorSpring{{{450.f, 202.f}, {481.f, 282.f}, {481.f, 252.f}, {481.f, 252.f},
                                                  {481.f, 252.f}, {481.f, 252.f}}};

// Ordered by skin; within a skin in the order they are added.
constexpr tagSKINPICTURE kPictures[] = {
    {1, "eventskin/%s/obj_moon.png", kMiddle, P::SceneDesign, same(588.f, 1142.f), R::Scene, 0, 0, X::ScreenScaled},
    {1, "eventskin/%s/branch_left.png", kBottomLeft, P::ByTheme, same(0.f, 539.f), R::Cell, 10000, 10000, X::None},
    {1, "eventskin/%s/branch_right.png", kBottomRight, P::CellRight, same(0.f, 494.f), R::Cell, 10000, 10000, X::None},
    {1, "eventskin/%s/obj_pumpkin.png", kMiddleBottom, P::ByTheme, byTheme(290.f, kFloorA), R::Cell, 10, 10, X::PumpkinGlow},
    {2, "eventskin/%s/obj_tree.png", kMiddleBottom, P::ByTheme, byTheme(360.f, kFloorA), R::Cell, 10, 10, X::None},
    {2, "eventskin/%s/obj_star.png", kTopRight, P::TopEdge, same(700.f, 0.f), R::Cell, 10000, 10000, X::None},
    {3, "eventskin/%s/newyear_tree.png", kMiddleBottom, P::ByTheme, byTheme(450.f, kFloorB), R::Cell, 10, 10, X::None},
    {3, "eventskin/%s/fire_s.png", kTopLeft, P::BackdropTop, same(0.f, 0.f), R::Backdrop, -1, -1, X::Fireworks},
    {4, "eventskin/%s/valen_btm_ob.png", kMiddleBottom, P::ByTheme, byTheme(450.f, kFloorB), R::Cell, 10, 10, X::None},
    {4, "eventskin/%s/obj_star.png", kTopRight, P::TopEdge, same(700.f, 0.f), R::Cell, 10000, 10000, X::None},
    {5, "eventskin/%s/east_btm_ob.png", kMiddleBottom, P::ByTheme, byTheme(450.f, kFloorB), R::Cell, 10, 10, X::None},
    {5, "eventskin/%s/obj_star.png", kTopRight, P::TopEdge, same(700.f, 0.f), R::Cell, 10000, 10000, X::None},
    {6, "eventskin/%s/east_btm_ob.png", kBottomRight, P::ByTheme, byTheme(720.f, kFloorRight), R::Cell, 80, 90, X::None},
    {6, "eventskin/%s/obj_star.png", kTopRight, P::DesignPoint, same(720.f, 1280.f), R::Cell, 10000, 10000, X::None},
    {7, "eventskin/%s/east_btm_ob.png", kMiddleBottom, P::ByTheme, kFloorSpring, R::Cell, 10, 10, X::None},
    {7, "eventskin/%s/obj_star.png", kTopRight, P::TopEdge, same(720.f, 0.f), R::Cell, 10000, 10000, X::None},
    {7, "eventskin/%s/obj_star2.png", kTopRight, P::LowEdge, same(720.f, 0.f), R::Cell, 10000, 10000, X::None},
    {8, "eventskin/%s/east_btm_ob.png", kBottomRight, P::ByTheme, byTheme(550.f, kFloorRight), R::Cell, 80, 90, X::None},
    {8, "eventskin/%s/obj_star.png", kTopRight, P::DesignPoint, same(580.f, 1280.f), R::Cell, 10000, 10000, X::None},
    {9, "eventskin/%s/east_btm_ob.png", kBottomRight, P::ByTheme, byTheme(700.f, kFloorNine), R::Cell, 80, 90, X::None},
    {9, "eventskin/%s/obj_star.png", kTopRight, P::DesignPoint, same(720.f, 1280.f), R::Cell, 10000, 10000, X::None},
    {10, "eventskin/%s/east_btm_ob.png", kMiddleBottom, P::ByTheme, kFloorSpring, R::Cell, 10, 10, X::None},
    {10, "eventskin/%s/obj_star.png", kTopRight, P::TopEdge, same(720.f, 0.f), R::Cell, 10000, 10000, X::None},
    {10, "eventskin/%s/obj_star2.png", kTopRight, P::LowEdge, same(720.f, 0.f), R::Cell, 10000, 10000, X::None},
    {11, "eventskin/%s/east_btm_ob.png", kMiddleBottom, P::ByTheme, kFloorSpring, R::Cell, 10, 10, X::None},
    {11, "eventskin/%s/obj_star.png", kTopRight, P::TopEdge, same(720.f, 0.f), R::Cell, 10000, 10000, X::None},
    {11, "eventskin/%s/obj_star2.png", kTopRight, P::LowEdge, same(720.f, 0.f), R::Cell, 10000, 10000, X::None},
};

}  // namespace

std::span<const tagSKINPICTURE> fnSkinPictures(int skin) {
    // For a skin without rows this is the table's end; the second search then has nothing to look
    // through, and the span is empty.
    const auto first = std::find_if(std::begin(kPictures), std::end(kPictures),
                                    [skin](const tagSKINPICTURE& row) { return row.skin == skin; });
    // Stops at the first row of another skin: skin 4 gets the rows with index 8 and 9. A row added
    // further down for a skin whose run has already ended would be left out.
    const auto last = std::find_if(first, std::end(kPictures),
                                   [skin](const tagSKINPICTURE& row) { return row.skin != skin; });
    // The table lives as long as the program, so the view may be kept.
    return {first, last};
}

// A further number here needs its own branches in Aquarium: as the code stands, it would get the
// reindeer's picture on the bats' flight path.
bool fnSkinHasMovingNode(int skin) { return skin == 1 || skin == 2; }

}  // namespace lumareef

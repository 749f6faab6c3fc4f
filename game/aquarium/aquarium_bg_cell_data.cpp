// tagAQUARIUMBGCELLDATA: a theme's floor cell picture, its floor triangles and the theme's layers on it.
#include "aquarium/aquarium_bg_cell_data.h"

#include <array>
#include <cstdio>

#include "core/game_image_mgr.h"
#include "engine/director.h"

namespace {

// One picture laid on every cell of a theme, from the loaded theme sheet; positions in the cell's space.
struct tagTHEMELAYER {
    int theme;
    // Looked up by name among the frames already loaded, so the theme's sheet must be read before
    // its cells are built.
    const char* frame;
    float y;
    // Counts among the children of one cell, where the treasure chest stands at 83: layers at 77
    // and 80 sort below it, the one at 10000 above it.
    int zOrder;
    bool bottomRight;  // anchored bottom-right at the cell's right edge, else bottom-left at x 0
};

// Z-order 10000 puts the front layer above the fish (depth z-orders 70 to 100); 77 and 80 stand among them.
constexpr std::array<tagTHEMELAYER, 26> kThemeLayers{{
    {1, "01_theme_02_under.png", 0.f, -1, false},
    {1, "01_theme_bg_02.png", 25.f, -3, false},
    {1, "01_theme_03.png", 0.f, 10000, false},
    {2, "02_theme_02_under.png", 0.f, -1, false},
    {2, "02_theme_bg_02.png", 100.f, -1, false},
    {2, "02_theme_03.png", 0.f, 10000, false},
    {3, "03_theme_03_under.png", 0.f, -1, false},
    {3, "03_theme_bg_02.png", 0.f, -1, false},
    {3, "03_theme_03.png", 0.f, 10000, false},
    {3, "03_theme_04.png", 240.f, 77, false},
    {3, "03_theme_05.png", 225.f, 80, true},
    {4, "04_theme_02_under.png", 0.f, -1, false},
    {4, "04_theme_bg_02.png", 0.f, -1, false},
    {4, "04_theme_03.png", 0.f, 10000, false},
    {4, "04_theme_04.png", 240.f, 77, false},
    {4, "04_theme_05.png", 225.f, 80, true},
    {5, "05_theme_03_under.png", 0.f, -1, false},
    {5, "05_theme_bg_02.png", 0.f, -1, false},
    {5, "05_theme_03.png", 0.f, 10000, false},
    {5, "05_theme_04.png", 280.f, 77, false},
    {5, "05_theme_05.png", 100.f, 80, true},
    {6, "06_theme_03_under.png", 0.f, -1, false},
    {6, "06_theme_bg_02.png", 0.f, -1, false},
    {6, "06_theme_03.png", 0.f, 10000, false},
    {6, "06_theme_04.png", 280.f, 77, false},
    {6, "06_theme_05.png", 250.f, 80, true},
}};

// Serves both as the rectangle cut from the cell picture and as the base of its scale, so the two
// uses must change together.
constexpr float kDesignWidth = 720.f;
constexpr float kDesignHeight = 1280.f;

// Lays the rows of this theme on the cell as its children, so they take on its position and scale
// and go when it goes. A layer whose frame is not found is left out.
void addLayers(eng::Sprite* cell, eAQUARIUM_THEME theme) {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    for (const tagTHEMELAYER& layer : kThemeLayers) {
        if (layer.theme != int(theme)) continue;
        eng::Sprite* sprite = images->fnCreateImgAtCash(layer.frame, false);
        if (sprite == nullptr) continue;
        if (layer.bottomRight) {
            sprite->setAnchorPoint({1.f, 0.f});
            sprite->setPosition({cell->getContentSize().width, layer.y});
        } else {
            sprite->setAnchorPoint({0.f, 0.f});
            sprite->setPosition({0.f, layer.y});
        }
        cell->addChild(sprite, layer.zOrder);
    }
}

}  // namespace

void tagAQUARIUMBGCELLDATA::fnCreateDecoBGImg(eng::Node* parent, eAQUARIUM_THEME theme) {
    if (parent == nullptr) return;
    char name[64];
    // Theme 3 with index 7 gives "aquarium/theme/03_theme/07.png". A longer result would be cut at
    // the buffer's size, not written past it.
    std::snprintf(name, sizeof name, "aquarium/theme/%02d_theme/%02d.png", int(theme), int(nIndex));
    eng::Sprite* sprite = GameImageMgr::getShareGameImageMgr()->fnCreateImgRect(
        name, eng::Rect(0.f, 0.f, kDesignWidth, kDesignHeight), true);
    // The record holds the sprite from here on and lets go of the one from an earlier build. A
    // missing picture stores null, which fnCreateDecoArea checks for.
    m_pSprite.reset(sprite);
    if (sprite == nullptr) return;
    eng::Director* director = eng::Director::getInstance();
    sprite->setAnchorPoint({0.f, 0.f});
    sprite->setPosition(director->getVisibleOrigin());
    // One factor from the width is used for both axes, so the picture keeps its proportions: a
    // visible width of 1080 gives 1.5.
    sprite->setScale(director->getVisibleSize().width / kDesignWidth);
    parent->addChild(sprite, nIndex);
    // Needs m_pSprite already set, since the floor is read from that sprite's polygon. The points
    // are in the sprite's own unscaled coordinates.
    fnCreateDecoArea(false);
    addLayers(sprite, theme);
}

void tagAQUARIUMBGCELLDATA::fnCreateDecoArea(bool drawLines) {
    m_vecFloorArea.clear();
    // The bounds start crossed, minimum 10000 and maximum 0, so the first point pulls both into
    // place. If they stay crossed, the cell has no floor.
    m_BoundsMin = eng::Vec2(kNoFloorMin, kNoFloorMin);
    m_BoundsMax = eng::Vec2(kNoFloorMax, kNoFloorMax);
    eng::Sprite* sprite = m_pSprite.get();
    if (sprite == nullptr) return;
    const eng::PolygonInfo& polygon = sprite->getPolygonInfo();
    const std::vector<unsigned short>& indices = polygon.indices;
    if (indices.size() < 3) return;
    // The lines go into the parent's space: the sprite's origin lies at its position minus its anchor point.
    eng::Node* parent = sprite->getParent();
    const eng::Vec2 origin = sprite->getPosition() - sprite->getAnchorPointInPoints();
    // Three indices make one triangle, and an incomplete rest is dropped: with 8 indices the loop
    // runs for i = 0 and 3 and stops at 6.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        tagTRIAGLEVERTEX triangle;
        for (size_t corner = 0; corner < 3; ++corner) {
            const unsigned short index = indices[i + corner];
            // An index beyond the vertex list yields a default vector instead of a read past the
            // end; that point still counts in the bounds.
            const eng::Vec2 point = index < polygon.vertices.size() ? polygon.vertices[index] : eng::Vec2();
            triangle.points.push_back(point);
            m_BoundsMin.x = std::min(m_BoundsMin.x, point.x);
            m_BoundsMin.y = std::min(m_BoundsMin.y, point.y);
            m_BoundsMax.x = std::max(m_BoundsMax.x, point.x);
            m_BoundsMax.y = std::max(m_BoundsMax.y, point.y);
        }
        if (drawLines && parent != nullptr) {
            GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
            // The modulo closes the outline: the edges run 0 to 1, 1 to 2 and 2 to 0.
            for (size_t edge = 0; edge < 3; ++edge)
                images->fnSetDrawLineInfo(parent, triangle.points[edge] + origin,
                                          triangle.points[(edge + 1) % 3] + origin);
        }
        // Must stay last in the loop, because the move empties the triangle that the drawing above
        // still reads.
        m_vecFloorArea.push_back(std::move(triangle));
    }
}

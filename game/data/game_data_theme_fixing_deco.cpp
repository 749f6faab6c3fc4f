// GameData: the theme-fixed decorations: their table, and the ornament sprites attached to the pictures that
// carry them, shown once obtained.
#include <memory>
#include <string>

#include "base/game_math.h"
#include "data/cell_values.h"
#include "data/game_data.h"
#include "data/game_data_links.h"
#include "data/table_loader.h"
#include "data/user_settings.h"

using lumareef::cellInt;
using lumareef::cellText;

namespace {

// An upper limit for a column, as a bubble whose picture gives no sprite is left out.
constexpr int kBubbleCount = 6;

// Ornaments of index 1 and 4 carry a column of rising bubbles.
const char* bubblePictureOf(int index) {
    if (index == 1) return "theme_bubble2.png";
    if (index == 4) return "02_theme_bubble2.png";
    // Null tells fnThemeFixingDecoCreate that the ornament gets no bubble column.
    return nullptr;
}

float cellFloat(const CCSVReader& reader, int row, const char* column) { return float(reader.getDataVal(row, column)); }

// Making an ornament's sprite goes through the image service, which calls the hook again for it; while one
// call attaches ornaments, the nested ones do nothing, so a picture that carries an ornament cannot recurse.
bool g_bAttaching = false;

// Ties the flag to a scope, so that each way out of the attaching call clears it. The destructor
// sets false and does not restore an earlier value, so a guard may be made only while the flag is
// false. Copying is deleted because the first copy to die would clear the flag too early.
class AttachGuard {
public:
    AttachGuard() { g_bAttaching = true; }
    ~AttachGuard() { g_bAttaching = false; }
    AttachGuard(const AttachGuard&) = delete;
    AttachGuard& operator=(const AttachGuard&) = delete;
};

// The column is placed in the ornament's own coordinates and becomes its child, so it goes
// wherever the ornament goes and is hidden or removed along with it.
void addBubbleColumn(eng::Sprite* ornament, const char* picture) {
    eng::Node* column = eng::Node::create();
    column->setAnchorPoint(eng::Vec2(0.f, 0.f));
    column->setPosition(eng::Vec2(47.f, 104.f));
    column->setContentSize(eng::Size(11.f, 900.f));
    for (int i = 0; i < kBubbleCount; ++i) {
        eng::Sprite* bubble = lumareef::cachedPictureSprite(picture);
        if (bubble == nullptr) continue;
        bubble->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        column->addChild(bubble);
        lumareef::runRisingBubble(bubble);
    }
    ornament->addChild(column);
}

}  // namespace

void GameData::fnThemeFixingDecoInfoRead() {
    lumareef::loadTable("data/aquarium_theme_deco.csv", {}, [this](const CCSVReader& reader, int row) {
        auto deco = std::make_unique<tagTHEMEFIXINGDECO>();
        deco->nThemeIndex = cellInt(reader, row, "theme_index");
        deco->nIndex = cellInt(reader, row, "index");
        deco->Anchor = eng::Vec2(cellFloat(reader, row, "anchor_x"), cellFloat(reader, row, "anchor_y"));
        deco->Position = eng::Vec2(cellFloat(reader, row, "pos_x"), cellFloat(reader, row, "pos_y"));
        deco->strParentFileName = cellText(reader, row, "parent_FileName");
        deco->strFileName = cellText(reader, row, "FileName");
        deco->strIcoFileName = cellText(reader, row, "icoFileName");
        // Whether an ornament was obtained comes from the player's settings under its index, not
        // from the table, so nIndex has to be filled before this line.
        deco->bOpen = lumareef::readSetting(lumareef::userkeys::kThemeFixingDeco, deco->nIndex);
        deco->bDPI = cellInt(reader, row, "DPI") == 1;
        m_vecThemeFixingDeco.push_back(std::move(deco));
    });
}

// Reads the table on first use and returns the first record with this index, or null. The list
// keeps ownership.
tagTHEMEFIXINGDECO* GameData::fnFInddThemeFixingDecoAtIndex(int index) {
    if (m_vecThemeFixingDeco.empty()) fnThemeFixingDecoInfoRead();
    for (const auto& deco : m_vecThemeFixingDeco)
        if (deco->nIndex == index) return deco.get();
    return nullptr;
}

// Attaches each ornament whose parent_FileName equals the path exactly, so one picture can carry
// several. A null parent or an empty path does nothing.
void GameData::fnThemeFixingDecoCreate(std::string path, eng::Node* parent) {
    if (parent == nullptr || path.empty() || g_bAttaching) return;
    // Must come after the early return: a guard made by a nested call would clear the flag on
    // leaving, while the outer call is still in its loop.
    const AttachGuard guard;
    if (m_vecThemeFixingDeco.empty()) fnThemeFixingDecoInfoRead();
    GameMath* math = GameMath::getShareGameMath();
    const float dpiOffset = math->fnDPIToPixel() * math->fnScreenViewSizeScale();
    const eng::Size area = parent->getContentSize();

    for (const auto& deco : m_vecThemeFixingDeco) {
        if (deco->strParentFileName != path) continue;
        // The record follows the newest copy; an earlier one stays with its own parent.
        eng::Sprite* sprite = lumareef::cachedPictureSprite(deco->strFileName);
        // The reset comes before the null test, so a failed picture leaves the record without a
        // sprite and not with the previous copy.
        deco->Sprite.reset(sprite);
        if (sprite == nullptr) continue;
        sprite->setAnchorPoint(deco->Anchor);
        // Position is a fraction of the parent's size, not a distance: with a height of 200 and a
        // Position.y of 0.5, y is 100. If bDPI is set and dpiOffset is 12, it becomes 88.
        float y = area.height * deco->Position.y;
        if (deco->bDPI) y -= dpiOffset;
        sprite->setPosition(eng::Vec2(area.width * deco->Position.x, y));
        // Ornaments not yet obtained are created too, only hidden, so that fnThemeFixingDecoShow
        // can reveal them without building anything.
        sprite->setVisible(deco->bOpen);
        if (const char* bubble = bubblePictureOf(deco->nIndex)) addBubbleColumn(sprite, bubble);
        parent->addChild(sprite);
    }
}

// Works on the loaded records only and does nothing if there are none. An ornament already open
// returns early, which saves a needless write and flush.
void GameData::fnThemeFixingDecoShow(int index) {
    for (const auto& deco : m_vecThemeFixingDeco) {
        if (deco->nIndex != index) continue;
        if (deco->bOpen) return;
        deco->bOpen = true;
        // Without a live sprite the ornament still counts as obtained: bOpen is set and saved, and
        // the next fnThemeFixingDecoCreate makes it visible.
        if (eng::Sprite* sprite = deco->Sprite.get()) sprite->setVisible(true);
        lumareef::writeSetting(lumareef::userkeys::kThemeFixingDeco, index, true);
        lumareef::flushSettings();
        return;
    }
}

// Takes the sprites off their parents but keeps the records and their bOpen, so the ornaments can
// be attached again later without reading the table.
void GameData::fnThemeFixingDecoImgDestroy() {
    for (const auto& deco : m_vecThemeFixingDeco) {
        if (eng::Sprite* sprite = deco->Sprite.get()) sprite->removeFromParentAndCleanup(true);
        // Cleared after the removal, so that a later fnThemeFixingDecoShow does not reach for a
        // sprite that has left the scene.
        deco->Sprite.reset();
    }
}

// Aquarium: building a theme: its sheets, the backdrop with its swaying light stripes, theme 1's bubbles,
// the floor cells and the event skin.
#include "aquarium/aquarium.h"

#include <array>
#include <cmath>

#include "aquarium/aquarium_bg_cell_data.h"
#include "core/game_common_action_mgr.h"
#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "data/game_data.h"
#include "data/records/aquarium_records.h"
#include "engine/action_interval.h"

namespace {

// Builds everything of a theme that stands still or loops by itself. fnLoadingBackGroundInfo
// drives the rest: it looks up the theme record, drops the old backdrop, loads the sheets, makes
// the backdrop with its stripes, then the water effects, the cells and the event skin. The sheets
// come first because the later steps create sprites by frame name. Sprites that cannot be created
// are skipped, so a missing picture leaves a gap and the build goes on.
struct tagTHEMESHEETS {
    const char* plist[2];  // the second is null for themes with one sheet
    const char* texture[2];
    const char* backdrop;
};

// Indexed by theme number minus 1, so the rows must stay in theme order and their count must match
// the upper bound in knownTheme.
constexpr std::array<tagTHEMESHEETS, 6> kThemeSheets{{
    {{"img/aquarium/theme/01_theme/01_theme_01.plist", "img/aquarium/theme/01_theme/01_theme_02.plist"},
     {"img/aquarium/theme/01_theme/01_theme_01.png", "img/aquarium/theme/01_theme/01_theme_02.png"},
     "aquarium/theme/01_theme/01_theme_bg_01.png"},
    {{"img/aquarium/theme/02_theme/02_theme.plist", nullptr},
     {"img/aquarium/theme/02_theme/02_theme.png", nullptr},
     "aquarium/theme/02_theme/02_theme_bg_01.png"},
    {{"img/aquarium/theme/03_theme/03_theme.plist", nullptr},
     {"img/aquarium/theme/03_theme/03_theme.png", nullptr},
     "aquarium/theme/03_theme/03_theme_bg_01.png"},
    {{"img/aquarium/theme/04_theme/04_theme.plist", nullptr},
     {"img/aquarium/theme/04_theme/04_theme.png", nullptr},
     "aquarium/theme/04_theme/04_theme_bg_01.png"},
    {{"img/aquarium/theme/05_theme/05_theme.plist", nullptr},
     {"img/aquarium/theme/05_theme/05_theme.png", nullptr},
     "aquarium/theme/05_theme/05_theme_bg_01.png"},
    {{"img/aquarium/theme/06_theme/06_theme.plist", nullptr},
     {"img/aquarium/theme/06_theme/06_theme.png", nullptr},
     "aquarium/theme/06_theme/06_theme_bg_01.png"},
}};

// The light stripes run from (0, 1251) down to (720, 945) on the design screen, six rows of 23 units.
constexpr float kStripeTop = 1251.f;
// These two points give only the length and the angle of a row; where the rows stand comes from
// kStripeTop and the gaps.
const eng::Vec2 kStripeFrom{0.f, 1251.f};
const eng::Vec2 kStripeTo{720.f, 945.f};
constexpr int kStripeRows = 6;
constexpr float kStripeRowGap = 60.f;
constexpr float kStripeGroupGap = 313.f;  // between the upper three rows and the lower three
constexpr float kStripeHeight = 23.f;
constexpr float kStripeSway = 20.f;
constexpr uint8_t kStripeOpacity = 51;

// Guards the index into kThemeSheets: theme 0 would wrap to a huge index and theme 7 would read
// past the end.
bool knownTheme(eAQUARIUM_THEME theme) { return int(theme) >= 1 && int(theme) <= 6; }

}  // namespace

// Theme 0 or a theme without a record returns before anything is removed, so the scene keeps what
// it already shows.
void Aquarium::fnLoadingBackGroundInfo(eAQUARIUM_THEME theme) {
    if (int(theme) == 0) return;
    m_pThemeData = GameData::getShareGameData()->fnFindAquariumBGDataAtIndex(theme);
    if (m_pThemeData == nullptr) return;
    m_eBuiltTheme = theme;
    // The stripes are children of the backdrop and go with it. Both pointers must be cleared here,
    // because a new backdrop is not certain to follow.
    if (m_pEffectContainer != nullptr) m_pEffectContainer->removeFromParentAndCleanup(true);
    m_pEffectContainer = nullptr;
    m_pWaveGrid = nullptr;  // it went with the backdrop

    if (knownTheme(theme)) {
        GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
        const tagTHEMESHEETS& sheets = kThemeSheets[size_t(theme) - 1];
        for (size_t i = 0; i < 2; ++i)
            if (sheets.plist[i] != nullptr) images->fnImageFileReadPlist(sheets.plist[i], sheets.texture[i]);
        images->fnImageFileReadPlist("img/aquarium/theme/light.plist", "img/aquarium/theme/light.png");

        if (eng::Sprite* backdrop = images->fnCreateImg(sheets.backdrop, false, false, false, false)) {
            m_pEffectContainer = backdrop;
            backdrop->setAnchorPoint({0.f, 0.f});
            backdrop->setPosition(GameMath::getShareGameMath()->fnDisPlaySizeToPos(getContentSize(), {0.f, 0.f}));
            const eng::Size picture = backdrop->getContentSize();
            // Each axis is scaled on its own, so the picture fills the node exactly even when the
            // proportions differ. The check avoids a division by zero for an empty picture.
            if (picture.width > 0.f && picture.height > 0.f)
                backdrop->setScale(getContentSize().width / picture.width, getContentSize().height / picture.height);
            fnLightStripes(backdrop);
            addChild(backdrop);
        }
        fnBackGroundEffect(theme);
        if (theme == eAQUARIUM_THEME_01) fnThemeBubbles();
    }

    // The cells and the event skin are built even for a theme number outside the sheet table, as
    // long as it has a record. The event skin comes after the cells because its moving node hangs
    // on the first cell picture.
    for (const auto& cell : m_pThemeData->vecAllDeco) cell->fnCreateDecoBGImg(this, theme);
    for (const auto& cell : m_pThemeData->vecDecoPart) cell->fnCreateDecoBGImg(this, theme);
    fnEventSkinCreate(theme);
}

// Rows of the stripe picture along the light's slope; even rows sway right first, odd rows left.
void Aquarium::fnLightStripes(eng::Sprite* backdrop) {
    GameMath* math = GameMath::getShareGameMath();
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    const float length = 1.5f * math->fnDistanceOfPointInPoint(kStripeFrom, kStripeTo);
    const float angle = math->fnDegreeOfPointInPoint(kStripeFrom, kStripeTo);
    // The distance between the two points is about 782, so length is about 1173 and the count is
    // 1173 / 200 + 2 = 7.87, cut to 7 copies.
    const int copies = int(length / 200.f + 2.f);
    for (int i = 0; i < kStripeRows; ++i) {
        eng::Node* row = eng::Node::create();
        row->setAnchorPoint({0.f, 0.f});
        // The integer division i / 3 adds the group gap once for rows 3 to 5. The rows start at y
        // 1251, 1191, 1131, then 758, 698 and 638.
        row->setPosition({-50.f, kStripeTop - kStripeRowGap * float(i) - kStripeGroupGap * float(i / 3)});
        row->setRotation(angle);
        row->setContentSize({length, kStripeHeight});
        const float side = i % 2 == 0 ? 1.f : -1.f;
        for (int j = 0; j < copies; ++j) {
            eng::Sprite* stripe = images->fnCreateImgAtCash("theme_bg_line.png", false);
            if (stripe == nullptr) continue;
            stripe->setAnchorPoint({0.f, 0.f});
            stripe->setPosition({float(j) * stripe->getContentSize().width, 0.f});
            stripe->setOpacity(kStripeOpacity);
            // The three moves add up to zero, so the endless repeat never drifts. With side 1 a
            // stripe goes to -20, then to +20, then back to 0 in six seconds; side -1 mirrors
            // this. The moves are in the row's rotated space and so follow the slope.
            stripe->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::MoveBy::create(1.5f, {-kStripeSway * side, 0.f}),
                                      eng::MoveBy::create(3.f, {2.f * kStripeSway * side, 0.f}),
                                      eng::MoveBy::create(1.5f, {-kStripeSway * side, 0.f}))));
            row->addChild(stripe);
        }
        backdrop->addChild(row);
    }
}

void Aquarium::fnThemeBubbles() {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    GameCommonActionMgr* effects = GameCommonActionMgr::getShareGameCommonActionMgr();
    // The loop variable is a reference, so each new sprite is written back into its slot. The old
    // bubble is removed first, which keeps a repeated build from piling up bubbles; a failed one
    // leaves its slot null.
    for (eng::Sprite*& bubble : m_arrBubble) {
        if (bubble != nullptr) bubble->removeFromParentAndCleanup(true);
        bubble = images->fnCreateImgAtCash("theme_bubble.png", false);
        if (bubble == nullptr) continue;
        addChild(bubble);
        effects->fnCreateRepeatBubbleActionSound(bubble);
    }
}

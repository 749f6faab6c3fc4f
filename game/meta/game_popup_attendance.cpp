// GamePopupAttendance: the week's cells, today's gift granted at the build, and the page turn with the gift's
// flight at the close.
#include "meta/game_popup_attendance.h"

#include <string>

#include "aquarium/deco/deco_base.h"
#include "aquarium/fish/fish_base.h"
#include "aquarium/popups/creature_buy_purchase_rules.h"
#include "aquarium/popups/creature_shop_nodes.h"
#include "base/text_format.h"
#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_common_action_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_jni_helper.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/aquarium_ownership.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "data/records/attendance_records.h"
#include "data/user_settings.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/grid_actions.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/node_grid.h"
#include "engine/ref.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace at = lumareef::attendance;
namespace cs = lumareef::creature_shop;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// The same number serves the tap gate and every close call, so a tap is checked against the popup
// it will close.
constexpr ePOPUP_NUMBER kSelf = ePOPUP_NUMBER_ATTENDANCE;
constexpr int kTitleText = 151;
constexpr int kSubtitleText = 152;
// formatText fills the day's number into this text, so its wording has to keep a place for one
// number.
constexpr int kRibbonText = 153;
constexpr float kSubtitleSize = 36.f;
constexpr float kSubtitleDrop = 90.f;
constexpr float kAmountSize = 32.f;
constexpr float kRibbonAngle = -45.f;
const eng::Size kFrameSize{630.f, 810.f};
const eng::Size kPageTurnGrid{15.f, 10.f};

const char* const kFramePicture = "popup/Attendance/Attendance_bg.png";
const char* const kGreyBase = "popup/Attendance/glay_day_bg.png";
const char* const kGreyCoin = "popup/Attendance/glay_coin.png";
const char* const kDayButton = "popup/Attendance/day_bg.png";
const char* const kDayCoin = "common/coin_137.png";
const char* const kWideButton = "popup/Attendance/day_long_bg.png";
const char* const kWideCoin = "ui/ico_daily_coin_on.png";
const char* const kCoinPile = "popup/Attendance/coins.png";
const char* const kRibbon = "popup/Attendance/lb_bg.png";

GameUserData* user() { return GameUserData::getShareGameUserData(); }
GameData* data() { return GameData::getShareGameData(); }
GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }
GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }

// Order and length match the week's, so an index found among these days can be used directly on
// the week's rows. Each row is dereferenced, so the week must hold no null pointers.
std::vector<int32_t> daysOf(const std::vector<tagATTENDANCEDATA*>& week) {
    std::vector<int32_t> days;
    for (const tagATTENDANCEDATA* row : week) days.push_back(row->nDay);
    return days;
}

// Returns a pointer into the fish record itself, not to a copy: fnGrantToday raises the stock
// through it. The loop has to go by reference for that. Null when the fish is null or has no cell
// with both the colour and the size.
tagAQUARIUMFISHCELL* fishVariant(tagAQUARIUMFISHDATA* fish, int32_t colour, int32_t size) {
    if (fish == nullptr) return nullptr;
    for (tagAQUARIUMFISHCELL& cell : fish->arrCell)
        if (int32_t(cell.eColor) == colour && int32_t(cell.eSize) == size) return &cell;
    return nullptr;
}

// Like fishVariant, a pointer into the live record, but decorations are told apart by colour
// alone.
tagAQUARIUMDECOCELL* decoVariant(tagAQUARIUMDECODATA* deco, int32_t colour) {
    if (deco == nullptr) return nullptr;
    for (tagAQUARIUMDECOCELL& cell : deco->arrCell)
        if (int32_t(cell.eColor) == colour) return &cell;
    return nullptr;
}

// Boils a row down to plain values so that the attendance rules can judge it without touching the
// records. Drawing, granting and flying all go through here, which keeps the three agreed on what
// a row gives.
at::RowFacts factsOf(const tagATTENDANCEDATA& row) {
    at::RowFacts facts;
    facts.rewardKind = row.nRewardKind;
    facts.coin = row.nCoin;
    facts.fish = row.pFish != nullptr;
    facts.fishVariant = fishVariant(row.pFish, row.nColor, row.nSize) != nullptr;
    facts.deco = row.pDeco != nullptr;
    facts.decoVariant = decoVariant(row.pDeco, row.nColor) != nullptr;
    facts.themeDeco = row.pThemeFixingDeco != nullptr;
    return facts;
}

eng::Label* whiteLabel(const std::string& text, float size) {
    eng::Label* label = cs::shopLabel(text, size);
    if (label != nullptr) label->setTextColor(eng::Color4B(255, 255, 255, 255));
    return label;
}

// A node's position is given in its parent's space, so the parent does the conversion. Call it
// only once the node is attached and positioned; a node without a parent yields its raw position.
eng::Vec2 worldOf(const eng::Node* node) {
    const eng::Node* parent = node->getParent();
    return parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// Fades a node's children and theirs.
void fadeChildren(eng::Node* node) {
    // Two levels are walked because the page-turn node holds the cell button, and the button holds
    // the gift, the glow and the ribbon.
    for (eng::Node* child : node->getChildren()) {
        child->runAction(eng::FadeOut::create(at::kFadeSeconds));
        for (eng::Node* grandchild : child->getChildren()) grandchild->runAction(eng::FadeOut::create(at::kFadeSeconds));
    }
}

}  // namespace

GamePopupAttendance::GamePopupAttendance() {
    fnCreateCurtain();
    // The second rectangle is the part that stretches: 99 to 285 across and 109 to 296 along the
    // other side of the 390 by 390 picture. The borders of 99 and 105, and of 109 and 94, keep
    // their size when the frame is drawn at 630 by 810.
    eng::Scale9Sprite* frame =
        images()->fnScale9SpriteCreateImg(kFramePicture, eng::Rect(0.f, 0.f, 390.f, 390.f),
                                          eng::Rect(99.f, 109.f, 186.f, 187.f), false);
    if (frame != nullptr) {
        fnCreatePopupBGForOther(frame, kFrameSize, eng::Color3B::white(), lumareef::popupText(kTitleText), true);
        return;
    }
    eng::log("### attendance: no frame picture, the plain frame stands in ###");
    fnCreatePopupBG(lumareef::popupText(kTitleText), kFrameSize, eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
}

// Any place outside the week gives null instead of reading past the array.
eng::ui::Button* GamePopupAttendance::getCellButton(int place) const {
    return place >= 0 && place < at::kDaysInWeek ? m_pCellBtn[place] : nullptr;
}

// Only small cells have a grey base, so the seventh day's place gives null here although
// getCellButton accepts it.
eng::Node* GamePopupAttendance::getGreyBase(int place) const {
    return place >= 0 && place < at::kSmallCells ? m_pGreyBase[place] : nullptr;
}

// Draws the whole week first and grants last. Both steps rely on the gift count that does not yet
// include today, so the opener must record the day only after this returns. Without a frame
// nothing is drawn and nothing is granted.
void GamePopupAttendance::fnInit() {
    if (m_pPopupBG == nullptr) return;
    setPopupOpenDelayTime(kOpenDelay);
    const int32_t gifts = user()->getAttenceGift();
    m_vecData = data()->fnGetAttendaceData(gifts);
    m_nToday = at::todayPlace(gifts);
    // The cells take over the close button's part: each cell button calls CBCloseBtn.
    if (m_pCloseBtn != nullptr) m_pCloseBtn->setVisible(false);
    if (m_pTitleLB != nullptr) {
        const eng::Vec2 title = m_pTitleLB->getPosition();
        cs::place(whiteLabel(lumareef::popupText(kSubtitleText), kSubtitleSize), eng::Vec2(0.5f, 0.5f),
                  eng::Vec2(title.x, title.y - kSubtitleDrop), m_pPopupBG);
    }
    // The order must be ascending: the first cell that gets a button becomes the page that turns,
    // and that has to be today's rather than a later one.
    for (int place = 0; place < at::kSmallCells; ++place) fnBuildSmallCell(place, m_nToday);
    fnBuildSeventhCell(m_nToday);
    // Today's gift whether or not the week has a seventh day: the opener records the day all the same.
    fnGrantToday();
}

// The button comes back without a parent, and the caller must add it. Its anchor is the lower left
// corner, so `at` is the cell's corner and not its middle. With `glow` the button is also
// remembered as today's.
eng::ui::Button* GamePopupAttendance::fnCellButton(const std::string& picture, eng::Vec2 at, bool glow) {
    eng::ui::Button* button = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        picture, picture, "", eng::ui::Widget::TextureResType::LOCAL, false, false);
    if (button == nullptr) return nullptr;
    button->setAnchorPoint(eng::Vec2(0.f, 0.f));
    button->setPosition(at);
    // Whichever day is tapped, the same close runs; the tap does not choose a gift, since today's
    // was granted at the build.
    button->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBCloseBtn(s, e); });
    if (glow) {
        if (eng::Sprite* light = images()->fnCreateImg(picture, true, false, false, false)) {
            // Starts invisible so that the first fade in has something to do; the pair of fades
            // then repeats for as long as the sprite lives.
            light->setOpacity(0);
            cs::place(light, eng::Vec2(0.f, 0.f), eng::Vec2(0.f, 0.f), button);
            light->runAction(eng::RepeatForever::create(eng::Sequence::create(
                {eng::FadeIn::create(at::kGlowIn), eng::FadeOut::create(at::kGlowOut)})));
            m_pTodayGlow = light;
        }
        // Set even when the light's picture could not be loaded, so today's button can be known
        // without a glow.
        m_pTodayBtn = button;
    }
    return button;
}

// Lays a grey base with the gift on it and, unless the day is past, a coloured button with the
// same gift on top. When the button turns away, the grey version is what remains to be seen.
void GamePopupAttendance::fnBuildSmallCell(int place, int today) {
    const int index = at::rowAtPlace(daysOf(m_vecData), place);
    // A place without a row stays empty, and its button and grey base stay null.
    if (index < 0) return;
    const tagATTENDANCEDATA& row = *m_vecData[size_t(index)];
    eng::Sprite* base = images()->fnCreateImg(kGreyBase, false, false, false, false);
    // The base's size feeds the cell's origin. If its picture is missing the size is zero, and the
    // button is still built at the origin worked out from that.
    const eng::Size size = base != nullptr ? base->getContentSize() : eng::Size();
    const at::Point origin = at::smallCellOrigin(place, size.width, size.height);
    const eng::Vec2 at(origin.x, origin.y);
    if (base != nullptr) {
        cs::place(base, eng::Vec2(0.f, 0.f), at, m_pPopupBG);
        m_pGreyBase[place] = base;
        // Passes false even for today's cell: the flight has to start from the copy on the button,
        // not from the one on the grey base.
        fnDrawGift(base, row, kGreyCoin, false);
    }
    const at::CellLook look = at::cellLook(place, today);
    if (look == at::CellLook::Past) return;
    eng::ui::Button* button = fnCellButton(kDayButton, at, look == at::CellLook::Today);
    if (button == nullptr) return;
    m_pCellBtn[place] = button;
    // If no small cell gets a button this node stays null, and CBCloseBtn then closes at once
    // without a page turn.
    if (m_pPageTurn == nullptr) {
        // The first cell still to take turns away like a page at the close.
        m_pPageTurn = eng::NodeGrid::create();
        m_pPageTurn->setContentSize(button->getContentSize());
        cs::place(m_pPageTurn, eng::Vec2(0.f, 0.f), at, m_pPopupBG);
        // The node now stands at the cell's corner, so the button has to move to zero inside it.
        // Keeping its old position would count the offset twice: a cell at (40, 500) would show at
        // (80, 1000).
        button->setPosition(eng::Vec2(0.f, 0.f));
        m_pPageTurn->addChild(button);
    } else {
        m_pPopupBG->addChild(button);
    }
    // Has to come after the button was added to its parent, because the flight's start is
    // converted to world space through that chain of parents.
    fnDrawGift(button, row, kDayCoin, look == at::CellLook::Today);
}

// The wide cell has no grey base and no page-turn node; its button sits directly on the frame at a
// fixed origin.
void GamePopupAttendance::fnBuildSeventhCell(int today) {
    const int index = at::rowAtPlace(daysOf(m_vecData), at::kSeventhDay);
    if (index < 0) return;
    const tagATTENDANCEDATA& row = *m_vecData[size_t(index)];
    const bool isToday = today == at::kSeventhDay;
    eng::ui::Button* button =
        fnCellButton(kWideButton, eng::Vec2(at::kSeventhCellOrigin.x, at::kSeventhCellOrigin.y), isToday);
    if (button == nullptr) return;
    m_pCellBtn[at::kSeventhDay] = button;
    m_pPopupBG->addChild(button);
    fnDrawGift(button, row, kWideCoin, isToday);
}

void GamePopupAttendance::fnDrawGift(eng::Node* cell, const tagATTENDANCEDATA& row, const std::string& coinIcon,
                                     bool today) {
    const at::RowFacts facts = factsOf(row);
    const int place = at::placeInWeek(row.nDay);
    // Hands `today` on to fnSettingFish and fnSettingDeco, which have no parameter for it. It is
    // set at every draw, so the value from the previous cell cannot leak into this one.
    m_bDrawingToday = today;
    // Leaves before the switch, so a row whose creature cannot be found is never drawn as a coin
    // gift.
    if (at::creatureRowMissing(facts)) {
        eng::log("### attendance day %d: gift kind %d names no creature, its cell stays empty ###", int(row.nDay),
                 int(row.nRewardKind));
        fnAddRibbon(cell, place);
        return;
    }
    switch (at::creatureOf(facts)) {
        case at::Creature::Fish:
            fnSettingFish(cell, row.pFish, eAQUARIUM_COLOR_KIND(row.nColor), eAQUARIUM_FISH_SIZE_KIND(row.nSize), place);
            return;
        case at::Creature::Deco:
            fnSettingDeco(cell, row.pDeco, eAQUARIUM_COLOR_KIND(row.nColor), place);
            return;
        case at::Creature::ThemeDeco:
            fnSettingThemeFixingDeco(cell, row.pThemeFixingDeco, place);
            return;
        // A row without a creature is a coin row; with no coins it ends up as a bare ribbon.
        case at::Creature::None:
            fnSettingCoin(cell, place, at::coinsOf(facts), coinIcon);
            return;
    }
}

// The gift drawers call this last, after the gift is in the cell. `dayInWeek` counts from zero,
// and the day's label is placed in the ribbon's own coordinates.
void GamePopupAttendance::fnAddRibbon(eng::Node* cell, int dayInWeek) {
    eng::Sprite* ribbon = images()->fnCreateImg(kRibbon, false, false, false, false);
    if (ribbon == nullptr) return;
    cs::place(ribbon, eng::Vec2(0.f, 0.f), eng::Vec2(0.f, 0.f), cell);
    // The language decides both the label's size and its spot on the ribbon.
    const at::Ribbon look = at::ribbonOf(GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage());
    eng::Label* day =
        whiteLabel(lumareef::formatText(lumareef::popupText(kRibbonText), {at::ribbonDayNumber(dayInWeek)}), look.size);
    if (day == nullptr) return;
    day->setRotation(kRibbonAngle);
    cs::place(day, eng::Vec2(0.5f, 0.5f), eng::Vec2(look.at.x, look.at.y), ribbon);
}

// The copy is handed the cell in its own fnInit, then centred and scaled to the cell's box. A null
// fish or a failed copy still leaves the cell with its ribbon.
void GamePopupAttendance::fnSettingFish(eng::Node* cell, tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND colour,
                                        eAQUARIUM_FISH_SIZE_KIND size, int dayInWeek) {
    if (cell == nullptr) return;
    if (fish != nullptr) {
        auto* copy = new FishBase();  // autoreleased; the cell owns it once added
        if (copy->fnInit(cell, fish, colour, size, eWHERE_ADD_CREATURE_SHOW, 0.f)) {
            const eng::Size box = cell->getContentSize();
            const eng::Size own = copy->getContentSize();
            copy->setPosition(eng::Vec2(box.width * 0.5f, box.height * 0.5f));
            copy->setScale(at::creatureScale(fish->fScale, own.width, own.height, box.width, box.height));
            // Taken after the copy is attached and positioned, since worldOf needs both. fnFlyGift
            // starts the fish from this point.
            if (m_bDrawingToday) m_FishStart = worldOf(copy);
        } else {
            // A failed fnInit may already have attached the copy to the cell, so a half-built one
            // is taken off again.
            if (copy->getParent() != nullptr) copy->removeFromParentAndCleanup(true);
            eng::log("### attendance day %d: the fish copy could not be built ###", dayInWeek + 1);
        }
    }
    fnAddRibbon(cell, dayInWeek);
}

void GamePopupAttendance::fnSettingDeco(eng::Node* cell, tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND colour,
                                        int dayInWeek) {
    if (cell == nullptr) return;
    if (deco != nullptr) {
        auto* copy = new DecoBase();  // autoreleased; the cell owns it once added
        if (copy->fnInit(cell, deco, eng::Vec2(0.f, 0.f), colour, eWHERE_ADD_CREATURE_SHOW)) {
            const eng::Size box = cell->getContentSize();
            // A decoration can report an empty size of its own; its sprite's bounding box then
            // stands in, so that the scale is worked out from a real size.
            eng::Size own = copy->getContentSize();
            if ((own.width <= 0.f || own.height <= 0.f) && copy->getSprite() != nullptr)
                own = copy->getSprite()->getBoundingBox().size;
            // Decorations stand on the middle of the cell's bottom edge, while fish float at its
            // centre.
            copy->setPosition(eng::Vec2(box.width * 0.5f, 0.f));
            copy->setScale(at::creatureScale(deco->fScale, own.width, own.height, box.width, box.height));
            if (m_bDrawingToday) m_DecoStart = worldOf(copy);
        } else {
            if (copy->getParent() != nullptr) copy->removeFromParentAndCleanup(true);
            eng::log("### attendance day %d: the decoration copy could not be built ###", dayInWeek + 1);
        }
    }
    fnAddRibbon(cell, dayInWeek);
}

// Records no starting point, unlike the fish and the decoration: at the close the real sprite
// drops into the aquarium instead of a copy flying from the cell.
void GamePopupAttendance::fnSettingThemeFixingDeco(eng::Node* cell, tagTHEMEFIXINGDECO* deco, int dayInWeek) {
    if (cell == nullptr) return;
    if (deco != nullptr)
        if (eng::Sprite* picture = images()->fnCreateImg(deco->strIcoFileName, false, false, false, false)) {
            const eng::Size box = cell->getContentSize();
            const eng::Size own = picture->getBoundingBox().size;
            picture->setScale(at::themeDecoScale(own.width, own.height, box.width, box.height));
            cs::place(picture, eng::Vec2(0.5f, 0.5f), eng::Vec2(box.width * 0.5f, box.height * 0.5f), cell);
        }
    fnAddRibbon(cell, dayInWeek);
}

// A small cell shows the icon with the bare number below it, at heights 89 and 26. The seventh
// shows the icon at 104, "+ n" from 147 rightwards and a coin pile ending at 469. Zero or fewer
// coins leave only the ribbon.
void GamePopupAttendance::fnSettingCoin(eng::Node* cell, int dayInWeek, int coins, const std::string& icon) {
    if (cell == nullptr) return;
    const eng::Size box = cell->getContentSize();
    const bool wide = dayInWeek == at::kSeventhDay;
    if (coins > 0) {
        if (wide) cs::place(images()->fnCreateImg(kCoinPile, false, false, false, false), eng::Vec2(1.f, 0.f),
                            eng::Vec2(469.f, 0.f), cell);
        if (eng::Sprite* coin = images()->fnCreateImg(icon, false, false, false, false)) {
            // The icons come from different pictures, so each is scaled by its own width.
            coin->setScale(at::coinIconScale(coin->getContentSize().width));
            cs::place(coin, eng::Vec2(0.5f, 0.5f), wide ? eng::Vec2(104.f, 89.f) : eng::Vec2(box.width * 0.5f, 89.f),
                      cell);
        }
        if (wide) {
            eng::Label* amount = whiteLabel(lumareef::formatText("+ %d", {coins}), kAmountSize);
            // Together with the left anchor this keeps the text's start fixed, so longer amounts
            // grow to the right, away from the icon.
            if (amount != nullptr) amount->setAlignment(eng::TextHAlignment::Left, eng::TextVAlignment::Center);
            cs::place(amount, eng::Vec2(0.f, 0.5f), eng::Vec2(147.f, 89.f), cell);
        } else {
            cs::place(whiteLabel(lumareef::formatText("%d", {coins}), kAmountSize), eng::Vec2(0.5f, 0.5f),
                      eng::Vec2(box.width * 0.5f, 26.f), cell);
        }
    }
    fnAddRibbon(cell, dayInWeek);
}

// Finds today's row by the current gift count and applies it to the user's data; nothing here is
// animated. Coins and the creature are handled one after the other, and a week without today's row
// grants nothing.
void GamePopupAttendance::fnGrantToday() {
    const int index = at::todayRow(daysOf(m_vecData), user()->getAttenceGift());
    if (index < 0) {
        eng::log("### attendance: the week has no row for day %d, nothing granted ###", m_nToday + 1);
        return;
    }
    const tagATTENDANCEDATA& row = *m_vecData[size_t(index)];
    const at::RowFacts facts = factsOf(row);
    // In the opener's flush with the day it records; on its own, in one flush still.
    const lumareef::UserDataBatch batch;
    if (const int32_t coins = at::coinsOf(facts); coins > 0) {
        GameBase* hub = GameBase::getShareGameBase();
        hub->setisCumulativeCoins(false);
        // The balance must be read before fnCoinUpdate changes it: with 500 coins and a gift of
        // 100, the hub has to remember 500.
        hub->setBeforeCoin(user()->getCoinCount());
        user()->fnCoinUpdate(coins, true);
        hub->setCoinActionCount(0);
    }
    switch (at::creatureOf(facts)) {
        case at::Creature::Fish: {
            tagAQUARIUMFISHCELL* variant = fishVariant(row.pFish, row.nColor, row.nSize);
            // The new count is worked out from the old count, the one added and the number of this
            // variant already in aquariums. It is written straight into the shared record.
            variant->nCount = lumareef::addedStock(variant->nCount, 1, variant->vecAquariumIn.size());
            lumareef::noteOwnershipChange();
            // The gift count sent here is still the one before today's gift.
            const std::string value = cs::fishAnalyticsValue(int32_t(row.pFish->eKind), int32_t(variant->eColor),
                                                             int32_t(variant->eSize), user()->getAttenceGift());
            GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog("fish", "fish_event", value.c_str(),
                                                                              nullptr, nullptr, nullptr, nullptr);
            // Saving and releasing the creature list come after the count was raised, so that
            // neither works with the old stock.
            user()->fnAquariumFishSave();
            popups()->fnCreatureListRelease();
            break;
        }
        case at::Creature::Deco: {
            tagAQUARIUMDECOCELL* variant = decoVariant(row.pDeco, row.nColor);
            // Same steps as for the fish, with the placed objects as the number in use, and
            // without an analytics event.
            variant->nCount = lumareef::addedStock(variant->nCount, 1, variant->vecObject.size());
            lumareef::noteOwnershipChange();
            user()->fnAquariumDecoSave();
            popups()->fnCreatureListRelease();
            break;
        }
        case at::Creature::ThemeDeco:
            // Showing comes first and hiding second; in the other order the show could leave the
            // decoration visible behind the popup before its drop.
            data()->fnThemeFixingDecoShow(row.pThemeFixingDeco->nIndex);
            // Dropped into its place at the close.
            if (eng::Sprite* sprite = row.pThemeFixingDeco->Sprite.get()) sprite->setVisible(false);
            break;
        case at::Creature::None:
            break;
    }
}

// Passes the gate once, then closes either after the page turn or at once, and finally sends the
// gift on its way. The grant is already done, so this is display only.
void GamePopupAttendance::CBCloseBtn(eng::Ref* /*sender*/, TouchEventType event) {
    if (!lumareef::popupButtonActs(kSelf, event, lumareef::PopupGate::LevelUpLock)) return;
    // The popup stays on top while the page turns, so a second tap would still pass the gate and
    // start another flight and another close.
    if (m_bClosing) return;
    m_bClosing = true;
    // fnClosePopup may release the popup's last reference, yet the lines after it still read
    // members such as the flight's start.
    const eng::RefPtr<GamePopupBase> keepAlive(this);
    if (m_pPageTurn != nullptr) {
        eng::Action* turn = eng::PageTurn3D::create(at::kPageTurnSeconds, kPageTurnGrid);
        turn->setTag(kPageTurnTag);
        m_pPageTurn->runAction(turn);
        fadeChildren(m_pPageTurn);
        // The delay runs on the popup itself, so it ends with the popup and the captured `this`
        // cannot outlive it.
        runAction(eng::Sequence::create(
            {eng::DelayTime::create(kCloseDelay), eng::CallFunc::create([this] { fnCloseWindow(); })}));
    } else {
        popups()->fnClosePopup(kSelf);
    }
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    // The week looked up again: the content tables may have been read anew since the build.
    const int32_t giftsAfter = user()->getAttenceGift();
    // The count now includes today's gift, so one less asks for the week that fnInit laid out.
    // After the seventh gift the count is 7, and 6 still finds the week just shown. Subtracting in
    // 64 bits avoids an overflow at the lowest 32-bit value.
    const std::vector<tagATTENDANCEDATA*> week = data()->fnGetAttendaceData(int32_t(int64_t(giftsAfter) - 1));
    const int index = at::flightRow(daysOf(week), giftsAfter);
    // The index belongs to the week just fetched, not to m_vecData. Without a row the popup still
    // closes, only with no flight.
    if (index >= 0) fnFlyGift(*week[size_t(index)]);
}

void GamePopupAttendance::fnFlyGift(const tagATTENDANCEDATA& row) {
    const at::RowFacts facts = factsOf(row);
    // Coins leave from the frame's position, whichever cell is today's.
    if (at::coinsOf(facts) > 0 && m_pPopupBG != nullptr)
        GameBase::getShareGameBase()->fnCoinAction(worldOf(m_pPopupBG),
                                                   GameUIMgr::getShareGameUIMgr()->fnCoinUpdateActionPosition(), false);
    GameUIMgr* ui = GameUIMgr::getShareGameUIMgr();
    switch (at::creatureOf(facts)) {
        // Uses the point noted while today's button was drawn; it keeps its default if no copy was
        // built.
        case at::Creature::Fish:
            ui->fnAttendenceFishAction(row.pFish, eAQUARIUM_COLOR_KIND(row.nColor), eAQUARIUM_FISH_SIZE_KIND(row.nSize),
                                       m_FishStart);
            break;
        case at::Creature::Deco:
            ui->fnAttendenceDecoAction(row.pDeco, eAQUARIUM_COLOR_KIND(row.nColor), m_DecoStart);
            break;
        case at::Creature::ThemeDeco:
            if (eng::Sprite* sprite = row.pThemeFixingDeco->Sprite.get())
                GameCommonActionMgr::getShareGameCommonActionMgr()->fnDownAction(sprite, 1.f);
            break;
        case at::Creature::None:
            break;
    }
}

// Reached from the delayed action once the turn has had its time. A missing page-turn node is
// fine.
void GamePopupAttendance::fnCloseWindow() {
    if (m_pPageTurn != nullptr) {
        // Ends a turn that may still be running, then hides the node so that the flattened page
        // does not reappear while the popup closes.
        m_pPageTurn->stopAllActions();
        m_pPageTurn->setVisible(false);
    }
    // Kept last, because the popup may be released in this call and no member may be touched after
    // it.
    popups()->fnClosePopup(kSelf);
}

// GameAquariumUITapDecoSlot: building a decoration row, its refresh and a tap on a colour.
#include "aquarium/popups/game_aquarium_ui_tap_deco_slot.h"

#include <algorithm>
#include <string>

#include "aquarium/deco/deco_base.h"
#include "aquarium/popups/creature_shop_aquarium.h"
#include "aquarium/popups/creature_shop_facts.h"
#include "aquarium/popups/creature_shop_lock_bar.h"
#include "aquarium/popups/creature_shop_nodes.h"
#include "aquarium/popups/creature_shop_tap_actions.h"
#include "base/text_format.h"
#include "core/game_label_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "data/records/puzzle_records.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "guide/game_guide_mgr.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace cs = lumareef::creature_shop;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// The name line sits at y 286, above the background, which spans 25 to 555 across and 8 to 242 up
// once centred at (290, 125).
constexpr float kRowWidth = 560.f;
constexpr float kRowHeight = 322.f;
constexpr float kIconBox = 101.f;
constexpr float kBuyWidth = 134.f;
constexpr float kBuyHeight = 56.f;
constexpr float kCoinScale = 0.62f;
constexpr int kThemeColumn = 1;  // the theme layout sells colour 2 only
const eng::Color4B kWhite{255, 255, 255, 255};
const eng::Color4B kNameColour{81, 159, 165, 255};
const eng::Color4B kExpColour{59, 86, 85, 255};
const eng::Color3B kDivider{179, 215, 218};
const eng::Color3B kUnlockBar{217, 220, 221};

GameData* data() { return GameData::getShareGameData(); }
GameUserData* user() { return GameUserData::getShareGameUserData(); }

// Taken anew by the build, the refresh and the tap, so each works with the aquarium theme in force
// at that moment.
cs::DecoRow rowOf(const tagAQUARIUMDECODATA& deco) { return cs::decoRow(deco, int(user()->getAquariumTheme())); }

}  // namespace

GameAquariumUITapDecoSlot::GameAquariumUITapDecoSlot() { setContentSize(eng::Size(kRowWidth, kRowHeight)); }

// The arrow was made for a buy button under m_pBG, so it goes before the background. Bars, buttons
// and badges leave with m_pBG, the red dot with m_pNameLB.
GameAquariumUITapDecoSlot::~GameAquariumUITapDecoSlot() {
    fnDestroyArrow();
    if (m_pBG != nullptr) m_pBG->removeFromParentAndCleanup(true);
    if (m_pNameLB != nullptr) m_pNameLB->removeFromParentAndCleanup(true);
}

// On a null list or record it returns false with nothing built or added. Otherwise the row is
// complete before the list receives it, though still without its lock state, which fnUpdate sets.
bool GameAquariumUITapDecoSlot::fnInit(eng::ui::ListView* list, tagAQUARIUMDECODATA* deco) {
    if (list == nullptr || deco == nullptr) return false;
    // Kept as a pointer, not a copy: a tap lowers the stock count inside this record, so the
    // record must outlive the row.
    m_pDeco = deco;
    // No theme means the decoration suits any theme and all three colours are offered. One or more
    // themes give the single-column layout.
    if (deco->vecTheme.empty()) fnNomalDecoSlot();
    else fnThemeDecoSlot();
    list->pushBackCustomItem(this);
    return true;
}

void GameAquariumUITapDecoSlot::fnNomalDecoSlot() {
    fnBuildCommon(false);
    if (m_pBG == nullptr) return;
    // The two dividers part the 530-wide background into three nearly equal columns of about 177.
    for (const float x : {177.f, 354.f}) {
        eng::Sprite* line = cs::shopImage("popup/creature_shop/line.png");
        if (line != nullptr) line->setColor(kDivider);
        cs::place(line, eng::Vec2(0.5f, 0.5f), eng::Vec2(x, 148.f), m_pBG);
    }
    for (int column = 0; column < 3; ++column) fnBuildColumn(column, false);
}

void GameAquariumUITapDecoSlot::fnThemeDecoSlot() {
    fnBuildCommon(true);
    if (m_pBG == nullptr) return;
    // The theme picture is named by the theme's number, so a list holding just 4 shows 4.png. With
    // two or more themes no single picture fits and none is placed.
    if (m_pDeco->vecTheme.size() == 1)
        cs::place(cs::shopImage(lumareef::formatText("popup/creature_shop/%d.png", {int(m_pDeco->vecTheme.front())})),
                  eng::Vec2(0.5f, 0.5f), eng::Vec2(16.f, 198.f), m_pBG);
    fnBuildColumn(kThemeColumn, true);
}

// Builds what both layouts share and leaves the columns to the caller. It may stop early without a
// background, which is why both callers test m_pBG before placing anything on it.
void GameAquariumUITapDecoSlot::fnBuildCommon(bool theme) {
    m_pNameLB = cs::shopLabel(lumareef::popupText(m_pDeco->nNameIndex), 30.f);
    if (m_pNameLB != nullptr) {
        m_pNameLB->setTextColor(kNameColour);
        cs::place(m_pNameLB, eng::Vec2(0.5f, 0.5f), eng::Vec2(290.f, 286.f), this);
        const eng::Size name = m_pNameLB->getContentSize();
        m_pRedDot = cs::shopFrame("red_dot.png");
        // Placed in the label's own space, 10 past its right edge: a name 120 wide puts the dot at
        // x 130, so it follows names of any length.
        cs::place(m_pRedDot, eng::Vec2(0.f, 0.5f), eng::Vec2(name.width + 10.f, name.height * 0.5f), m_pNameLB);
        // Hidden until fnUpdate finds the row unlocked and hands the dot to the user data to bind.
        if (m_pRedDot != nullptr) m_pRedDot->setVisible(false);
    }
    m_pBG = cs::shopNineSlice("popup/creature_shop/creature_shop_slot_bg.png", eng::Rect(0.f, 0.f, 68.f, 68.f),
                              eng::Rect(21.f, 23.f, 25.f, 24.f));
    if (m_pBG == nullptr) return;
    m_pBG->setContentSize(eng::Size(530.f, 234.f));
    m_pBG->setColor(cs::colour3(theme ? cs::kThemeRowBackground : cs::kRowBackground));
    cs::place(m_pBG, eng::Vec2(0.5f, 0.5f), eng::Vec2(290.f, 125.f), this);
    const eng::Size bg = m_pBG->getContentSize();
    m_pUnlockBar = cs::shopNineSlice("popup/creature_shop/unlock_info_bg.png", eng::Rect(0.f, 0.f, 42.f, 42.f),
                                     eng::Rect(12.f, 13.f, 19.f, 17.f));
    if (m_pUnlockBar == nullptr) return;
    m_pUnlockBar->setContentSize(eng::Size(488.f, 56.f));
    m_pUnlockBar->setColor(kUnlockBar);
    // The bar shares its centre height of 47 and its height of 56 with the buy buttons, so it
    // covers their place; fnUpdate shows one or the other.
    cs::place(m_pUnlockBar, eng::Vec2(0.5f, 0.5f), eng::Vec2(bg.width * 0.5f, 47.f), m_pBG);
    m_pUnlockLB = cs::shopLabel("", 30.f);
    cs::place(m_pUnlockLB, eng::Vec2(0.5f, 0.5f), eng::Vec2(244.f, 28.f), m_pUnlockBar);
}

// The column counts from 0 and the colour from 1: column 1 is colour 2, with its price in
// row.cells[1]. The member arrays are indexed by column too.
void GameAquariumUITapDecoSlot::fnBuildColumn(int column, bool theme) {
    const float x = cs::kColumnWidth * float(column);
    const std::size_t i = std::size_t(column);
    const cs::DecoRow row = rowOf(*m_pDeco);
    const std::string icon =
        lumareef::formatText("aquarium/deco/%02d_deco/deco_%s/ico.png",
                             {int(m_pDeco->eKind), data()->fnGetAquariumColorName(eAQUARIUM_COLOR_KIND(column + 1))});
    m_pIconBtn[i] = cs::shopPictureButton(icon, false);
    if (eng::ui::Button* button = m_pIconBtn[i]) {
        const eng::Size own = button->getContentSize();
        // Starting from 1, the icon is only ever shrunk. A 202 by 303 picture gets 0.5 from its
        // width, then 0.333 from its height, and shows at about 67 by 101. A zero side is skipped
        // to avoid dividing by it.
        float scale = 1.f;
        if (own.width > 0.f) scale = std::min(scale, kIconBox / own.width);
        if (own.height > 0.f) scale = std::min(scale, kIconBox / own.height);
        button->setScale(scale);
        // The tag is how CBBtn learns the colour. The icon and the buy button carry the same tag
        // and handler, so tapping either does the same.
        button->setTag(column);
        button->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBBtn(s, e); });
        cs::place(button, eng::Vec2(0.5f, 0.5f), eng::Vec2(x + 89.f, 138.f), m_pBG);
    }

    const std::string exp = lumareef::formatText("+ %d", {m_pDeco->nExp});
    // Each character moves the pair 6 to the left to keep it roughly centred. "+ 5" has three
    // characters, so the shift is 18: the icon ends at x + 110 and the text starts at x + 116.
    const float shift = 6.f * float(exp.size());
    eng::Sprite* expIcon = cs::shopFrame("popup_exp_32.png");
    cs::scaleToWidth(expIcon, 16.f);
    // The parent is the row here, not the background, whose left edge lies at 25. The icon
    // button's centre, x + 89 on the background, is therefore x + 114 in these coordinates.
    cs::place(expIcon, eng::Vec2(1.f, 0.5f), eng::Vec2(x - shift + 128.f, 215.f), this, 10);
    if (eng::Label* expLB = cs::shopLabel(exp, 24.f)) {
        expLB->setTextColor(kExpColour);
        if (expIcon != nullptr) cs::scaleToHeight(expLB, expIcon->getContentSize().height * expIcon->getScale());
        cs::place(expLB, eng::Vec2(0.f, 0.5f), eng::Vec2(x - shift + 134.f, 215.f), this, 10);
    }

    m_pCountBadge[i] = cs::shopImage("popup/creature_shop/shop.png");
    cs::place(m_pCountBadge[i], eng::Vec2(0.5f, 0.5f), eng::Vec2(x + 92.f, 232.f), m_pBG);
    if (m_pCountBadge[i] != nullptr) {
        // A sample text; fnUpdate writes the real owned count once the row is unlocked.
        m_pCountLB[i] = cs::shopLabel("99/99", 20.f);
        const eng::Size badge = m_pCountBadge[i]->getContentSize();
        if (m_pCountLB[i] != nullptr) m_pCountLB[i]->setTextColor(kWhite);
        cs::place(m_pCountLB[i], eng::Vec2(0.5f, 0.5f), eng::Vec2(badge.width * 0.5f, badge.height * 0.5f),
                  m_pCountBadge[i]);
    }

    eng::ui::Button* buy = cs::shopPictureButton("popup/creature_shop/buy_btn.png", true);
    m_pBuyBtn[i] = buy;
    // The price and the stock text both hang on this button, so without it there is nothing left
    // to build.
    if (buy == nullptr) return;
    // Lets the button keep the size set next instead of taking that of its picture.
    buy->ignoreContentAdaptWithSize(false);
    buy->setContentSize(eng::Size(kBuyWidth, kBuyHeight));
    buy->setColor(cs::colour3(theme ? cs::decoBuyColour(row) : cs::kDecoBuyButton));
    buy->setTag(column);
    buy->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBBtn(s, e); });
    cs::place(buy, eng::Vec2(0.5f, 0.5f), eng::Vec2(x + 89.f, 47.f), m_pBG);

    // Coin and amount share one node so that they are centred together and fnUpdate can hide them
    // in one step when the stock text takes their place.
    if (eng::Node* node = eng::Node::create()) {
        m_pPriceNode[i] = node;
        cs::place(node, eng::Vec2(0.5f, 0.5f), eng::Vec2(kBuyWidth * 0.5f, kBuyHeight * 0.5f), buy);
        eng::Size coin;
        if (eng::Sprite* coinIcon = cs::shopFrame(cs::kCoinFrame)) {
            coinIcon->setScale(kCoinScale);
            // The content size ignores scale, so it is multiplied here. A coin 40 wide counts as
            // 24.8, and the amount then starts at 30.8. Without a coin picture the size stays zero
            // and the amount starts at 6.
            coin = eng::Size(coinIcon->getContentSize().width * kCoinScale, coinIcon->getContentSize().height * kCoinScale);
            cs::place(coinIcon, eng::Vec2(0.f, 0.f), eng::Vec2(0.f, 0.f), node);
        }
        // The amount is written only here; fnUpdate shows or hides the node but does not rewrite
        // the number.
        eng::Label* price = cs::shopLabel(lumareef::formatText("%d", {row.cells[i].price}), 24.f);
        eng::Size label;
        if (price != nullptr) {
            price->setTextColor(kWhite);
            cs::place(price, eng::Vec2(0.f, 0.5f), eng::Vec2(coin.width + 6.f, coin.height * 0.5f), node);
            label = price->getContentSize();
        }
        // Set last because both widths must be known. The 10 covers the gap of 6 and 4 to spare;
        // the height is the taller of the two.
        node->setContentSize(eng::Size(coin.width + label.width + 10.f, std::max(coin.height, label.height)));
    }
    // The 10 is a sample number, replaced by the real stock in fnUpdate.
    m_pStockLB[i] = cs::shopLabel(lumareef::formatText(lumareef::popupText(cs::text::kStockOnButton), {10}), 30.f);
    if (m_pStockLB[i] != nullptr) m_pStockLB[i]->setTextColor(kWhite);
    cs::place(m_pStockLB[i], eng::Vec2(0.5f, 0.5f), eng::Vec2(kBuyWidth * 0.5f, kBuyHeight * 0.5f), buy);
}

// Brings the row in line with the player's state and returns true only when this row received the
// first-purchase arrow. It can be called repeatedly, since each call resets what the last one
// showed.
bool GameAquariumUITapDecoSlot::fnUpdate(int totalClears) {
    if (m_pDeco == nullptr) return false;
    cs::RowFacts facts;
    facts.clears = cs::playerClears();
    // The caller's total replaces the one just read, so the lock is judged by the number passed
    // in.
    facts.clears.total = totalClears;
    facts.puzzleKindKnown = data()->fnFindPuzzleGameInfoAtIndex(m_pDeco->eUnlockPuzzle) != nullptr;
    facts.japanese = GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage() == "ja";
    const cs::RowView view = cs::decoRowView(rowOf(*m_pDeco), facts);

    // Start from the locked look, with no buy buttons and the bar showing. The unlocked branch
    // then brings back only the columns in the view, so a column absent from it stays without a
    // button.
    for (eng::ui::Button* buy : m_pBuyBtn)
        if (buy != nullptr) buy->setVisible(false);
    if (m_pUnlockBar != nullptr) m_pUnlockBar->setVisible(true);
    if (view.background && m_pBG != nullptr) m_pBG->setColor(cs::colour3(*view.background));
    if (view.locked) {
        cs::showLockBar(view, m_pUnlockBar, m_pUnlockLB, m_pPuzzleIcon);
        for (eng::Sprite* badge : m_pCountBadge)
            if (badge != nullptr) badge->setVisible(false);
    } else {
        if (view.bindRedDot) user()->fnNewOpenRedDotAtDecoOpen(m_pDeco, m_pRedDot);
        for (const cs::ColumnView& column : view.columns) {
            const std::size_t i = std::size_t(column.cellIndex);
            if (eng::ui::Button* buy = m_pBuyBtn[i]) {
                buy->setVisible(column.buyShown);
                if (m_pStockLB[i] != nullptr) {
                    m_pStockLB[i]->setVisible(column.stockText.has_value());
                    if (column.stockText) {
                        m_pStockLB[i]->setString(lumareef::formatText(lumareef::popupText(column.stockText->text),
                                                                      {column.stockText->value}));
                        m_pStockLB[i]->setScale(1.f);
                        const float width = m_pStockLB[i]->getContentSize().width;
                        // Fits the text to 87% of the button, about 116.6. A text 80 wide grows to
                        // 1.46 and one 200 wide shrinks to 0.58; an empty width is skipped to
                        // avoid dividing by zero.
                        if (width > 0.f) m_pStockLB[i]->setScale(kBuyWidth * 0.87f / width);
                    }
                }
                if (m_pPriceNode[i] != nullptr) m_pPriceNode[i]->setVisible(column.price.has_value());
            }
            if (m_pCountBadge[i] != nullptr) m_pCountBadge[i]->setVisible(true);
            if (m_pCountLB[i] != nullptr && column.owned) m_pCountLB[i]->setString(*column.owned);
        }
        // CBBtn reads the bar's visibility as the row's lock state, so hiding or showing it also
        // changes what a tap does.
        if (m_pUnlockBar != nullptr) m_pUnlockBar->setVisible(false);
    }

    // An arrow from an earlier refresh goes first, before m_pArrow can be given a new one.
    fnDestroyArrow();
    GameGuideMgr* guide = GameGuideMgr::getShareGameGuideMgr();
    cs::FirstPurchaseArrow arrow(guide->getFirstDecoIndecator());
    if (!arrow.decoRow(int(m_pDeco->eKind))) return false;
    // Lowered as soon as this row takes the arrow, so the next refresh, of this row or another,
    // reads a cleared flag.
    guide->setFirstDecoIndecator(false);
    // The middle column is the one that both layouts build.
    m_pArrow = cs::firstPurchaseArrow(m_pBuyBtn[kThemeColumn]);
    return true;
}

// Clearing the pointer lets the destructor, the refresh and the tap all call this, with or without
// an arrow present.
void GameAquariumUITapDecoSlot::fnDestroyArrow() {
    if (m_pArrow != nullptr) m_pArrow->removeFromParentAndCleanup(true);
    m_pArrow = nullptr;
}

// Gathers plain facts, lets decoTap decide, then carries the decision out. Rules belong in
// decoTap; this method only reads state and applies the result.
void GameAquariumUITapDecoSlot::CBBtn(eng::Ref* sender, TouchEventType event) {
    auto* button = dynamic_cast<eng::ui::Button*>(sender);
    cs::DecoTapFacts facts;
    facts.touchEnded = event == TouchEventType::ENDED;
    facts.shopOnTop = cs::shopOnTop();
    facts.levelUpLock = cs::levelUpLock();
    facts.hasRecord = m_pDeco != nullptr;
    facts.colour = (button != nullptr ? button->getTag() : 0) + 1;
    tagAQUARIUMDECOCELL* cell = nullptr;
    if (m_pDeco != nullptr) {
        const cs::DecoRow row = rowOf(*m_pDeco);
        facts.locked = m_pUnlockBar != nullptr && m_pUnlockBar->isVisible();
        facts.unlock = row.deco.unlock;
        facts.clears = cs::playerClears();
        facts.puzzleKindKnown = data()->fnFindPuzzleGameInfoAtIndex(m_pDeco->eUnlockPuzzle) != nullptr;
        facts.themes = row.themes;
        facts.currentTheme = row.currentTheme;
        // The title is looked up only for a single theme. decoTap needs it to name the theme in
        // its notice, and without the theme's record a tap in another theme does nothing.
        if (row.themes.size() == 1)
            if (const tagAQUARIUMBGDATA* theme = data()->fnFindAquariumBGDataAtIndex(m_pDeco->vecTheme.front()))
                facts.themeTitle = theme->nTitle;
        facts.decoLimit = cs::themeDecoLimit();
        facts.decoInAquarium = cs::shopAquarium().decorations();
        // Points into the record itself, so that a later stock change reaches the player's data;
        // the first cell of the colour counts.
        for (tagAQUARIUMDECOCELL& c : m_pDeco->arrCell)
            if (int(c.eColor) == facts.colour && cell == nullptr) cell = &c;
        // arrCell is searched by colour while row.cells is indexed by colour minus one. A colour
        // without a cell is marked as missing, which decoTap answers without a purchase.
        if (cell != nullptr) facts.cell = row.cells[std::size_t(facts.colour - 1)];
        else facts.cell.exists = false;
        facts.limitCount = m_pDeco->nLimitCount;
        facts.ownsAny = cs::ownsAny(row);
        facts.balances = cs::playerBalances();
    }
    cs::LiveTapQueries queries;
    // The queries can move the tutorial on or end guides. decoTap asks none for a touch that has
    // not ended, so a press or a move has no such effect.
    const cs::TapDecision decision = cs::decoTap(facts, queries);
    if (!facts.touchEnded) {
        cs::pressFeedback(sender, event, false);
        return;
    }
    // These run before the action, while the row is still in an open shop. markSeen is set only
    // when a record exists, so m_pDeco is not null there.
    if (decision.removeArrow) fnDestroyArrow();
    if (decision.buttonSound) cs::buttonSound();
    if (decision.markSeen) user()->fnNewOpenRedDotAtDecoTouch(m_pDeco, true);
    const auto colour = eAQUARIUM_COLOR_KIND(facts.colour);
    switch (decision.action) {
        case cs::TapAction::Nothing: break;
        case cs::TapAction::Notice: cs::openNotice(decision, nullptr, m_pDeco); break;
        case cs::TapAction::PlaceFromStock: {
            // The closing shop releases this row: keep it until the tap is done.
            const eng::RefPtr<GameAquariumUITapDecoSlot> keepAlive(this);
            // The aquarium is asked before the stock is touched: with 3 in stock, acceptance
            // leaves 2 and a refusal leaves 3.
            const bool took = cs::shopAquarium().takeDeco(m_pDeco, colour, eWHERE_ADD_CREATURE_INVEN);
            const cs::StockPlacement placement = cs::placementAfterStock(took, true);
            // The count falls before applyPlacement, so the save that the placement asks for comes
            // after the change.
            if (cell != nullptr && placement.stockChange != 0) cs::changeStock(cell->nCount, placement.stockChange);
            cs::applyPlacement(placement, true);
            break;
        }
        case cs::TapAction::Confirm: {
            auto* preview = new DecoBase();  // autoreleased by its constructor; the confirmation keeps it
            // Nothing is paid here; the confirmation does that. If the preview cannot be set up,
            // no popup opens.
            if (preview->fnInitMinimization(m_pDeco, colour))
                GamePopupMgr::getShareGamePopupMgr()->fnGamePopupBuyCreature(nullptr, preview);
            break;
        }
        // decoTap does not return this action, as it refuses the tap until the tutorial is
        // finished; the case completes the switch.
        case cs::TapAction::TutorialBuy: break;
    }
    if (decision.pressFeedback) cs::pressFeedback(sender, event, false);
}

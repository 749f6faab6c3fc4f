// GameAquariumUITapFishSlot: building a fish row (with the word column of a letter-priced size) or a letters-for-coins
// row, its refresh, and per frame the remaining time and the word caption's bounce.
#include "aquarium/popups/game_aquarium_ui_tap_fish_slot.h"

#include <algorithm>
#include <string>

#include "aquarium/popups/creature_buy_word_rules.h"
#include "aquarium/popups/creature_shop_facts.h"
#include "aquarium/popups/creature_shop_lock_bar.h"
#include "aquarium/popups/creature_shop_nodes.h"
#include "aquarium/popups/creature_shop_tabs_rules.h"
#include "aquarium/popups/game_popup_aquarium_creature_list.h"
#include "base/text_format.h"
#include "core/game_label_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "data/records/event_records.h"
#include "data/records/puzzle_records.h"
#include "data/records/user_records.h"
#include "engine/action_interval.h"
#include "engine/clock.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"
#include "engine/log.h"
#include "popup/plain_popup.h"

namespace cs = lumareef::creature_shop;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Heights are in the row's own space: the title sits at y 286, while the background, 234 tall and
// centred at y 125, covers y 8 to 242 beneath it.
constexpr float kRowWidth = 530.f;
constexpr float kRowHeight = 322.f;
constexpr float kBackgroundHeight = 234.f;
constexpr float kIconBox = 111.f;
// Also the local space of the button's children: price and stock text are both centred at (67,
// 28).
constexpr float kBuyWidth = 134.f;
constexpr float kBuyHeight = 56.f;
const eng::Color4B kWhite{255, 255, 255, 255};
const eng::Color4B kExpColour{59, 86, 85, 255};
const eng::Color3B kSeparator{179, 215, 218};
const eng::Color3B kLockBar{217, 220, 221};
const eng::Color4B kExchangeTitle{81, 159, 165, 255};
constexpr const char* kWordButtonFrame = "creature_shop_event02.png";

GameData* data() { return GameData::getShareGameData(); }

eng::Color4B colour4(const std::array<uint8_t, 4>& c) { return eng::Color4B(c[0], c[1], c[2], c[3]); }

bool japanese() { return GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage() == "ja"; }

// The shop's running event when this row belongs to it: the group of EventSkin + 1.
const tagEVENTINFO* ownEvent(const GamePopupAquariumCreatureList* shop, int group) {
    // Groups 2 to 12 pair with EventSkin 1 to 11, so a group 5 fish gets the event only while
    // EventSkin is 4. Callers take null as "draw the row without event dressing".
    const tagEVENTINFO* event = shop != nullptr ? shop->getEventInfo() : nullptr;
    if (event == nullptr || group < 2 || group > 12 || event->EventSkin != group - 1) return nullptr;
    return event;
}

// The word column's facts: the cell, the letters held and the running event's letter colours.
cs::WordColumnFacts wordColumnFacts(const tagEVENTINFO& event, const tagAQUARIUMFISHCELL& cell, int group) {
    // The caller has already checked that an event is running, which is why eventRunning is set
    // without a test. The colour lookup keeps a reference to the event, so the facts must not
    // outlive it; fnBuildColumn uses them up within one expression.
    cs::WordColumnFacts facts;
    facts.eventRunning = true;
    facts.letterPriced = cell.nPriceType == cs::kWordPriceType;
    facts.stock = cell.nCount;
    facts.group = group;
    facts.wordPrice = cell.strWordPrice;
    facts.heldLetters = [](const std::string& letter) {
        return int32_t(GameUserData::getShareGameUserData()->fnGetWordEventWordCount(letter));
    };
    facts.letterColour = [&event](const std::string& spell) -> std::optional<cs::Rgb> {
        // The first letter with this spelling decides the colour; a letter the event does not list
        // gives no colour rather than a default.
        for (const auto& letter : event.letters)
            if (letter->spell == spell) return cs::Rgb{letter->colour.r, letter->colour.g, letter->colour.b};
        return std::nullopt;
    };
    return facts;
}

eng::Label* whiteLabel(const std::string& text, float size) {
    eng::Label* label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreateTTF(
        text, "", size, eng::Size(), eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    if (label != nullptr) label->setTextColor(kWhite);
    return label;
}

}  // namespace

// Sized here and not in the init methods, so a fish row and an exchange row take up the same space
// in the list.
GameAquariumUITapFishSlot::GameAquariumUITapFishSlot() { setContentSize(eng::Size(kRowWidth, kRowHeight)); }

GameAquariumUITapFishSlot::~GameAquariumUITapFishSlot() {
    // The tutorial points its arrows at the button it was given: never at one that is gone.
    GameTutorialMgr* tutorial = GameTutorialMgr::getShareGameTutorialMgr();
    // The null test must come first: sizes that were not built leave null entries in the array,
    // and a null tutorial button would match one of them.
    if (tutorial->getAquariumFishSlotBtn() != nullptr &&
        std::find(m_pBuyBtn.begin(), m_pBuyBtn.end(), tutorial->getAquariumFishSlotBtn()) != m_pBuyBtn.end())
        tutorial->setAquariumFishSlotBtn(nullptr);
    // Goes before the background is removed, because the arrow was made for a buy button that
    // hangs on that background.
    fnDestroyArrow();
    for (tagWORDINFO* letter : m_vecWordPrice) delete letter;
    m_vecWordPrice.clear();
    if (m_pBG != nullptr) m_pBG->removeFromParentAndCleanup(true);
    if (m_pNameLB != nullptr) m_pNameLB->removeFromParentAndCleanup(true);
}

// The arguments and the listing rule are checked before any member is set, so a refused row stays
// empty and is not appended. A row whose background cannot be created is still appended, with only
// its title.
bool GameAquariumUITapFishSlot::fnInit(GamePopupAquariumCreatureList* shop, eng::ui::ListView* list,
                                       tagAQUARIUMFISHDATA* fish) {
    if (shop == nullptr || list == nullptr || fish == nullptr) return false;
    if (!cs::fishRowListed(cs::fishFacts(*fish))) return false;
    // Both pointers must be set before building starts: the column and price builders read them
    // without testing for null.
    m_pShop = shop;
    m_pFish = fish;
    const int group = int(fish->eEventType);
    const cs::GroupStyle& style = cs::groupStyle(group);

    m_pNameLB = cs::shopLabel(lumareef::popupText(fish->nNameIndex), 30.f);
    if (m_pNameLB != nullptr) {
        m_pNameLB->setTextColor(colour4(style.nameColour));
        cs::place(m_pNameLB, eng::Vec2(0.5f, 0.5f), eng::Vec2(265.f, 286.f), this);
        const eng::Size name = m_pNameLB->getContentSize();
        m_pRedDot = cs::shopFrame("red_dot.png");
        // The dot is a child of the name label, so its position follows the text: a name 120 wide
        // puts the dot's left edge at x 130, level with the middle of the text.
        cs::place(m_pRedDot, eng::Vec2(0.f, 0.5f), eng::Vec2(name.width + 10.f, name.height * 0.5f), m_pNameLB);
        // Must begin hidden, since fnUpdate reads the dot's visibility as the row's new-fish
        // state.
        if (m_pRedDot != nullptr) m_pRedDot->setVisible(false);
    }

    m_pBG = fnCreateBackground();
    if (m_pBG != nullptr) fnBuildBackground();
    // Lower kinds get the higher order: kind 3 becomes -3 and kind 7 becomes -7.
    setLocalZOrder(-int(fish->eKind));
    list->pushBackCustomItem(this);
    return true;
}

// Shared by fish rows and exchange rows. The sprite is returned unattached; each caller fills it
// first and adds it to the row afterwards. The tint is only the starting colour, as fnUpdate may
// replace it on a fish row.
eng::Scale9Sprite* GameAquariumUITapFishSlot::fnCreateBackground() {
    eng::Scale9Sprite* bg = cs::shopNineSlice("popup/creature_shop/creature_shop_slot_bg.png",
                                              eng::Rect(0.f, 0.f, 68.f, 68.f), eng::Rect(21.f, 23.f, 25.f, 24.f));
    if (bg == nullptr) return nullptr;
    bg->setContentSize(eng::Size(kRowWidth, kBackgroundHeight));
    bg->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    bg->setPosition(eng::Vec2(265.f, 125.f));
    bg->setColor(cs::colour3(cs::kRowBackground));
    return bg;
}

// Needs m_pBG, which both callers have tested. If the box picture is missing, the label stays null
// and fnTick leaves the time out. The "00:00" is a placeholder until the first tick writes the
// real remaining time.
void GameAquariumUITapFishSlot::fnBuildTimeBox(const tagEVENTINFO& event) {
    const eng::Size bg = m_pBG->getContentSize();
    m_pTimeBox = cs::shopImage(lumareef::formatText("eventskin/%s/time_bg.png", {event.FolderName}));
    cs::place(m_pTimeBox, eng::Vec2(1.f, 1.f), eng::Vec2(bg.width - 10.f, bg.height - 10.f), m_pBG);
    if (m_pTimeBox == nullptr) return;
    m_pTimeLB = cs::shopLabel("00:00", 32.f);
    const eng::Size box = m_pTimeBox->getContentSize();
    if (m_pTimeLB != nullptr) m_pTimeLB->setTextColor(kWhite);
    cs::place(m_pTimeLB, eng::Vec2(0.5f, 0.5f), eng::Vec2(box.width * 0.5f, box.height * 0.5f), m_pTimeBox);
}

// Fills the background from the back forwards: event picture, time box, sale mark, separators,
// lock bar, then the columns. It relies on m_pFish, m_pShop and m_pBG being set by fnInit.
void GameAquariumUITapFishSlot::fnBuildBackground() {
    tagAQUARIUMFISHDATA* fish = m_pFish;
    const int group = int(fish->eEventType);
    GamePopupAquariumCreatureList* shop = m_pShop;
    const eng::Size bg = m_pBG->getContentSize();

    // Group 1 gets its picture whether or not an event is running. Groups 2 to 12 need their own
    // event to be the running one, and any other group keeps the bare background.
    if (group == 1) {
        cs::place(cs::shopFrame(cs::kEventCoinRowBackground), eng::Vec2(0.5f, 0.5f),
                  eng::Vec2(bg.width * 0.5f, bg.height * 0.5f), m_pBG);
    } else if (const tagEVENTINFO* event = ownEvent(shop, group)) {
        cs::place(cs::shopImage(lumareef::formatText(cs::eventRowBackground(event->EventSkin), {event->FolderName})),
                  eng::Vec2(0.5f, 0.5f), eng::Vec2(bg.width * 0.5f, bg.height * 0.5f), m_pBG);
        // A word event gets its picture but no time box, so m_pTimeLB stays null for its rows.
        if (event->eventkind != cs::kWordEventKind) fnBuildTimeBox(*event);
    }
    // The same check decides the price in fnBuildColumn. Mark and price are both settled while the
    // row is built; fnUpdate redraws neither.
    if (data()->fnCurrentEventCheck(fish)) {
        m_pSaleMark = cs::shopImage("popup/roulette/creature_shop_sale.png");
        cs::place(m_pSaleMark, eng::Vec2(0.f, 1.f), eng::Vec2(0.f, bg.height), m_pBG);
    }
    // Two lines at x 177 and 354 cut the 530 wide row into three. The counter rises only for lines
    // really created, so a missing picture leaves it lower.
    if (!cs::singleSizeKind(int(fish->eKind))) {
        for (const float x : {177.f, 354.f}) {
            eng::Sprite* line = cs::shopImage("popup/creature_shop/line.png");
            if (line == nullptr) continue;
            line->setColor(kSeparator);
            cs::place(line, eng::Vec2(0.5f, 0.5f), eng::Vec2(x, 148.f), m_pBG);
            ++m_nSeparators;
        }
    }
    // The bar is centred at y 47, the same height as the ordinary buy buttons, so the two cover
    // the same strip and fnUpdate shows one or the other. Its text stays empty until a locked
    // refresh fills it.
    m_pLockBar = cs::shopNineSlice("popup/creature_shop/unlock_info_bg.png", eng::Rect(0.f, 0.f, 42.f, 42.f),
                                   eng::Rect(12.f, 13.f, 19.f, 17.f));
    if (m_pLockBar != nullptr) {
        m_pLockBar->setContentSize(eng::Size(488.f, 56.f));
        m_pLockBar->setColor(kLockBar);
        cs::place(m_pLockBar, eng::Vec2(0.5f, 0.5f), eng::Vec2(bg.width * 0.5f, 47.f), m_pBG);
        m_pLockLB = cs::shopLabel("", 30.f);
        cs::place(m_pLockLB, eng::Vec2(0.5f, 0.5f), eng::Vec2(244.f, 28.f), m_pLockBar);
    }
    // A column's place on the row and its size are separate values: the place gives only the x
    // position, while the size picks the cell and the array slot.
    const cs::Columns columns = cs::fishColumns(int(fish->eKind));
    float iconScale = 0.f;  // the first column's, kept for the others
    for (int i = 0; i < columns.count; ++i)
        fnBuildColumn(columns.items[std::size_t(i)].column, int(columns.items[std::size_t(i)].size), iconScale);

    // Attached last, after nodes that fnBuildColumn has already added straight to the row; those
    // are given an order of 10 so that they lie over the background.
    addChild(m_pBG);
}

// Builds the parts for one size. Sizes count from 1 and the arrays from 0, so size 2 fills slot 1.
// iconScale is read and written: the first column with an icon sets it and later ones reuse it.
void GameAquariumUITapFishSlot::fnBuildColumn(int column, int size, float& iconScale) {
    const int index = size - 1;
    const float x = float(column) * cs::kColumnWidth;
    // May be null; the column is then built as an ordinary one with a price of 0.
    const tagAQUARIUMFISHCELL* cell = cs::shopFishCell(*m_pFish, size);
    const int group = int(m_pFish->eEventType);
    const cs::GroupStyle& style = cs::groupStyle(group);
    const tagEVENTINFO* event = m_pShop->getEventInfo();
    const bool letterPriced = cell != nullptr && cell->nPriceType == cs::kWordPriceType;
    // Ordinary unless a running event prices this size in letters.
    const cs::WordColumn word =
        event != nullptr && letterPriced ? cs::wordColumn(wordColumnFacts(*event, *cell, group)) : cs::WordColumn{};

    // The kind is padded to two digits and the file name is used twice, so kind 3 gives a folder
    // starting with "03_", and inside it a folder named by file name, colour and size.
    const std::string icon = lumareef::formatText(
        "aquarium/fish/%02d_%s/%s_%s_%s/ico.png",
        {int(m_pFish->eKind), m_pFish->strFileName, m_pFish->strFileName,
         data()->fnGetAquariumColorName(cs::kShopFishColour),
         data()->fnGetFishSizeName(eAQUARIUM_FISH_SIZE_KIND(size))});
    m_pIconBtn[std::size_t(index)] = cs::shopPictureButton(icon, false);
    if (eng::ui::Button* button = m_pIconBtn[std::size_t(index)]) {
        if (iconScale <= 0.f) {
            const eng::Size own = button->getContentSize();
            // Starting from 1 means icons are only ever shrunk. An icon of 222 by 150 gives 0.5
            // for the width and 0.74 for the height, so 0.5 is kept. Sharing that scale keeps the
            // sizes of a fish in true proportion to each other.
            iconScale = 1.f;
            if (own.width > 0.f) iconScale = std::min(iconScale, kIconBox / own.width);
            if (own.height > 0.f) iconScale = std::min(iconScale, kIconBox / own.height);
        }
        button->setScale(iconScale);
        button->setTag(index);
        // The price type alone picks the icon's handler, so a letter-priced icon goes to CBWordBtn
        // even when the button below turns out to be an ordinary one.
        if (letterPriced) button->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBWordBtn(s, e); });
        else button->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBBtn(s, e); });
        cs::place(button, eng::Vec2(0.5f, 0.5f), eng::Vec2(x + 89.f, 138.f), m_pBG);
    }

    const std::string exp = lumareef::formatText("+ %d", {m_pFish->nExp});
    // Moves icon and text left by 6 per character to keep the pair roughly centred. "+ 15" has 4
    // characters, so the shift is 24: the icon ends at x + 79 and the text starts at x + 85.
    const float shift = 6.f * float(exp.size());
    eng::Sprite* expIcon = cs::shopFrame("popup_exp_32.png");
    cs::scaleToWidth(expIcon, 16.f);
    cs::place(expIcon, eng::Vec2(1.f, 0.5f), eng::Vec2(x + 103.f - shift, 215.f), this, 10);
    if (eng::Label* expLB = cs::shopLabel(exp, 24.f)) {
        const tagEVENTINFO* own = ownEvent(m_pShop, group);
        // White is used only on a group 2 row while its own event runs; other rows keep the dark
        // text.
        expLB->setTextColor(group == 2 && own != nullptr && own->EventSkin == 1 ? kWhite : kExpColour);
        if (expIcon != nullptr) cs::scaleToHeight(expLB, expIcon->getContentSize().height * expIcon->getScale());
        cs::place(expLB, eng::Vec2(0.f, 0.5f), eng::Vec2(x + 109.f - shift, 215.f), this, 10);
    }

    m_pOwnedBox[std::size_t(index)] =
cs::shopPicture(style.ownedBox);
    cs::place(m_pOwnedBox[std::size_t(index)], eng::Vec2(0.5f, 0.5f), eng::Vec2(x + 92.f, 232.f), m_pBG);
    m_pOwnedLB[std::size_t(index)] = cs::shopLabel("99/99", 20.f);
    if (m_pOwnedLB[std::size_t(index)] != nullptr) m_pOwnedLB[std::size_t(index)]->setTextColor(kWhite);
    // The box hangs on the background and the count on the row. The background's lower edge is at
    // y 8, so the box's 232 and the count's 240 are the same height on screen.
    cs::place(m_pOwnedLB[std::size_t(index)], eng::Vec2(0.5f, 0.5f), eng::Vec2(x + 92.f, 240.f), this, 10);

    // A word column has no price node or stock label. Those slots stay null, which is why fnUpdate
    // tests each one before using it.
    if (word.button == cs::WordColumnButton::Word) {
        fnBuildWordColumn(index, word);
        return;
    }
    eng::ui::Button* buy = cs::shopPictureButton("popup/creature_shop/buy_btn.png", true);
    m_pBuyBtn[std::size_t(index)] = buy;
    if (buy == nullptr) return;
    // Lets the button keep the size set on the next line instead of taking the size of its
    // picture.
    buy->ignoreContentAdaptWithSize(false);
    buy->setContentSize(eng::Size(kBuyWidth, kBuyHeight));
    // A colour handed back by the word rules wins over the group's own button colour.
    buy->setColor(cs::colour3(word.ordinaryColour.value_or(style.buyButton)));
    buy->setPressedActionEnabled(true);
    buy->setTag(index);
    buy->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBBtn(s, e); });
    cs::place(buy, eng::Vec2(0.5f, 0.5f), eng::Vec2(x + 89.f, 47.f), m_pBG);
    // Must follow the storing of the button in m_pBuyBtn, because the price node is attached to it
    // from there.
    fnBuildPriceNode(index, cell != nullptr ? cs::fishPrice(cell->nPrice, data()->fnCurrentEventCheck(m_pFish)) : 0);
    // Shares the button's centre with the price node; fnUpdate decides from the row view which of
    // them is visible.
    m_pStockLB[std::size_t(index)] = cs::shopLabel("", 30.f);
    if (m_pStockLB[std::size_t(index)] != nullptr) m_pStockLB[std::size_t(index)]->setTextColor(kWhite);
    cs::place(m_pStockLB[std::size_t(index)], eng::Vec2(0.5f, 0.5f), eng::Vec2(kBuyWidth * 0.5f, kBuyHeight * 0.5f),
              buy);
    // The large size of the tutorial's fish is where its arrows point while it runs.
    GameTutorialMgr* tutorial = GameTutorialMgr::getShareGameTutorialMgr();
    // Slot 2 is size 3. The destructor withdraws this pointer if the tutorial still holds it when
    // the row goes.
    if (index == 2 && int(m_pFish->eKind) == cs::kTutorialFishKind && !tutorial->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false))
        tutorial->setAquariumFishSlotBtn(buy);
}

// The price letters and the "enough letters" flag are stored before the button is tested, so they
// are there even if its picture is missing. The flag is the state at building time; fnWordBounce
// reads it on each tick.
void GameAquariumUITapFishSlot::fnBuildWordColumn(int index, const cs::WordColumn& word) {
    // The word button stands at the bottom centre whatever the column: letter-priced fish come in one size.
    eng::ui::Button* button = cs::shopFrameButton(kWordButtonFrame);
    m_pBuyBtn[std::size_t(index)] = button;
    for (const auto& [letter, count] : word.wordPrice) m_vecWordPrice.push_back(new tagWORDINFO{letter, count});
    m_bWordBuyCheck = word.lettersEnough;
    if (button == nullptr) return;
    button->setPressedActionEnabled(false);
    button->setTag(index);
    button->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBWordBtn(s, e); });
    cs::place(button, eng::Vec2(0.5f, 0.f), eng::Vec2(m_pBG->getContentSize().width * 0.5f, 0.f), m_pBG);
    fnWordCaption(button);
    const eng::Size size = button->getContentSize();
    const tagAQUARIUMFISHCELL* cell = cs::shopFishCell(*m_pFish, index + 1);
    m_pWordPriceLB = whiteLabel(cell != nullptr ? cell->strWordPrice : std::string(), 30.f);
    if (m_pWordPriceLB == nullptr) return;
    cs::place(m_pWordPriceLB, eng::Vec2(0.f, 0.5f), eng::Vec2(size.width * 0.1f, size.height * 0.5f), button);
    // Stops at the shorter of the text and the colour list: five letters with three colours tint
    // the first three and leave the last two white.
    const int letters = m_pWordPriceLB->getStringLength();
    for (int i = 0; i < letters && std::size_t(i) < word.letterColours.size(); ++i)
        if (eng::Sprite* letter = m_pWordPriceLB->getLetter(i))
            letter->setColor(cs::colour3(word.letterColours[std::size_t(i)]));
}

// Used by both kinds of word button. The label is kept in m_pWordLB, the one fnWordBounce
// animates, so a row has a single bouncing caption.
void GameAquariumUITapFishSlot::fnWordCaption(eng::Node* button) {
    const eng::Size size = button->getContentSize();
    m_pWordLB = cs::shopLabel(lumareef::popupText(cs::kWordCaptionText), 30.f);
    if (m_pWordLB != nullptr) m_pWordLB->setTextColor(kWhite);
    cs::place(m_pWordLB, eng::Vec2(0.5f, 0.5f), eng::Vec2(size.width * 0.85f, size.height * 0.5f), button);
}

// Builds the other kind of row this class can be. m_pFish stays null, so fnUpdate does nothing for
// it, and no lock bar, columns or price nodes are made.
bool GameAquariumUITapFishSlot::fnWordBuyCoinInit(GamePopupAquariumCreatureList* shop, eng::ui::ListView* list,
                                                  tagEVENTWORDBUYCOIN* row) {
    if (shop == nullptr || list == nullptr || row == nullptr) return false;
    // Tested before any member is set, so a bad row is logged and left out of the list.
    if (cs::exchangeRowBad(cs::ExchangeRow{row->wordcount, row->coincount})) {
        eng::log("### fnWordBuyCoinInit bad row index %d wordcount %d coincount %d ###", row->index, row->wordcount,
                 row->coincount);
        return false;
    }
    m_pShop = shop;
    m_pWordBuyCoin = row;
    m_pNameLB = cs::shopLabel(
        lumareef::formatText("%d %s", {row->coincount, lumareef::popupText(row->nameindex)}), 30.f);
    if (m_pNameLB != nullptr) {
        m_pNameLB->setTextColor(kExchangeTitle);
        cs::place(m_pNameLB, eng::Vec2(0.5f, 0.5f), eng::Vec2(265.f, 286.f), this);
    }
    m_pBG = fnCreateBackground();
    if (m_pBG != nullptr) {
        const eng::Size bg = m_pBG->getContentSize();
        const tagEVENTINFO* event = shop->getEventInfo();
        // Null without a running event or for a skin that has no decoration; the row then keeps
        // the bare background.
        const char* decoration = event != nullptr ? cs::exchangeRowDecoration(event->EventSkin) : nullptr;
        if (decoration != nullptr)
            cs::place(cs::shopImage(lumareef::formatText(decoration, {event->FolderName})), eng::Vec2(0.5f, 0.5f),
                      eng::Vec2(bg.width * 0.5f, bg.height * 0.5f), m_pBG);
        if (event != nullptr && event->eventkind != cs::kWordEventKind) fnBuildTimeBox(*event);
        if (eng::ui::Button* button = cs::shopFrameButton(kWordButtonFrame)) {
            button->setPressedActionEnabled(false);
            button->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBWordBuyCoinBtn(s, e); });
            cs::place(button, eng::Vec2(0.5f, 0.f), eng::Vec2(bg.width * 0.5f, 0.f), m_pBG);
            // Kept in the slot of the word fish's size, so getBuyBtn finds a word button at the
            // same index in both kinds of row.
            m_pBuyBtn[std::size_t(cs::kWordFishSize - 1)] = button;
            const eng::Size size = button->getContentSize();
            eng::Sprite* letters = cs::shopFrame("word.png");
            if (letters != nullptr) letters->setScale(0.5f);
            // The picture ends at 35% of the button's width and the count starts at 36%. On a
            // button 500 wide that is x 175 and 180, with the caption centred at 425.
            cs::place(letters, eng::Vec2(1.f, 0.5f), eng::Vec2(size.width * 0.35f, size.height * 0.5f), button);
            cs::place(whiteLabel(lumareef::formatText("%d", {row->wordcount}), 38.f), eng::Vec2(0.f, 0.5f),
                      eng::Vec2(size.width * 0.36f, size.height * 0.5f), button);
            fnWordCaption(button);
        }
        cs::place(cs::shopFrame(row->image), eng::Vec2(0.5f, 0.5f), eng::Vec2(bg.width * 0.5f, bg.height * 0.59f),
                  m_pBG);
        addChild(m_pBG);
    }
    // Rows with a lower index get the higher order, as fish rows do by kind.
    setLocalZOrder(-row->index);
    list->pushBackCustomItem(this);
    return true;
}

// Puts the currency icon and the price on a button that must already be in m_pBuyBtn. The node has
// a centred anchor, so whatever size it is given at the end, the pair stays in the middle of the
// button.
void GameAquariumUITapFishSlot::fnBuildPriceNode(int index, int price) {
    eng::ui::Button* buy = m_pBuyBtn[std::size_t(index)];
    eng::Node* node = eng::Node::create();
    if (node == nullptr) return;
    m_pPriceNode[std::size_t(index)] = node;
    cs::place(node, eng::Vec2(0.5f, 0.5f), eng::Vec2(kBuyWidth * 0.5f, kBuyHeight * 0.5f), buy);
    const cs::GroupStyle& style = cs::groupStyle(int(m_pFish->eEventType));
    const tagEVENTINFO* event = m_pShop->getEventInfo();
    eng::Sprite* icon = nullptr;
    switch (style.priceIcon) {
        case cs::PriceIcon::CoinFrame: icon = cs::shopFrame(cs::kCoinFrame); break;
        case cs::PriceIcon::EventCoin: icon = cs::shopImage(cs::kEventCoinIcon); break;
        case cs::PriceIcon::Candy:
            // The candy picture lies in the running event's folder, so without an event there is
            // no icon.
            if (event != nullptr) icon = cs::shopImage(lumareef::formatText(cs::kCandyIcon, {event->FolderName}));
            break;
    }
    // Without an icon the price text is not built either: the node stays empty with no size, and
    // the size's price label stays null.
    if (icon == nullptr) {
        node->setContentSize(eng::Size(0.f, 0.f));
        return;
    }
    eng::Size shown;
    if (style.priceIcon == cs::PriceIcon::EventCoin) {
        cs::scaleToWidth(icon, 31.f);
        // The content size ignores scaling, so the shown size is worked out by hand. It is taken
        // before the tilt, which therefore does not widen the layout.
        shown = eng::Size(icon->getContentSize().width * icon->getScale(),
                          icon->getContentSize().height * icon->getScale());
        icon->setRotation(-22.f);
        // Anchored at its centre so that it turns in place, and positioned to fill the same corner
        // box as the untilted icons.
        cs::place(icon, eng::Vec2(0.5f, 0.5f), eng::Vec2(shown.width * 0.5f, shown.height * 0.5f), node);
    } else {
        cs::scaleToWidth(icon, 22.f);
        shown = eng::Size(icon->getContentSize().width * icon->getScale(),
                          icon->getContentSize().height * icon->getScale());
        cs::place(icon, eng::Vec2(0.f, 0.f), eng::Vec2(0.f, 0.f), node);
    }
    eng::Label* label = cs::shopLabel(lumareef::formatText("%d", {price}), 24.f);
    m_pPriceLB[std::size_t(index)] = label;
    float labelWidth = 0.f;
    float labelHeight = 0.f;
    if (label != nullptr) {
        label->setTextColor(kWhite);
        cs::place(label, eng::Vec2(0.f, 0.5f), eng::Vec2(shown.width + 6.f, shown.height * 0.6f), node);
        labelWidth = label->getContentSize().width;
        labelHeight = label->getContentSize().height;
    }
    // An icon 22 wide and a label 40 wide make 22 + 40 + 10 = 72: a gap of 6 before the label and
    // 4 left over after it.
    node->setContentSize(eng::Size(shown.width + labelWidth + 10.f, std::max(shown.height, labelHeight)));
}

// Collects the facts, lets cs::fishRowView decide what the row should look like, then applies that
// view to nodes built earlier. It creates nothing but the arrow, so it can run repeatedly on one
// row.
bool GameAquariumUITapFishSlot::fnUpdate(int totalClears) {
    if (m_pFish == nullptr) return false;
    cs::RowFacts facts;
    facts.clears = cs::playerClears();
    // Must come after playerClears, which fills the whole record; the caller's total then replaces
    // the one in it.
    facts.clears.total = totalClears;
    facts.creatureOfTheWeek = data()->fnCurrentEventCheck(m_pFish);
    facts.eventRunning = m_pShop != nullptr && m_pShop->getEventInfo() != nullptr;
    facts.puzzleKindKnown = data()->fnFindPuzzleGameInfoAtIndex(m_pFish->eUnlockPuzzle) != nullptr;
    facts.japanese = japanese();
    cs::RowView view = cs::fishRowView(cs::fishRow(*m_pFish), facts);

    // Starts from the locked look, with buttons hidden and the bar shown. The unlocked branch
    // undoes it, and a size the view does not list keeps its button hidden.
    for (eng::ui::Button* buy : m_pBuyBtn)
        if (buy != nullptr) buy->setVisible(false);
    if (m_pLockBar != nullptr) m_pLockBar->setVisible(true);
    if (view.background && m_pBG != nullptr) m_pBG->setColor(cs::colour3(*view.background));

    if (view.locked) {
        // A daily fish keeps its owned boxes and counts on show even while the row is locked.
        for (eng::Sprite* box : m_pOwnedBox)
            if (box != nullptr && !m_pFish->nDaily) box->setVisible(false);
        for (eng::Label* owned : m_pOwnedLB)
            if (owned != nullptr && !m_pFish->nDaily) owned->setVisible(false);
        cs::showLockBar(view, m_pLockBar, m_pLockLB, m_pPuzzleIcon);
    } else {
        // Has to run before the dot's visibility is read further down, or the result would miss a
        // dot shown by this refresh.
        if (view.bindRedDot) GameUserData::getShareGameUserData()->fnNewOpenRedDotAtFishOpen(m_pFish, m_pRedDot);
        for (const cs::ColumnView& column : view.columns) {
            const std::size_t i = std::size_t(column.cellIndex);
            if (eng::ui::Button* buy = m_pBuyBtn[i]) {
                buy->setVisible(column.buyShown || column.wordColumn);
                if (m_pStockLB[i] != nullptr) {
                    m_pStockLB[i]->setVisible(column.stockText.has_value());
                    if (column.stockText) {
                        m_pStockLB[i]->setString(lumareef::formatText(lumareef::popupText(column.stockText->text),
                                                                      {column.stockText->value}));
                        // The scale goes back to 1 first, so a shrink made for an earlier, longer
                        // text does not stay. The text may fill 87% of the button, 116.58: a text
                        // 150 wide gets about 0.78, and one 100 wide stays at 1.
                        m_pStockLB[i]->setScale(1.f);
                        const float width = m_pStockLB[i]->getContentSize().width;
                        if (width > 0.f) m_pStockLB[i]->setScale(std::min(1.f, kBuyWidth * 0.87f / width));
                    }
                }
                // Only shows or hides the price; its number was written when the row was built.
                if (m_pPriceNode[i] != nullptr) m_pPriceNode[i]->setVisible(column.price.has_value());
            }
            if (m_pOwnedBox[i] != nullptr) m_pOwnedBox[i]->setVisible(true);
            if (m_pOwnedLB[i] != nullptr) {
                m_pOwnedLB[i]->setVisible(true);
                if (column.owned) m_pOwnedLB[i]->setString(*column.owned);
            }
        }
        if (m_pLockBar != nullptr) m_pLockBar->setVisible(false);
    }

    // The old arrow goes first, so that repeated refreshes do not pile arrows up on the button.
    fnDestroyArrow();
    // A locked row reports no new fish, even if its dot is still visible.
    const bool redDot = m_pRedDot != nullptr && m_pRedDot->isVisible() && !view.locked;
    view.redDot = redDot;
    GameGuideMgr* guide = GameGuideMgr::getShareGameGuideMgr();
    // Works on a copy of the guide's flag. The flag is written back only when the copy has been
    // cleared, so a refresh can turn the first-purchase guide off but not on.
    cs::FirstPurchaseArrow arrow(guide->getFirstDecoIndecator());
    const bool wantsArrow = arrow.fishRow(view, int(m_pFish->eKind));
    if (!arrow.mark() && guide->getFirstDecoIndecator()) guide->setFirstDecoIndecator(false);
    // Slot 1 is the medium size, whichever sizes the row sells.
    if (wantsArrow) m_pArrow = cs::firstPurchaseArrow(m_pBuyBtn[1]);
    return redDot;
}

void GameAquariumUITapFishSlot::fnTick(float /*dt*/) {
    // Asked of the shop again on every tick. Once there is no event the time text stays as it was
    // last written, while the caption's bounce goes on being handled.
    const tagEVENTINFO* event = m_pShop != nullptr ? m_pShop->getEventInfo() : nullptr;
    if (event != nullptr && m_pTimeLB != nullptr) {
        m_pTimeLB->setString(cs::remainingTimeText(event->end, int64_t(eng::Clock::instance().now())));
        // The width changes with the text, so the fit is worked out each time. The text may take
        // 85% of the box: with a box 200 wide, a text 180 wide is scaled to 170 / 180, about 0.94,
        // and a narrower one stays at 1.
        const float width = m_pTimeLB->getContentSize().width;
        if (width > 0.f && m_pTimeBox != nullptr)
            m_pTimeLB->setScale(std::min(0.85f * m_pTimeBox->getContentSize().width / width, 1.f));
    }
    fnWordBounce();
}

// Chooses each tick from two facts: whether the letters cover the price, and whether the caption
// has an action running. An exchange row does not set the flag, so it passes false.
void GameAquariumUITapFishSlot::fnWordBounce() {
    if (m_pWordLB == nullptr) return;
    switch (cs::wordBounceTick(m_bWordBuyCheck, m_pWordLB->getNumberOfRunningActions() > 0)) {
        case cs::BounceTick::None: return;
        case cs::BounceTick::StopAtScaleOne:
            m_pWordLB->stopAllActions();
            // Stopping in mid-bounce leaves the caption at whatever scale it had reached, so it is
            // put back to 1.
            m_pWordLB->setScale(1.f);
            return;
        case cs::BounceTick::Start: {
            m_pWordLB->stopAllActions();
            m_pWordLB->setScale(1.f);
            std::vector<eng::FiniteTimeAction*> steps;
            for (const cs::BounceStep& step : cs::kWordBounce)
                steps.push_back(eng::ScaleTo::create(step.seconds, step.scale));
            // The pause belongs to the sequence, so the caption still counts as running while it
            // rests. The sequence plays once; bouncing again depends on a later tick finding no
            // action running.
            steps.push_back(eng::DelayTime::create(cs::kWordBouncePause));
            m_pWordLB->runAction(eng::Sequence::create(steps));
            return;
        }
    }
}

// Called by each refresh of a fish row and by the destructor, often with no arrow up. Clearing the
// pointer keeps a second call from touching an arrow already removed.
void GameAquariumUITapFishSlot::fnDestroyArrow() {
    if (m_pArrow != nullptr) m_pArrow->removeFromParentAndCleanup(true);
    m_pArrow = nullptr;
}

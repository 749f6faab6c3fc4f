// GameAquariumUI: building the panel's node tree, taking it down, and the anchor points other parts fly to.
#include "aquarium/panel/game_aquarium_ui.h"

#include <algorithm>
#include <string>

#include "aquarium/deco/deco_base.h"
#include "aquarium/fish/fish_base.h"
#include "aquarium/panel/game_aquarium_ui_parts.h"
#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "base/game_math.h"
#include "base/text_format.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"
#include "play/game_play_ui_parts.h"
#include "popup/game_popup_mgr.h"

using TouchEventType = eng::ui::Widget::TouchEventType;
using lumareef::aquarium_panel::designPoint;
using lumareef::panelparts::frame;
using lumareef::panelparts::label;

namespace {

// Builds the aquarium panel's bars, buttons, red dots and dimmer, takes them down, and gives other
// parts the points they fly to. fnInit notes the running event first, because the pictures and
// bars depend on it, then builds the top, the dimmer, the skip button and the bottom row. Created
// nodes are kept in m_nodes, where null means the picture was missing. Some are also handed to the
// tutorial and guide managers as plain pointers, so taking down has to clear those as well. Panel
// positions are design points passed through designPoint, while children of a bar or button use
// that parent's own units.
const eng::Vec2 kTopBarAt(360.f, 1190.f);  // design points
const eng::Vec2 kSkipAt(690.f, 1100.f);
const eng::Vec2 kNewsAt(670.f, 1105.f);
const eng::Vec2 kAchievementAt(670.f, 1019.f);
const eng::Vec2 kRouletteAt(50.f, 1019.f);
const eng::Vec2 kDailyAt(50.f, 923.f);
const eng::Vec2 kFeedAt(670.f, 993.f);
const eng::Vec2 kShopBottomAt(97.f, 131.f);
const eng::Vec2 kPlayBottomAt(690.f, 131.f);
const eng::Vec2 kInfoPanelAt(368.f, 72.f);

// Places in the bars, in the bars' own units.
constexpr float kCurrencyIconRight = 49.f;
constexpr float kWordIconRight = 65.f;
constexpr float kCurrencyIconSize = 38.f;
constexpr float kThemeBtnX = 64.f;
constexpr float kOptionBtnX = 130.f;
constexpr float kExpBtnX = 486.f;
constexpr float kLevelBadgeWidth = 33.f;
constexpr float kShopLeftMargin = 38.f;
constexpr float kBottomMargin = 10.f;  // lowest a bottom button's lower edge may go
// This event kind moves the fixed-term bar's icon and count to the right.
constexpr int32_t kWordEventKind = 2;

const eng::Color4B kCoinTextColour(243, 159, 61, 255);
const eng::Color4B kWhite(255, 255, 255, 255);
const eng::Color4B kTimerShadow(0, 0, 0, 85);
const eng::Color3B kDimmerColour(51, 51, 51);
constexpr uint8_t kDimmerOpacity = 178;

std::string text(int index) { return GameData::getShareGameData()->fnFindLanguageByIndex(index); }

eng::Vec2 middleOf(const eng::Node* node) {
    return {node->getContentSize().width / 2.f, node->getContentSize().height / 2.f};
}

// A button of one picture for all three states: from the loaded sheets, or an image file.
eng::ui::Button* makeButton(const std::string& picture, bool file = false) {
    // The source type decides how the name is looked up, so the flag has to fit the name: a sheet
    // frame name with file set would be searched for as an image file.
    const auto source = file ? eng::ui::Widget::TextureResType::LOCAL : eng::ui::Widget::TextureResType::PLIST;
    return GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(picture, picture, picture, source, false, false);
}

eng::Sprite* fileImage(const std::string& name) {
    eng::Sprite* sprite = GameImageMgr::getShareGameImageMgr()->fnCreateImg(name, false, false, false, false);
    if (sprite != nullptr) sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    return sprite;
}

void scaleToWidth(eng::Node* node, float width) {
    // One factor serves both axes, so the proportions stay: a node 76 wide fitted to 38 gets scale
    // 0.5. A node without width keeps its scale, which avoids a division by zero.
    if (node->getContentSize().width > 0.f) node->setScale(width / node->getContentSize().width);
}
void scaleToHeight(eng::Node* node, float height) {
    // The same fit by height, with the same guard against an empty node.
    if (node->getContentSize().height > 0.f) node->setScale(height / node->getContentSize().height);
}

eng::Sprite* redDot(eng::Node* parent, eng::Vec2 anchor, eng::Vec2 at) {
    eng::Sprite* dot = frame("ui_red_dot.png");
    if (dot == nullptr) return nullptr;
    dot->setAnchorPoint(anchor);
    dot->setPosition(at);
    // As a child, the dot moves, scales and hides with its parent, so its position is in the
    // parent's unscaled units. The returned pointer is for later use and may be null.
    parent->addChild(dot);
    return dot;
}

// The event tag with its multiplier; the numbers are written once, when the tag is built.
eng::Sprite* eventTag(eng::Node* parent, eng::Vec2 at, int multiplier) {
    eng::Sprite* tag = fileImage("common/event_tag.png");
    if (tag == nullptr) return nullptr;
    tag->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    tag->setPosition(at);
    parent->addChild(tag);
    // A label that can't be made leaves the tag without its number; the tag is still returned and
    // shown.
    if (eng::Label* times = label(lumareef::formatText("x%d", {multiplier}), 34.f, kWhite)) {
        const eng::Size size = tag->getContentSize();
        times->setPosition(eng::Vec2(size.width * 0.6f, size.height * 0.57f));
        tag->addChild(times);
    }
    return tag;
}

// The daily-mission button's picture: the event skin's while an event runs, else the plain one.
struct DailyPicture {
    std::string name;
    bool file;
};
DailyPicture dailyPicture(const GameAquariumUI::BuiltEvent& event) {
    // Skin 1 has its own icon and skins 2 to 11 share another, both image files in the event's
    // folder. A running event with a skin outside 1 to 11 falls through to the plain sheet
    // picture, hence the file flag beside the name.
    if (event.ran && event.skin == 1) return {"eventskin/" + event.folder + "/icon_ghost.png", true};
    if (event.ran && event.skin >= 2 && event.skin <= 11) return {"eventskin/" + event.folder + "/icon_mistletoe.png", true};
    return {"ico_daily.png", false};
}

bool japanese() { return GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage() == "ja"; }

float viewScale() { return GameMath::getShareGameMath()->fnScreenViewSizeScale(); }

eng::Vec2 worldPoint(const eng::Node* node, eng::Vec2 local) {
    // A node's position is measured in its parent's space, so the parent does the conversion; the
    // node itself would add its own offset a second time. Without a parent the point comes back
    // unchanged.
    const eng::Node* parent = node->getParent();
    return parent != nullptr ? parent->convertToWorldSpace(local) : local;
}

}  // namespace

GameAquariumUI::GameAquariumUI() = default;

GameAquariumUI::~GameAquariumUI() {
    if (GameGuideMgr::sm_pGameGuideMgr != nullptr) GameGuideMgr::sm_pGameGuideMgr->fnArrowinit();
    clearManagerPointers(true);
}

// --- building ---

void GameAquariumUI::fnInit() {
    // Copied before anything is built, since the fixed-term bar and the daily button read m_event.
    // The later code works from this copy and doesn't ask for the event again.
    if (const tagEVENTINFO* event = GameData::getShareGameData()->fnGetCurrentEventInfo()) {
        m_event = {true, event->eventkind, event->EventSkin, event->FolderName};
    }
    fnTopUICreate();
    GamePopupMgr::getShareGamePopupMgr()->fnAquariumRedDotUpdate();
    // Covers the panel from its lower left corner, at order 2: above the icon bar at 0 and below
    // the currency bars at 3, which therefore stay bright. It starts hidden, and a missing picture
    // leaves the pointer null.
    if ((m_nodes.dimmer = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("ui_bg_color.png", false))) {
        m_nodes.dimmer->setAnchorPoint(eng::Vec2(0.f, 0.f));
        m_nodes.dimmer->setPosition(designPoint(this, 0.f, 0.f));
        m_nodes.dimmer->setContentSize(getContentSize());
        m_nodes.dimmer->setColor(kDimmerColour);
        m_nodes.dimmer->setOpacity(kDimmerOpacity);
        m_nodes.dimmer->setVisible(false);
        addChild(m_nodes.dimmer, 2);
    }
    // Has to follow fnTopUICreate, because the skip button is made only when the experience bar
    // exists.
    buildSkipButton();
    fnBottomUICreate();
    fnExpUpdate(true);
}

// A missing picture skips its node and what hangs on it; every later use tests the pointer.
void GameAquariumUI::fnTopUICreate() {
    buildCurrencyBars();
    buildIconBar();
    buildColumns();
    buildFeedButton();
}

// The currency bars lie on the same spot, and just the coin bar starts visible. Whoever switches
// currency must hide one bar when showing another, or they overlap.
void GameAquariumUI::buildCurrencyBars() {
    const float s = viewScale();
    // The slot is a reference to the m_nodes member, so a failed picture leaves null there. The
    // false result then makes the caller skip the label and icon, which need the bar as parent.
    const auto bar = [&](eng::Sprite*& slot, bool hidden) {
        if ((slot = frame("aquarium_coin_bg.png")) == nullptr) return false;
        slot->setPosition(designPoint(this, kTopBarAt.x, kTopBarAt.y));
        slot->setScale(s);
        slot->setVisible(!hidden);
        addChild(slot, 3);
        return true;
    };
    // Here x is a fraction of the bar's width, not a distance: 0.5 is the middle. The "0" is a
    // starting text.
    const auto count = [&](eng::Sprite* parent, float x) {
        eng::Label* made = label("0", 30.f, kCoinTextColour);
        if (made != nullptr) {
            made->setPosition(eng::Vec2(x * parent->getContentSize().width, parent->getContentSize().height / 2.f));
            parent->addChild(made);
        }
        return made;
    };
    const auto icon = [&](eng::Sprite* parent, eng::Sprite* made, float right, bool byHeight) {
        if (made == nullptr) return made;
        // The anchor on the right edge keeps that edge at the given place whatever the picture's
        // width, so scaling moves the left side alone.
        made->setAnchorPoint(eng::Vec2(1.f, 0.5f));
        made->setPosition(eng::Vec2(right, parent->getContentSize().height / 2.f));
        if (byHeight) scaleToHeight(made, kCurrencyIconSize);
        else scaleToWidth(made, kCurrencyIconSize);
        parent->addChild(made);
        return made;
    };
    if (bar(m_nodes.coinBar, false)) {
        m_nodes.coinLabel = count(m_nodes.coinBar, 0.5f);
        m_nodes.coinIcon = icon(m_nodes.coinBar, frame("ui_coin_35.png"), kCurrencyIconRight, false);
        // The manager gets a plain pointer, so this bar must also be listed in
        // clearManagerPointers.
        GameTutorialMgr::getShareGameTutorialMgr()->setAquariumCoinBG(m_nodes.coinBar);
    }
    if (bar(m_nodes.eventCoinBar, true)) {
        m_nodes.eventCoinLabel = count(m_nodes.eventCoinBar, 0.5f);
        m_nodes.eventCoinIcon =
            icon(m_nodes.eventCoinBar, fileImage("common/event_coin.png"), kCurrencyIconRight, false);
    }
    // Without an event the test stops before bar runs, so no fixed-term bar is made and its
    // pointers stay as they were.
    if (m_event.ran && bar(m_nodes.fixedTermBar, true)) {
        const bool word = m_event.kind == kWordEventKind;
        // For the word event the count moves from 50 % to 58 % of the width, matching the icon's
        // right edge, which goes from 49 to 65.
        m_nodes.fixedTermLabel = count(m_nodes.fixedTermBar, word ? 0.58f : 0.5f);
        m_nodes.fixedTermIcon = icon(m_nodes.fixedTermBar, fileImage("eventskin/" + m_event.folder + "/icon_candy.png"),
                                     word ? kWordIconRight : kCurrencyIconRight, true);
    }
}

void GameAquariumUI::buildIconBar() {
    // The bar itself isn't kept in m_nodes; later code reaches it through its buttons. Its scale
    // applies to these too, which is why they get none of their own here.
    eng::Sprite* iconBar = frame("aquarium_ico_bg.png");
    if (iconBar == nullptr) return;
    iconBar->setPosition(designPoint(this, kTopBarAt.x, kTopBarAt.y));
    iconBar->setScale(viewScale());
    addChild(iconBar, 0);
    const float middle = iconBar->getContentSize().height / 2.f;
    if ((m_nodes.themeBtn = makeButton("theme.png")) != nullptr) {
        m_nodes.themeBtn->setPosition(eng::Vec2(kThemeBtnX, middle));
        m_nodes.themeBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBThemeBtn(s, e); });
        iconBar->addChild(m_nodes.themeBtn);
        const eng::Size size = m_nodes.themeBtn->getContentSize();
        // Placed by fractions, so on a button 100 by 100 the dot's centre lies at 89, 89, near the
        // upper right corner.
        m_nodes.themeRedDot =
            redDot(m_nodes.themeBtn, eng::Vec2(0.5f, 0.5f), eng::Vec2(size.width * 0.89f, size.height * 0.89f));
    }
    if ((m_nodes.optionBtn = makeButton("option.png")) != nullptr) {
        m_nodes.optionBtn->setPosition(eng::Vec2(kOptionBtnX, middle));
        m_nodes.optionBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBOptionBtn(s, e); });
        iconBar->addChild(m_nodes.optionBtn);
    }
    // Leaving here means no badge, level text or gauge, and later no skip button. Anything added
    // to the icon bar that doesn't need the experience bar belongs above this line.
    if ((m_nodes.expBtn = makeButton("aquarium_exp_bg.png")) == nullptr) return;
    m_nodes.expBtn->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    m_nodes.expBtn->setPosition(eng::Vec2(kExpBtnX, middle));
    m_nodes.expBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBLevelGuideBtn(s, e); });
    iconBar->addChild(m_nodes.expBtn);
    const eng::Size back = m_nodes.expBtn->getContentSize();
    // The badge is a button of its own because it sits 10 units left of the bar's edge, where a
    // touch might miss the bar. It shares the bar's handler, and order 13 keeps it above the gauge
    // at 10.
    if ((m_nodes.levelBadge = makeButton("ui_exp_32.png")) != nullptr) {
        scaleToWidth(m_nodes.levelBadge, kLevelBadgeWidth);
        m_nodes.levelBadge->setPosition(eng::Vec2(-10.f, back.height / 2.f + 2.f));
        m_nodes.levelBadge->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBLevelGuideBtn(s, e); });
        m_nodes.expBtn->addChild(m_nodes.levelBadge, 13);
        if ((m_nodes.levelLabel = label(lumareef::formatText(text(1), {1}), 28.f, kWhite)) != nullptr) {
            m_nodes.levelLabel->setPosition(middleOf(m_nodes.levelBadge));
            m_nodes.levelBadge->addChild(m_nodes.levelLabel);
        }
    }
    if ((m_nodes.expGauge = lumareef::panelparts::leftBar("aquarium_exp_gage.png", 50.f)) != nullptr) {
        m_nodes.expGauge->setPosition(eng::Vec2(back.width / 2.f, back.height / 2.f + 1.f));
        m_nodes.expBtn->addChild(m_nodes.expGauge, 10);
    }
}

void GameAquariumUI::buildColumns() {
    const float s = viewScale();
    // Hands the button back, null included, so that each call can create, place and test it in one
    // condition. The listener is added by the caller, as each button has a different one.
    const auto column = [&](eng::ui::Button* button, eng::Vec2 at) {
        if (button == nullptr) return button;
        button->setPosition(designPoint(this, at.x, at.y));
        button->setScale(s);
        addChild(button);
        return button;
    };
    if (column(m_nodes.newsBtn = makeButton("ico_news.png"), kNewsAt) != nullptr) {
        m_nodes.newsBtn->addTouchEventListener([this](eng::Ref* se, TouchEventType e) { fnNewsBtn(se, e); });
        // The pulse is given the view scale the button already has, since its resting size isn't 1
        // on every screen.
        lumareef::aquarium_panel::startAttentionPulse(m_nodes.newsBtn, s);
        m_nodes.newsRedDot = redDot(m_nodes.newsBtn, eng::Vec2(0.f, 0.f), eng::Vec2(46.f, 44.f));
    }
    if (column(m_nodes.achievementBtn = makeButton("ico_achievement.png"), kAchievementAt) != nullptr) {
        m_nodes.achievementBtn->addTouchEventListener(
            [this](eng::Ref* se, TouchEventType e) { fnAchievementBtn(se, e); });
        lumareef::aquarium_panel::startAttentionPulse(m_nodes.achievementBtn, s);
        m_nodes.achievementRedDot = redDot(m_nodes.achievementBtn, eng::Vec2(0.f, 0.f), eng::Vec2(34.f, 39.f));
    }
    if (column(m_nodes.rouletteBtn = makeButton("ico_roulette.png"), kRouletteAt) != nullptr) {
        m_nodes.rouletteBtn->addTouchEventListener([this](eng::Ref* se, TouchEventType e) { CBRouletteBtn(se, e); });
    }
    const DailyPicture daily = dailyPicture(m_event);
    // What follows hangs on the daily button, so leaving is enough; a new column button must be
    // built before this line.
    if (column(m_nodes.dailyBtn = makeButton(daily.name, daily.file), kDailyAt) == nullptr) return;
    m_nodes.dailyBtn->addTouchEventListener([this](eng::Ref* se, TouchEventType e) { CBDailyMissionBtn(se, e); });
    if (GameUserData::getShareGameUserData()->fnDailyMissionInit()) {
        m_nodes.dailyRedDot = redDot(m_nodes.dailyBtn, eng::Vec2(0.f, 0.f), eng::Vec2(41.f, 45.f));
        // Dot and pulse go together: if the dot's picture is missing, the button doesn't pulse
        // either.
        if (m_nodes.dailyRedDot != nullptr) lumareef::aquarium_panel::startAttentionPulse(m_nodes.dailyBtn, s);
    }
    GameData* data = GameData::getShareGameData();
    // One tag stands for both event kinds and shows the larger value: multipliers of 2 and 3 give
    // "x3".
    const int multiplier =
        std::max(data->fnEventMultipleValue(eEVENT_TYPE_CLEAR_COIN), data->fnEventMultipleValue(eEVENT_TYPE_WORD_GOODS));
    if ((m_nodes.dailyEventTag =
             eventTag(m_nodes.dailyBtn, eng::Vec2(m_nodes.dailyBtn->getContentSize().width * 0.76f, 0.f), multiplier))) {
        // Multiplies with the button's scale: at a view scale of 1.2 the tag appears at 0.6.
        m_nodes.dailyEventTag->setScale(0.5f);
    }
}

void GameAquariumUI::buildFeedButton() {
    eng::ui::Button* feed = makeButton("food_bg.png");
    if ((m_nodes.feedBtn = feed) == nullptr) return;
    feed->setPosition(designPoint(this, kFeedAt.x, kFeedAt.y));
    feed->setScale(viewScale());
    feed->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBFeedBtn(s, e); });
    // Starts hidden unless the tutorial check passes for eTUTORIAL_NUM_NONE, so the button is
    // there but unseen during the tutorial.
    feed->setVisible(GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false));
    addChild(feed);
    // Another plain pointer that must be cleared before the button goes.
    GameGuideMgr::getShareGameGuideMgr()->setFeedBtn(feed);
    const eng::Size size = feed->getContentSize();
    if (eng::Sprite* picture = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("ui_food.png", false)) {
        if ((m_nodes.foodGauge = eng::ProgressTimer::create(picture)) != nullptr) {
            m_nodes.foodGauge->setType(eng::ProgressTimer::Type::Bar);
            // The midpoint at the bottom edge and a change rate on the vertical axis alone make
            // the food fill upward; at 50 the lower half shows. Changing one without the other
            // gives a different fill direction.
            m_nodes.foodGauge->setMidpoint(eng::Vec2(0.5f, 0.f));
            m_nodes.foodGauge->setBarChangeRate(eng::Vec2(0.f, 1.f));
            m_nodes.foodGauge->setPercentage(50.f);
            m_nodes.foodGauge->setPosition(middleOf(feed));
            feed->addChild(m_nodes.foodGauge);
        }
    }
    m_nodes.feedTimerLabel = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        "00:00", "", 24.f, eng::Size(), eng::TextHAlignment::Center, eng::TextVAlignment::Top, false);
    if (m_nodes.feedTimerLabel != nullptr) {
        m_nodes.feedTimerLabel->setTextColor(kWhite);
        GameLabelMgr::getShareGameLabelMgr()->fnCreateOutLine(m_nodes.feedTimerLabel, kTimerShadow, 0, kTimerShadow,
                                                              eng::Size(2.f, -2.f));
        // Anchored at its top edge and set at a negative y, the text hangs below the button and
        // grows downward, away from it.
        m_nodes.feedTimerLabel->setAnchorPoint(eng::Vec2(0.5f, 1.f));
        m_nodes.feedTimerLabel->setPosition(eng::Vec2(size.width / 2.f, -12.f));
        feed->addChild(m_nodes.feedTimerLabel);
    }
    if ((m_nodes.foodDeco = frame("food_deco.png")) != nullptr) {
        m_nodes.foodDeco->setAnchorPoint(eng::Vec2(0.5f, 1.f));
        m_nodes.foodDeco->setPosition(eng::Vec2(size.width / 2.f, -25.f));
        feed->addChild(m_nodes.foodDeco);
    }
}

// The skip button comes only with the experience bar it would otherwise cover.
void GameAquariumUI::buildSkipButton() {
    if (m_nodes.expBtn == nullptr || (m_nodes.skipBtn = makeButton("skip.png")) == nullptr) return;
    const float s = viewScale();
    eng::Vec2 at = designPoint(this, kSkipAt.x, kSkipAt.y);
    // The design point marks the button's right edge, so the centre moves left by half the scaled
    // width: a picture 100 wide at scale 1.2 moves 60.
    at.x -= m_nodes.skipBtn->getContentSize().width * s / 2.f;
    m_nodes.skipBtn->setPosition(at);
    m_nodes.skipBtn->setScale(s);
    m_nodes.skipBtn->addTouchEventListener([this](eng::Ref* se, TouchEventType e) { fnTutorialSkipBtn(se, e); });
    // Stays hidden until other code shows it; building it doesn't depend on the tutorial's state.
    m_nodes.skipBtn->setVisible(false);
    m_nodes.skipBtn->setTitleText(text(13));
    m_nodes.skipBtn->setTitleColor(eng::Color3B(255, 255, 255));
    m_nodes.skipBtn->setTitleFontSize(30.f);
    addChild(m_nodes.skipBtn);
}

// Centred at design y 131, but raised so that the lower edge (half the unscaled height below the centre) stays
// at least 10 above the panel's bottom on short screens. The caller sets x.
eng::ui::Button* GameAquariumUI::buildBottomButton(const char* picture, eng::Sprite*& dot) {
    eng::ui::Button* button = makeButton(picture);
    if (button == nullptr) return nullptr;
    const eng::Size size = button->getContentSize();
    float y = designPoint(this, kShopBottomAt.x, kShopBottomAt.y).y;
    // A button 260 high at y 131 would have its lower edge at 1, so it is raised to 140, which
    // puts the edge at 10.
    if (y - size.height / 2.f < kBottomMargin) y = kBottomMargin + size.height / 2.f;
    button->setPosition(eng::Vec2(0.f, y));
    button->setScale(viewScale());
    button->setPressedActionEnabled(true);
    // Global order isn't passed on to children, so the dot needs its own value. Left at the
    // default it would be drawn beneath the button it belongs to.
    button->setGlobalZOrder(2.f);
    addChild(button);
    if ((dot = redDot(button, eng::Vec2(1.f, 1.f), eng::Vec2(size.width, size.height))) != nullptr) {
        dot->setGlobalZOrder(3.f);
    }
    return button;
}

void GameAquariumUI::fnBottomUICreate() {
    const float s = viewScale();
    if ((m_nodes.aquariumBtn = buildBottomButton(japanese() ? "ui_shop_ja.png" : "ui_shop.png",
                                                 m_nodes.aquariumRedDot)) != nullptr) {
        eng::ui::Button* shop = m_nodes.aquariumBtn;
        // Measured from the visible origin, not from a design point, so the margin holds when part
        // of the design width is cut off. A button 200 wide at scale 1.1 gets its centre 148 right
        // of that origin.
        const float left = eng::Director::getInstance()->getVisibleOrigin().x + kShopLeftMargin;
        shop->setPositionX(left + shop->getContentSize().width * s / 2.f);
        shop->addTouchEventListener([this](eng::Ref* se, TouchEventType e) { fnAquariumBtn(se, e); });
        // Both managers hold this button, and each pointer has its own line in
        // clearManagerPointers.
        GameTutorialMgr::getShareGameTutorialMgr()->setAquariumBtn(shop);
        GameGuideMgr::getShareGameGuideMgr()->setAquariumBtn(shop);
    }
    if ((m_nodes.gameBtn = buildBottomButton(japanese() ? "play_ja.png" : "play.png", m_nodes.gameRedDot)) != nullptr) {
        eng::ui::Button* play = m_nodes.gameBtn;
        const eng::Size size = play->getContentSize();
        // Mirrors the skip button's rule: design x 690 is the right edge, and half the scaled
        // width is taken off to find the centre.
        play->setPositionX(designPoint(this, kPlayBottomAt.x, kPlayBottomAt.y).x - size.width * s / 2.f);
        play->addTouchEventListener([this](eng::Ref* se, TouchEventType e) { fnGameBtn(se, e); });
        GameGuideMgr::getShareGameGuideMgr()->setGameBtn(play);
        GameTutorialMgr::getShareGameTutorialMgr()->setGameBtn(play);
        // At 1.1 of the height the tag's middle lies just above the button's top edge. This tag
        // uses the clear-coin multiplier alone, unlike the daily button's.
        m_nodes.gameEventTag = eventTag(play, eng::Vec2(size.width * 0.5f, size.height * 1.1f),
                                        GameData::getShareGameData()->fnEventMultipleValue(eEVENT_TYPE_CLEAR_COIN));
        GameImageMgr::getShareGameImageMgr()->fnGlobalZOrder(m_nodes.gameEventTag, 3);
    }
    // Comes last, once the daily and play buttons have had their event tags made.
    fnEventUpdate();
}

// --- taking down ---

// The managers keep plain pointers into the panel. fnDestroy clears them all; the destructor, which may run
// after the managers are gone or after a new panel registered its own nodes, clears only those still its own.
void GameAquariumUI::clearManagerPointers(bool onlyOwn) {
    const auto clear = [onlyOwn](auto* held, const auto* own, auto set) {
        // The null test matters when a node was never built: its own pointer is null as well, and
        // two nulls would otherwise count as a match.
        if (!onlyOwn || (held != nullptr && held == own)) set();
    };
    if (GameTutorialMgr* tutorial = GameTutorialMgr::sm_pGameTutorialMgr) {
        clear(tutorial->getAquariumBtn(), m_nodes.aquariumBtn, [&] { tutorial->setAquariumBtn(nullptr); });
        clear(tutorial->getGameBtn(), m_nodes.gameBtn, [&] { tutorial->setGameBtn(nullptr); });
        clear(tutorial->getAquariumCoinBG(), m_nodes.coinBar, [&] { tutorial->setAquariumCoinBG(nullptr); });
    }
    if (GameGuideMgr* guide = GameGuideMgr::sm_pGameGuideMgr) {
        clear(guide->getAquariumBtn(), m_nodes.aquariumBtn, [&] { guide->setAquariumBtn(nullptr); });
        clear(guide->getGameBtn(), m_nodes.gameBtn, [&] { guide->setGameBtn(nullptr); });
        clear(guide->getFeedBtn(), m_nodes.feedBtn, [&] { guide->setFeedBtn(nullptr); });
        // The panel keeps no node of its own to compare these two with, so the destructor leaves
        // them alone and just the full clearing drops them.
        if (!onlyOwn) {
            guide->setAquariumLevel(nullptr);
            guide->setQuestOpenBtn(nullptr);
        }
    }
}

// The order matters: the managers let go while the nodes still exist, then the nodes are removed,
// and last the panel forgets them. Removing first would leave the managers pointing at freed nodes
// for a while.
void GameAquariumUI::fnDestroy() {
    clearManagerPointers(false);
    if (GameUserData* user = GameUserData::sm_pGameUserData) {
        user->fnNewOpenRedDotAtFishImgInit();
        user->fnNewOpenRedDotAtDecoImgInit();
        user->fnNewOpenRedDotAtGameImgInit();
    }
    // The casts give the list one element type; the members are sprites and buttons, from which
    // none could be deduced. Children such as labels, icons and dots go with their parents.
    for (eng::Node* node : {static_cast<eng::Node*>(m_nodes.coinBar), static_cast<eng::Node*>(m_nodes.dimmer),
                            static_cast<eng::Node*>(m_nodes.expBtn), static_cast<eng::Node*>(m_nodes.aquariumBtn),
                            static_cast<eng::Node*>(m_nodes.achievementBtn)}) {
        if (node != nullptr) node->removeFromParentAndCleanup(true);
    }
    // Resets the whole set, also pointers to children that went with a parent, so later pointer
    // tests see null and a second call removes nothing.
    m_nodes = Nodes{};
}

// --- anchor points ---

eng::Vec2 GameAquariumUI::fnCoinUpdateActionPosition() const {
    const eng::Sprite* icon = m_nodes.coinIcon;
    if (icon == nullptr) return lumareef::aquarium_panel::kNoNodePoint;
    // The icon is anchored at its right edge, so half its unscaled width is taken off to aim the
    // flying coins at its middle.
    const eng::Vec2 at = icon->getPosition() - eng::Vec2(icon->getContentSize().width / 2.f, 0.f);
    return worldPoint(icon, at);
}

eng::Vec2 GameAquariumUI::fnExpUpdateActionPosition() const {
    // Without the badge the caller gets a fixed stand-by point instead of a position, and should
    // compare with it before flying anything there.
    if (m_nodes.levelBadge == nullptr) return lumareef::aquarium_panel::kNoNodePoint;
    return worldPoint(m_nodes.levelBadge, m_nodes.levelBadge->getPosition());
}

eng::Vec2 GameAquariumUI::fnPuzzleGamePosition() const {
    if (m_nodes.gameBtn == nullptr) return lumareef::aquarium_panel::kNoNodePoint;
    return worldPoint(m_nodes.gameBtn, m_nodes.gameBtn->getPosition());
}

eng::Vec2 GameAquariumUI::fnCreatureChoiseUIPostion() const {
    eng::Vec2 at = designPoint(this, kInfoPanelAt.x, kInfoPanelAt.y);
    if (m_nodes.aquariumBtn == nullptr) return at;
    // Takes the height from the shop button, not the design point, so the info panel follows when
    // short screens raise the bottom row.
    at.y = m_nodes.aquariumBtn->getPosition().y;
    return worldPoint(m_nodes.aquariumBtn, at);
}

// --- attendance gifts ---

bool GameAquariumUI::fnAttendenceFishAction(tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND colour,
                                            eAQUARIUM_FISH_SIZE_KIND size, eng::Vec2 from) {
    if (fish == nullptr) return false;
    auto* copy = new FishBase();  // autoreleased; the panel owns it once added
    if (!copy->fnInit(this, fish, colour, size, eWHERE_ADD_CREATURE_SHOW, 0.f)) {
        // fnInit may fail after it has already added the fish to the panel, so a half-built copy
        // is taken out again before reporting failure.
        if (copy->getParent() != nullptr) copy->removeFromParentAndCleanup(true);
        return false;
    }
    // The starting point comes in world space, while the copy is placed as the panel's child. It
    // is set before fnGotoInven, so that the flight begins there.
    copy->setPosition(convertToNodeSpace(from));
    copy->fnGotoInven(eWHERE_ADD_CREATURE_SHOW);
    return true;
}

bool GameAquariumUI::fnAttendenceDecoAction(tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND colour, eng::Vec2 from) {
    if (deco == nullptr) return false;
    auto* copy = new DecoBase();  // autoreleased; the panel owns it once added
    if (!copy->fnInit(this, deco, eng::Vec2(), colour, eWHERE_ADD_CREATURE_SHOW)) return false;
    copy->setPosition(convertToNodeSpace(from));
    // The record's own scale times the view scale: 0.8 on a screen with 1.25 gives 1.0. The fish
    // version sets no scale at this point.
    copy->setScale(deco->fScale * GameMath::getShareGameMath()->fnScreenViewSizeScale());
    copy->fnGotoInven(eWHERE_ADD_CREATURE_SHOW);
    return true;
}

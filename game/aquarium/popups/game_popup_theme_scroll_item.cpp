// GamePopupThemeScrollItem: building one theme of the picker, its refresh and a tap on it.
#include "aquarium/popups/game_popup_theme_scroll_item.h"

#include "aquarium/popups/theme_picker_guard.h"
#include "aquarium/popups/theme_picker_rules.h"
#include "base/text_format.h"
#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_common_action_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "engine/label.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_base.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace tp = lumareef::theme_picker;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Builds one theme's cell in the picker and answers taps on it. fnCreate makes the picture button
// and hangs the marker, lock, name and red dot under it, so taking the button off its row takes
// the rest along. Until fnCreate succeeds there is no theme record, and fnUpdate and CBBtn return
// at once. fnUpdate stores the player's level, by which a later tap is judged. A tap does not move
// the marker itself: it goes to the popup manager with the theme's index.
constexpr const char* kChoicePicture = "popup/theme/theme_choise.png";
constexpr const char* kLockPicture = "popup/theme/theme_Lock.png";
constexpr const char* kBubblePicture = "common/bubble.png";
constexpr const char* kRedDotFrame = "red_dot.png";
constexpr int kBubbles = 6;
constexpr int kLevelText = 1;
constexpr int kNotYetText = 29;
constexpr float kTextSize = 28.f;
constexpr float kBelowButton = -30.f;  // the name's and the level's centre under their picture
const eng::Color4B kWhite{255, 255, 255, 255};
const eng::Color4B kBlack{0, 0, 0, 255};

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }

eng::Sprite* picture(const std::string& path) { return images()->fnCreateImg(path, false, false, false, false); }

eng::Label* label(const std::string& text, eng::Color4B colour) {
    eng::Label* made = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        text, "", kTextSize, eng::Size(), eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    if (made != nullptr) made->setTextColor(colour);
    return made;
}

// A null node is skipped, so the results of picture() and label() can be passed straight in and a
// missing picture costs no more than itself.
void place(eng::Node* node, eng::Vec2 anchor, eng::Vec2 position, eng::Node* parent) {
    if (node == nullptr || parent == nullptr) return;
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    parent->addChild(node);
}

void removeNode(eng::Node* node) {
    if (node != nullptr) node->removeFromParentAndCleanup(true);
}

}  // namespace

GamePopupThemeScrollItem::~GamePopupThemeScrollItem() {
    // The children go with the button; the button goes with its row unless the row outlives the item.
    removeNode(m_pBtn);
}

bool GamePopupThemeScrollItem::fnCreate(eng::Node* parent, tagAQUARIUMBGDATA* theme, eng::Vec2 position) {
    if (parent == nullptr || theme == nullptr) return false;
    eng::ui::Button* button = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        theme->strPopupImg, theme->strPopupImg, "", eng::ui::Widget::TextureResType::LOCAL, false, false);
    if (button == nullptr) return false;
    // The members are set once the button exists, so a failed create leaves the item inert. The
    // fnBuild steps below read both of them without a check and must come after.
    m_pThemeData = theme;
    m_pBtn = button;
    button->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    button->setPosition(position);
    // The listener holds a bare pointer to this item, so the button must not stay on the row after
    // the item is gone; the destructor takes it off.
    button->addTouchEventListener([this](eng::Ref* sender, TouchEventType event) { CBBtn(sender, event); });
    parent->addChild(button);
    fnBuildChoice();
    fnBuildLock();
    fnBuildName();
    fnBuildRedDot();
    return true;
}

// The marker is an empty node of the button's size, with the picture and the bubbles as children,
// so one setVisible on it shows or hides them together.
void GamePopupThemeScrollItem::fnBuildChoice() {
    const eng::Size size = m_pBtn->getContentSize();
    m_pChoice = eng::Node::create();
    if (m_pChoice == nullptr) return;
    m_pChoice->setContentSize(size);
    place(m_pChoice, eng::Vec2(0.f, 0.f), eng::Vec2(0.f, 0.f), m_pBtn);
    place(picture(kChoicePicture), eng::Vec2(0.5f, 0.5f), eng::Vec2(size.width / 2.f, size.height / 2.f), m_pChoice);
    for (int i = 0; i < kBubbles; ++i) {
        eng::Sprite* bubble = picture(kBubblePicture);
        // Missing bubbles are left out, so m_vecBubble holds no null and fnStartBubbles can pass
        // its entries on unchecked.
        if (bubble == nullptr) continue;
        bubble->setVisible(false);  // until they rise
        m_pChoice->addChild(bubble);
        m_vecBubble.push_back(bubble);
    }
}

// Call it after fnCreate: the flag is set even when there are no bubbles yet, and later calls then
// do nothing. The flag also keeps a second repeating action from being stacked on the same
// sprites.
void GamePopupThemeScrollItem::fnStartBubbles() {
    if (m_bBubblesRising) return;
    m_bBubblesRising = true;
    // The rise starts from the marker's own area, so each bubble has its parent already.
    for (eng::Sprite* bubble : m_vecBubble)
        GameCommonActionMgr::getShareGameCommonActionMgr()->fnCreateRepeatBubbleAction(bubble);
}

void GamePopupThemeScrollItem::fnBuildLock() {
    const eng::Size size = m_pBtn->getContentSize();
    m_pLock = picture(kLockPicture);
    if (m_pLock == nullptr) return;
    place(m_pLock, eng::Vec2(0.5f, 0.5f), eng::Vec2(size.width / 2.f, size.height / 2.f), m_pBtn);
    const std::string level = lumareef::formatText(lumareef::popupText(kLevelText), {m_pThemeData->nLimitLevel});
    // The level is a child of the lock, centred on the lock's own width, so it disappears with the
    // lock when fnUpdate hides it.
    place(label(level, kWhite), eng::Vec2(0.5f, 0.5f), eng::Vec2(m_pLock->getContentSize().width / 2.f, kBelowButton),
          m_pLock);
}

void GamePopupThemeScrollItem::fnBuildName() {
    const eng::Size size = m_pBtn->getContentSize();
    // This level value marks a theme that cannot be opened yet. Its text lies over the middle of
    // the picture and the title is not built, so at most one of m_pNotYetLB and m_pTitleLB is set.
    if (m_pThemeData->nLimitLevel == tp::kNotYetAvailableLevel) {
        m_pNotYetLB = label(lumareef::popupText(kNotYetText), kWhite);
        if (m_pNotYetLB == nullptr) return;
        if (tp::tighterNotYetLine(GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage()))
            m_pNotYetLB->setLineHeight(m_pNotYetLB->getLineHeight() - tp::kNotYetLineReduction);
        place(m_pNotYetLB, eng::Vec2(0.5f, 0.5f), eng::Vec2(size.width / 2.f, size.height / 2.f), m_pBtn);
        return;
    }
    m_pTitleLB = label(lumareef::popupText(m_pThemeData->nTitle), kBlack);
    place(m_pTitleLB, eng::Vec2(0.5f, 0.5f), eng::Vec2(size.width / 2.f, kBelowButton), m_pBtn);
}

void GamePopupThemeScrollItem::fnBuildRedDot() {
    const eng::Size size = m_pBtn->getContentSize();
    m_pRedDot = images()->fnCreateImgAtCash(kRedDotFrame, false);
    if (m_pRedDot == nullptr) return;
    m_pRedDot->setVisible(false);
    // The dot is anchored by its left edge near the top right corner: on a button of 200 by 100 it
    // starts at x 180 with its middle at y 95, and a dot wider than 20 sticks out past the edge.
    place(m_pRedDot, eng::Vec2(0.f, 0.5f), eng::Vec2(size.width * 0.9f, size.height * 0.95f), m_pBtn);
}

// Creates no nodes and only changes what is shown, so it can be called again whenever the level or
// the chosen theme changes.
void GamePopupThemeScrollItem::fnUpdate(int level, eAQUARIUM_THEME chosen) {
    if (m_pThemeData == nullptr) return;
    m_nLevel = level;
    const tp::ItemLook look =
        tp::itemLook(m_pThemeData->nLimitLevel, level, int32_t(m_pThemeData->eIndex), int32_t(chosen));
    if (m_pLock != nullptr) m_pLock->setVisible(look.lockShown);
    if (look.bindRedDot) GameUserData::getShareGameUserData()->fnNewOpenRedDotAtThemeOpen(m_pThemeData, m_pRedDot);
    if (m_pChoice != nullptr) m_pChoice->setVisible(look.markerShown);
}

void GamePopupThemeScrollItem::CBBtn(eng::Ref* sender, TouchEventType event) {
    if (m_pThemeData == nullptr) return;
    // An ignored tap leaves before the guard and the sound, so it has no effect at all.
    if (tp::themeTap(m_pThemeData->nLimitLevel, m_nLevel) == tp::ThemeTap::Ignored) return;
    if (!tp::buttonActs(ePOPUP_NUMBER_THEME, {.stackTop = false, .guide = true}, sender, event)) return;
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    // A screen change completed here may take the picker, and this item with it, off the screen.
    const eng::RefPtr<GamePopupBase> keepAlive(popups->fnGetPopup(ePOPUP_NUMBER_THEME));
    tagAQUARIUMBGDATA* theme = m_pThemeData;
    // Decided before the calls below, so the notice depends on the level known at the tap even if
    // the picker is refreshed with another one meanwhile.
    const tp::ThemeTap tap = tp::themeTap(theme->nLimitLevel, m_nLevel);
    GameBase::getShareGameBase()->fnViewChangeStateChange();
    tp::buttonSound();
    popups->fnThemePopupUpdate(theme->eIndex);
    GameUserData::getShareGameUserData()->fnNewOpenRedDotAtThemeTouch(theme);
    // A locked theme is still chosen in the picker first; the notice then opens over the refreshed
    // list.
    if (tap == tp::ThemeTap::ChooseAndNotice) popups->fnGamePopupThemeUnlockInfo(theme);
}

// DailyMissionBoardPopup: building the board, its start button and its countdown.
#include "meta/daily_mission_board.h"

#include "base/puzzle_kind_table.h"
#include "base/text_format.h"
#include "core/game_ads_mgr.h"
#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/daily_mission_records.h"
#include "data/records/event_records.h"
#include "engine/clock.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "meta/daily_mission_board_clock.h"
#include "meta/daily_mission_board_item.h"
#include "play/daily_mission_cell_nodes.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;
namespace board = lumareef::mission_board;
namespace cell = lumareef::mission_cell;

// The caption, tags, countdown and start button are placed as fractions of this width and height,
// so they follow a change here. The board picture's centre in fnBuildPath is in plain units and
// has to be moved by hand.
constexpr float kWidth = 630.f;
constexpr float kHeight = 1014.f;
constexpr float kBottomHeight = 66.f;
const eng::Color3B kBottomColour{12, 72, 102};
constexpr int kTitleText = 401;
constexpr int kCountdownText = 641;
constexpr int kCaptionText = 642;
constexpr int kStartText = 643;
constexpr int kRefreshText = 644;
constexpr int kOverFrame = 20;
// Shared by the caption and both multiplier pictures so that they stay on one line: 0.825 of 1014
// is 836.55 up from the frame's bottom.
constexpr float kRowOfTags = 0.825f;
// Used only when the board picture is missing.
const eng::Size kBoardSize{510.f, 560.f};
// The step pictures are the result panel's; the aquarium does not load that sheet by itself.
constexpr const char* kBoardSheet = "img/ui/daily_mission.plist";
constexpr const char* kBoardSheetTexture = "img/ui/daily_mission.png";

GameData* data() { return GameData::getShareGameData(); }
GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }
GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }

// Hands back null when the label manager does. Callers may pass that straight to placeIn, which
// ignores it, but have to check before calling anything on the label themselves.
eng::Label* label(const std::string& text, float size, eng::TextHAlignment h, eng::TextVAlignment v) {
    eng::Label* made = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(text, "", size, eng::Size(), h, v, false);
    if (made != nullptr) made->setTextColor(eng::Color4B(255, 255, 255, 255));
    return made;
}

// Missing nodes are dropped here, so callers can pass on a picture or label that failed to load
// without testing it. The position is in the parent's coordinates.
void placeIn(eng::Node* parent, eng::Node* node, eng::Vec2 anchor, eng::Vec2 position, int z = 0) {
    if (node == nullptr || parent == nullptr) return;
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    parent->addChild(node, z);
}

// A multiplier picture on the frame with its "x%d" tag.
void addMultiplierTag(eng::Node* frame, eng::Sprite* picture, eng::Vec2 at, float scale, float tagScale, int value) {
    if (picture == nullptr) return;
    placeIn(frame, picture, eng::Vec2(0.5f, 0.5f), at, kOverFrame);
    picture->setScale(scale);
    eng::Sprite* tag = images()->fnCreateImg("common/event_tag.png", false, false, false, false);
    if (tag == nullptr) return;
    const eng::Size size = picture->getContentSize();
    // The tag is a child of the picture, so the two scales multiply: the coin's 0.4 times
    // 1.4285715 draws its tag at about 0.57, and the candy's 0.7 times 0.85 at about 0.6. Changing
    // a picture's scale therefore resizes its tag and number too.
    placeIn(picture, tag, eng::Vec2(0.f, 0.5f), eng::Vec2(0.76f * size.width, 0.6f * size.height));
    tag->setScale(tagScale);
    const eng::Size tagSize = tag->getContentSize();
    placeIn(tag, label(board::multiplierTag(value), 34.f, eng::TextHAlignment::Center, eng::TextVAlignment::Center),
            eng::Vec2(0.5f, 0.5f), eng::Vec2(0.6f * tagSize.width, 0.57f * tagSize.height));
}

}  // namespace

DailyMissionBoardPopup::DailyMissionBoardPopup(board::BoardKind kind) : m_eKind(kind) {
    fnCreateCurtain();
    // This title is only the default. fnInit replaces it when an event is running, and it also
    // wires the close button and fills the frame, so the popup needs fnInit after construction.
    fnCreatePopupBG(lumareef::popupText(kTitleText), eng::Size(kWidth, kHeight), eng::Color3B::white(), false,
                    kBottomHeight, kBottomColour);
}

// The order matters. The sheet is loaded before any step picture is asked for, and the event is
// stored before the caption and the path are built, because both read it: the caption directly,
// each item through getEventInfo. The current step is looked up once and handed to the path and
// the start button, so the indicator and the button's look agree.
void DailyMissionBoardPopup::fnInit() {
    const board::BoardTraits& traits = board::boardTraits(m_eKind);
    const auto number = ePOPUP_NUMBER(traits.popupNumber);
    images()->fnImageFileReadPlist(kBoardSheet, kBoardSheetTexture);
    m_pEventInfo = data()->fnGetCurrentEventInfo();
    if (m_pEventInfo != nullptr && m_pTitleLB != nullptr)
        m_pTitleLB->setString(lumareef::popupText(m_pEventInfo->TitleIndex));
    // The preview searches the start table and the day's board searches the stored steps.
    // fnBuildPath and fnStart choose their source by the same trait, and all three have to stay in
    // agreement.
    const tagDAILYMISSIONINFO* current =
        traits.currentFromTable ? data()->fnFindCurrentDailyMissionStartData() : data()->fnFindCurrentDailyMissionData();
    // Wired before the frame is checked, so the close button does not depend on the rest of the
    // build.
    lumareef::closeKindOnPress(m_pCloseBtn, number, lumareef::PopupGate::TutorialAndLevelUpLock);
    // Without a frame the remaining time keeps its initial 0, so the first fnTick asks for the
    // popup to be closed.
    if (m_pPopupBG == nullptr) return;
    fnBuildCaptionAndTags();
    fnBuildPath(current);
    // The zeros are a placeholder until the first fnTick writes the real text.
    m_pCountdownLB = label("00:00:00", 36.f, eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    placeIn(m_pPopupBG, m_pCountdownLB, eng::Vec2(0.5f, 0.5f), eng::Vec2(0.5f * kWidth, 0.215f * kHeight));
    fnBuildStartButton(current);
    const int64_t now = eng::Clock::instance().now();
    m_fRemainingSeconds =
        board::boardSecondsLeft(m_eKind, GameUserData::getShareGameUserData()->getDailyMissionUpdateTime(), now);
    // Kept as a member because fnTick needs it for each frame's text.
    m_strCountdownCaption = lumareef::popupText(kCountdownText);
}

void DailyMissionBoardPopup::fnBuildCaptionAndTags() {
    const bool eventRuns = m_pEventInfo != nullptr;
    // Both checks are tied to a running event. That also protects the candy picture below, which
    // reads the event's folder name without a null test of its own.
    const bool wordGoods = eventRuns && data()->fnEventMultipleCheck(eEVENT_TYPE_WORD_GOODS);
    const bool clearCoin = eventRuns && data()->fnEventMultipleCheck(eEVENT_TYPE_CLEAR_COIN);
    // With a multiplier the caption shrinks to 22 and starts at 0.125 of 630, which is 78.75,
    // leaving the right side to the tags. Otherwise it is 28 high and centred at 315.
    const board::CaptionLook look = board::captionLook(eventRuns, wordGoods || clearCoin);
    m_pCaptionLB = label(lumareef::popupText(kCaptionText), look.fontSize,
                         look.leftAligned ? eng::TextHAlignment::Left : eng::TextHAlignment::Center,
                         eng::TextVAlignment::Center);
    placeIn(m_pPopupBG, m_pCaptionLB, eng::Vec2(look.leftAligned ? 0.f : 0.5f, 0.5f),
            eng::Vec2(look.x * kWidth, kRowOfTags * kHeight), kOverFrame);
    // Korean text gets tighter lines. The 10 is taken off the label's own line height, so the
    // result still follows the font size.
    if (m_pCaptionLB != nullptr && GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage() == "ko")
        m_pCaptionLB->setLineHeight(m_pCaptionLB->getLineHeight() - 10.f);
    // Each multiplier has a fixed slot, the coin at 378 across and the candy at 491.4. One running
    // alone does not move into the other's place.
    if (clearCoin)
        addMultiplierTag(m_pPopupBG, images()->fnCreateImg("common/coin_137.png", false, false, false, false),
                         eng::Vec2(0.6f * kWidth, kRowOfTags * kHeight), 0.4f, 1.4285715f,
                         data()->fnEventMultipleValue(eEVENT_TYPE_CLEAR_COIN));
    if (wordGoods)
        addMultiplierTag(m_pPopupBG,
                         images()->fnCreateImg(lumareef::missionCandyIconPath(m_pEventInfo->FolderName), false, false,
                                               false, false),
                         eng::Vec2(0.78f * kWidth, kRowOfTags * kHeight), 0.7f, 0.85f,
                         data()->fnEventMultipleValue(eEVENT_TYPE_WORD_GOODS));
}

// Items are built in list order, and their cleared flags are gathered alongside to decide which
// one shows the indicator.
void DailyMissionBoardPopup::fnBuildPath(const tagDAILYMISSIONINFO* current) {
    m_pBoardBG = cell::sheetImage("daily_back02.png");
    if (m_pBoardBG == nullptr) {
        // Without its picture the path still stands where the picture would be.
        m_pBoardBG = eng::Node::create();
        m_pBoardBG->setContentSize(kBoardSize);
    }
    // 315 is the middle of the 630 wide frame. The items are children of this node, so their
    // positions are measured on the board and move with it.
    placeIn(m_pPopupBG, m_pBoardBG, eng::Vec2(0.5f, 0.5f), eng::Vec2(315.f, 575.f));
    const std::vector<tagDAILYMISSIONINFO*> steps = board::boardTraits(m_eKind).currentFromTable
                                                        ? data()->fnGetDailyMissionStartData()
                                                        : data()->fnGetDailyMissionData();
    // Runs parallel to m_vecItems: both grow only after an item was built, so an index into one is
    // valid in the other.
    std::vector<bool> cleared;
    for (size_t i = 0; i < steps.size(); ++i) {
        GamePopupDailyMissionItem* item = GamePopupDailyMissionItem::create();
        // A null step is refused by fnInit, which also keeps the read of steps[i]->cleared below
        // from touching it. The position uses the list index, so a skipped step leaves its place
        // empty and the later ones do not shift.
        if (!item->fnInit(this, steps[i])) continue;  // the autorelease frees it
        const board::BoardPoint at = board::boardItemPosition(int(i));
        item->setPosition(eng::Vec2(at.x, at.y));
        m_pBoardBG->addChild(item);
        // The list is only ever appended to, so fnInit has to run once per popup.
        m_vecItems.push_back(item);
        cleared.push_back(steps[i]->cleared);
    }
    const int shown = board::indicatorIndex(cleared, current != nullptr);
    // Items are built without hiding their indicator, so the loop has to visit all of them and not
    // just the chosen one. With -1 none matches and all are hidden.
    for (size_t i = 0; i < m_vecItems.size(); ++i)
        if (eng::Sprite* indicator = m_vecItems[i]->getIndicator()) indicator->setVisible(int(i) == shown);
}

void DailyMissionBoardPopup::fnBuildStartButton(const tagDAILYMISSIONINFO* current) {
    // Set before the button is created, so getStartLook answers even when the button could not be
    // made.
    m_eStartLook = board::startLook(current != nullptr, GameUserData::getShareGameUserData()->getDailyMissionAllClearCount());
    m_pStartBtn = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn("next_btn.png", "next_btn.png", "next_btn.png",
                                                                      eng::ui::Widget::TextureResType::PLIST, false,
                                                                      true);
    if (m_pStartBtn == nullptr) return;
    placeIn(m_pPopupBG, m_pStartBtn, eng::Vec2(0.5f, 0.5f), eng::Vec2(0.5f * kWidth, 0.13f * kHeight));
    // The callback holds a bare pointer to this popup, so the button must not outlive it.
    m_pStartBtn->addTouchEventListener([this](eng::Ref* sender, TouchEventType type) { CBStartBtn(sender, type); });
    switch (m_eStartLook) {
        case board::StartLook::Play:
            GameLabelMgr::getShareGameLabelMgr()->fnFontName(m_pStartBtn, lumareef::popupText(kStartText), 38,
                                                             eng::Color3B::white());
            return;
        case board::StartLook::Hidden:
            m_pStartBtn->setVisible(false);
            return;
        case board::StartLook::RefreshOffer:
            break;
    }
    // Only the refresh offer gets this far. Its icon and caption go into one node so that they can
    // be centred on the button as a group.
    eng::Sprite* icon = cell::sheetImage("ico_vip.png");
    eng::Label* caption = label(lumareef::popupText(kRefreshText), 36.f, eng::TextHAlignment::Left,
                                eng::TextVAlignment::Bottom);
    // A missing icon or caption counts as zero size, and the other one is still laid out and
    // shown.
    const eng::Size iconSize = icon != nullptr ? icon->getContentSize() : eng::Size();
    const eng::Size captionSize = caption != nullptr ? caption->getContentSize() : eng::Size();
    const board::RefreshContentLayout layout =
        board::refreshContentLayout(iconSize.width, iconSize.height, captionSize.width, captionSize.height);
    eng::Node* content = eng::Node::create();
    // The size has to be set for the centre anchor below to mean the middle of the icon and
    // caption together.
    content->setContentSize(eng::Size(layout.nodeWidth, layout.nodeHeight));
    if (icon != nullptr) {
        icon->setScale(layout.iconScale);
        placeIn(content, icon, eng::Vec2(0.f, 0.f), eng::Vec2(0.f, 0.f));
    }
    placeIn(content, caption, eng::Vec2(0.f, 0.5f), eng::Vec2(layout.labelX, layout.labelY));
    const eng::Size button = m_pStartBtn->getContentSize();
    placeIn(m_pStartBtn, content, eng::Vec2(0.5f, 0.5f), eng::Vec2(0.5f * button.width, 0.55f * button.height));
}

// Receives every phase of the touch. A release that may not act is dropped before the button's
// scaling, other phases go on to the scaling, and only a touch that acts reaches the sound and
// fnStart.
void DailyMissionBoardPopup::CBStartBtn(eng::Ref* sender, TouchEventType type) {
    const auto number = ePOPUP_NUMBER(board::boardTraits(m_eKind).popupNumber);
    const bool acts = lumareef::popupButtonActs(number, type, lumareef::PopupGate::TutorialAndLevelUpLock);
    if (type == TouchEventType::ENDED && !acts) return;
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), type, false,
                                                            nullptr);
    if (!acts) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    fnStart();
}

// Looks the current step up again instead of relying on m_eStartLook, so the press follows the
// data as it stands now and not as it stood when the board was built.
void DailyMissionBoardPopup::fnStart() {
    const auto number = ePOPUP_NUMBER(board::boardTraits(m_eKind).popupNumber);
    const tagDAILYMISSIONINFO* current = board::boardTraits(m_eKind).currentFromTable
                                             ? data()->fnFindCurrentDailyMissionStartData()
                                             : data()->fnFindCurrentDailyMissionData();
    // Null when there is no current step or when that step has no puzzle chosen. The day's board
    // then makes the refresh offer.
    const tagGAMESTAGELEVELDATA* chosen = current != nullptr ? current->pStageLevelData : nullptr;
    switch (board::startAction(m_eKind, current != nullptr, chosen != nullptr)) {
        case board::StartAction::RefreshOffer:
            GameADSMgr::getShareGameADSMgr()->fnWatchRewardADS(number, false);
            return;
        case board::StartAction::ChoosePuzzles:
            // The board is closed before the puzzle list is opened.
            popups()->fnClosePopup(number);
            popups()->fnGamePopupDailyMissionPuzzleList();
            return;
        case board::StartAction::Play: {
            // After this call the branch uses only locals and shared managers, none of the popup's
            // members. Keep it so, since the popup is on its way out.
            popups()->fnClosePopup(number);
            GameBase* hub = GameBase::getShareGameBase();
            // Set before the view change, so that anything the new view reads from the hub already
            // says daily mission.
            hub->setPuzzleGameInState(ePUZZLE_IN_STATE_DAILY_MISSION);
            // chosen cannot be null here, because startAction returns Play only when a stage was
            // chosen.
            const eGAME_STATE state = lumareef::stateOfKind(chosen->gameindex);
            if (state != eGAME_STATE_START) hub->fnViewChangeCreate(state, eCHANGE_SCREEN_STATE);
            return;
        }
    }
}

void DailyMissionBoardPopup::fnTick(float dt) {
    const board::BoardTraits& traits = board::boardTraits(m_eKind);
    // Once closing, the close animation owns the popup's visibility and nothing closes it twice.
    if (getCloseAction()) return;
    // Tested every frame, so the board returns by itself once the notice is no longer on top. The
    // qualified call runs the layer's own setVisible and bypasses any override in the popup
    // classes.
    if (traits.hidesUnderNotice)
        eng::Layer::setVisible(popups()->fnGetTopPopupNumber() != ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION);
    const board::CountdownFrame frame = board::countdownFrame(m_fRemainingSeconds, dt, m_strCountdownCaption);
    // The text and the stored time stay as they were. The getCloseAction test above stops later
    // ticks once the close is under way.
    if (frame.close) {
        popups()->fnClosePopup(ePOPUP_NUMBER(traits.popupNumber));
        return;
    }
    m_fRemainingSeconds = frame.secondsLeft;
    if (m_pCountdownLB != nullptr) m_pCountdownLB->setString(frame.text);
}

void DailyMissionBoardPopup::fnBalloonsHideUnless(const tagDAILYMISSIONINFO* step) {
    for (GamePopupDailyMissionItem* item : m_vecItems) item->fnBalloonHideUnless(step);
}

// GamePlayUI: the panel's layout, its showing, the stage caption, the counters, the hint button's idle jump,
// the tutorial captions and the stage-clear hand-over.
#include "play/game_play_ui.h"

#include <cstdio>
#include <string>

#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_jni_helper.h"
#include "core/game_label_mgr.h"
#include "base/game_math.h"
#include "core/game_ui_mgr.h"
#include "base/text_format.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "guide/game_guide_mgr.h"
#include "play/coin_landing_point.h"
#include "play/game_play_ui_parts.h"
#include "play/play_panel_layout.h"
#include "play/puzzle_stage_rule.h"
#include "popup/game_popup_mgr.h"

using TouchEventType = eng::ui::Widget::TouchEventType;
using lumareef::PanelButton;
using lumareef::panelparts::frame;
using lumareef::panelparts::label;

namespace {

// Design points of the bars and labels.
const eng::Vec2 kTopBarAt(360.f, 1190.f);
// Only the x is used as it stands: fnBottomUICreate converts the point to the screen and then
// passes the y through bottomBarCentreY together with the bar's height.
const eng::Vec2 kBottomBarAt(360.f, 150.f);
const eng::Vec2 kTutorialTextAt(360.f, 1040.f);
constexpr float kTutorialCaptionX = 360.f;
const eng::Size kTutorialCaptionBox(720.f, 150.f);
// Places inside the bars, in the bars' own units.
constexpr float kCoinIconRight = 49.f;
constexpr float kCoinIconWidth = 38.f;
constexpr float kExpBackX = 486.f;
constexpr float kLevelStarWidth = 33.f;
constexpr float kHelpBtnX = 26.f;
constexpr float kHelpBtnScale = 1.2f;
constexpr float kStageLabelX = 114.f;

constexpr int kCumulativeCoinsForOwnScale = 500;  // coins waiting
// Shared by the gauge, the hard-stage banner and the hand-over. For the hand-over it equals the
// 0.3 s fade plus the 0.2 s wait in fnPopupCloseAction, so changing one without the other shows
// bars at full opacity before the panel hides, or cuts the fade short.
constexpr float kDelayedStepSeconds = 0.5f;
constexpr float kIdleJumpSeconds = 10.f;
constexpr float kJumpSeconds = 0.8f;
constexpr float kJumpHeight = 35.f;
constexpr int kFlightSprites = GameBase::kCoinSpriteCount;
constexpr int kHintPrice = 100;

// Tags of the delayed steps on the panel, so that a new showing replaces them instead of adding more.
constexpr int kTagOpenGauge = 0x5101;
constexpr int kTagOpenHard = 0x5102;
constexpr int kTagHandOver = 0x5103;

const eng::Color3B kResetTint(94, 146, 221);
const eng::Color3B kPricePlateTint(24, 87, 119);
const eng::Color3B kTutorialTint(255, 202, 38);
const eng::Color4B kCoinTextColour(243, 159, 61, 255);
const eng::Color4B kWhite(255, 255, 255, 255);

GameBase* hub() { return GameBase::getShareGameBase(); }
GameUIMgr* uiMgr() { return GameUIMgr::getShareGameUIMgr(); }
GameMath* math() { return GameMath::getShareGameMath(); }
std::string text(int index) { return GameData::getShareGameData()->fnFindLanguageByIndex(index); }

// Scales a picture to a width, keeping its aspect.
void fitWidth(eng::Node* node, float width) {
    const float own = node->getContentSize().width;
    // A picture without width keeps its scale, which avoids a division by zero. A picture 76 wide
    // fitted to 38 gets scale 0.5, and its height shrinks by the same factor.
    if (own > 0.f) node->setScale(width / own);
}

eng::Vec2 middleOf(const eng::Node* node) { return {node->getContentSize().width / 2.f, node->getContentSize().height / 2.f}; }

std::string number(int value) { return lumareef::formatText("%d", {value}); }

// The tutorial caption's texts for the light puzzle's tutorial steps.
struct CaptionRow {
    int type;
    int text;  // language text
    float y;   // design units
};
// Types 1, 5 and 10 have no row, so Tutorial_LB_setting leaves the caption's text, place and
// visibility as they were for them.
constexpr CaptionRow kCaptionRows[] = {{2, 314, 1024.f}, {3, 315, 1024.f}, {4, 316, 1088.f},
                                       {6, 317, 1024.f}, {7, 318, 1024.f}, {8, 319, 1024.f},
                                       {9, 320, 1072.f}, {11, 321, 1088.f}, {12, 322, 1088.f}};

}  // namespace

// --- layout ---

void GamePlayUI::fnInit() {
    m_nHintPriceTarget = kHintPrice;
    // Must be read before fnBottomUICreate, which uses it both to decide on the undo button and to
    // space the others. fnHintBtnPlace reads the same flag later, so changing it after the layout
    // would send the hint button to another place than the one it was built at.
    m_bWithUndo = hub()->fnUndoVisible();
    fnTopUICreate();
    fnBottomUICreate();
    if ((m_pTutorialCaption = label(text(101), 30.f, kWhite, kTutorialCaptionBox)) != nullptr) {
        m_pTutorialCaption->setVisible(false);
        addChild(m_pTutorialCaption);
    }
    // Has to follow fnBottomUICreate: this first call builds the price label on the plate made
    // there. Without the plate only the target price is stored.
    fnHintValueChange(kHintPrice);
    // The go-to-aquarium and hint guides point at these two.
    GameGuideMgr* guide = GameGuideMgr::getShareGameGuideMgr();
    // The guide compares and follows these exact buttons, so releaseGuideButtons has to take them
    // back before the panel's nodes go.
    guide->setHomeBtn(m_pHomeBtn);
    guide->setHintBtn(m_pHintBtn);
}

// A missing picture skips its node and what hangs on it; the rest of the panel is still built.
void GamePlayUI::fnTopUICreate() {
    const float scale = math()->fnScreenViewSizeScale();
    const eng::Vec2 at = math()->fnDisPlaySizeToPos(getContentSize(), kTopBarAt);
    if ((m_pCoinBG = frame("aquarium_coin_bg.png")) != nullptr) {
        m_pCoinBG->setPosition(at);
        m_pCoinBG->setScale(scale);
        // The coin bar and the top bar share one position. Order 1 against 0 draws the coin bar
        // over the top bar.
        addChild(m_pCoinBG, 1);
        if ((m_pCoinIcon = frame("ui_coin_35.png")) != nullptr) {
            fitWidth(m_pCoinIcon, kCoinIconWidth);
            // Anchored at the middle of its right edge, the icon keeps that edge at 49 whatever
            // its picture size. At a width of 38 it covers 11 to 49 in the bar's units.
            m_pCoinIcon->setAnchorPoint(eng::Vec2(1.f, 0.5f));
            m_pCoinIcon->setPosition(eng::Vec2(kCoinIconRight, m_pCoinBG->getContentSize().height / 2.f));
            m_pCoinBG->addChild(m_pCoinIcon);
        }
        if ((m_pCoinLabel = label("0", 30.f, kCoinTextColour)) != nullptr) {
            m_pCoinLabel->setPosition(middleOf(m_pCoinBG));
            m_pCoinBG->addChild(m_pCoinLabel);
        }
    }
    // The coin bar above is already in place and stays. The level, the experience bar, the help
    // button and later the stage caption all hang on this bar and are left out without it.
    if ((m_pTopBG = frame("aquarium_ico_bg.png")) == nullptr) return;
    m_pTopBG->setPosition(at);
    m_pTopBG->setScale(scale);
    addChild(m_pTopBG, 0);
    const float middle = m_pTopBG->getContentSize().height / 2.f;
    if ((m_pExpBG = frame("aquarium_exp_bg.png")) != nullptr) {
        m_pExpBG->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        m_pExpBG->setPosition(eng::Vec2(kExpBackX, middle));
        m_pTopBG->addChild(m_pExpBG);
        const eng::Size back = m_pExpBG->getContentSize();
        if ((m_pLevelStar = frame("ui_exp_32.png")) != nullptr) {
            fitWidth(m_pLevelStar, kLevelStarWidth);
            m_pLevelStar->setPosition(eng::Vec2(-10.f, back.height / 2.f + 2.f));
            m_pExpBG->addChild(m_pLevelStar, 13);
            if ((m_pLevelLabel = label(lumareef::formatText(text(1), {1}), 24.f, kWhite)) != nullptr) {
                // The label is a child of the star and inherits its scale, so the reciprocal
                // cancels it and the text keeps its font size. A star picture 66 wide is scaled to
                // 0.5, and the label then gets 2.
                if (m_pLevelStar->getScale() > 0.f) m_pLevelLabel->setScale(1.f / m_pLevelStar->getScale());
                m_pLevelLabel->setPosition(middleOf(m_pLevelStar));
                m_pLevelStar->addChild(m_pLevelLabel);
            }
        }
        // Order 10 keeps the bar under the star at 13, which sits over the left end of the
        // experience back.
        if ((m_pExpBar = lumareef::panelparts::leftBar("aquarium_exp_gage.png", 50.f)) != nullptr) {
            m_pExpBar->setPosition(eng::Vec2(back.width / 2.f, back.height / 2.f + 1.f));
            m_pExpBG->addChild(m_pExpBar, 10);
        }
    }
    m_pHelpBtn = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn("play_02.png", "play_02.png", "play_02.png",
                                                                     eng::ui::Widget::TextureResType::PLIST, false,
                                                                     false);
    if (m_pHelpBtn != nullptr) {
        m_pHelpBtn->setScale(kHelpBtnScale);
        m_pHelpBtn->setPosition(eng::Vec2(kHelpBtnX, middle));
        m_pHelpBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBHelpBtn(s, e); });
        m_pTopBG->addChild(m_pHelpBtn);
    }
}

void GamePlayUI::fnBottomUICreate() {
    if ((m_pBottomBG = frame("ui_btn_bg.png")) == nullptr) return;
    eng::Vec2 at = math()->fnDisPlaySizeToPos(getContentSize(), kBottomBarAt);
    const eng::Size bar = m_pBottomBG->getContentSize();
    at.y = lumareef::bottomBarCentreY(at.y, bar.height);
    m_pBottomBG->setPosition(at);
    m_pBottomBG->setScale(math()->fnScreenViewSizeScale());
    addChild(m_pBottomBG);

    GameButtonMgr* buttons = GameButtonMgr::getShareGameButtonMgr();
    const auto place = [&](eng::ui::Button* button, PanelButton which) {
        // The place is worked out from the bar's unscaled size, in the bar's own units. The button
        // is a child of the bar, so the bar's scale then applies to place and size together.
        button->setPosition(lumareef::bottomButtonPlace(which, bar, m_bWithUndo));
        m_pBottomBG->addChild(button);
    };
    const auto make = [&](const char* normal, const char* disabled) {
        return buttons->fnCreateBtn(normal, normal, disabled, eng::ui::Widget::TextureResType::PLIST, false, false);
    };
    if ((m_pHomeBtn = make("play_1.png", "play_1.png")) != nullptr) {
        m_pHomeBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBHomeBtn(s, e); });
        place(m_pHomeBtn, PanelButton::Home);
        if ((m_pNewBadge = frame("puzzle_play_new.png")) != nullptr) {
            // The badge is centred near the bottom edge of the button. It starts hidden, and
            // fnTIck sets its visibility from the hub on each call.
            m_pNewBadge->setPosition(eng::Vec2(m_pHomeBtn->getContentSize().width / 2.f - 1.f, 0.f));
            m_pNewBadge->setVisible(false);
            m_pHomeBtn->addChild(m_pNewBadge);
        }
    }
    if ((m_pOptionBtn = make("play_2.png", "play_2.png")) != nullptr) {
        m_pOptionBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBOptionBtn(s, e); });
        place(m_pOptionBtn, PanelButton::Option);
    }
    if ((m_pResetBtn = make("play_3.png", "play_3.png")) != nullptr) {
        m_pResetBtn->setColor(kResetTint);
        m_pResetBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBResetBtn(s, e); });
        place(m_pResetBtn, PanelButton::Reset);
    }
    // Without undo the pointer stays null, and fnUndoBtnOnOff then does nothing. The second
    // picture is the disabled look that setBright(false) switches to.
    if (m_bWithUndo && (m_pUndoBtn = make("play_5.png", "play_4.png")) != nullptr) {
        m_pUndoBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBUndoBtn(s, e); });
        place(m_pUndoBtn, PanelButton::Undo);
    }
    // The hint button has no picture of its own: the hint picture on it gives its size and look.
    m_pHintImg = frame("play_6.png");
    // The picture is tested first, so without it no button is created. The price plate is then
    // missing too, and fnHintValueChange builds no label.
    if (m_pHintImg == nullptr || (m_pHintBtn = buttons->fnCreateBtn("", "", "", eng::ui::Widget::TextureResType::PLIST,
                                                                    false, false)) == nullptr)
        return;
    // The size has to be set before middleOf is asked for the button's centre below. A button made
    // without pictures has no useful size of its own to centre the picture in.
    m_pHintBtn->setContentSize(m_pHintImg->getContentSize());
    m_pHintBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBHintBtn(s, e); });
    place(m_pHintBtn, PanelButton::Hint);
    m_pHintImg->setPosition(middleOf(m_pHintBtn));
    m_pHintBtn->addChild(m_pHintImg);
    if ((m_pHintPricePlate = frame("play_7.png")) != nullptr) {
        m_pHintPricePlate->setColor(kPricePlateTint);
        m_pHintPricePlate->setPosition(eng::Vec2(m_pHintImg->getContentSize().width / 2.f, 0.f));
        m_pHintImg->addChild(m_pHintPricePlate);
    }
}

// Recomputes the place from the same inputs as the layout instead of remembering it, so a jump
// broken off in mid-air can be put back exactly. Without a bottom bar it returns the origin.
eng::Vec2 GamePlayUI::fnHintBtnPlace() const {
    if (m_pBottomBG == nullptr) return {};
    return lumareef::bottomButtonPlace(PanelButton::Hint, m_pBottomBG->getContentSize(), m_bWithUndo);
}

GamePlayUI::~GamePlayUI() { releaseGuideButtons(); }

// The arrow hangs on one of the panel's buttons, so it goes before them.
void GamePlayUI::releaseGuideButtons() {
    // Reads the static pointer directly and treats null as nothing to release, so tearing the
    // panel down does not depend on a guide manager being there.
    GameGuideMgr* guide = GameGuideMgr::sm_pGameGuideMgr;
    if (guide == nullptr) return;
    // Must come before the pointers are cleared below: it recognises the panel's guides by
    // comparing the guide's buttons with this panel's, and a cleared pointer would no longer
    // match.
    endGuidesOnOwnButtons();
    guide->fnGuide8Arrow();
    // Cleared only while it is still this panel's button. If another panel has registered its own
    // since, that registration is left alone.
    if (m_pHomeBtn != nullptr && guide->getHomeBtn() == m_pHomeBtn) guide->setHomeBtn(nullptr);
    if (m_pHintBtn != nullptr && guide->getHintBtn() == m_pHintBtn) guide->setHintBtn(nullptr);
}

// The go-to-aquarium and hint guides point at this panel's home and hint buttons: once the panel is put away
// nothing is left to follow, so they end with it rather than stand over the next screen.
void GamePlayUI::endGuidesOnOwnButtons() {
    GameGuideMgr* guide = GameGuideMgr::sm_pGameGuideMgr;
    if (guide == nullptr) return;
    const bool onHome = guide->m_eGuideKind == eGUIDE_KIND_GO_AQUARIUM && guide->getHomeBtn() == m_pHomeBtn;
    const bool onHint = guide->m_eGuideKind == eGUIDE_KIND_HINT && guide->getHintBtn() == m_pHintBtn;
    // After fnDestroy this panel's buttons are null, and the guide's may be null as well, so the
    // comparisons above could match on null. The extra test keeps the destructor, which runs this
    // again, from ending a guide that does not belong to the panel.
    if ((onHome || onHint) && m_pHomeBtn != nullptr) guide->fnGuildFinishNow();
}

void GamePlayUI::fnDestroy() {
    // The order matters: the guide is released while the button pointers are still valid, then the
    // delayed steps that capture this panel are stopped, and only then are the children removed.
    releaseGuideButtons();
    stopAllActions();
    removeAllChildren();
    // The nodes no longer belong to the panel after removeAllChildren. The other methods test
    // these pointers before use, so null turns later calls into no-ops instead of touching removed
    // nodes.
    m_pCoinBG = m_pCoinIcon = m_pTopBG = m_pExpBG = m_pLevelStar = m_pBottomBG = m_pNewBadge = m_pHintImg = nullptr;
    m_pHintPricePlate = m_pHintPriceIcon = m_pNextBG = m_pNextIcon = nullptr;
    m_pCoinLabel = m_pStageLabel = m_pLevelLabel = m_pHintPriceLabel = m_pTutorialCaption = m_pTutorialText = nullptr;
    m_pNextLabel = nullptr;
    m_pExpBar = m_pNextBar = nullptr;
    m_pHelpBtn = m_pHomeBtn = m_pOptionBtn = m_pResetBtn = m_pUndoBtn = m_pHintBtn = nullptr;
    m_pHintPriceBox = m_pNextNode = nullptr;
}

// --- showing ---

void GamePlayUI::setVisible(bool visible) {
    GameUiBase::setVisible(visible);
    if (!visible) {
        // A panel put away (home pressed, a stage that is not there) opens no gauge or banner afterwards.
        stopActionByTag(kTagOpenGauge);
        stopActionByTag(kTagOpenHard);
        endGuidesOnOwnButtons();
        // Hiding leaves the flags below as they are; they start afresh only at the next showing.
        return;
    }
    GameData* data = GameData::getShareGameData();
    const int exp = data->fnGetExp(true);
    if (m_pLevelLabel != nullptr) m_pLevelLabel->setString(number(data->fnCurrentLevel(exp)));
    if (m_pExpBar != nullptr) m_pExpBar->setPercentage(static_cast<float>(data->fnCurrentExpPercent(exp)));
    m_bBackBtnEnable = true;
    // Makes the next fnTIck ask the hub once whether this is a tutorial stage, instead of asking
    // here.
    m_bTutorialCheck = true;
    m_bStageChangeLock = false;
    // Allows one more idle jump. The idle time itself is restarted by fnCurrentStageInfo, not
    // here.
    m_bHintJumped = false;
}

void GamePlayUI::fnCurrentStageInfo() {
    // The old caption goes before the stage is looked up, so when there is no step to play the bar
    // shows no caption rather than the last stage's number.
    if (m_pStageLabel != nullptr) {
        m_pStageLabel->removeFromParentAndCleanup(true);
        m_pStageLabel = nullptr;
    }
    const eGAME_NAME kind = hub()->fnGetGameNameAtGameState();
    const lumareef::StageRuleFacts facts = lumareef::currentStageRuleFacts(kind);
    const std::optional<int> shown = lumareef::stageCaptionNumber(facts);
    // Mission play without a step to play builds nothing, so nothing starts here either.
    if (!shown) return;

    GameJniHelper* host = GameJniHelper::getShareGameJniHelper();
    char started[96];
    // The event carries the number of clears plus one, padded to three digits: 4 clears end in
    // _stage_005. It does not use the caption's number, which comes from stageCaptionNumber.
    // snprintf cuts a name too long for the buffer and still terminates it.
    std::snprintf(started, sizeof started, "%s_stage_%03d", host->fnFirebaseLogGameName().c_str(), facts.clears + 1);
    host->FirebaseAnalytics_SendLog("start_stage", "start_event", started, nullptr, nullptr, nullptr, nullptr);
    host->fnFaceBookAchieveLevelEvent(started);

    const bool japanese = GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage() == "ja";
    if (m_pTopBG != nullptr &&
        (m_pStageLabel = label(lumareef::formatText("%s %d", {text(15), *shown}), japanese ? 20.f : 24.f, kWhite)) !=
            nullptr) {
        m_pStageLabel->setPosition(eng::Vec2(kStageLabelX, m_pTopBG->getContentSize().height / 2.f));
        m_pTopBG->addChild(m_pStageLabel);
    }
    if (m_pHomeBtn != nullptr) {
        // Ends whatever still animates the button, so a leftover action cannot go on changing it
        // after it is shown again.
        m_pHomeBtn->stopAllActions();
        m_pHomeBtn->setVisible(true);
        // Many coins waiting: the button is drawn at its own screen scale inside the scaled bar.
        if (GameUserData::getShareGameUserData()->getCumulativeCoins() >= kCumulativeCoinsForOwnScale)
            m_pHomeBtn->setScale(math()->fnScreenViewSizeScale());
    }
    // Runs a method once after 0.5 s. Stopping the tag first means that two calls within that time
    // still run the step once, counted from the later call. The method pointer is captured by
    // value because this lambda's locals are gone when the delay ends.
    const auto later = [this](int tag, void (GamePlayUI::*step)()) {
        stopActionByTag(tag);
        eng::Action* action = runAction(eng::Sequence::create(eng::DelayTime::create(kDelayedStepSeconds),
                                                              eng::CallFunc::create([this, step] { (this->*step)(); })));
        action->setTag(tag);
    };
    later(kTagOpenGauge, &GamePlayUI::fnOpenPopup);
    // The lock is spent here, so it skips one banner only. A call that returned earlier for want
    // of a step to play does not use it up.
    if (m_bHardPopupLock) {
        m_bHardPopupLock = false;
    } else {
        later(kTagOpenHard, &GamePlayUI::fnOpenHardPopup);
    }
    m_fHintIdleTime = 0.f;
}

// Only passes on to the gauge's refresh; it is the step that fnCurrentStageInfo schedules under
// kTagOpenGauge.
void GamePlayUI::fnOpenPopup() { fnNextNewUpdate(); }

// The state is read when the delay has run out, not when the step was scheduled, so a change to
// the experience state in between still suppresses the banner. The popup receives the number of
// the stage being played: 4 clears give 5.
void GamePlayUI::fnOpenHardPopup() {
    if (hub()->getPuzzleGameInState() == ePUZZLE_IN_STATE_EXPERIENCE) return;
    const eGAME_NAME kind = hub()->fnGetGameNameAtGameState();
    GamePopupMgr::getShareGamePopupMgr()->fnGamePopupHardPuzzle(
        kind, GameUserData::getShareGameUserData()->fnGetGameClearCount(kind) + 1);
}

// --- counters ---

void GamePlayUI::fnCoinUpdate() {
    // While the result action runs, the label keeps the number it last showed.
    if (m_pCoinLabel == nullptr || uiMgr()->getResultAction()) return;
    GameBase* game = hub();
    int shown = GameUserData::getShareGameUserData()->getCoinCount();
    const int arrived = game->getCoinActionCount();
    // While fewer than kFlightSprites coins have landed, the number is derived from the count
    // before the flight, the real count and the coins landed so far. Once all have landed the real
    // count is shown.
    if (arrived < kFlightSprites) shown = lumareef::flightCoinValue(game->getBeforeCoin(), shown, arrived, kFlightSprites);
    const std::string value = number(shown);
    if (m_pCoinLabel->getString() != value) m_pCoinLabel->setString(value);
}

eng::Vec2 GamePlayUI::fnCoinUpdateActionPosition() const {
    return lumareef::coinLandingPoint(m_pCoinIcon, eng::Vec2(360.f, 1280.f));
}

void GamePlayUI::fnHintValueChange(int price) {
    // The first call that can build the label shows the price at once. Later calls only move this
    // target, and fnTIck walks the shown number towards it, so going from 100 to 97 takes three
    // calls of fnTIck.
    m_nHintPriceTarget = price;
    if (m_pHintPriceLabel != nullptr || m_pHintPricePlate == nullptr) return;
    if ((m_pHintPriceLabel = label(number(price), 18.f, kWhite)) == nullptr) return;
    m_nHintPriceShown = price;
    m_pHintPriceLabel->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    if ((m_pHintPriceIcon = GameImageMgr::getShareGameImageMgr()->fnCreateImg("common/coin_35.png", false, false, false,
                                                                              false)) != nullptr) {
        m_pHintPriceIcon->setAnchorPoint(eng::Vec2(1.f, 0.5f));  // its right edge 5 left of the number
        m_pHintPriceIcon->setScale(lumareef::kHintPriceIconScale);
        m_pHintPriceLabel->addChild(m_pHintPriceIcon);
    }
    // The box spans icon and number together. Anchored at its middle, it lets fnHintPriceLayout
    // centre the pair on the plate instead of the number alone.
    m_pHintPriceBox = eng::Node::create();
    m_pHintPriceBox->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pHintPriceBox->addChild(m_pHintPriceLabel);
    m_pHintPricePlate->addChild(m_pHintPriceBox);
    fnHintPriceLayout();
}

// Has to run after every change of the number, because the label's width changes with its digits,
// as from 100 to 99, and the box is sized from it.
void GamePlayUI::fnHintPriceLayout() {
    if (m_pHintPriceLabel == nullptr || m_pHintPriceBox == nullptr || m_pHintPricePlate == nullptr) return;
    const eng::Size labelSize = m_pHintPriceLabel->getContentSize();
    const eng::Size icon = m_pHintPriceIcon != nullptr ? m_pHintPriceIcon->getContentSize() : eng::Size();
    if (m_pHintPriceIcon != nullptr) m_pHintPriceIcon->setPosition(eng::Vec2(-5.f, labelSize.height / 2.f));
    const lumareef::HintPriceBox box = lumareef::hintPriceBox(icon, labelSize);
    m_pHintPriceBox->setContentSize(box.size);
    m_pHintPriceLabel->setPosition(box.labelAt);
    const eng::Size plate = m_pHintPricePlate->getContentSize();
    m_pHintPriceBox->setPosition(eng::Vec2(plate.width / 2.f + 2.f, plate.height / 2.f));
}

void GamePlayUI::fnUndoBtnOnOff(bool on) {
    if (m_pUndoBtn == nullptr) return;
    m_pUndoBtn->setEnabled(on);
    m_pUndoBtn->setBright(on);
}

// --- per frame ---

void GamePlayUI::fnTIck(float dt) {
    GameUIMgr* ui = uiMgr();
    if (ui->getGetFishGuideView()) ui->setGetFishGuideView(false);
    if (m_pNewBadge != nullptr) m_pNewBadge->setVisible(hub()->getHomeBtnVIsible());
    // Step 3 of a completed target waits here for as long as the go-to-aquarium guide runs, and
    // goes on at the first tick after it has ended.
    if (m_nNextStep == 3 && GameGuideMgr::getShareGameGuideMgr()->m_eGuideKind != eGUIDE_KIND_GO_AQUARIUM)
        fnNextObjCompeteAction();
    if (m_pHintPriceLabel != nullptr && m_nHintPriceShown != m_nHintPriceTarget) {
        // Moves by one per call whatever dt is, so the counting speed follows the frame rate. The
        // layout is redone for the new width.
        m_nHintPriceShown += m_nHintPriceShown < m_nHintPriceTarget ? 1 : -1;
        m_pHintPriceLabel->setString(number(m_nHintPriceShown));
        fnHintPriceLayout();
    }
    // Asked once per showing; the answer is kept in m_bTutorialStage and holds until the next one.
    if (m_bTutorialCheck) {
        m_bTutorialCheck = false;
        m_bTutorialStage = hub()->fnPuzzlePlayTutorial();
    }
    // On a tutorial stage the idle time does not run, so the hint button never jumps by itself.
    // The badge, gauge and price above are still updated.
    if (m_bTutorialStage) return;
    // A running action on the button or an open popup pauses the idle time without resetting it;
    // counting resumes from the same value.
    if (m_bHintJumped || m_pHintBtn == nullptr || m_pHintBtn->getNumberOfRunningActions() > 0 ||
        !GamePopupMgr::getShareGamePopupMgr()->getPopupStack().empty())
        return;
    m_fHintIdleTime += dt;
    // The limit must be passed, not just reached. With ticks of 0.5 s the twentieth gives exactly
    // 10 and does nothing; the twenty-first gives 10.5, is capped to 10 and jumps.
    if (m_fHintIdleTime > kIdleJumpSeconds) {
        m_fHintIdleTime = kIdleJumpSeconds;
        fnHintBtnJump();
        // Set even when fnHintBtnJump declined because of a running guide, so there is one try per
        // showing.
        m_bHintJumped = true;
    }
}

// --- the hint button's idle jump ---

void GamePlayUI::fnHintBtnJump() {
    if (m_pHintBtn == nullptr) return;
    // A jump stopped halfway leaves the button off its place, so it is put back before anything
    // else. This happens ahead of the guide test, so the button is at rest there even when no new
    // jump follows.
    m_pHintBtn->stopAllActions();
    m_pHintBtn->setPosition(fnHintBtnPlace());
    if (GameGuideMgr::getShareGameGuideMgr()->m_eGuideKind != eGUIDE_KIND_NONE) return;
    // Builds a new action on each call, since the sequence needs two separate ones. With no
    // displacement the button rises 35 and returns to where it started; the two jumps take 1.6 s.
    const auto jump = [] { return eng::JumpBy::create(kJumpSeconds, eng::Vec2(0.f, 0.f), kJumpHeight, 1); };
    m_pHintBtn->runAction(
        eng::Sequence::create(jump(), jump(), eng::CallFunc::create([this] { fnOtherActionHintActionStop(); })));
}

void GamePlayUI::fnOtherActionHintActionStop() {
    if (GameGuideMgr::getShareGameGuideMgr()->m_eGuideKind != eGUIDE_KIND_NONE) fnHintBtnJumpInit();
}

void GamePlayUI::fnHintBtnJumpInit() {
    // Restarts the count even when nothing is moving. m_bHintJumped is left alone, so a jump
    // already made in this showing is not repeated.
    m_fHintIdleTime = 0.f;
    if (m_pHintBtn == nullptr || m_pHintBtn->getNumberOfRunningActions() == 0) return;
    m_pHintBtn->setPosition(fnHintBtnPlace());
    m_pHintBtn->stopAllActions();
}

// --- stage-clear hand-over ---

void GamePlayUI::fnGamePlayUIResultAction() {
    m_bBackBtnEnable = false;
    // A second call within the delay replaces the pending hand-over, so the result opens once.
    stopActionByTag(kTagHandOver);
    eng::Action* handOver = runAction(eng::Sequence::create(eng::DelayTime::create(kDelayedStepSeconds),
                                                            eng::CallFunc::create([this] {
                                                                // The panel is hidden before the result opens.
                                                                // Hiding stops the gauge and banner steps by tag but
                                                                // not the sequence this callback runs in, so the
                                                                // next call is still reached.
                                                                setVisible(false);
                                                                fnOpenGameResultUI();
                                                            })));
    handOver->setTag(kTagHandOver);
    // The coin bar is a child of the panel, not of the top bar, so it does not fade with these
    // two.
    fnPopupCloseAction(m_pBottomBG);
    fnPopupCloseAction(m_pTopBG);
}

void GamePlayUI::fnOpenGameResultUI() { uiMgr()->fnGameResultUIView(true); }

void GamePlayUI::fnPopupCloseAction(eng::Node* node) {
    if (node == nullptr) return;
    // The zero-length fade-in brings the opacity back at the end, so the bars are not left
    // transparent for the next showing.
    node->runAction(eng::Sequence::create(eng::FadeOut::create(0.3f), eng::DelayTime::create(0.2f),
                                          eng::FadeIn::create(0.f)));
    // Every descendant gets its own sequence of the same length, so the whole subtree fades in
    // step. The hint button counts as busy meanwhile, which also pauses its idle time in fnTIck.
    for (eng::Node* child : node->getChildren()) fnPopupCloseAction(child);
}

// --- tutorial captions ---

void GamePlayUI::fnTutorialTextInit() {
    // Removes an earlier text first, so repeated calls never stack two labels.
    fnTutorialTextDestroy();
    if ((m_pTutorialText = label(text(101), 30.f, kWhite)) == nullptr) return;
    m_pTutorialText->setColor(kTutorialTint);
    m_pTutorialText->setPosition(math()->fnDisPlaySizeToPos(getContentSize(), kTutorialTextAt));
    addChild(m_pTutorialText);
}

void GamePlayUI::fnTutorialTextDestroy() {
    if (m_pTutorialText == nullptr) return;
    m_pTutorialText->removeFromParentAndCleanup(true);
    m_pTutorialText = nullptr;
}

void GamePlayUI::fnSetStringTutorialText(const std::string& value) {
    // Creates the label on first use. If it cannot be made, the text is dropped.
    if (m_pTutorialText == nullptr) fnTutorialTextInit();
    if (m_pTutorialText != nullptr) m_pTutorialText->setString(value);
}

void GamePlayUI::Tutorial_LB_setting(int type) {
    if (m_pTutorialCaption == nullptr) return;
    m_pTutorialCaption->setColor(kTutorialTint);
    if (type == 0) {
        m_pTutorialCaption->setVisible(false);
        return;
    }
    // Type 4, for example, shows language text 316 at design height 1088. A type without a row
    // falls out of the loop with only the tint applied.
    for (const CaptionRow& row : kCaptionRows) {
        if (row.type != type) continue;
        m_pTutorialCaption->setString(text(row.text));
        m_pTutorialCaption->setPosition(
            math()->fnDisPlaySizeToPos(getContentSize(), eng::Vec2(kTutorialCaptionX, row.y)));
        m_pTutorialCaption->setVisible(true);
        return;
    }
}

// --- the space between the bars ---

std::pair<float, float> GamePlayUI::fnTopBottomGap() const {
    const float scale = math()->fnScreenViewSizeScale();
    const float lower = math()->fnDisPlaySizeToPos(getContentSize(), eng::Vec2(360.f, 153.f)).y + 106.f * scale;
    const float upper = math()->fnDisPlaySizeToPos(getContentSize(), eng::Vec2(360.f, 1280.f)).y - 140.f * scale;
    // The height comes first and the lower edge second. At scale 1, with design points mapped to
    // themselves, the edges are 153 + 106 = 259 and 1280 - 140 = 1140, which gives (881, 259).
    return {upper - lower, lower};
}

std::pair<float, float> GamePlayUI::fnGamePlayHeight() const {
    if (m_pCoinBG == nullptr || m_pBottomBG == nullptr) return {0.f, 0.f};
    const float scale = math()->fnScreenViewSizeScale();
    const float top = m_pCoinBG->getPositionY() - m_pCoinBG->getContentSize().height - 150.f * scale;
    const float bottom =
        m_pBottomBG->getPositionY() + m_pBottomBG->getContentSize().height * m_pBottomBG->getScale() + 150.f * scale;
    // With a top of 980 and a bottom of 400, the height is 580 and the centre returned is 400 +
    // 290 = 690.
    const float height = top - bottom;
    return {height, bottom + height / 2.f};
}

// GamePopupLockPuzzleGame: filling, the coin opening, the trial offer and the way back into a granted trial.
#include "play/game_popup_lock_puzzle_game.h"

#include <algorithm>

#include "core/game_ads_mgr.h"
#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "data/game_user_data.h"
#include "data/records/puzzle_records.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Offers two ways into a locked puzzle kind, coins or a trial, and carries out the tap that picks
// one. fnPuzzleGame stores the kind in m_parts.kind and builds the buttons; the tap handlers and
// fnCompleteWatchRewardADS later work from that stored pointer. Each handler passes
// lockPopupButtonActs before it does anything. The ways in meet in fnPuzzleGameOpen and differ in
// the in-state they set on GameBase: normal after a purchase, experience for a trial.
constexpr ePOPUP_NUMBER kSelf = ePOPUP_NUMBER_LOCK_PUZZLE_GAME;
constexpr int kTitle = 193;
constexpr int kTrialCaption = 189;
constexpr int kCloseCaption = 293;
constexpr float kMarkHeight = 37.f;  // design units: the reward-offer mark's height
constexpr float kGap = 10.f;

// Takes the pointer by reference so that the member itself becomes null. The null tests in
// fnPuzzleGame then never see a removed button, and a second call does nothing.
void forget(eng::ui::Button*& button) {
    if (button != nullptr) button->removeFromParentAndCleanup(true);
    button = nullptr;
}

}  // namespace

GamePopupLockPuzzleGame::GamePopupLockPuzzleGame() { lumareef::buildLockPopupFrame(*this, kTitle); }

void GamePopupLockPuzzleGame::fnInit() {
    if (m_pPopupBG == nullptr) return;
    if (m_pCloseBtn != nullptr)
        m_pCloseBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBCloseBtn(s, e); });
    lumareef::addLockPopupLabels(*this, m_parts);
}

void GamePopupLockPuzzleGame::fnRemoveButtons() {
    forget(m_pOKBtn);
    forget(m_pLeftHalfBtn);
    forget(m_pRightHalfBtn);
}

void GamePopupLockPuzzleGame::fnPuzzleGame(std::string image, std::string title, std::string message,
                                           std::string extra, tagPUZZLEGAMEINFO* puzzle) {
    // A reused popup can change from two buttons to one or back, so the buttons of the last
    // filling go before new ones are made.
    fnRemoveButtons();
    // Must be stored before the buttons are built: fnTrialButton reads the kind through m_parts
    // without a null test.
    m_parts.kind = puzzle;
    lumareef::fillLockPopup(*this, m_parts, image, title, message, extra);
    GameLabelMgr* labels = GameLabelMgr::getShareGameLabelMgr();
    // The null test comes first because the price is read through the pointer. A price of 0 or
    // less gives the single close button, a price of 1 or more the two halves.
    if (puzzle == nullptr || puzzle->nOpenCoin < 1) {
        // Neither a price nor a trial: only the way out.
        fnOneBtnBGCreate(eng::Size(630.f, 92.f), eng::Color3B(12, 72, 102), eng::Color3B(57, 57, 57));
        if (m_pOKBtn != nullptr) {
            m_pOKBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBCloseBtn(s, e); });
            labels->fnFontName(m_pOKBtn, lumareef::popupText(kCloseCaption), 38, eng::Color3B::white());
        }
        return;
    }
    fnTwoBtnCreate(eng::Size(315.f, 92.f), eng::Color3B(40, 110, 112), eng::Color3B(57, 57, 57),
                   eng::Color3B(81, 159, 165), eng::Color3B(57, 57, 57));
    if (m_pRightHalfBtn != nullptr) fnTrialButton(*m_pRightHalfBtn);
    if (m_pLeftHalfBtn != nullptr) {
        m_pLeftHalfBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { fnOpenWithCoin(s, e); });
        lumareef::addCoinRow(*m_pLeftHalfBtn, puzzle->nOpenCoin);
    }
}

void GamePopupLockPuzzleGame::fnTrialButton(eng::ui::Button& button) {
    // The handler is picked once, when the popup is filled. The same caption stands on both forms
    // of the button, but only the one that asks for an offer carries the mark.
    if (GameUserData::getShareGameUserData()->fnPuzzleGameOpenAtADS(m_parts.kind->eIndex)) {
        button.addTouchEventListener([this](eng::Ref* s, TouchEventType e) { fnPuzzleIn(s, e); });
        GameLabelMgr::getShareGameLabelMgr()->fnFontName(&button, lumareef::popupText(kTrialCaption), 38,
                                                         eng::Color3B::white());
        return;
    }
    button.addTouchEventListener([this](eng::Ref* s, TouchEventType e) { fnADSLimitedOpen(s, e); });
    // The reward-offer mark and the caption in one row.
    eng::Node* row = eng::Node::create();
    float markWidth = 0.f;
    if (eng::Sprite* mark = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("ads_button.png", false)) {
        const float own = mark->getContentSize().height;
        // A mark 74 high gets scale 0.5 and is drawn 37 high. A height of 0 is left unscaled, as
        // it can't be divided by.
        if (own > 0.f) mark->setScale(kMarkHeight / own);
        mark->setAnchorPoint(eng::Vec2(0.f, 0.f));
        mark->setPosition(eng::Vec2(0.f, 0.f));
        // The content size doesn't include the scale, so it is multiplied in: 80 wide at 0.5 takes
        // up 40. Without a mark the width stays 0.
        markWidth = mark->getContentSize().width * mark->getScale();
        row->addChild(mark);
    }
    eng::Size labelSize;
    if (eng::Label* caption = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
            lumareef::popupText(kTrialCaption), "", 34.f, eng::Size(), eng::TextHAlignment::Center,
            eng::TextVAlignment::Center, false)) {
        caption->setTextColor(eng::Color4B(255, 255, 255, 255));
        caption->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        // Centred on half the mark's height, 18.5, so that mark and text share one middle line.
        caption->setPosition(eng::Vec2(markWidth + kGap, kMarkHeight * 0.5f));
        labelSize = caption->getContentSize();
        row->addChild(caption);
    }
    // The size is summed by hand so that the middle anchor centres mark and caption as one: 40 for
    // the mark, 10 for the gap and 100 for the text make 150.
    row->setContentSize(eng::Size(markWidth + kGap + labelSize.width, std::max(kMarkHeight, labelSize.height)));
    row->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size size = button.getContentSize();
    // Two units left of the middle: a button 315 by 92 puts the row at 155.5, 46.
    row->setPosition(eng::Vec2(size.width * 0.5f - 2.f, size.height * 0.5f));
    button.addChild(row);
}

void GamePopupLockPuzzleGame::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    if (!lumareef::lockPopupButtonActs(kSelf, sender, event)) return;
    lumareef::playButtonSound();
    setCloseNoAction(true);
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    popups->fnClosePopup(kSelf);
    // The list closed itself before it opened this popup, so leaving has to bring it back.
    popups->fnGamePopupPuzzleList();
}

void GamePopupLockPuzzleGame::fnOpenWithCoin(eng::Ref* sender, TouchEventType event) {
    if (!lumareef::lockPopupButtonActs(kSelf, sender, event) || m_parts.kind == nullptr) return;
    lumareef::playButtonSound();
    // When the opening fails the popup stays as it is, with no state set and no puzzle started.
    if (!lumareef::openKindWithCoins(*m_parts.kind)) return;
    GameBase::getShareGameBase()->setPuzzleGameInState(ePUZZLE_IN_STATE_NORMAL);
    fnPuzzleGameOpen();
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    popups->fnClosePopup(kSelf);
    popups->fnClosePopup(ePOPUP_NUMBER_PUZZLE_LIST);
}

// Grants nothing itself. The request carries this popup's number, and the trial begins only in
// fnCompleteWatchRewardADS.
void GamePopupLockPuzzleGame::fnADSLimitedOpen(eng::Ref* sender, TouchEventType event) {
    if (!lumareef::lockPopupButtonActs(kSelf, sender, event)) return;
    lumareef::playButtonSound();
    GameADSMgr::getShareGameADSMgr()->fnWatchRewardADS(kSelf, false);
}

void GamePopupLockPuzzleGame::fnPuzzleIn(eng::Ref* sender, TouchEventType event) {
    if (!lumareef::lockPopupButtonActs(kSelf, sender, event)) return;
    lumareef::playButtonSound();
    fnPuzzleGameOpen();
    // Set before the curtain closes: the trial screen reads it when it is built.
    GameBase::getShareGameBase()->setPuzzleGameInState(ePUZZLE_IN_STATE_EXPERIENCE);
    GamePopupMgr::getShareGamePopupMgr()->fnAllClosePopup();
}

// Does nothing until fnPuzzleGame has stored a kind.
void GamePopupLockPuzzleGame::fnPuzzleGameOpen() {
    if (m_parts.kind != nullptr) lumareef::startPuzzleKind(*m_parts.kind, true);
}

void GamePopupLockPuzzleGame::fnCompleteWatchRewardADS() {
    // Without a kind nothing is granted and both popups stay open.
    if (m_parts.kind == nullptr) return;
    GameUserData::getShareGameUserData()->fnOpenPuzzleAtADS(m_parts.kind->eIndex);
    // Set before the puzzle is started, so that the start already finds the trial state.
    GameBase::getShareGameBase()->setPuzzleGameInState(ePUZZLE_IN_STATE_EXPERIENCE);
    fnPuzzleGameOpen();
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    popups->fnClosePopup(kSelf);
    popups->fnClosePopup(ePOPUP_NUMBER_PUZZLE_LIST);
}

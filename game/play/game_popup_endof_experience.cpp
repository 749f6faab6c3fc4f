// GamePopupEndofExperience: filling and the coin opening.
#include "play/game_popup_endof_experience.h"

#include "core/game_base.h"
#include "data/records/puzzle_records.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Shows a puzzle kind's texts and coin price and, when its button is pressed, opens the kind for
// coins and starts it. The constructor builds the frame, fnInit adds the listeners and labels to
// it, and fnPuzzleGame then stores the record on which the opening handlers rely. Both button
// handlers pass lockPopupButtonActs before doing anything.
constexpr ePOPUP_NUMBER kSelf = ePOPUP_NUMBER_END_OF_EXPERIENCE;
constexpr int kTitle = 186;

}  // namespace

GamePopupEndofExperience::GamePopupEndofExperience() { lumareef::buildLockPopupFrame(*this, kTitle); }

void GamePopupEndofExperience::fnInit() {
    if (m_pPopupBG == nullptr) return;
    if (m_pCloseBtn != nullptr)
        m_pCloseBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBCloseBtn(s, e); });
    if (m_pOKBtn != nullptr)
        m_pOKBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { fnOpenWithCoin(s, e); });
    lumareef::addLockPopupLabels(*this, m_parts);
}

void GamePopupEndofExperience::fnPuzzleGame(std::string image, std::string title, std::string message,
                                            std::string extra, tagPUZZLEGAMEINFO* puzzle) {
    // Only the pointer is kept, and it is read again at the press, so the record must outlive the
    // popup's use of it.
    m_parts.kind = puzzle;
    lumareef::fillLockPopup(*this, m_parts, image, title, message, extra);
    // A reused popup shows the new kind's price only.
    if (m_pCoinRow != nullptr) m_pCoinRow->removeFromParentAndCleanup(true);
    // Cleared before the test below, so a null record or a missing button leaves no pointer to the
    // removed row.
    m_pCoinRow = nullptr;
    if (m_pOKBtn != nullptr && puzzle != nullptr) m_pCoinRow = lumareef::addCoinRow(*m_pOKBtn, puzzle->nOpenCoin);
}

void GamePopupEndofExperience::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    if (!lumareef::lockPopupButtonActs(kSelf, sender, event)) return;
    lumareef::playButtonSound();
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(kSelf);
}

void GamePopupEndofExperience::fnOpenWithCoin(eng::Ref* sender, TouchEventType event) {
    if (!lumareef::lockPopupButtonActs(kSelf, sender, event) || m_parts.kind == nullptr) return;
    lumareef::playButtonSound();
    // If the opening fails, the popup stays up and no puzzle is started.
    if (!lumareef::openKindWithCoins(*m_parts.kind)) return;
    // Closed first: a fully cleared kind's congratulation opens next and stays.
    GamePopupMgr::getShareGamePopupMgr()->fnAllClosePopup();
    fnPuzzleGameOpen();
}

void GamePopupEndofExperience::fnPuzzleGameOpen() {
    // The state is set before the kind is started, and also when there is no kind to start.
    GameBase::getShareGameBase()->setPuzzleGameInState(ePUZZLE_IN_STATE_NORMAL);
    if (m_parts.kind != nullptr) lumareef::startPuzzleKind(*m_parts.kind, false);
}

// GameBase touch routing and back key: each touch goes to what the state shows; popups and the tutorial come first.
#include <algorithm>

#include "aquarium/aquarium.h"
#include "core/game_base.h"
#include "core/game_base_managers.h"
#include "core/game_title.h"
#include "base/puzzle_kind_table.h"
#include "engine/sprite.h"

using lumareef::hubGuideMgr;
using lumareef::hubPopupMgr;
using lumareef::hubTutorialMgr;
using lumareef::hubUIMgr;

namespace {

constexpr float kIdleGuideSeconds = 20.f;

bool popupOpen() { return !hubPopupMgr()->getPopupStack().empty(); }

bool tutorialFinished() { return hubTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false); }

// The first visible bubble, in slot order, whose box holds the touch (in the space of the bubble's parent).
bool touchOnBubble(const std::array<eng::Sprite*, GameBase::kCumulativeBubbleCount>& bubbles, const eng::Touch* touch) {
    if (touch == nullptr) return false;
    return std::any_of(bubbles.begin(), bubbles.end(), [touch](const eng::Sprite* bubble) {
        if (bubble == nullptr || !bubble->isVisible() || bubble->getParent() == nullptr) return false;
        const eng::Vec2 local = bubble->getParent()->convertToNodeSpace(touch->getLocation());
        return bubble->getBoundingBox().containsPoint(local);
    });
}

// A touch on the result screen lets the player skip the reward coin flight.
void skipCoinFlight(GameBase& hub) {
    if (hub.getNextStageActionTouch() == 1) hub.setNextStageActionTouch(2);
}

}  // namespace

bool GameBase::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    // The top popup takes its own touches; the hub only tells the tutorial.
    if (popupOpen()) {
        if (m_eGameState == eGAME_STATE_AQUARIUM) hubTutorialMgr()->fnTouch();
        return true;
    }
    if (m_eGameState == eGAME_STATE_TITLE) {
        if (m_pGameTitle != nullptr) m_pGameTitle->onTouchBegan(touch, event);
    } else if (m_eGameState == eGAME_STATE_AQUARIUM) {
        hubUIMgr()->fnGameAquariumUIVIew(true);
        m_fGuideKind5View = kIdleGuideSeconds;
        if (touchOnBubble(m_arrCumulativeBubbles, touch)) {
            hubGuideMgr()->fnNotGuideTouch();
        } else if (m_pAquarium != nullptr) {
            m_pAquarium->onTouchBegan(touch, event);
        }
    } else if (const lumareef::PuzzleKindEntry* entry = lumareef::puzzleKindEntry(m_eGameState)) {
        if (eng::Node* screen = entry->screen(*this)) {
            entry->touchBegan(*screen, touch, event);
            if (entry->playAreaCheck != nullptr) entry->playAreaCheck(*screen, touch);
        }
    }
    return true;  // the hub claims every touch, without swallowing it
}

void GameBase::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    if (popupOpen()) {
        if (m_eGameState == eGAME_STATE_AQUARIUM) hubTutorialMgr()->fnTouch();
        return;
    }
    if (m_eGameState == eGAME_STATE_TITLE) {
        if (m_pGameTitle != nullptr) m_pGameTitle->onTouchMoved(touch, event);
    } else if (m_eGameState == eGAME_STATE_AQUARIUM) {
        m_fGuideKind5View = kIdleGuideSeconds;
        if (touchOnBubble(m_arrCumulativeBubbles, touch)) {
            hubGuideMgr()->fnNotGuideTouch();
        } else if (m_pAquarium != nullptr) {
            m_pAquarium->onTouchMoved(touch, event);
        }
    } else if (const lumareef::PuzzleKindEntry* entry = lumareef::puzzleKindEntry(m_eGameState)) {
        if (eng::Node* screen = entry->screen(*this)) entry->touchMoved(*screen, touch, event);
        if (entry->moveSkipsCoinFlight) skipCoinFlight(*this);
    }
}

void GameBase::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    if (popupOpen()) {
        if (m_eGameState == eGAME_STATE_AQUARIUM) hubTutorialMgr()->fnTouch();
        if (touch != nullptr) hubPopupMgr()->fnOutSideTocuhClose(touch->getLocation());
        return;
    }
    if (m_eGameState == eGAME_STATE_TITLE) {
        if (m_pGameTitle != nullptr) m_pGameTitle->onTouchEnded(touch, event);
    } else if (m_eGameState == eGAME_STATE_AQUARIUM) {
        m_fGuideKind5View = kIdleGuideSeconds;
        if (touchOnBubble(m_arrCumulativeBubbles, touch)) {
            hubGuideMgr()->fnNotGuideTouch();
            // One tap collects every bubble; a copy, since collecting may change the slots.
            const auto bubbles = m_arrCumulativeBubbles;
            for (eng::Sprite* bubble : bubbles) fnCumulativeCoinStartAction(bubble);
            return;
        }
        if (m_pAquarium != nullptr) m_pAquarium->onTouchEnded(touch, event);
        hubTutorialMgr()->fnTouch();
    } else if (const lumareef::PuzzleKindEntry* entry = lumareef::puzzleKindEntry(m_eGameState)) {
        if (eng::Node* screen = entry->screen(*this)) entry->touchEnded(*screen, touch, event);
        skipCoinFlight(*this);
    }
}

void GameBase::onTouchCancelled(eng::Touch*, eng::Event*) {}

void GameBase::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key != eng::KeyCode::Back) return;
    GamePopupMgr* popups = hubPopupMgr();
    if (!tutorialFinished()) {
        // Until the tutorial is finished only the aquarium answers: the skip popup may take the key, else the
        // exit popup opens.
        if (m_eGameState != eGAME_STATE_AQUARIUM) return;
        const auto& stack = popups->getPopupStack();
        const bool skipOpen = std::find(stack.begin(), stack.end(), ePOPUP_NUMBER_TUTORIAL_SKIP) != stack.end();
        if (skipOpen && popups->fnBackKey()) return;
        popups->fnGamePopupExit();
        return;
    }
    if (popups->fnBackKey()) return;
    if (lumareef::isPuzzleState(m_eGameState)) {
        GameUIMgr* ui = hubUIMgr();
        if (ui->fnGameResultVisible()) {
            m_bHomeBtnVIsible = false;
            popups->fnGamePopupGoHome();
        } else if (ui->fnResultStateBack()) {
            ui->fnResultBackApply();
        }
    } else if (m_eGameState == eGAME_STATE_AQUARIUM) {
        popups->fnGamePopupExit();
    }
}

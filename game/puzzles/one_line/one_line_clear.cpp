// GamePlayOneLine: the hint's stroke-order numbers and their cycle, undo, the tutorial hand and the clear with
// its hand-over to the result panel.
#include <initializer_list>
#include <string>

#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "play/board_to_result.h"
#include "play/puzzle_hint_charge.h"
#include "play/puzzle_hint_refusal.h"
#include "puzzles/one_line/one_line_pictures.h"
#include "puzzles/one_line/one_line_screen.h"

namespace {

using lumareef::one_line::HintResult;

// Puts on the screen what the rule object m_game decides: the hint, undo and tick handlers ask
// m_game first and then change labels, sprites and buttons to match the answer. Bulbs are matched
// by position, so m_vecBulbInfo must keep the order of m_game.bulbs(). A hint pauses the number
// cycle until a delayed call to fnHintAction, and fnTick feeds the cycle frame by frame. The clear
// is a chain of timed actions: fnCompleteAction, then CBfnNextStage, then the board's move, which
// is given fnProductionEnd as its callback.
GameUIMgr* ui() { return GameUIMgr::getShareGameUIMgr(); }


}  // namespace

// --- hints ---

void GamePlayOneLine::fnShowNumber(int bulb, int number) {
    eng::Label* label = m_vecBulbInfo[size_t(bulb)].m_pNumberLabel;
    if (label == nullptr) return;
    label->setString(std::to_string(number));
    label->setVisible(true);
}

// A free hint skips the coin test and counts as affordable. The price is taken last, and only for
// a paid hint that opened at least one number.
void GamePlayOneLine::fnHint(bool pay, int price) {
    const bool affordable = !pay || lumareef::hintAffordable(price);
    const HintResult result = m_game.hint(pay, affordable);
    switch (result.outcome) {
        case HintResult::Outcome::Ignored:
        case HintResult::Outcome::Refused: return;
        case HintResult::Outcome::NothingLeft: lumareef::showNoHintMessage(); return;
        case HintResult::Outcome::Revealed: break;
    }
    for (const lumareef::one_line::Reveal& reveal : result.reveals) {
        eng::Label* label = m_vecBulbInfo[size_t(reveal.bulb)].m_pNumberLabel;
        if (label == nullptr) continue;
        label->setString(std::to_string(reveal.number));
        // A label already showing an earlier number changes its text at once and needs no delayed
        // Show.
        if (label->isVisible()) continue;
        // A full hint opens its numbers after 0, 0.46 and 0.92 seconds, and result.endDelay is
        // then 1.38.
        if (reveal.delay <= 0.f) {
            label->setVisible(true);
        } else {
            label->runAction(eng::Sequence::create(eng::DelayTime::create(reveal.delay), eng::Show::create()));
        }
    }
    // Without this call the game would go on counting the reveal as running: the cycle would stay
    // off and later paid hints would be ignored.
    runAction(eng::Sequence::create(eng::DelayTime::create(result.endDelay), eng::CallFunc::create([this] { fnHintAction(); })));
    if (result.charged) lumareef::chargeHint(price);
}

void GamePlayOneLine::fnHintAction() { m_game.hintEnded(); }

void GamePlayOneLine::fnTick(float dt) {
    // During the stage's opening the labels are hidden again on each tick and m_game.tick is not
    // called, so the cycle's timer stands still.
    if (m_bStageStartAction) {
        for (tagBULBINFO& bulb : m_vecBulbInfo)
            if (bulb.m_pNumberLabel != nullptr) bulb.m_pNumberLabel->setVisible(false);
        return;
    }
    for (const lumareef::one_line::Shown& shown : m_game.tick(dt)) fnShowNumber(shown.bulb, shown.number);
}

// --- undo ---

void GamePlayOneLine::fnUndo() {
    // A stroke that has started but drawn no pass also has an empty history, so it is left as it
    // is.
    if (m_game.history().empty()) {
        ui()->fnUndoBtnOnOff(false);
        return;
    }
    const lumareef::one_line::Game::UndoResult result = m_game.undo();
    fnRefreshLines();
    // Undoing the only pass also ends the stroke, and then there is no bulb for the band to start
    // from.
    if (m_game.stroking()) fnMoveBandTo(m_game.bulbAt(m_game.strokeEnd()));
    // m_game has already worked out afresh which bulbs are lit, so each one is darkened first and
    // only the lit ones are built up again.
    for (size_t i = 0; i < m_vecBulbInfo.size(); ++i) {
        fnDarkBulb(int(i));
        if (!m_game.bulbs()[i].lit) continue;
        tagBULBINFO& bulb = m_vecBulbInfo[i];
        for (eng::Sprite* on : {bulb.m_pBulbOff, bulb.m_pBulbOn})
            if (on != nullptr) on->setVisible(true);
        if (bulb.m_pGlowB != nullptr) {
            // A fade still running would overwrite the opacity set below.
            bulb.m_pGlowB->stopAllActions();
            bulb.m_pGlowB->setVisible(true);
            bulb.m_pGlowB->setOpacity(180);
        }
    }
    // The sound index is the number of passes left: undoing the third pass plays index 2.
    if (result.sound) fnPlayForward(*result.sound);
    fnLastBulbAction();
    if (!result.buttonOn) ui()->fnUndoBtnOnOff(false);
}

// --- the tutorial hand ---

void GamePlayOneLine::fnCreateTutorialHand() {
    m_pTutorialHand = oneline_pictures::picture(oneline_pictures::kTutorialHand, false, false);
    if (m_pTutorialHand == nullptr) return;
    // The anchor is a fraction of the picture's size, so the point 16.875% across and 74.375% up
    // travels along the line, not the picture's centre.
    m_pTutorialHand->setAnchorPoint(eng::Vec2(0.16875f, 0.74375f));
    m_pPlayArea->addChild(m_pTutorialHand, 100);
    fnTutorialHandMove();
}

void GamePlayOneLine::fnRemoveTutorialHand() {
    if (m_pTutorialHand == nullptr) return;
    m_pTutorialHand->stopAllActions();
    m_pTutorialHand->removeFromParentAndCleanup(true);
    // With the pointer null, a later fnTutorialHandMove returns at once.
    m_pTutorialHand = nullptr;
}

// Repeats itself: the last action calls the method again after 0.2 + 1.7 + 0.4 = 2.3 seconds. The
// step is read anew each time, so the hand moves on to the next line once the tutorial has
// advanced. An early return in that call ends the loop.
void GamePlayOneLine::fnTutorialHandMove() {
    if (m_pStageInfo == nullptr || m_pStageInfo->m_nStage != 1 || m_pTutorialHand == nullptr) return;
    const int step = m_game.tutorialStep();
    if (step < 0 || size_t(step) >= m_game.lines().size()) return;
    const lumareef::one_line::LineRecord& line = m_game.lines()[size_t(step)];
    const int from = lumareef::one_line::gridIndex(line.start);
    const int to = lumareef::one_line::gridIndex(line.end);
    if (from < 0 || to < 0 || m_vecTileInfo[size_t(from)].m_pTile == nullptr || m_vecTileInfo[size_t(to)].m_pTile == nullptr)
        return;
    // Ends the previous round, so a call from elsewhere cannot leave two loops moving the hand.
    m_pTutorialHand->stopAllActions();
    m_pTutorialHand->setPosition(m_vecTileInfo[size_t(from)].m_pTile->getPosition());
    m_pTutorialHand->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.2f), eng::MoveTo::create(1.7f, m_vecTileInfo[size_t(to)].m_pTile->getPosition()),
        eng::DelayTime::create(0.4f), eng::CallFunc::create([this] { fnTutorialHandMove(); })));
}

// --- the clear ---

void GamePlayOneLine::fnCompleteAction() {
    // The flag is set at the end of this method, so a second call cannot start the bursts and
    // timers again.
    if (m_bCompleteAction) return;
    for (tagBULBINFO& bulb : m_vecBulbInfo) {
        if (bulb.m_pNumberLabel != nullptr) {
            // This also drops a hint's delayed Show, so a number still waiting does not pop up
            // during the fade.
            bulb.m_pNumberLabel->stopAllActions();
            bulb.m_pNumberLabel->runAction(eng::Sequence::create(eng::FadeTo::create(0.1f, 180), eng::DelayTime::create(0.07f),
                                                                 eng::FadeOut::create(0.7f)));
        }
        if (bulb.m_pGlowA == nullptr) continue;
        eng::Sprite* burst = oneline_pictures::picture(oneline_pictures::kGlowA, true, false);
        if (burst == nullptr) continue;
        burst->setAnchorPoint(bulb.m_pGlowA->getAnchorPoint());
        burst->setPosition(bulb.m_pGlowA->getPosition());
        burst->setScale(1.f);
        burst->setOpacity(0);
        m_pPlayArea->addChild(burst, bulb.m_pGlowA->getLocalZOrder() + 1);
        // The copy lives 0.1 + 0.4 + 0.7 = 1.2 seconds, as long as its scaling below, and is then
        // removed from the play area.
        burst->runAction(eng::Sequence::create(eng::FadeTo::create(0.1f, 180), eng::DelayTime::create(0.4f),
                                               eng::FadeOut::create(0.7f),
                                               eng::CallFunc::create([this, burst] { CBfnDestroyImg(burst); })));
        burst->runAction(eng::ScaleTo::create(1.2f, 2.f));
    }
    if (!m_bClear) InitBulbAction();
    // Odd stage indexes send a wave through the bulbs; even ones start all pulses together, slower
    // and growing less.
    const bool odd = m_nCurrentStageIndex % 2 != 0;
    // Counts only bulbs with a pulse picture, so a missing one leaves no gap in the wave: the
    // fifth pulse starts after 0.2 seconds.
    int i = 0;
    for (tagBULBINFO& bulb : m_vecBulbInfo) {
        eng::Sprite* pulse = bulb.m_pBulbAction;
        if (pulse == nullptr) continue;
        pulse->setOpacity(130);
        pulse->setVisible(true);
        if (odd) {
            pulse->runAction(eng::Sequence::create(
                eng::DelayTime::create(0.05f * float(i)),
                eng::Spawn::create(eng::ScaleTo::create(1.2f, 4.5f), eng::FadeOut::create(0.7f))));
        } else {
            pulse->runAction(
                eng::EaseOut::create(eng::Spawn::create(eng::ScaleTo::create(2.f, 1.5f), eng::FadeOut::create(1.8f)), 1.5f));
        }
        bulb.m_bAction = true;
        ++i;
    }
    m_game.stopNumberCycle();
    ui()->setResultAction(true);
    // The hand-over waits 1.2 seconds, the length of a burst, while the interface call below waits
    // only 0.3.
    runAction(eng::Sequence::create(eng::DelayTime::create(0.3f), eng::DelayTime::create(0.9f),
                                    eng::CallFunc::create([this] { CBfnNextStage(); })));
    runAction(eng::Sequence::create(eng::DelayTime::create(0.3f), eng::CallFunc::create([this] { fnUIClose(); })));
    m_bCompleteAction = true;
}

void GamePlayOneLine::fnUIClose() { ui()->fnGamePlayUIResultAction(); }

void GamePlayOneLine::CBfnNextStage() {
    m_bResultProduction = true;
    fnGamePlayResultProduction();
}

void GamePlayOneLine::fnGamePlayResultProduction() {
    if (m_bProductionEnd || m_pPlayArea == nullptr) return;
    lumareef::moveBoardToResult(*m_pPlayArea, 0.f, 0.5f, {[this] { fnProductionEnd(); }, nullptr});
}

// Leaves the bulbs glimmering. The draws are made once per bulb, so its own rhythm repeats while
// the bulbs differ from one another: draws of 27, 13 and 4 give a pause of 0.8 seconds and fades
// of 0.8 and 0.9.
void GamePlayOneLine::fnProductionEnd() {
    for (tagBULBINFO& bulb : m_vecBulbInfo) {
        const int r1 = eng::crand();
        const int r2 = eng::crand();
        const int r3 = eng::crand();
        if (bulb.m_pGlowA != nullptr) {
            bulb.m_pGlowA->stopAllActions();
            bulb.m_pGlowA->setOpacity(180);
            bulb.m_pGlowA->setVisible(true);
            bulb.m_pGlowA->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::DelayTime::create(float(r1 % 10) * 0.1f + 0.1f), eng::FadeTo::create(float(r2 % 5) * 0.1f + 0.5f, 10),
                eng::FadeTo::create(float(r3 % 5) * 0.1f + 0.5f, 150))));
        }
        if (bulb.m_pGlowB != nullptr) {
            bulb.m_pGlowB->setVisible(true);
            bulb.m_pGlowB->setOpacity(180);
        }
    }
    // From here on fnGamePlayResultProduction returns without moving the board again.
    m_bProductionEnd = true;
}

void GamePlayOneLine::CBfnDestroyImg(eng::Node* node) {
    if (node != nullptr && node->getParent() != nullptr) node->removeFromParentAndCleanup(true);
}

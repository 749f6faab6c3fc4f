// NumberLinkGamePlay: the screen node; stages, hints and touches arrive with the puzzle's rules.
#include "puzzles/number_link/number_link_screen.h"

#include "engine/action_instant.h"
#include "engine/action_interval.h"

void NumberLinkGamePlay::fnInit() {}
void NumberLinkGamePlay::fnStageCreate(bool /*reset*/) {}
void NumberLinkGamePlay::fnUseHint(eHINT_STATE /*state*/, int /*price*/) {}
void NumberLinkGamePlay::fnHintMapPosSave() {}
bool NumberLinkGamePlay::fnIsTutorial() const { return false; }
void NumberLinkGamePlay::fnUndo() {}
void NumberLinkGamePlay::fnColorBlindnessChangeGame() {}
void NumberLinkGamePlay::fnDestroy() {}

void NumberLinkGamePlay::fnNotAllFillActionStart() {
    runAction(eng::Sequence::create({eng::DelayTime::create(2.f), eng::CallFunc::create([this] { fnNotAllFillActionStop(); })}));
}

void NumberLinkGamePlay::fnNotAllFillActionStop() {
    for (eng::Node* marker : m_vecNotAllFillMarkers) {
        marker->stopAllActions();
        marker->removeFromParentAndCleanup(true);
    }
    m_vecNotAllFillMarkers.clear();
}

bool NumberLinkGamePlay::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void NumberLinkGamePlay::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void NumberLinkGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}

// BridgeGamePlay: the screen node; stages, hints and touches arrive with the puzzle's rules.
#include "puzzles/bridge/bridge_screen.h"

void BridgeGamePlay::fnInit() { fnStateCreate(false); }
void BridgeGamePlay::fnStateCreate(bool reset) { fnStageBuildPrologue(reset); }
void BridgeGamePlay::fnHint(int /*price*/) {}
bool BridgeGamePlay::fnIsTutorial() const { return false; }
void BridgeGamePlay::fnUndo() {}
void BridgeGamePlay::fnColorBlindnessChangeGame() {}
bool BridgeGamePlay::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void BridgeGamePlay::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void BridgeGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}

// GamePlayHexaGlow: the screen node; stages, hints and touches arrive with the puzzle's rules.
#include "puzzles/hexa_glow/hexa_glow_screen.h"

void GamePlayHexaGlow::fnInit() { fnCreateStage(); }
void GamePlayHexaGlow::fnCreateStage() { fnStageBuildPrologue(false); }
void GamePlayHexaGlow::fnResetMap(bool reset) { fnStageBuildPrologue(reset); }
void GamePlayHexaGlow::fnHint(int /*price*/) {}
bool GamePlayHexaGlow::fnIsTutorial() const { return false; }
void GamePlayHexaGlow::fnTick(float /*dt*/) {}
bool GamePlayHexaGlow::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void GamePlayHexaGlow::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void GamePlayHexaGlow::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}

// UnblockGamePlay's clear: the goal block out through the exit, the hand-over, the board into the result layout and
// the exit loop until the next build.
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/clipping_node.h"
#include "engine/sprite.h"
#include "play/board_to_result.h"
#include "puzzles/unblock/unblock_screen.h"

namespace {

namespace ub = lumareef::unblock;

// Chains the clear as timed actions on this node: the goal block slides out for a second, 0.175 s
// later the board starts moving into the result layout, and 0.25 s after that the exit run begins
// to repeat. Counted from the clear, the move starts at 1.175 s and the loop at 1.425 s.
// m_nClearBlock, stored at the start, tells fnGoalRun which block to run in the first exit and in
// every repeat.
constexpr float kRunSeconds = 1.f;
constexpr float kHandOverDelay = 0.175f;
constexpr float kResultMoveSeconds = 0.5f;
constexpr float kLoopStart = 0.25f;

GameUIMgr* ui() { return GameUIMgr::getShareGameUIMgr(); }

}  // namespace

void UnblockGamePlay::fnStageClearStart() {
    fnRemoveTutorialHand();
    m_bClear = true;
    m_nClearBlock = m_hold.block();
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Win", 0);
    fnStageClearUnblockMove();
}

void UnblockGamePlay::fnGoalRun(bool fadeIn) {
    const lumareef::PlanePoint run = ub::exitRun(m_board);
    for (size_t t = 0; t < m_vecTile.size(); ++t) {
        const ub::Tile& rules = m_board.tiles[t];
        if (rules.blockNumber != m_nClearBlock || rules.kind != ub::kGoal) continue;
        // The way back goes to the tile's position in the rules, not the sprite's, so repeated
        // runs cannot drift.
        const eng::Vec2 home{rules.pos.x, rules.pos.y};
        for (eng::Sprite* sprite : {m_vecTile[t].m_pPiece, m_vecTile[t].m_pGoalCircle}) {
            if (sprite == nullptr) continue;
            // FadeOut over zero seconds hides the sprite at once, so Place brings it home unseen
            // and a later FadeIn starts from nothing.
            eng::FiniteTimeAction* out = eng::Sequence::create(eng::MoveBy::create(kRunSeconds, eng::Vec2(run.x, run.y)),
                                                               eng::FadeOut::create(0.f), eng::Place::create(home));
            sprite->runAction(fadeIn ? eng::Sequence::create(eng::FadeIn::create(kRunSeconds), out) : out);
        }
    }
}

void UnblockGamePlay::fnStageClearUnblockMove() {
    fnGoalRun(false);
    runAction(eng::Sequence::create(eng::DelayTime::create(kRunSeconds), eng::CallFunc::create([this] { fnStageClearAction(); })));
}

void UnblockGamePlay::fnStageClearAction() {
    ui()->setResultAction(true);
    runAction(eng::Sequence::create(eng::DelayTime::create(kHandOverDelay),
                                    eng::CallFunc::create([this] { fnStageClearActionComplete(); })));
}

// The board and its clipping node shrink into the result layout together; the screen is drawn at the board's
// inverse scale. The exit loop starts a quarter second into the move.
void UnblockGamePlay::fnStageClearActionComplete() {
    if (m_pPlayArea == nullptr || m_pClipNode == nullptr) return;
    // Only this call carries atStart, so the result UI is started once although two nodes move.
    lumareef::moveBoardToResult(*m_pPlayArea, 0.f, kResultMoveSeconds, {.atStart = [this] { fnUIActionStart(); }},
                                lumareef::ResultScale::InInverseScaledScreen);
    lumareef::moveBoardToResult(*m_pClipNode, 0.f, kResultMoveSeconds, {}, lumareef::ResultScale::InInverseScaledScreen);
    runAction(eng::Sequence::create(eng::DelayTime::create(kLoopStart),
                                    eng::CallFunc::create([this] { fnStageEndClearAction(); })));
    ui()->setResultAction(true);
}

void UnblockGamePlay::fnStageEndClearAction() {
    fnGoalRun(true);
    fnBlockColorChange();
}

// Changes no colour itself: it waits, then calls fnStageEndClearAction, which comes back here, and
// so on until this node's actions are stopped.
void UnblockGamePlay::fnBlockColorChange() {
    runAction(eng::Sequence::create(eng::DelayTime::create(ub::exitLoopSeconds(m_board)),
                                    eng::CallFunc::create([this] { fnStageEndClearAction(); })));
}

void UnblockGamePlay::fnUIActionStart() { ui()->fnGamePlayUIResultAction(); }

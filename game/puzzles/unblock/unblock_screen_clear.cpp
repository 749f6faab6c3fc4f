// UnblockGamePlay's clear: the goal block out through the exit, the hand-over, the board into the result layout and
// the exit loop until the next build.
#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/clipping_node.h"
#include "engine/sprite.h"
#include "puzzles/unblock/unblock_screen.h"

namespace {

namespace ub = lumareef::unblock;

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
        const eng::Vec2 home{rules.pos.x, rules.pos.y};
        for (eng::Sprite* sprite : {m_vecTile[t].m_pPiece, m_vecTile[t].m_pGoalCircle}) {
            if (sprite == nullptr) continue;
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

// The board shrinks into the result panel's free height; never above three quarters of the view's scale.
void UnblockGamePlay::fnStageClearActionComplete() {
    if (m_pPlayArea == nullptr || m_pClipNode == nullptr) return;
    GameMath* math = GameMath::getShareGameMath();
    const float height = m_pClipNode->getContentSize().height;
    float d = height > 0.f ? ui()->fnResultUISpaceHeight() * m_pClipNode->getScale() / height : 0.75f;
    if (d >= 0.75f) d = math->fnScreenViewSizeScale() * 0.75f;
    const eng::Vec2 to{m_pPlayArea->getPositionX(), m_pPlayArea->getScale() * float(ui()->fnResultUICenterValue())};
    m_pPlayArea->runAction(eng::Sequence::create(
        eng::CallFunc::create([this] { fnUIActionStart(); }),
        eng::Spawn::create(eng::Sequence::create(eng::DelayTime::create(kLoopStart),
                                                 eng::CallFunc::create([this] { fnStageEndClearAction(); })),
                           eng::ScaleTo::create(kResultMoveSeconds, d), eng::MoveTo::create(kResultMoveSeconds, to))));
    m_pClipNode->runAction(
        eng::Spawn::create(eng::ScaleTo::create(kResultMoveSeconds, d), eng::MoveTo::create(kResultMoveSeconds, to)));
    ui()->setResultAction(true);
}

void UnblockGamePlay::fnStageEndClearAction() {
    fnGoalRun(true);
    fnBlockColorChange();
}

void UnblockGamePlay::fnBlockColorChange() {
    runAction(eng::Sequence::create(eng::DelayTime::create(ub::exitLoopSeconds(m_board)),
                                    eng::CallFunc::create([this] { fnStageEndClearAction(); })));
}

void UnblockGamePlay::fnUIActionStart() { ui()->fnGamePlayUIResultAction(); }

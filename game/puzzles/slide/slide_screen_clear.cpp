// SlideGamePlay's path display and clear: the mid walk's pictures, the light walk's timed fills and bulbs, the
// blocks thrown off the board, the hand-over to the result panel and the bulbs' twinkle.
#include <algorithm>

#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/progress_timer.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "play/board_to_result.h"
#include "puzzles/slide/slide_screen.h"

namespace {

namespace slide = lumareef::slide;

constexpr float kClearLead = 0.5f;       // from the end bulb to the clear animation
constexpr float kFlyingExtra = 0.5f;     // the board waits this much longer when blocks fly
constexpr float kResultMoveSeconds = 0.5f;

GameUIMgr* ui() { return GameUIMgr::getShareGameUIMgr(); }
GameMath* math() { return GameMath::getShareGameMath(); }
void playWin() { GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Win", 0); }

// Until the wait ends the node keeps whatever visibility it had, so a picture that must stay dark
// first has to be hidden by the caller.
eng::FiniteTimeAction* delayedShow(float delay) {
    return eng::Sequence::create(eng::DelayTime::create(delay), eng::Show::create());
}

}  // namespace

// The first pass repaints the path on every call, joined or not; the second walks the board again
// and starts the timed light. The order matters, as the first pass also clears the m_bLight marks
// that the light walk uses to skip tiles.
bool SlideGamePlay::fnLightOn() {
    if (!fnStartAndEndConnectCheck(false)) return false;
    fnRemoveTutorial();
    return fnStartAndEndConnectCheck(true);
}

bool SlideGamePlay::fnStartAndEndConnectCheck(bool light) {
    std::optional<lumareef::Cell> cut;
    // Only a tile that is selected but not yet dragged passes its checkCell to the walk; the test
    // for -1 also guards the index.
    if (m_nSelectTile >= 0 && !m_bDragStart) cut = m_board.tiles[size_t(m_nSelectTile)].checkCell;
    const slide::Walk walk = slide::walkOf(m_board, cut);
    if (light) {
        if (walk.reachesEnd) fnLightWalk(walk);
        return walk.reachesEnd;
    }
    // Everything goes dark before the reached tiles are painted, otherwise a tile that has dropped
    // off the path since the last walk would stay lit.
    for (tagSLIDETILEINFO& tile : m_vecTile) {
        if (tile.m_pLineOn != nullptr) tile.m_pLineOn->setVisible(false);
        if (tile.m_pLineMid != nullptr) tile.m_pLineMid->setVisible(false);
        if (tile.m_pBlockOn != nullptr) tile.m_pBlockOn->setVisible(false);
        if (tile.m_pBlock != nullptr) tile.m_pBlock->setVisible(true);
        tile.m_bLight = false;
    }
    for (int t : walk.reached) {
        tagSLIDETILEINFO& tile = m_vecTile[size_t(t)];
        if (tile.m_pLineMid != nullptr) tile.m_pLineMid->setVisible(true);
        const int line = m_board.tiles[size_t(t)].line;
        if ((line == slide::kStart || line == slide::kEnd) && tile.m_pBulbNormal != nullptr) tile.m_pBulbNormal->setVisible(true);
    }
    // The two block pictures are swapped, not stacked, so a lit block shows only its lit picture.
    for (int t : walk.litBlocks) {
        tagSLIDETILEINFO& tile = m_vecTile[size_t(t)];
        if (tile.m_pBlockOn != nullptr) tile.m_pBlockOn->setVisible(true);
        if (tile.m_pBlock != nullptr) tile.m_pBlock->setVisible(false);
    }
    return walk.reachesEnd;
}

void SlideGamePlay::fnFlash(eng::Sprite* glow, float scale, float delay) {
    if (glow == nullptr) return;
    glow->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::Show::create(),
                                          eng::ScaleTo::create(0.f, scale * 1.4f), eng::FadeTo::create(0.1f, 180),
                                          eng::DelayTime::create(0.07f), eng::FadeOut::create(0.7f),
                                          eng::ScaleTo::create(0.f, scale)));
}

// All steps are scheduled at once, with delays counted from this call; no step waits for another
// to finish.
void SlideGamePlay::fnLightWalk(const slide::Walk& walk) {
    const int start = m_board.startTile();
    if (start >= 0) {
        tagSLIDETILEINFO& tile = m_vecTile[size_t(start)];
        const float t = slide::kStartLightDelay;
        fnFlash(tile.m_pGlowFlash, tile.m_fScale, t);
        if (tile.m_pBulbOn != nullptr) tile.m_pBulbOn->runAction(delayedShow(t));
        if (tile.m_pGlowA != nullptr) {
            tile.m_pGlowA->setOpacity(200);
            tile.m_pGlowA->runAction(delayedShow(t));
        }
        // The line jumps to full after the delay. If the walk also holds a fill for this tile, the
        // loop below stops this action and takes over.
        if (tile.m_pLineOn != nullptr) {
            tile.m_pLineOn->setVisible(true);
            tile.m_pLineOn->setPercentage(0.f);
            tile.m_pLineOn->runAction(eng::Sequence::create(eng::DelayTime::create(t), eng::ProgressTo::create(0.f, 100.f)));
        }
    }
    for (const slide::Fill& fill : walk.fills) {
        tagSLIDETILEINFO& tile = m_vecTile[size_t(fill.tile)];
        eng::ProgressTimer* on = tile.m_pLineOn;
        // The first fill of a tile wins, and a later one for the same tile is skipped. The mark
        // also tells fnBlockAnimation which tiles are on the line.
        if (on == nullptr || tile.m_bLight) continue;
        tile.m_bLight = true;
        on->stopAllActions();
        on->setPercentage(0.f);
        on->setVisible(true);
        // Rotations are compared in whole degrees, so 90.4 against 90 leaves the picture as it is.
        if (!fill.radial && int(on->getRotation()) != int(fill.rotation)) on->setRotation(fill.rotation);
        on->setMidpoint(eng::Vec2(fill.midpoint.x, fill.midpoint.y));
        if (fill.radial) on->setReverseDirection(fill.reverse);
        on->setPercentage(fill.startPercent);
        on->runAction(eng::Sequence::create(eng::DelayTime::create(fill.delay),
                                            eng::ProgressTo::create(slide::kFillSeconds, fill.targetPercent)));
    }
    // Without an end tile the start and the fills still play, but the stage is not marked as
    // cleared.
    if (walk.endTile < 0) return;
    tagSLIDETILEINFO& end = m_vecTile[size_t(walk.endTile)];
    const float t = walk.endDelay;
    // The clear holds even when the end's lit line has no picture: input stops with the light.
    m_bClear = true;
    playWin();
    if (end.m_pLineOn != nullptr) {
        end.m_pLineOn->setPercentage(100.f);
        end.m_pLineOn->runAction(eng::Sequence::create(eng::DelayTime::create(t), eng::Show::create(), eng::DelayTime::create(5.f)));
    }
    if (end.m_pBulbOn != nullptr) {
        end.m_pBulbOn->setVisible(false);
        end.m_pBulbOn->runAction(delayedShow(t));
    }
    if (end.m_pBulbNormal != nullptr) end.m_pBulbNormal->setVisible(false);
    // The unlit end bulb covers the wait and hides after the same delay that shows the lit one, so
    // one replaces the other.
    if (end.m_pBulbEndOff != nullptr) {
        end.m_pBulbEndOff->setVisible(true);
        end.m_pBulbEndOff->runAction(eng::Sequence::create(eng::DelayTime::create(t), eng::Hide::create()));
    }
    if (end.m_pGlowA != nullptr) {
        end.m_pGlowA->setVisible(false);
        end.m_pGlowA->setOpacity(200);
        end.m_pGlowA->runAction(delayedShow(t));
    }
    fnFlash(end.m_pGlowFlash, end.m_fScale, t);
    fnBlockAnimation(t + kClearLead);
}

// Needs the m_bLight marks of the light walk, so it has to run after the fills are set up.
void SlideGamePlay::fnBlockAnimation(float delay) {
    float d = delay;
    std::vector<int> lit;
    for (size_t t = 0; t < m_vecTile.size(); ++t)
        if (m_vecTile[t].m_bLight) lit.push_back(int(t));
    const std::vector<slide::FlyingBlock> flying = slide::flyingBlocksOf(m_board, lit);
    for (const slide::FlyingBlock& block : flying) {
        tagSLIDETILEINFO& tile = m_vecTile[size_t(block.tile)];
        const float g = float(block.side);
        // Drawn once per block, so the block and its line picture follow the same arc. With side
        // -1 and r 300 the target is 300 to the left and 500 below the cell.
        const float r = float(math()->fnRandom(250, 350));
        const float h = float(math()->fnRandom(100, 150) + 500);
        const eng::Vec2 to = tile.m_Pos + eng::Vec2(g * r, -500.f);
        for (eng::Sprite* sprite : {tile.m_pBlock, tile.m_pLineOff}) {
            if (sprite == nullptr) continue;
            // Each sprite gets its own action, since an action drives one target. The fade ends
            // with the jump at 0.8 seconds; the six turns take 2.4 seconds and run on unseen.
            sprite->runAction(eng::Sequence::create(
                eng::DelayTime::create(d),
                eng::Spawn::create(eng::Repeat::create(eng::RotateBy::create(0.4f, g * 360.f), 6),
                                   eng::JumpTo::create(0.8f, to, h, 1),
                                   eng::Sequence::create(eng::DelayTime::create(0.6f), eng::FadeOut::create(0.2f)))));
        }
    }
    // With an end delay of 2 seconds, the blocks leave at 2.5 and the board moves at 3.0, or at
    // 2.5 when none fly.
    if (!flying.empty()) d += kFlyingExtra;
    m_fBoardMoveDelay = d;
    // Both callbacks capture this, so the screen must outlive the board's move. Without a play
    // area neither is scheduled here.
    if (m_pPlayArea != nullptr)
        lumareef::moveBoardToResult(*m_pPlayArea, d, kResultMoveSeconds,
                                    {[this] { fnUIActionStart(); }, [this] { fnNextStage(); }});
    ui()->setResultAction(true);
    playWin();
}

void SlideGamePlay::fnUIActionStart() { ui()->fnGamePlayUIResultAction(); }

// Builds no stage: it sets the glows of the start and end cells pulsing without end.
void SlideGamePlay::fnNextStage() {
    // The draws give a wait of 0.1 to 1.0 seconds and two fades of 0.4 to 0.8; a first draw of 37
    // waits 0.8. They are shared, so the bulbs pulse in step.
    const int r1 = eng::crand(), r2 = eng::crand(), r3 = eng::crand();
    eng::FiniteTimeAction* twinkle =
        eng::Sequence::create(eng::DelayTime::create(float(r1 % 10) * 0.1f + 0.1f),
                              eng::FadeTo::create(float(r2 % 5) * 0.1f + 0.4f, 10),
                              eng::FadeTo::create(float(r3 % 5) * 0.1f + 0.4f, 180));
    for (size_t t = 0; t < m_vecTile.size(); ++t) {
        const slide::Tile& rules = m_board.tiles[t];
        eng::Sprite* glow = m_vecTile[t].m_pGlowB;
        if (glow == nullptr || !(rules.isStartCell() || rules.isEndCell())) continue;
        glow->setVisible(true);
        glow->setOpacity(0);
        // Each glow runs its own clone. The first wait is dark, while later rounds wait at opacity
        // 180, where the previous round ended.
        glow->runAction(eng::RepeatForever::create(twinkle->clone()));
    }
}

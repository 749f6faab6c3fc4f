// SudokuGamePlay: the box hint, the tutorial of stage 1, the win check and the clear wave.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/animation.h"
#include "play/board_to_result.h"
#include "play/puzzle_hint_charge.h"
#include "popup/game_popup_mgr.h"
#include "puzzles/sudoku/sudoku_screen.h"

namespace sudoku = lumareef::sudoku;

namespace {

// Seconds.
constexpr float kPopStep = 0.1f;  // per step of distance from the wave's origin
// One pop takes kPopGrow plus kPopShrink, 0.45 s, on top of its delay; fnPopWave adds the same two
// values, so its returned time follows when they change.
constexpr float kPopGrow = 0.3f;
constexpr float kPopShrink = 0.15f;
constexpr float kPadFadeShare = 0.35f;   // of the longest pop: the pad waits this long, then fades this long
constexpr float kBoardMoveShare = 0.7f;  // of the longest pop: the board starts its move
constexpr float kBoardMove = 0.5f;
constexpr float kWavePause = 1.f;  // between the end of one repeated wave and the next
constexpr float kHandFrame = 0.3f;
constexpr float kHandBlink = 0.3f;
const eng::Vec2 kHandAnchor(0.16875f, 0.74375f);  // the fingertip
const eng::Vec2 kHandEffectAt(43.f, 115.f);
constexpr int kHandZOrder = 10000;
constexpr int kPadFadeDepth = 3;  // levels below the pad that fade with it

void playSound(const char* name) { GameSound::getShareGameSound()->fnPlaySoundEffect(name, 0); }

// Each node gets its own fade instead of relying on the parent's, and depth counts the levels
// still to descend: 0 fades the node alone, kPadFadeDepth reaches three levels below the pad.
void fadeTree(eng::Node* node, float delay, float duration, int depth) {
    node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeOut::create(duration)));
    if (depth == 0) return;
    for (eng::Node* child : node->getChildren()) fadeTree(child, delay, duration, depth - 1);
    // A button's protected children are a list apart from getChildren, so they need a walk of
    // their own or they would stay visible.
    if (auto* button = dynamic_cast<eng::ui::Button*>(node))
        for (eng::Node* picture : button->getProtectedChildren()) fadeTree(picture, delay, duration, depth - 1);
}

}  // namespace

// A stage that was not built is no tutorial: hints and the back key are not held for it.
bool SudokuGamePlay::fnisTutorial() const {
    // fnTutorialSetting raises the step counter before it carries a step out, so this turns false
    // as soon as the last scripted step begins.
    return m_nStage == 1 && !m_board.cells.empty() && m_nTutorialStep < sudoku::kTutorialSteps;
}

bool SudokuGamePlay::fnTutorialRunning() const { return fnisTutorial(); }

// Fills the board first, then brings the labels and marks up to it, and charges last. Every early
// return comes before the fill, so a refused hint changes nothing and costs nothing.
void SudokuGamePlay::fnHint(int price) {
    if (m_bCleared || fnisTutorial()) return;
    if (!lumareef::hintAffordable(price)) return;
    // A board with nothing left to fill takes no coins.
    const std::vector<int> candidates = sudoku::hintCandidates(m_board);
    if (candidates.empty()) return;
    // The list is not empty here, so the upper bound is at least 0 and is the last valid index.
    const int drawn = GameMath::getShareGameMath()->fnRandom(0, int(candidates.size()) - 1);
    const sudoku::HintFill fill = sudoku::applyHint(m_board, candidates[size_t(drawn)]);
    fnTintCells(fill.leftRecord, eSUDOKU_TILE_COLOR_NORMAL);
    for (int index : fill.cells) {
        fnShowNumber(index);
        fnShowMarks(index);
    }
    for (int peer : fill.marksHidden) fnShowMarks(peer);
    fnKeyRefreshOutsideMemo();
    lumareef::chargeHint(price);
    GameUIMgr::getShareGameUIMgr()->fnUndoBtnOnOff(false);
    // A hint has no cell of the player's to start from, so it passes -1 and the wave starts at the
    // middle. The win sound then takes the place of the hint sound.
    if (fill.solved)
        fnWin(-1);
    else
        playSound("sound/sudoku/Bulb");
}

// The origin is the index of the cell the wave spreads from, or negative for none. A hint cannot
// win while the tutorial runs, because fnHint returns early then, so the hand is taken away only
// for a real origin.
void SudokuGamePlay::fnWin(int origin) {
    playSound("sound/sudoku/Win");
    fnCompleteAction(origin);
    if (origin >= 0 && fnTutorialRunning() && m_pTutorialHand != nullptr) {
        m_pTutorialHand->removeFromParentAndCleanup(true);
        // The pointer is cleared with the node, since a tutorial step already scheduled may still
        // run and tests it for null before use.
        m_pTutorialHand = nullptr;
    }
    if (m_pSelectFrame != nullptr) m_pSelectFrame->setVisible(false);
}

bool SudokuGamePlay::fnCompleteCheck() const { return sudoku::solved(m_board); }

// Returns the seconds until the last pop ends, which the callers use to time what follows, or 0
// when no tile has a number label. Tiles and board cells share one index.
float SudokuGamePlay::fnPopWave(int origin) {
    const lumareef::Cell from = m_board.cellAt(origin);
    float longest = 0.f;
    for (size_t index = 0; index < m_vecTile.size(); ++index) {
        eng::Label* number = m_vecTile[index].number;
        if (number == nullptr) continue;
        const lumareef::Cell cell = m_board.cellAt(int(index));
        // The distance is columns plus rows. From the middle (4,4) of a 9 by 9 board a corner is 8
        // steps away: it waits 0.8 s and ends its pop at 1.25 s.
        const float delay = kPopStep * float(std::abs(cell.column - from.column) + std::abs(cell.row - from.row));
        // Actions left on the label are dropped first, so that an earlier pop does not work on the
        // scale at the same time; the new sequence ends at scale 1.
        number->stopAllActions();
        number->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                                eng::EaseSineIn::create(eng::ScaleTo::create(kPopGrow, 2.f)),
                                                eng::EaseSineOut::create(eng::ScaleTo::create(kPopShrink, 1.f))));
        longest = std::max(longest, delay + kPopGrow + kPopShrink);
    }
    return longest;
}

// Both flags are set before any animation. m_bCleared makes fnHint refuse from now on, while
// m_bClearRunning holds only until the first repeated wave.
void SudokuGamePlay::fnCompleteAction(int origin) {
    m_bClearRunning = true;
    m_bCleared = true;
    if (origin < 0) {
        // Halving and truncating gives the zero-based middle: side 9 gives 4, side 6 gives 3.
        const int m = int(float(m_board.side) * 0.5f);
        if (!m_board.onBoard({m, m})) return;
        origin = m_board.indexOf({m, m});
    }
    for (tagSUDOKUTILEINFO& tile : m_vecTile)
        if (tile.image != nullptr) {
            // An action still changing the colour would overwrite the normal colour set next, so
            // it is stopped first.
            tile.image->stopAllActions();
            tile.image->setColor(fnGetTileColor(eSUDOKU_TILE_COLOR_NORMAL));
        }
    const float longest = fnPopWave(origin);
    // With a longest pop of 1.25 s the pad waits 0.4375 s and fades for as long, so it is gone at
    // 0.875 s, just when the board starts its move (0.7 of 1.25). Twice kPadFadeShare equals
    // kBoardMoveShare; change them together.
    if (m_pPad != nullptr) fadeTree(m_pPad, longest * kPadFadeShare, longest * kPadFadeShare, kPadFadeDepth);
    // Remembers which stage was won, so that fnCompleteActionRepeat can tell when another stage
    // has taken its place.
    m_nClearStage = m_nStage;
    lumareef::moveBoardToResult(*m_pBoard, longest * kBoardMoveShare, kBoardMove,
                                {.atStart = [this] { fnUIActionStart(); }, .then = [this] { fnCompleteActionRepeat(); }});
    GameUIMgr::getShareGameUIMgr()->setResultAction(true);
}

void SudokuGamePlay::fnCompleteActionRepeat() {
    if (m_nClearStage != m_nStage) return;
    m_bClearRunning = false;
    const int m = int(float(m_board.side) * 0.5f);
    if (!m_board.onBoard({m, m})) return;
    // Repeated waves start from the middle, wherever the winning cell was. The time returned sets
    // the wait, so the next wave starts kWavePause after this one has ended.
    const float longest = fnPopWave(m_board.indexOf({m, m}));
    // On the screen itself: a stage build does not stop it; the next run ends the chain once the stage changed.
    runAction(eng::Sequence::create(eng::DelayTime::create(longest + kWavePause),
                                    eng::CallFunc::create([this] { fnCompleteActionRepeat(); })));
}

void SudokuGamePlay::fnUIActionStart() { GameUIMgr::getShareGameUIMgr()->fnGamePlayUIResultAction(); }

// Prepares the hand hidden; fnTutorialSetting places and shows it. It is a child of the board, so
// its positions are in the board's coordinates.
void SudokuGamePlay::fnTutorialInit() {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    const std::string first = "game/sudoku/tuto_hand0001.png", second = "game/sudoku/tuto_hand0002.png";
    m_pTutorialHand = images->fnCreateImg(first, false, false, false, false);
    // A null m_pTutorialHand is how the other methods know there is no hand, so the pointer is not
    // kept when there is no board to hold it.
    if (m_pTutorialHand == nullptr || m_pBoard == nullptr) {
        m_pTutorialHand = nullptr;
        return;
    }
    eng::Animation* animation = eng::Animation::create();
    animation->addSpriteFrameWithFile(images->fnTransformToFitTheTheme(first));
    animation->addSpriteFrameWithFile(images->fnTransformToFitTheTheme(second));
    animation->setDelayPerUnit(kHandFrame);
    animation->setRestoreOriginalFrame(true);
    if (eng::Animate* animate = eng::Animate::create(animation)) m_pTutorialHand->runAction(eng::RepeatForever::create(animate));
    m_pTutorialHand->setAnchorPoint(kHandAnchor);
    m_pTutorialHand->setVisible(false);
    m_pBoard->addChild(m_pTutorialHand, kHandZOrder);
    if (eng::Sprite* effect = images->fnCreateImgAtCash("img_hand_eff.png", false)) {
        effect->setAnchorPoint(eng::Vec2(1.f, 0.f));
        effect->setPosition(kHandEffectAt);
        effect->setVisible(false);
        // The blink lasts 0.6 s a round, as long as the hand's two pictures at 0.3 s each, so the
        // effect shows together with the second picture. Keep kHandBlink and kHandFrame equal to
        // hold them in step.
        effect->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::Hide::create(), eng::DelayTime::create(kHandBlink), eng::Show::create(), eng::DelayTime::create(kHandBlink))));
        m_pTutorialHand->addChild(effect);
    }
}

eng::Vec2 SudokuGamePlay::fnCellCentre(lumareef::Cell cell) const {
    const tagSUDOKUTILEINFO* tile = fnFindTIleInfoAtMapPos(cell);
    if (tile == nullptr || tile->image == nullptr) return {};
    // The bounding box is in the coordinates of the image's parent and already allows for anchor
    // and scale, so its middle holds for either.
    const eng::Rect box = tile->image->getBoundingBox();
    return eng::Vec2(box.getMidX(), box.getMidY());
}

std::optional<eng::Vec2> SudokuGamePlay::fnKeyCentre(int value) const {
    eng::ui::Button* key = getPadKey(value);
    if (key == nullptr || m_pPad == nullptr || m_pBoard == nullptr) return std::nullopt;
    const eng::Size size = key->getContentSize();
    // Half the width to the right and half the height down leads to the centre from a position
    // that marks the key's top left corner: a key of 80 by 60 at (100, 200) gives (140, 170).
    const eng::Vec2 inPad = key->getPosition() + eng::Vec2(size.width * 0.5f, -size.height * 0.5f);
    // The key lies in the pad but the hand lies in the board, so the point goes through world
    // coordinates.
    return m_pBoard->convertToNodeSpace(m_pPad->convertToWorldSpace(inPad));
}

// Carries out one scripted step per call. Wait and HideAndHelp schedule the following call
// themselves; the other steps return without one, so the script rests there until this is called
// again.
void SudokuGamePlay::fnTutorialSetting() {
    const int step = m_nTutorialStep;
    if (step >= sudoku::kTutorialSteps) return;
    m_nTutorialStep = step + 1;
    const sudoku::TutorialStep& script = sudoku::tutorialStep(step);
    auto next = [this] {
        runAction(eng::Sequence::create(eng::DelayTime::create(sudoku::kTutorialWait),
                                        eng::CallFunc::create([this] { fnTutorialSetting(); })));
    };
    switch (script.hand) {
        case sudoku::HandMove::AtCell: {
            const tagSUDOKUTILEINFO* tile = fnFindTIleInfoAtMapPos(script.handCell);
            if (m_pTutorialHand == nullptr || tile == nullptr || tile->image == nullptr) return;
            m_pTutorialHand->setPosition(fnCellCentre(script.handCell));
            m_pTutorialHand->setVisible(true);
            return;
        }
        case sudoku::HandMove::AtKey: {
            const tagSUDOKUTILEINFO* tile = fnFindTIleInfoAtMapPos(script.handCell);
            if (m_pTutorialHand == nullptr || tile == nullptr || tile->image == nullptr) return;
            // The script names a cell, not a key: the hand goes to the key of that cell's answer.
            const std::optional<eng::Vec2> at = fnKeyCentre(m_board.cells[size_t(m_board.indexOf(script.handCell))].answer);
            if (!at) return;
            m_pTutorialHand->setPosition(*at);
            m_pTutorialHand->setVisible(true);
            return;
        }
        case sudoku::HandMove::HideAndHelp:
            if (m_pTutorialHand != nullptr) m_pTutorialHand->setVisible(false);
            GamePopupMgr::getShareGamePopupMgr()->fnHelpPopupShow(true, false);
            next();
            return;
        case sudoku::HandMove::Wait:
            next();
            return;
        case sudoku::HandMove::Remove:
            if (m_pTutorialHand != nullptr) m_pTutorialHand->removeFromParentAndCleanup(true);
            m_pTutorialHand = nullptr;
            return;
    }
}

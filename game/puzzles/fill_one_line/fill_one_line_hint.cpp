// FillOneLineGamePlay's hint: the revealed part of the solution drawn translucent and replayed onto the path.
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "play/puzzle_hint_charge.h"
#include "puzzles/fill_one_line/fill_one_line_piece_names.h"
#include "puzzles/fill_one_line/fill_one_line_rules.h"
#include "puzzles/fill_one_line/fill_one_line_screen.h"

namespace rules = lumareef::fill_one_line;
using namespace lumareef::fill_one_line::names;

namespace {

// A first hint with five new cells runs six steps, so its replay takes about 1.2 seconds.
constexpr float kHintStepSeconds = 0.2f;
constexpr uint8_t kHintOpacity = 180;

void showAt(eng::Sprite* sprite, bool visible) {
    if (sprite == nullptr) return;
    sprite->setOpacity(kHintOpacity);
    sprite->setVisible(visible);
}

}  // namespace

// Index i here matches index i of m_vecSolutionCell, the pairing that rules::reveal and
// rules::hintView depend on.
std::vector<bool> FillOneLineGamePlay::fnHintedFlags() const {
    std::vector<bool> hinted;
    hinted.reserve(m_vecSolutionTile.size());
    for (const tagFILLTILEINFO* tile : m_vecSolutionTile) hinted.push_back(tile->m_bHinted);
    return hinted;
}

// Shapes come from the whole solution, not from the player's path, so they stay fixed for the
// stage. Only empty slots are filled; fnStageInit empties them so that the next build takes the
// new skin.
void FillOneLineGamePlay::fnHintImgSetting() {
    const size_t count = m_vecSolutionCell.size();
    for (size_t i = 0; i < count; ++i) {
        tagFILLTILEINFO* tile = m_vecSolutionTile[i];
        const rules::Piece piece = rules::pieceOf(m_vecSolutionCell, i);
        if (tile->m_pSlot[eFILL_SLOT_HINT] == nullptr) {
            tile->m_pSlot[eFILL_SLOT_HINT] = fnPieceSprite(blockFrame(kBlockParts[int(piece.shape)], false, m_nSkinNumber),
                                                           false, tile->m_Pos, piece.rotation, kFillSlotZ[eFILL_SLOT_HINT]);
        }
        if (tile->m_pSlot[eFILL_SLOT_HINT_END] == nullptr) {
            // The cap of the revealed part points back along the solution (the start cell toward the next one).
            const int toward = i == 0 ? (count > 1 ? 1 : 0) : int(i) - 1;
            tile->m_pSlot[eFILL_SLOT_HINT_END] =
                fnPieceSprite(blockFrame("end", false, m_nSkinNumber), false, tile->m_Pos,
                              rules::endRotation(m_vecSolutionCell[i], m_vecSolutionCell[size_t(toward)]),
                              kFillSlotZ[eFILL_SLOT_HINT_END]);
        }
    }
}

// All caps are hidden first because the end of the revealed part moves with each hint. Cells not
// revealed are skipped; their sprites stay hidden as created.
void FillOneLineGamePlay::fnHintViewSetting() {
    if (m_pStageData == nullptr) return;
    const rules::HintView view = rules::hintView(m_vecSolutionCell, fnHintedFlags(), m_vecPath);
    for (size_t i = 0; i < m_vecSolutionTile.size(); ++i) {
        tagFILLTILEINFO* tile = m_vecSolutionTile[i];
        tile->m_bHintShown = tile->m_bHinted && view.shown;
        if (eng::Sprite* cap = tile->m_pSlot[eFILL_SLOT_HINT_END]) cap->setVisible(false);
        if (tile->m_bHinted) showAt(tile->m_pSlot[eFILL_SLOT_HINT], tile->m_bHintShown);
    }
    if (view.endCap >= 0) {
        tagFILLTILEINFO* last = m_vecSolutionTile[size_t(view.endCap)];
        showAt(last->m_pSlot[eFILL_SLOT_HINT_END], last->m_bHintShown);
        // The cap replaces the through piece: with cells 0 to 5 of a longer solution revealed,
        // endCap is 5 and only that cell changes its picture.
        if (eng::Sprite* piece = last->m_pSlot[eFILL_SLOT_HINT]) piece->setVisible(false);
    }
}

// Puts the cells of earlier hints back on the path at once, in solution order. After a restart
// this restores them, as the flags survive; on a new stage the flags are clear and nothing
// happens.
void FillOneLineGamePlay::fnHintDraw() {
    for (tagFILLTILEINFO* tile : m_vecSolutionTile) {
        if (!tile->m_bHinted || !tile->m_bHintApplied) continue;
        fnAddFillTileInfoHistory(tile->m_MapPos, false);
        fnFillTileInfoHistoryShow();
        fnCompleteTest();
    }
}

void FillOneLineGamePlay::fnHint(int price) {
    if (m_bHintRunning || fnIsTutorial()) return;
    // Nothing to reveal on an empty board, and nothing more once the stage is cleared.
    if (m_vecSolutionTile.empty() || m_bCleared) return;
    if (!lumareef::hintAffordable(price)) return;

    std::vector<bool> hinted = fnHintedFlags();
    const int revealed = rules::reveal(hinted);
    for (size_t i = 0; i < hinted.size(); ++i) m_vecSolutionTile[i]->m_bHinted = hinted[i];

    // The player's own stroke is dropped, so that the replayed cells join on from the start cell.
    m_vecPath.assign(1, m_vecSolutionCell.front());
    fnFillTileInfoHistoryShow();
    fnHintViewSetting();
    fnHintDraw();
    // With the whole solution already revealed, the path has been redrawn but nothing is charged.
    if (revealed == 0) return;

    lumareef::chargeHint(price);
    // One step more than the new cells: the first replays what is already on the path.
    runAction(eng::Sequence::create(
        eng::Repeat::create(eng::Sequence::create(eng::DelayTime::create(kHintStepSeconds),
                                                  eng::CallFunc::create([this] { fnHintAction(); })),
                            unsigned(revealed + 1)),
        eng::CallFunc::create([this] { fnHintActionFinish(); })));
    // While this is set, strokes are ignored and another hint is refused, so neither can alter the
    // path in mid-replay.
    m_bHintRunning = true;
}

// Each call adds the first revealed cell not yet applied. A first hint begins with the start cell,
// already on the path; on later hints that cell is applied, so the extra last call finds nothing.
void FillOneLineGamePlay::fnHintAction() {
    for (tagFILLTILEINFO* tile : m_vecSolutionTile) {
        if (!tile->m_bHinted || tile->m_bHintApplied) continue;
        tile->m_bHintApplied = true;
        fnAddFillTileInfoHistory(tile->m_MapPos, false);
        fnFillTileInfoHistoryShow();
        fnCompleteTest();
        return;
    }
}

void FillOneLineGamePlay::fnHintActionFinish() { m_bHintRunning = false; }

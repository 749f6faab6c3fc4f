// PlacementScreen's clear: the win flash, the three waves of flipping cells, the glow sweep, the tray fading and
// the board's move into the result layout as the result panel takes over.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/sprite.h"
#include "play/board_to_result.h"
#include "puzzles/placement_screen.h"

namespace pl = lumareef::placement;
using lumareef::Cell;

namespace {

// The start delay outlasts the win flash: 0.2 s in plus 0.3 s out is 0.5 s, so the first wave
// begins 0.1 s after the glow has gone. Lengthening the flash past 0.6 s would make it overlap the
// flipping cells.
constexpr float kStartDelay = 0.6f;
constexpr float kFlashIn = 0.2f;
constexpr float kFlashOut = 0.3f;
// A factor on the cell's own scale, not an absolute one: a cell drawn at 0.8 swells to 0.84 and
// returns to 0.8.
constexpr float kFlashGrow = 1.05f;
constexpr float kFlip = 0.3f;
constexpr float kHopHeight = 30.f;
constexpr uint8_t kPlateOpacity = 180;
constexpr float kSecondAfter = 0.3f;
constexpr float kThirdAfter = 0.6f;
constexpr float kSweepEvery = 1.f;
constexpr float kBoardMove = 1.4f;
constexpr float kTrayFade = 1.f;
constexpr int kGlowZ = 5;

GameUIMgr* ui() { return GameUIMgr::getShareGameUIMgr(); }
GameMath* math() { return GameMath::getShareGameMath(); }

// Callers pass the cell's own position, so the jump goes straight up and lands where it started.
// It shares kFlip with the fade and the turn it is spawned with, so all three end together.
eng::FiniteTimeAction* hop(eng::Vec2 at) { return eng::JumpTo::create(kFlip, at, kHopHeight, 1); }

eng::Color3B tint(int colour) {
    const lumareef::Rgb rgb = pl::pieceColour(colour);
    return {rgb.r, rgb.g, rgb.b};
}

}  // namespace

// Reached from onTouchEnded once fnIsComplete holds. From here each stage books the next with a
// delayed call: this flash, then fnCompleteActionStart, fnCompleteActionSecond,
// fnCompleteActionThird and fnSweep.
void PlacementScreen::fnComplete() {
    if (m_pHand != nullptr) {
        m_pHand->removeFromParentAndCleanup(true);
        m_pHand = nullptr;
    }
    // The touch handlers return early while this is set, so no piece can be moved under the
    // running effects. Nothing in the clear sets it back.
    m_bInputLock = true;
    const std::vector<pl::Piece>& pieces = m_Play->board().pieces;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        for (Cell cell : m_Play->answerCells(p)) {
            CellPictures* c = fnBoardCell(cell);
            if (c == nullptr) continue;
            // A hinted piece's cells never flashed: they get their flash now.
            if (c->glow == nullptr && !pieces[p].fixed)
                c->glow = fnNumbered(m_pKind->screen.glowImage, pieces[p].colour, m_pPlayArea, c->position, c->scale, kGlowZ);
            // A cell of a fixed piece without a glow of its own stays dark here, because the
            // creation above leaves fixed pieces out.
            if (c->glow != nullptr) {
                // The piece dropped last may still be running the landing glow from fnLayPiece,
                // which ends by hiding the sprite. Left running, it would fight the win flash over
                // opacity and could hide it halfway.
                c->glow->stopAllActions();
                c->glow->setOpacity(0);
                c->glow->setScale(c->scale);
                c->glow->runAction(eng::Sequence::create(
                    eng::Show::create(),
                    eng::Spawn::create(eng::Sequence::create(eng::FadeIn::create(kFlashIn), eng::FadeOut::create(kFlashOut)),
                                       eng::Sequence::create(eng::ScaleTo::create(kFlashIn, c->scale * kFlashGrow),
                                                             eng::ScaleTo::create(kFlashOut, c->scale))),
                    eng::Hide::create()));
            }
            for (eng::Sprite* outline : {c->frame, c->inner})
                if (outline != nullptr) outline->setVisible(false);
            // Previews are hidden only for kinds that have an inner frame picture; for the others
            // they stay under the pieces.
            if (m_pKind->screen.innerFrame != nullptr && c->preview != nullptr) c->preview->setVisible(false);
        }
    }
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Win", 0);
    ui()->setResultAction(true);
    runAction(eng::Sequence::create(eng::DelayTime::create(kStartDelay),
                                    eng::CallFunc::create([this] { fnCompleteActionStart(); })));
}

// Fixes the list of cells that all later stages work from, then starts the first wave. The list
// holds pointers into m_vBoard, so that vector must not grow, shrink or be rebuilt while the clear
// runs.
void PlacementScreen::fnCompleteActionStart() {
    m_vEffectOrder.clear();
    ui()->fnGamePlayUIResultAction();
    ui()->setResultAction(true);
    std::vector<const CellPictures*> covered;
    // A hinted cell counts even without a visible piece sprite, since its cover is the separate
    // hint picture.
    for (const CellPictures& c : m_vBoard)
        if ((c.piece != nullptr && c.piece->isVisible()) || (m_Play && m_Play->filledByHint(c.cell))) covered.push_back(&c);
    // 0 takes the cells in the order of the indices from fnRandomNumber, 1 goes column by column,
    // and any other value row by row.
    const int order = math()->fnRandom(0, 2);
    if (order == 0) {
        for (int index : math()->fnRandomNumber(0, int(covered.size()) - 1)) m_vEffectOrder.push_back(covered[std::size_t(index)]);
    } else {
        const bool byColumn = order == 1;
        const int lines = byColumn ? m_pKind->visibleColumns : m_pKind->visibleRows;
        // Cells within one line keep their m_vBoard order. With A at row 0 column 1, B at row 1
        // column 0 and C at row 1 column 1, the column order is B, A, C and the row order A, B, C.
        // A cell beyond the visible lines would join no wave.
        for (int line = 0; line < lines; ++line)
            for (const CellPictures* c : covered)
                if ((byColumn ? c->cell.column : c->cell.row) == line) m_vEffectOrder.push_back(c);
    }
    const int n = int(m_vEffectOrder.size());
    const eng::Color3B skinTint = tint(m_nSkin);
    for (int k = 0; k < n; ++k) {
        CellPictures& c = *const_cast<CellPictures*>(m_vEffectOrder[std::size_t(k)]);
        const float d = pl::waveDelay(k, n);
        const bool hinted = m_Play && m_Play->filledByHint(c.cell);
        // The cover fades out in the same 0.3 s in which the skin front and plate front fade in.
        // All turn to 180 degrees and hop alike, so the three sprites read as one flipping cell.
        if (eng::Sprite* cover = hinted ? c.hint : c.piece) {
            cover->stopAllActions();
            cover->setVisible(true);
            cover->setOpacity(255);
            cover->runAction(eng::Sequence::create(
                eng::DelayTime::create(d),
                eng::Spawn::create(eng::FadeOut::create(kFlip), eng::RotateTo::create(kFlip, 180.f), hop(c.position)),
                eng::Hide::create()));
        }
        if (c.skinFront != nullptr) {
            c.skinFront->setVisible(true);
            c.skinFront->setOpacity(0);
            c.skinFront->runAction(eng::Sequence::create(
                eng::DelayTime::create(d), eng::Show::create(),
                eng::Spawn::create(eng::FadeIn::create(kFlip), eng::RotateTo::create(kFlip, 180.f), hop(c.position))));
        }
        if (c.plateFront != nullptr) {
            c.plateFront->setVisible(true);
            c.plateFront->setOpacity(0);
            c.plateFront->setColor(skinTint);
            c.plateFront->runAction(eng::Sequence::create(
                eng::DelayTime::create(d),
                eng::Spawn::create(eng::FadeTo::create(kFlip, kPlateOpacity), eng::RotateTo::create(kFlip, 180.f), hop(c.position))));
        }
    }
    // The wait depends on the number of cells through waveTime, so the second wave moves with the
    // first when the board is larger.
    runAction(eng::Sequence::create(eng::DelayTime::create(pl::waveTime(n) + kSecondAfter),
                                    eng::CallFunc::create([this] { fnCompleteActionSecond(); })));
    // The board starts moving at once, alongside the first wave. The piece sprites are children of
    // the play area and hop around positions local to it, so the two motions do not disturb each
    // other.
    lumareef::moveBoardToResult(*m_pPlayArea, 0.f, kBoardMove);
    for (eng::Node* faded : {static_cast<eng::Node*>(m_pTrayArea), static_cast<eng::Node*>(m_pTrayBack)})
        if (faded != nullptr) faded->runAction(eng::FadeOut::create(kTrayFade));
    if (m_pPlayAreaBG != nullptr) m_pPlayAreaBG->runAction(eng::FadeOut::create(m_pKind->screen.backdropFade));
    for (CellPictures& t : m_vTray)
        for (eng::Sprite* image : {t.piece, t.preview})
            if (image != nullptr) image->runAction(eng::FadeOut::create(kTrayFade));
}

// Turns the cells back from the first skin to its paired one, using the list left by
// fnCompleteActionStart.
void PlacementScreen::fnCompleteActionSecond() {
    const int n = int(m_vEffectOrder.size());
    const eng::Color3B pairedTint = tint(pl::pairedSkin(m_nSkin));
    for (int k = 0; k < n; ++k) {
        // The list is read backwards while the delay still counts forwards: with five cells, k = 0
        // takes index 4, so the cell that flipped last in the first wave flips first here.
        CellPictures& c = *const_cast<CellPictures*>(m_vEffectOrder[std::size_t(n - 1 - k)]);
        const float d = pl::waveDelay(k, n);
        if (c.skinBack != nullptr) {
            // RotateTo aims at an absolute angle, so the back must start at 180 to make a half
            // turn and end upright at 0.
            c.skinBack->setRotation(180.f);
            c.skinBack->setOpacity(0);
            c.skinBack->setPosition(c.position);
            c.skinBack->runAction(eng::Sequence::create(
                eng::DelayTime::create(d), eng::Show::create(),
                eng::Spawn::create(eng::FadeIn::create(kFlip), eng::RotateTo::create(kFlip, 0.f), hop(c.position))));
        }
        for (eng::Sprite* front : {c.skinFront, c.plateFront}) {
            if (front == nullptr) continue;
            // Forces the exact end state of the first wave, turned to 180 degrees and fully faded
            // in, so this flip starts cleanly even if an earlier action has not finished.
            front->stopAllActions();
            front->setRotation(180.f);
            // The plate is never fully opaque: the first wave fades it to kPlateOpacity, and
            // starting from 255 here would show as a jump.
            front->setOpacity(front == c.skinFront ? 255 : kPlateOpacity);
            front->setPosition(c.position);
            front->setVisible(true);
            front->runAction(eng::Sequence::create(
                eng::DelayTime::create(d),
                eng::Spawn::create(eng::FadeOut::create(kFlip), eng::RotateTo::create(kFlip, 0.f), hop(c.position))));
        }
        if (c.plateBack != nullptr) {
            c.plateBack->setOpacity(0);
            c.plateBack->setColor(pairedTint);
            c.plateBack->runAction(eng::Sequence::create(
                eng::DelayTime::create(d), eng::Show::create(),
                eng::Spawn::create(eng::FadeTo::create(kFlip, kPlateOpacity), eng::RotateTo::create(kFlip, 0.f), hop(c.position))));
        }
    }
    // Waits 0.3 s longer beyond the wave than the step from first to second does.
    runAction(eng::Sequence::create(eng::DelayTime::create(pl::waveTime(n) + kThirdAfter),
                                    eng::CallFunc::create([this] { fnCompleteActionThird(); })));
}

// The sweep goes over the cells of the first wave: by now no piece picture shows, so a sweep over the pieces still
// visible would light nothing. Column order, as the board reads.
void PlacementScreen::fnCompleteActionThird() {
    // Sorting in place discards the wave order, which is fine only because both waves have already
    // read it.
    std::sort(m_vEffectOrder.begin(), m_vEffectOrder.end(),
                     [](const CellPictures* a, const CellPictures* b) {
                         // Column decides first and row breaks ties, so column 0 row 3 comes
                         // before column 1 row 0.
                         return a->cell.column != b->cell.column ? a->cell.column < b->cell.column : a->cell.row < b->cell.row;
                     });
    fnSweep();
}

// Lights each cell's skin glow once, 0.2 s in and 0.3 s out, staggered along the sorted list. It
// may run many times, so it resets each glow before starting it.
void PlacementScreen::fnSweep() {
    const int n = int(m_vEffectOrder.size());
    for (int k = 0; k < n; ++k) {
        eng::Sprite* glow = m_vEffectOrder[std::size_t(k)]->skinGlow;
        if (glow == nullptr) continue;
        glow->stopAllActions();
        glow->setVisible(true);
        glow->setOpacity(0);
        glow->runAction(eng::Sequence::create(eng::DelayTime::create(pl::waveDelay(k, n)), eng::FadeIn::create(kFlashIn),
                                              eng::FadeOut::create(kFlashOut)));
    }
    if (!m_pKind->screen.sweepRepeats) return;
    // Books itself again, so one pass follows another every waveTime(n) plus one second for as
    // long as the screen runs its actions.
    runAction(eng::Sequence::create(eng::DelayTime::create(pl::waveTime(n) + kSweepEvery),
                                    eng::CallFunc::create([this] { fnSweep(); })));
}

// GamePlayOneLine's play: the touches, the band that follows the finger, the steps from bulb to bulb, the
// stroke-end pulse and the finish of the figure.
#include <initializer_list>

#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/sprite.h"
#include "puzzles/one_line/one_line_screen.h"

namespace {

using lumareef::Cell;

// Turns touches into steps of the stroke and shows the outcome. Each touch is converted to board
// space and tested against bulbs through m_game, which decides whether a step counts; the pictures
// change only after it has agreed. The band starts at the last bulb reached and stretches to the
// finger. The stroke itself lives in m_game and can outlast a touch, so lifting the finger hides
// the band and a later touch carries on. When all lines are drawn, fnFinishStroke runs once,
// guarded by m_bClear.
GameMath* math() { return GameMath::getShareGameMath(); }

eng::Vec2 pointOf(Cell cell) { return {float(cell.column), float(cell.row)}; }
// The cast cuts off fractions, which does no harm to whole numbers made by pointOf: cell (3, 5)
// comes back as (3, 5).
Cell cellOf(eng::Vec2 point) { return {int(point.x), int(point.y)}; }
// Marks that no touch has begun on a bulb during a stroke; grid cells count from 0, so it matches
// none of them.
const eng::Vec2 kNoPoint{-1.f, -1.f};

// Glow B's flash on a step: (peak, rest) as the touch began or moved.
constexpr uint8_t kBeganFlash = 210;
constexpr uint8_t kBeganRest = 180;
constexpr uint8_t kMovedFlash = 180;
constexpr uint8_t kMovedRest = 150;

}  // namespace

// Collects the picture sizes the rules need for hit tests. One bulb can stand for all because a
// stage uses a single skin, and the first tile stands for the grid. Where a picture is missing,
// the Geometry default stays.
lumareef::one_line::Geometry GamePlayOneLine::fnGeometry() const {
    lumareef::one_line::Geometry geometry;
    geometry.scale = math()->fnScreenViewSizeScale();
    for (const tagBULBINFO& bulb : m_vecBulbInfo) {
        if (bulb.m_pBulbOn == nullptr) continue;
        geometry.bulbPicture = {bulb.m_pBulbOn->getContentSize().width, bulb.m_pBulbOn->getContentSize().height};
        break;
    }
    if (!m_vecTileInfo.empty() && m_vecTileInfo.front().m_pTile != nullptr) {
        const eng::Size tile = m_vecTileInfo.front().m_pTile->getContentSize();
        geometry.tilePicture = {tile.width, tile.height};
    }
    return geometry;
}

// Board space is also the space of cellPoint and the band, so the results can be compared directly
// even after fnCentreBoard has moved the board. Callers check both pointers first.
eng::Vec2 GamePlayOneLine::fnTouchPoint(eng::Touch* touch) const {
    return m_pPlayArea->convertToNodeSpace(touch->getLocation());
}

// Measures from the band's current position, so fnMoveBandTo has to come first when the bulb
// changes.
void GamePlayOneLine::fnStretchBand(eng::Vec2 to) {
    if (m_pDragLine == nullptr) return;
    const eng::Vec2 from = m_pDragLine->getPosition();
    const float width = m_pDragLine->getContentSize().width;
    // A picture 40 wide and a finger 100 away give a scale of 2.5. The check avoids dividing by a
    // zero width; the angle is set either way.
    if (width > 0.f) m_pDragLine->setScaleX(math()->fnDistanceOfPointInPoint(from, to) / width);
    m_pDragLine->setRotation(math()->fnDegreeOfPointInPoint(from, to));
}

void GamePlayOneLine::fnMoveBandTo(int bulb) {
    if (m_pDragLine == nullptr || bulb < 0) return;
    const eng::Sprite* lit = m_vecBulbInfo[size_t(bulb)].m_pBulbOn;
    if (lit != nullptr) m_pDragLine->setPosition(lit->getPosition());
}

// Lights the bulb that opens a stroke, without the flash fnStepTo gives to later ones. The unlit
// picture stays on beneath the lit one.
void GamePlayOneLine::fnLightBulb(int index) {
    tagBULBINFO& bulb = m_vecBulbInfo[size_t(index)];
    for (eng::Sprite* on : {bulb.m_pBulbOn, bulb.m_pGlowB, bulb.m_pBulbOff})
        if (on != nullptr) on->setVisible(true);
    if (bulb.m_pGlowA != nullptr) bulb.m_pGlowA->setVisible(false);
}

void GamePlayOneLine::fnDarkBulb(int index) {
    tagBULBINFO& bulb = m_vecBulbInfo[size_t(index)];
    for (eng::Sprite* off : {bulb.m_pBulbOn, bulb.m_pGlowA, bulb.m_pGlowB})
        if (off != nullptr) off->setVisible(false);
    if (bulb.m_pBulbOff != nullptr) bulb.m_pBulbOff->setVisible(true);
}

// Sets all lines from the rules' flags instead of tracking which one changed. Both lists must come
// from the same stage, as m_game.lines() is indexed without a size check.
void GamePlayOneLine::fnRefreshLines() {
    for (size_t i = 0; i < m_vecLineDrawInfo.size(); ++i) {
        const lumareef::one_line::LineRecord& rules = m_game.lines()[i];
        tagLINEDRAWINFO& line = m_vecLineDrawInfo[i];
        if (line.m_pLineBase != nullptr) line.m_pLineBase->setVisible(rules.baseShown);
        if (line.m_pLineColor != nullptr) line.m_pLineColor->setVisible(rules.colourShown);
    }
}

// Call this only after m_game.stepTo has accepted the step: the line flags and the history length
// for the sound are read from m_game.
void GamePlayOneLine::fnStepTo(int index, uint8_t flash, uint8_t rest) {
    fnRefreshLines();
    tagBULBINFO& bulb = m_vecBulbInfo[size_t(index)];
    fnMoveBandTo(index);
    if (m_pDragLine != nullptr) m_pDragLine->setVisible(true);
    if (bulb.m_pBulbOn != nullptr) bulb.m_pBulbOn->setVisible(true);
    if (bulb.m_pGlowB != nullptr) {
        // A bulb can be reached again while its last flash still runs; the old one is stopped so
        // that two don't fight over the opacity. The new flash rises in 0.1 s, holds for 0.07 s
        // and settles in 0.7 s, for example to 210 and then 180.
        bulb.m_pGlowB->stopAllActions();
        bulb.m_pGlowB->setVisible(true);
        bulb.m_pGlowB->setOpacity(0);
        bulb.m_pGlowB->runAction(eng::Sequence::create(eng::FadeTo::create(0.1f, flash), eng::DelayTime::create(0.07f),
                                                       eng::FadeTo::create(0.7f, rest)));
    }
    if (bulb.m_pGlowA != nullptr) bulb.m_pGlowA->setVisible(false);
    if (bulb.m_pBulbOff != nullptr) bulb.m_pBulbOff->setVisible(true);
    GameUIMgr::getShareGameUIMgr()->fnUndoBtnOnOff(true);
    fnPlayForward(int(m_game.history().size()));
}

void GamePlayOneLine::fnPlayForward(int passes) {
    m_vecForwardSound.push_back(passes);
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/foward", passes);
}

// Does nothing outside the tutorial. The rules advance first, then the hand is moved.
void GamePlayOneLine::fnTutorialAdvance() {
    if (!m_game.tutorial()) return;
    m_game.advanceTutorial();
    fnTutorialHandMove();
}

// Callers check m_bClear so that this runs once per figure; fnStageCreate clears the flag. The
// hand is removed twice over, as state in the rules and as a sprite here.
void GamePlayOneLine::fnFinishStroke() {
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Win", 0);
    InitBulbAction();
    if (m_pDragLine != nullptr) m_pDragLine->setVisible(false);
    fnCompleteAction();
    m_bClear = true;
    m_game.removeHand();
    fnRemoveTutorialHand();
}

// Puts the pulse of every bulb that has one back to rest: stopped, transparent and small. Clearing
// m_bAction lets fnLastBulbAction start a pulse again.
void GamePlayOneLine::InitBulbAction() {
    for (tagBULBINFO& bulb : m_vecBulbInfo) {
        if (bulb.m_pBulbAction == nullptr) continue;
        bulb.m_bAction = false;
        bulb.m_pBulbAction->stopAllActions();
        bulb.m_pBulbAction->setOpacity(0);
        bulb.m_pBulbAction->setScale(0.2f);
    }
}

// Moves the pulse to the bulb where the stroke now ends. All pulses are reset first, so only one
// bulb pulses at a time.
void GamePlayOneLine::fnLastBulbAction() {
    if (m_bClear || !m_game.stroking()) return;
    InitBulbAction();
    const int index = m_game.bulbAt(m_game.strokeEnd());
    if (index < 0) return;
    tagBULBINFO& bulb = m_vecBulbInfo[size_t(index)];
    if (bulb.m_pBulbAction == nullptr || bulb.m_bAction) return;
    bulb.m_bAction = true;
    eng::Sprite* pulse = bulb.m_pBulbAction;
    pulse->setOpacity(200);
    pulse->setVisible(false);
    pulse->setScale(0.f);
    // One round takes 2 s: the ring grows and fades for 1 s, then rests for 1 s. The opacity must
    // go back to 200 each round because the fade leaves it at 0. The first round grows from 0,
    // later ones from 0.2.
    pulse->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Show::create(), eng::FadeTo::create(0.f, 200),
        eng::Spawn::create(eng::ScaleTo::create(1.f, 1.f), eng::FadeOut::create(1.f)), eng::DelayTime::create(1.f),
        eng::ScaleTo::create(0.f, 0.2f))));
}

// Undoes the lighting from onTouchBegan when the rules drop a stroke; if they keep it, the bulbs
// stay as they are.
void GamePlayOneLine::fnBulbOnCountCheck() {
    if (!m_game.dropEmptyStroke()) return;
    for (size_t i = 0; i < m_vecBulbInfo.size(); ++i) fnDarkBulb(int(i));
}

// Returns true on every path, even for a touch it ignores, so the move and end handlers test the
// state flags for themselves.
bool GamePlayOneLine::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    if (touch == nullptr || m_pPlayArea == nullptr) return true;
    const eng::Vec2 point = fnTouchPoint(touch);
    const lumareef::one_line::Geometry geometry = fnGeometry();
    const lumareef::PlanePoint plane{point.x, point.y};
    const int cell = m_game.cellUnderTouch(plane, geometry);
    int bulb = m_game.bulbUnderTouch(plane, geometry);
    // A bulb without a lit picture counts as not touched, and the touch falls through to the band
    // test below.
    if (bulb >= 0 && m_vecBulbInfo[size_t(bulb)].m_pBulbOn == nullptr) bulb = -1;
    if (cell < 0 || m_bResultProduction || m_bCompleteAction || m_bStageStartAction) return true;

    if (bulb >= 0) {
        if (m_game.stroking()) {
            // A touch on a bulb during a stroke makes no step yet, only notes where the stroke
            // ends. If that is (3, 5) and the finger lifts over a bulb at (8, 5), onTouchEnded
            // tries the step.
            m_vTouchBeganMapPos = pointOf(m_game.strokeEnd());
            return true;
        }
        if (!m_game.startStroke(m_game.bulbs()[size_t(bulb)].pos)) return true;
        fnMoveBandTo(bulb);
        if (m_pDragLine != nullptr) m_pDragLine->setVisible(true);
        fnLightBulb(bulb);
        fnStretchBand(point);
        return true;
    }
    if (!m_game.stroking() || m_pDragLine == nullptr) return true;
    const eng::Vec2 band = m_pDragLine->getPosition();
    // The finger is on no bulb here, so the rules are given the band's start and the touch point
    // to find a bulb between them.
    const int behind = m_game.bulbBehindBand({band.x, band.y}, plane, geometry);
    if (behind >= 0 && m_game.stepTo(m_game.bulbs()[size_t(behind)].pos)) {
        fnStepTo(behind, kBeganFlash, kBeganRest);
        // Checked before the tutorial advances, so the step that completes the figure doesn't move
        // the hand on.
        if (m_game.allLinesDrawn() && !m_bClear) {
            fnFinishStroke();
            return true;
        }
        fnTutorialAdvance();
    }
    fnStretchBand(point);
    m_pDragLine->setVisible(true);
    return true;
}

void GamePlayOneLine::onTouchMoved(eng::Touch* touch, eng::Event* /*event*/) {
    if (touch == nullptr || m_pPlayArea == nullptr || m_bResultProduction || m_bCompleteAction || m_bStageStartAction ||
        !m_game.stroking())
        return;
    const eng::Vec2 point = fnTouchPoint(touch);
    const lumareef::one_line::Geometry geometry = fnGeometry();
    const lumareef::PlanePoint plane{point.x, point.y};
    int bulb = m_game.bulbUnderTouch(plane, geometry);
    // A quick finger can jump past a bulb between two events; the band test is the second chance
    // to catch it.
    if (bulb < 0 && m_pDragLine != nullptr) {
        const eng::Vec2 band = m_pDragLine->getPosition();
        bulb = m_game.bulbBehindBand({band.x, band.y}, plane, geometry);
    }
    bool stepped = false;
    if (bulb >= 0 && m_game.stepTo(m_game.bulbs()[size_t(bulb)].pos)) {
        fnStepTo(bulb, kMovedFlash, kMovedRest);
        fnTutorialAdvance();
        stepped = true;
    }
    fnStretchBand(point);
    // Returns before the line below that shows the band again, since fnFinishStroke has just
    // hidden it.
    if (m_game.allLinesDrawn()) {
        if (!m_bClear) fnFinishStroke();
        fnRemoveTutorialHand();
        return;
    }
    if (m_pDragLine != nullptr && !m_pDragLine->isVisible()) m_pDragLine->setVisible(true);
    // Only a step moves the pulse. Calling this on every move would keep starting it over from the
    // beginning.
    if (stepped) fnLastBulbAction();
}

void GamePlayOneLine::onTouchEnded(eng::Touch* touch, eng::Event* /*event*/) {
    if (touch == nullptr || m_pPlayArea == nullptr || m_bStageStartAction || m_bCompleteAction || m_bResultProduction)
        return;
    const eng::Vec2 point = fnTouchPoint(touch);
    const int bulb = m_game.bulbUnderTouch({point.x, point.y}, fnGeometry());
    // Without a noted point, as after the touch that opened the stroke on a fresh stage, lifting
    // the finger makes no step.
    if (bulb >= 0 && m_vTouchBeganMapPos != kNoPoint) {
        const Cell at = m_game.bulbs()[size_t(bulb)].pos;
        // Lifted on the bulb where the stroke ended when the touch began: no step is tried, the
        // pulse just starts again.
        if (at == cellOf(m_vTouchBeganMapPos)) {
            fnLastBulbAction();
        } else {
            if (m_game.stepTo(at)) {
                fnStepTo(bulb, kMovedFlash, kMovedRest);
                fnTutorialAdvance();
            }
            if (m_game.allLinesDrawn()) {
                fnRemoveTutorialHand();
                if (!m_bClear) {
                    fnFinishStroke();
                    return;
                }
            } else {
                fnLastBulbAction();
            }
        }
    }
    if (m_pDragLine != nullptr) m_pDragLine->setVisible(false);
    // Comes last, after any step this release could make, so that the rules judge the stroke in
    // its final state.
    fnBulbOnCountCheck();
}

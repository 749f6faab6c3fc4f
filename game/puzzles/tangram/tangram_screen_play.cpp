// TangramGamePlay play: picking and lifting, the drag shadow, drops with the overlap test, the win test, hints,
// the tutorial hand and the clear.
#include <algorithm>
#include <limits>

#include "core/game_sound.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/log.h"
#include "play/board_to_result.h"
#include "play/puzzle_hint_charge.h"
#include "play/puzzle_hint_refusal.h"
#include "puzzles/tangram/tangram_screen.h"
#include "puzzles/tangram/tangram_screen_parts.h"

namespace tg = lumareef::tangram;
using namespace tangramscreen;

namespace {

// Carries a piece from touch to clear. A touch picks a piece and lifts it above the finger, moves
// drag it with a shadow at the place it would take, and the release snaps it to the lattice and
// either settles it or leaves it to the tray. The release, or a hint that is given, is followed by
// the win test, which starts the clear. The touch handlers share the held piece, the last touch
// point and the total move of a board piece, so they depend on running in the order began, moved,
// ended. A piece's parent, tray or play area, decides how its vertices are worked out.
void playSound(const char* name) { GameSound::getShareGameSound()->fnPlaySoundEffect(name, 0); }

// The clear's flash: 1.3 s.
eng::FiniteTimeAction* flash() {
    return eng::Sequence::create(eng::FadeTo::create(0.3f, 178), eng::DelayTime::create(0.2f), eng::FadeOut::create(0.8f));
}
// Must stay the sum of the steps in flash(), 0.3 + 0.2 + 0.8, because the clear times its later
// steps from it.
constexpr float kFlashSeconds = 1.3f;

}  // namespace

// --- picking and lifting ---

bool TangramGamePlay::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    // Each exit returns true, so the touch stays claimed and its end still arrives, even when
    // nothing is picked. While one piece is held, another touch picks nothing.
    if (m_pStageInfo == nullptr || m_bComplete || m_pSelectObject != nullptr || touch == nullptr) return true;
    const eng::Vec2 at = touch->getLocation();
    std::vector<tg::PickView> views;
    views.reserve(m_pStageInfo->m_vecObject.size());
    const tg::Lattices& l = m_pStageInfo->m_Lattices;
    // One view goes in for each piece, hidden ones too, so that the index pickPiece returns is
    // also the index in m_vecObject.
    for (const tagTANGRAMOBJINFO& piece : m_pStageInfo->m_vecObject) {
        tg::PickView view;
        // A hinted piece counts as not visible, which keeps it from being picked up again.
        view.visible = piece.m_pObject != nullptr && piece.m_pObject->isVisible() && !piece.m_bHinted;
        view.onBoard = view.visible && piece.m_pObject->getParent() == m_pPlayArea;
        if (view.onBoard) view.polygon = tg::realsOf(l.board, piece.m_vecCurrent);
        view.box = piece.m_Box;
        views.push_back(std::move(view));
    }
    // The same touch is given in both spaces, since board pieces are tested in the play area's
    // units and tray pieces in the tray's.
    const std::optional<std::size_t> pick = tg::pickPiece(views, plane(m_pPlayArea->convertToNodeSpace(at)),
                                                          plane(m_pTrayArea->convertToNodeSpace(at)), l.tray.cell.width);
    // Cleared before the lift, because fnLiftOnBoard already adds its own rise to this total.
    m_tTouchMoveAllPos = eng::Vec2();
    if (!pick) return true;
    tagTANGRAMOBJINFO& piece = m_pStageInfo->m_vecObject[*pick];
    // In the tutorial the only piece that can be lifted is the one the hand is showing, whose id
    // fnTutorialHandMove stored.
    if (fnIsTutorial() && piece.m_nID != m_nTutorialObjectID) return true;
    // Points into m_vecObject, so that vector must not grow or shrink while a piece is held.
    m_pSelectObject = &piece;
    piece.m_pObject->setLocalZOrder(kHeldZ);
    if (views[*pick].onBoard)
        fnLiftOnBoard(piece, at);
    else
        fnLiftFromTray(piece, at);
    if (m_pTutorialHand != nullptr) m_pTutorialHand->setVisible(false);
    m_tLastTouchPos = at;
    return true;
}

// Enlarges a tray piece to its lifted scale k while its box keeps its centre in x, and sets its
// lowest edge above the finger. The node is anchored at its centre, so the sums are done on the
// node's origin and turned back into a position at the end.
void TangramGamePlay::fnLiftFromTray(tagTANGRAMOBJINFO& piece, eng::Vec2 touch) {
    const tg::Lattices& l = m_pStageInfo->m_Lattices;
    const float k = tg::liftScale(l, trayScale());
    const lumareef::PlaneSize size = piece.m_Box.size();
    const eng::Vec2 half{size.width / 2.f, size.height / 2.f};
    const eng::Vec2 origin = piece.m_pObject->getPosition() - half;  // at scale 1
    const float cx = piece.m_Box.centre().x;
    const eng::Vec2 inTray = m_pTrayArea->convertToNodeSpace(touch);
    // In x, with origin 100, box centre 50 and k = 2, the centre stands at 150; the new origin is
    // 100 + 50 - 100 = 50, and 50 + 2 * 50 is 150 again. In y, a touch at 40 and a box bottom of
    // 10 give 40 + 15 - 20 = 35, so the bottom lies at 55, 15 tray units over the finger.
    eng::Vec2 lifted{origin.x + cx - k * cx, inTray.y + kLiftGap / k - k * piece.m_Box.min.y};
    const float left = m_pTrayArea->convertToWorldSpace({lifted.x + k * piece.m_Box.min.x, 0.f}).x;
    const float right = m_pTrayArea->convertToWorldSpace({lifted.x + k * piece.m_Box.max.x, 0.f}).x;
    // The width of one tray unit in world units. The edges are measured in world space, so the
    // shift must be divided by this before it is added to a tray position; a zero or negative
    // width skips the shift.
    const float perUnit = m_pTrayArea->convertToWorldSpace({1.f, 0.f}).x - m_pTrayArea->convertToWorldSpace({0.f, 0.f}).x;
    if (perUnit > 0.f) lifted.x += tg::overhangShift(left, right) / perUnit;
    piece.m_pObject->setScale(k);
    // Half the size has to be scaled too, as the anchor's distance from the origin grows with k.
    piece.m_pObject->setPosition(lifted + half * k);
}

// Raises a board piece straight up until its lowest vertex is kLiftGap above the finger. At scale
// 1, a touch at 200 and a lowest vertex at 150 give a lift of 200 - 150 + 30 = 80, which brings
// that vertex to 230.
void TangramGamePlay::fnLiftOnBoard(tagTANGRAMOBJINFO& piece, eng::Vec2 touch) {
    const std::vector<lumareef::PlanePoint> vertices = tg::realsOf(m_pStageInfo->m_Lattices.board, piece.m_vecCurrent);
    float low = std::numeric_limits<float>::max();
    for (lumareef::PlanePoint p : vertices) {
        eng::log("### move object x = %f, y = %f ###", double(p.x), double(p.y));
        low = std::min(low, p.y);
    }
    // A scale of zero or less is replaced by 1, since the lift is divided by it.
    const float scale = piece.m_pObject->getScale() > 0.f ? piece.m_pObject->getScale() : 1.f;
    const float lift = (m_pPlayArea->convertToNodeSpace(touch).y - low + kLiftGap) / scale;
    piece.m_pObject->setPosition(piece.m_pObject->getPosition() + eng::Vec2(0.f, lift));
    // The node and this total must move by the same amount; the piece's vertices are worked out
    // from the total, not from the node.
    m_tTouchMoveAllPos += eng::Vec2(0.f, lift);
    fnRemoveShadow(piece);
    fnShowShadow(piece, fnBoardVerticesMoved(piece), true);
}

// --- the drag and its shadow ---

std::vector<lumareef::PlanePoint> TangramGamePlay::fnTrayVerticesOnBoard(const tagTANGRAMOBJINFO& piece) const {
    std::vector<lumareef::PlanePoint> out;
    // Here the lattice points are the piece node's own coordinates, so its position and lifted
    // scale, and the tray's, are applied by going through world space into the play area.
    for (lumareef::PlanePoint p : tg::realsOf(m_pStageInfo->m_Lattices.tray, piece.m_vecCurrent))
        out.push_back(plane(m_pPlayArea->convertToNodeSpace(piece.m_pObject->convertToWorldSpace(vec(p)))));
    return out;
}

// During a drag m_vecCurrent keeps the cells of the last drop, so the vertices now are those cells
// plus the total move. A vertex at (100, 200) after a total of (15, 30) is at (115, 230).
std::vector<lumareef::PlanePoint> TangramGamePlay::fnBoardVerticesMoved(const tagTANGRAMOBJINFO& piece) const {
    std::vector<lumareef::PlanePoint> out = tg::realsOf(m_pStageInfo->m_Lattices.board, piece.m_vecCurrent);
    for (lumareef::PlanePoint& p : out) p = {p.x + m_tTouchMoveAllPos.x, p.y + m_tTouchMoveAllPos.y};
    return out;
}

// Keeps at most one shadow per piece. It is built when a place is first found, only moved after
// that, and removed when the piece is over no valid place, so coming back builds a new one.
void TangramGamePlay::fnShowShadow(tagTANGRAMOBJINFO& piece, const std::vector<lumareef::PlanePoint>& vertices,
                                   bool fromTray) {
    const tg::Lattice& board = m_pStageInfo->m_Lattices.board;
    const std::optional<lumareef::Cell> at = tg::shadowAt(board, vertices, fromTray);
    if (!at) {
        fnRemoveShadow(piece);
        return;
    }
    if (piece.m_pShadow == nullptr) {
        if ((piece.m_pShadow = images()->fnCreateImgAtCash(kTile, false)) == nullptr) return;
        // The size is taken once, from the vertices at the time of building; later calls change
        // the position alone.
        const lumareef::PlaneSize size = tg::boxOf(vertices).size();
        // With the anchor at the lower left, the position set below is the corner of the shadow,
        // not its middle.
        piece.m_pShadow->setAnchorPoint(eng::Vec2(0.f, 0.f));
        piece.m_pShadow->setContentSize(eng::Size(size.width, size.height));
        piece.m_pShadow->setColor(piece.m_Colour);
        piece.m_pShadow->setOpacity(kShadowOpacity);
        m_pPlayArea->addChild(piece.m_pShadow, kShadowZ);
    }
    piece.m_pShadow->setPosition(vec(board.realOf(*at)));
}

void TangramGamePlay::fnRemoveShadow(tagTANGRAMOBJINFO& piece) { dropNode(piece.m_pShadow); }

// Moves the node by the finger's step since the last event and refreshes the shadow from the new
// vertices. A tray piece and a board piece differ in both the step's units and the way their
// vertices are found.
void TangramGamePlay::onTouchMoved(eng::Touch* touch, eng::Event* /*event*/) {
    if (m_pStageInfo == nullptr || m_bComplete || m_pSelectObject == nullptr || touch == nullptr) return;
    tagTANGRAMOBJINFO& piece = *m_pSelectObject;
    eng::Vec2 d = touch->getLocation() - m_tLastTouchPos;
    m_tLastTouchPos = touch->getLocation();
    if (piece.m_pObject->getParent() == m_pTrayArea) {
        // The tray is itself scaled, so a world step is divided by that scale to keep the piece
        // under the finger: at 0.5, a step of 10 becomes 20 tray units.
        d = d / trayScale();
        eng::log("### tMove.x = %f, tMove.y = %f ###", double(d.x), double(d.y));
        piece.m_pObject->setPosition(piece.m_pObject->getPosition() + d);
        const std::vector<lumareef::PlanePoint> vertices = fnTrayVerticesOnBoard(piece);
        for (lumareef::PlanePoint p : vertices) eng::log("### move object x = %f, y = %f ###", double(p.x), double(p.y));
        fnShowShadow(piece, vertices, true);
        return;
    }
    eng::log("### top move object ###");
    piece.m_pObject->setPosition(piece.m_pObject->getPosition() + d);
    // Kept in step with the node's position, and added before fnBoardVerticesMoved reads it.
    m_tTouchMoveAllPos += d;
    const std::vector<lumareef::PlanePoint> vertices = fnBoardVerticesMoved(piece);
    for (lumareef::PlanePoint p : vertices)
        eng::log("### move object x = %f, y = %f m_tTouchMoveAllPos.x = %f m_tTouchMoveAllPos.y = %f ###", double(p.x),
                 double(p.y), double(m_tTouchMoveAllPos.x), double(m_tTouchMoveAllPos.y));
    fnShowShadow(piece, vertices, false);
}

// --- drops ---

bool TangramGamePlay::fnDropFits(const tagTANGRAMOBJINFO& piece, const std::vector<lumareef::Cell>& polygon) const {
    std::vector<tg::Placed> placed;
    for (bool hinted : {false, true})
        for (const tagTANGRAMOBJINFO& other : m_pStageInfo->m_vecObject) {
            // The piece itself is left out, or its own earlier place on the board would block a
            // small move.
            if (&other == &piece || other.m_bHinted != hinted || !onBoard(other)) continue;
            // A hinted piece stands at its answer, while its m_vecCurrent still holds whatever it
            // had before the hint, so the answer cells are used for it.
            placed.push_back({other.m_nID, hinted ? other.m_vecAnswer : other.m_vecCurrent, other.m_vecCovered});
        }
    return tg::dropFits(m_pStageInfo->m_Stage.size, piece.m_nID, polygon, placed);
}

// Finishes the drag and then checks the board, also when nothing was held. With a null touch a
// held piece is dropped where it is, with no last step.
void TangramGamePlay::onTouchEnded(eng::Touch* touch, eng::Event* /*event*/) {
    if (m_pStageInfo == nullptr || m_bComplete) return;
    if (m_pSelectObject != nullptr) {
        tagTANGRAMOBJINFO& piece = *m_pSelectObject;
        const eng::Vec2 d = touch != nullptr ? touch->getLocation() - m_tLastTouchPos : eng::Vec2();
        piece.m_pObject->setLocalZOrder(kPieceZ);
        if (piece.m_pObject->getParent() == m_pTrayArea)
            fnDropFromTray(piece, d);
        else
            fnDropFromBoard(piece, d);
    }
    // Cleared before the hand is updated, because fnTutorialHandMove hides the hand while a piece
    // is held.
    m_pSelectObject = nullptr;
    m_tLastTouchPos = eng::Vec2(-1.f, -1.f);
    // Comes before the tutorial step: a win sets m_bComplete, and fnTutorialHandMove then removes
    // the hand rather than starting another round.
    if (fnAreaComparison()) fnCompleteAction();
    if (fnIsTutorial()) fnTutorialHandMove();
}

void TangramGamePlay::fnDropFromTray(tagTANGRAMOBJINFO& piece, eng::Vec2 d) {
    const eng::Vec2 step = d / trayScale();
    eng::log("### tMove.x = %f, tMove.y = %f ###", double(step.x), double(step.y));
    piece.m_pObject->setPosition(piece.m_pObject->getPosition() + step);
    // Read after the last step is applied and while the node is still in the tray, as the
    // conversion uses its transform there.
    const std::vector<lumareef::PlanePoint> vertices = fnTrayVerticesOnBoard(piece);
    for (lumareef::PlanePoint p : vertices) eng::log("### move object x = %f, y = %f ###", double(p.x), double(p.y));
    fnRemoveShadow(piece);
    const std::optional<std::vector<lumareef::Cell>> snapped = tg::snapAll(m_pStageInfo->m_Lattices.board, vertices);
    // The missing snap has to be tested first, since both later tests read *snapped. In the
    // tutorial nothing but the exact answer cells, in the same order, is accepted.
    const bool refused = !snapped || (fnIsTutorial() && *snapped != piece.m_vecAnswer) || !fnDropFits(piece, *snapped);
    if (refused) {
        // A refused piece never changed its cells, so undoing the lift takes no more than the
        // scale and the position.
        piece.m_pObject->setScale(1.f);
        piece.m_pObject->setPosition(eng::Vec2(piece.m_Box.size().width / 2.f, piece.m_Box.size().height / 2.f));
        return;
    }
    playSound("sound/Bulb");
    piece.m_vecCurrent = *snapped;
    fnCreateClipping(&piece, m_pPlayArea);
    // Worked out from the new cells, so it follows their assignment. Later drops of other pieces
    // are tested against this list.
    piece.m_vecCovered = tg::coveredPoints(m_pStageInfo->m_Stage.size, piece.m_vecCurrent);
}

// Ends a drag that began on the board. A place that doesn't snap or fit sends the piece to the
// tray, not back to where it was lifted from.
void TangramGamePlay::fnDropFromBoard(tagTANGRAMOBJINFO& piece, eng::Vec2 d) {
    m_tTouchMoveAllPos += d;
    piece.m_pObject->setPosition(piece.m_pObject->getPosition() + d);
    const std::vector<lumareef::PlanePoint> vertices = fnBoardVerticesMoved(piece);
    for (lumareef::PlanePoint p : vertices)
        eng::log("### move object x = %f, y = %f m_tTouchMoveAllPos.x = %f m_tTouchMoveAllPos.y = %f ###", double(p.x),
                 double(p.y), double(m_tTouchMoveAllPos.x), double(m_tTouchMoveAllPos.y));
    fnRemoveShadow(piece);
    const tg::Lattice& board = m_pStageInfo->m_Lattices.board;
    const std::optional<std::vector<lumareef::Cell>> snapped = tg::snapAll(board, vertices);
    if (!snapped || !fnDropFits(piece, *snapped)) {
        fnBackToTray(piece);
        return;
    }
    playSound("sound/Bulb");
    // The cells now include the whole move, so m_tTouchMoveAllPos must not be added to them again;
    // onTouchBegan clears it before the next use.
    piece.m_vecCurrent = *snapped;
    // The node isn't rebuilt, only nudged by the gap between its box's low corner and the lattice
    // point there. A corner at (103, 198) that snaps to (100, 200) moves the node by (-3, 2). A
    // corner that finds no point leaves the node where it is.
    const lumareef::PlanePoint corner = tg::boxOf(vertices).min;
    const std::optional<lumareef::Cell> lowLeft = tg::snap(board, corner);
    const lumareef::PlanePoint target = lowLeft ? board.realOf(*lowLeft) : corner;
    piece.m_pObject->setPosition(piece.m_pObject->getPosition() + eng::Vec2(target.x - corner.x, target.y - corner.y));
    piece.m_vecCovered = tg::coveredPoints(m_pStageInfo->m_Stage.size, piece.m_vecCurrent);
}

// Home cells replace the board cells and the covered points are emptied, so the piece no longer
// blocks other drops, before its node is made anew in the tray.
void TangramGamePlay::fnBackToTray(tagTANGRAMOBJINFO& piece) {
    piece.m_vecCurrent = piece.m_vecHome;
    piece.m_vecCovered.clear();
    fnCreateClipping(&piece, m_pTrayArea);
}

// --- the win test ---

bool TangramGamePlay::fnAreaComparison() {
    if (m_pStageInfo == nullptr) return false;
    // Both lists run parallel to m_vecObject, so each piece adds an entry to each of them, even
    // one without a node.
    std::vector<tg::Where> where;
    std::vector<std::vector<lumareef::Cell>> current;
    for (const tagTANGRAMOBJINFO& piece : m_pStageInfo->m_vecObject) {
        tg::Where at = tg::Where::Tray;
        // The null test has to precede the parent test, which reads the node. Hinted goes before
        // Board, so a hinted piece is never judged by its parent.
        if (piece.m_pObject == nullptr)
            at = tg::Where::Hidden;
        else if (piece.m_bHinted)
            at = tg::Where::Hinted;
        else if (piece.m_pObject->getParent() == m_pPlayArea)
            at = tg::Where::Board;
        where.push_back(at);
        current.push_back(piece.m_vecCurrent);
    }
    const tg::Area area = tg::areaComparison(m_pStageInfo->m_Stage, m_pStageInfo->m_Lattices, where, current);
    eng::log("### fBasicArea = %f, fObjectArea = %f ###", double(area.boardArea), double(area.objectArea));
    return area.solved;
}

// --- hints ---

void TangramGamePlay::fnNothingToHint() const {
    if (fnIsTutorial()) return;
    lumareef::showNoHintMessage();
}

void TangramGamePlay::fnShowAnswer(tagTANGRAMOBJINFO& piece, bool visible) {
    if (piece.m_pAnswer != nullptr) piece.m_pAnswer->setVisible(visible);
    if (piece.m_pAnswerTile != nullptr) piece.m_pAnswerTile->setVisible(visible);
    for (eng::Sprite* sprite : piece.m_vecAnswerPattern) sprite->setVisible(visible);
}

// Shows the answer of the next piece in the hint order and clears the rest of the board for it.
// The checks come first and the charge near the end, so a call with no piece left to show costs
// nothing.
void TangramGamePlay::fnHint(int price) {
    if (m_pStageInfo == nullptr || m_bComplete) return;
    if (!lumareef::hintAffordable(price)) return;
    const std::optional<int> id = tg::nextHintId(m_vHintOrder, m_vHintUsed);
    const std::optional<std::size_t> index = id ? tg::hintedPieceIndex(m_pStageInfo->m_Stage, *id) : std::nullopt;
    if (!index || *index >= m_pStageInfo->m_vecObject.size()) {
        fnNothingToHint();
        return;
    }
    // The held piece may be the one being hinted, and the loop below skips hinted pieces, so its
    // shadow has to go here.
    if (m_pSelectObject != nullptr) fnRemoveShadow(*m_pSelectObject);
    m_pSelectObject = nullptr;
    tagTANGRAMOBJINFO& hinted = m_pStageInfo->m_vecObject[*index];
    fnShowAnswer(hinted, true);
    if (hinted.m_pObject != nullptr) hinted.m_pObject->setVisible(false);
    hinted.m_vecCovered = tg::coveredPoints(m_pStageInfo->m_Stage.size, hinted.m_vecAnswer);
    // Set before the loop, which uses it to leave this piece and earlier hinted ones in place.
    hinted.m_bHinted = true;
    // Each piece not hinted goes back to the tray, even one placed correctly, so none is left
    // overlapping the answer just shown.
    for (tagTANGRAMOBJINFO& piece : m_pStageInfo->m_vecObject) {
        if (piece.m_bHinted) continue;
        fnRemoveShadow(piece);
        fnBackToTray(piece);
        // Tray pieces are set kTrayShift further right here than after a refused drop: a box 100
        // wide is centred at 55 instead of 50.
        if (piece.m_pObject != nullptr)
            piece.m_pObject->setPosition(eng::Vec2(piece.m_Box.size().width / 2.f + kTrayShift, piece.m_Box.size().height / 2.f));
    }
    m_vHintUsed.push_back(*id);
    lumareef::chargeHint(price);
    // The last missing piece can be a hinted one, so a hint can win as well as a drop.
    if (fnAreaComparison()) fnCompleteAction();
}

// --- the tutorial hand ---

void TangramGamePlay::fnRemoveTutorialHand() { dropNode(m_pTutorialHand); }

// Runs the tutorial hand in rounds of 0.5 + 1.2 + 0.8 = 2.5 s, the end of each calling this method
// again. Every round picks its target afresh, so the hand moves on once a piece is placed. The
// hand is made on first need and kept between rounds.
void TangramGamePlay::fnTutorialHandMove() {
    if (!fnIsTutorial() || m_bComplete || m_pStageInfo == nullptr) {
        fnRemoveTutorialHand();
        return;
    }
    if (m_pTutorialHand == nullptr) {
        if ((m_pTutorialHand = images()->fnCreateImgAtCash(kHand, false)) == nullptr) return;
        m_pTutorialHand->setAnchorPoint(eng::Vec2(0.16875f, 0.74375f));
        addChild(m_pTutorialHand, kHandZ);
    }
    tagTANGRAMOBJINFO* target = nullptr;
    // The loop can't stop at the first match, because it also hides the answers left showing by
    // the previous round.
    for (tagTANGRAMOBJINFO& piece : m_pStageInfo->m_vecObject) {
        fnShowAnswer(piece, false);
        if (target == nullptr && piece.m_pObject != nullptr && !piece.m_bSpare && !onBoard(piece)) target = &piece;
    }
    // A release calls this in the middle of a round; without the stop, two sequences would pull
    // the same hand.
    m_pTutorialHand->stopAllActions();
    if (target == nullptr) {
        m_nTutorialObjectID = 0;
        m_pTutorialHand->setVisible(false);
        return;
    }
    fnShowAnswer(*target, true);
    m_nTutorialObjectID = target->m_nID;
    // The hand is a child of this layer, while the two centres are in tray and board units, so
    // both go through world space into the layer's.
    const eng::Vec2 from = convertToNodeSpace(m_pTrayArea->convertToWorldSpace(vec(target->m_Box.centre())));
    const eng::Vec2 to = convertToNodeSpace(m_pPlayArea->convertToWorldSpace(vec(target->m_AnswerBox.centre())));
    // While a piece is held the hand stays hidden, but its rounds go on running.
    m_pTutorialHand->setVisible(m_pSelectObject == nullptr);
    m_pTutorialHand->setPosition(from);
    m_pTutorialHand->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::MoveTo::create(1.2f, to),
                                                     eng::DelayTime::create(0.8f),
                                                     eng::CallFunc::create([this] { fnTutorialHandMove(); })));
}

// --- the clear ---

void TangramGamePlay::fnCompleteAction() {
    // Set first, since touches, hints and the hand all test it and must stop before the animations
    // start.
    m_bComplete = true;
    playSound("sound/Win");
    fnRemoveTutorialHand();
    bool flashed = false;
    for (tagTANGRAMOBJINFO& piece : m_pStageInfo->m_vecObject) {
        // A hinted piece is lit at its answer and a placed one on itself; a piece still in the
        // tray has no screen here and is passed over.
        eng::Sprite* screen = piece.m_bHinted ? piece.m_pAnswerScreen : (onBoard(piece) ? piece.m_pScreen : nullptr);
        if (screen == nullptr || piece.m_bSpare) continue;
        screen->setVisible(true);
        screen->runAction(flash());
        flashed = true;
    }
    // Later steps wait for the flash only if one was started. The repeating light then begins at
    // 1.3 + 0.3 = 1.6 s, or at 0.3 s without a flash.
    const float c = flashed ? kFlashSeconds : 0.f;
    if (m_pTrayAreaBG != nullptr) m_pTrayAreaBG->runAction(eng::FadeOut::create(0.3f));
    if (m_pPlayAreaBG != nullptr) m_pPlayAreaBG->runAction(flash());
    runAction(eng::Sequence::create(eng::DelayTime::create(c + 0.3f), eng::CallFunc::create([this] { fnCompleteActionRepete(); })));
    lumareef::moveBoardToResult(*m_pPlayArea, c + 0.8f, 0.5f, {.atStart = [this] { fnUIActionStart(); }});
    m_pTrayArea->setVisible(false);
    ui()->setResultAction(true);
}

// Lights the pieces in a repeating wave, each starting 0.075 s after the one before it in the
// list. Skipped pieces still take up their slot.
void TangramGamePlay::fnCompleteActionRepete() {
    if (m_pStageInfo == nullptr) return;
    const std::size_t n = m_pStageInfo->m_vecObject.size();
    for (std::size_t i = 0; i < n; ++i) {
        tagTANGRAMOBJINFO& piece = m_pStageInfo->m_vecObject[i];
        eng::Sprite* screen = piece.m_bHinted ? piece.m_pAnswerScreen : (onBoard(piece) ? piece.m_pScreen : nullptr);
        if (screen == nullptr || piece.m_bSpare) continue;
        screen->stopAllActions();
        screen->setVisible(true);
        // The wait before and the wait after always add up to the same time, so the loops never
        // drift apart. With 7 pieces each round lasts 7 * 0.075 + 1.3 + 1 = 2.825 s; piece index 2
        // waits 0.15 s first and 1.375 s last.
        screen->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::DelayTime::create(float(i) * 0.075f), eng::FadeTo::create(0.3f, 127), eng::DelayTime::create(0.2f),
            eng::FadeOut::create(0.8f), eng::DelayTime::create(float(n - i) * 0.075f + 1.f))));
    }
}

void TangramGamePlay::fnUIActionStart() { ui()->fnGamePlayUIResultAction(); }

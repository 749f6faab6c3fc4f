// PlacementScreen: picking a piece from the tray or the board, the bounce, the lift, the preview and the drop.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/game_sound.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "puzzles/placement_screen.h"

namespace pl = lumareef::placement;
using lumareef::Cell;

namespace {

const eng::Color3B kPreviewGrey{82, 89, 107};
constexpr uint8_t kPreviewOpacity = 140;
constexpr int kBounceStep = 30;
constexpr int kBounceEnd = 90;
// Added to the z-order on each bounce step and also used by onTouchEnded as the threshold that
// tells a raised image from a resting one. Ordinary z-orders must stay below it.
constexpr int kBounceZ = 10000;
constexpr int kRestZ = 5;
constexpr int kPieceZ = 5;
constexpr float kBoardPickScale = 0.9f;
constexpr float kLanding = 0.05f;
constexpr float kGlowIn = 0.1f;
constexpr float kGlowOut = 0.5f;
constexpr uint8_t kTrayGlow = 255;
constexpr uint8_t kBoardGlow = 230;
constexpr int kTrayGlowZ = 5;
constexpr int kBoardGlowZ = 6;

// The point must be in the space of the sprite's parent. The radius is half the scaled height: a
// picture 100 high at scale 0.8 is hit within 40 units of its centre, the edge included, so the
// corners of a square cell do not count.
bool circleHolds(const eng::Sprite& sprite, eng::Vec2 point) {
    const float radius = sprite.getContentSize().height * sprite.getScale() / 2.f;
    return (point - sprite.getPosition()).length() <= radius;
}

}  // namespace

// Without a drag the source is none and this gives the play area.
eng::Node* PlacementScreen::fnDragParent() const {
    return m_eSource == pl::Source::tray ? m_pTrayArea : m_pPlayArea;
}

// Finds the touched piece, tray before board, and sets up the drag that fnBounce, onTouchMoved and
// onTouchEnded carry on. While m_eSource stays none those three move nothing, so each early return
// before it is set leaves an idle touch.
bool PlacementScreen::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    m_nLiftCounter = 0;
    if (m_bInputLock || !m_Play || !m_Play->built() || touch == nullptr) return true;
    const eng::Vec2 location = touch->getLocation();
    // These three vectors run in parallel: index k is one image, its base position and its resting
    // scale. They must be cleared and filled together.
    m_vDragged.clear();
    m_vDragBase.clear();
    m_vDragCellScale.clear();
    m_eSource = pl::Source::none;
    const float s = m_fScale;

    // The tray first: the first piece whose visible images' boxes hold the touch.
    std::optional<std::size_t> trayPiece;
    if (m_pTrayArea != nullptr) {
        const eng::Vec2 inTray = m_pTrayArea->convertToNodeSpace(location);
        // The lowest piece index wins where boxes overlap. Images are hidden once their piece lies
        // on the board, so the visibility test keeps a placed piece from being picked here.
        for (std::size_t p = 0; p < m_Play->board().pieces.size() && !trayPiece; ++p)
            for (eng::Sprite* image : fnTrayImages(p))
                if (image != nullptr && image->isVisible() && image->getBoundingBox().containsPoint(inTray)) {
                    trayPiece = p;
                    break;
                }
    }
    if (trayPiece) {
        // A refusal comes before the source is set and before any image is added, so nothing is
        // left to drag.
        if (!m_Play->pickFromTray(*trayPiece)) return false;
        if (m_pHand != nullptr) {
            m_pHand->stopAllActions();
            m_pHand->setVisible(false);
        }
        m_LastTouch = location;
        m_eSource = pl::Source::tray;
        m_nPicked = *trayPiece;
        const std::vector<Cell> answer = m_Play->answerCells(m_nPicked);
        const std::vector<const CellPictures*> tray = trayCellsOf(m_nPicked);
        if (tray.empty() || tray.front() == nullptr || answer.empty()) {
            m_eSource = pl::Source::none;
            return true;
        }
        const CellPictures* first = fnBoardCell(answer.front());
        const eng::Vec2 firstWorld = first != nullptr ? m_pPlayArea->convertToWorldSpace(first->position) : eng::Vec2();
        const eng::Vec2 trayWorld = m_pTrayArea->convertToWorldSpace(tray.front()->position);
        float lowest = std::numeric_limits<float>::max();
        float minX = std::numeric_limits<float>::max();
        float maxX = std::numeric_limits<float>::lowest();
        for (const CellPictures* t : tray)
            if (t != nullptr) {
                minX = std::min(minX, t->position.x);
                maxX = std::max(maxX, t->position.x);
            }
        // Re-spaces the tray images to the board's layout. Each answer cell's world offset from
        // the first answer cell is added to the world position of the first tray cell. With the
        // first answer cell at (100, 200), this one at (160, 200) and the first tray cell at (50,
        // 40), the image goes to (110, 40), then into tray space. Without a matching board cell it
        // keeps its tray position.
        for (std::size_t k = 0; k < tray.size(); ++k) {
            CellPictures* t = const_cast<CellPictures*>(tray[k]);
            if (t == nullptr || t->piece == nullptr) continue;
            eng::Vec2 at = t->position;
            if (k < answer.size()) {
                const CellPictures* b = fnBoardCell(answer[k]);
                if (b != nullptr && b->preview != nullptr && first != nullptr)
                    at = m_pTrayArea->convertToNodeSpace(m_pPlayArea->convertToWorldSpace(b->position) - firstWorld + trayWorld);
            }
            t->piece->setScale(s);
            t->piece->setPosition(at);
            t->dragBase = at;
            lowest = std::min(lowest, at.y);
            m_vDragged.push_back(t->piece);
            m_vDragBase.push_back(at);
            m_vDragCellScale.push_back(t->scale);
        }
        const float z = m_fTrayZoom;
        const float t0 = tray.front()->scale;
        float delta = s - t0;
        // At the end of the bounce the delta is added to the resting scale. A zooming tray already
        // enlarges its children, so less growth is needed, and it never goes below zero: s = 1, t0
        // = 0.5 and z = 1.2 give about 0.23, while z = 2 gives 0.
        if (m_pKind->trayZooms) delta = std::max(0.f, s - t0 * z - t0 / 3.f);
        const eng::Vec2 finger = m_pTrayArea->convertToNodeSpace(location);
        // The offset centres the piece on the finger sideways and puts its lowest image liftHeight
        // above it. Tray units are scaled by the zoom, hence the division: finger y 20, lowest 10,
        // lift 60 and zoom 2 give 20 - 10 + 30 = 40.
        m_Bounce[0] = {true, 0, delta, eng::Vec2(finger.x - (minX + maxX) / 2.f, finger.y - lowest + m_pKind->liftHeight / z)};
        // Only the first slot is used for a pick. The others are switched off so a bounce left
        // from an earlier touch cannot add its own movement.
        m_Bounce[1].active = m_Bounce[2].active = false;
        // The area that holds the dragged images must be drawn over the other one; a pick from the
        // board swaps these two values.
        m_pTrayArea->setLocalZOrder(2);
        m_pPlayArea->setLocalZOrder(1);
        return true;
    }

    // Then the board: the first cell in grid order whose piece sprite's circle holds the touch.
    const eng::Vec2 onBoard = m_pPlayArea->convertToNodeSpace(location);
    const CellPictures* hit = nullptr;
    for (const CellPictures& c : m_vBoard)
        if (c.piece != nullptr && circleHolds(*c.piece, onBoard)) {
            hit = &c;
            break;
        }
    if (hit == nullptr) return true;
    // The tutorial keeps what it placed.
    if (m_Play->tutorial() && m_Play->covered(hit->cell)) {
        bool guided = false;
        for (const pl::Placed& record : m_Play->placed())
            if (std::find(record.cells.begin(), record.cells.end(), hit->cell) != record.cells.end()) {
                const std::vector<int>& done = m_Play->tutorialColours();
                guided = std::find(done.begin(), done.end(), record.colour) != done.end();
                break;
            }
        if (guided) return false;
    }
    const std::optional<pl::Placed> record = m_Play->pickFromBoard(hit->cell);
    // No record means the cell holds nothing that can be lifted; the source is still none, so the
    // touch does nothing more.
    if (!record) return true;
    m_LastTouch = location;
    m_eSource = pl::Source::board;
    m_PickedRecord = *record;
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float minY = std::numeric_limits<float>::max();
    for (Cell cell : record->cells) {
        CellPictures* c = fnBoardCell(cell);
        if (c == nullptr || c->piece == nullptr) continue;
        c->dragBase = c->position;
        c->piece->setPosition(c->position);
        c->piece->setScale(kBoardPickScale * s);
        // Brings the empty-cell picture back to full opacity, as it shows again once the piece is
        // lifted off.
        if (c->preview != nullptr) c->preview->setOpacity(255);
        minX = std::min(minX, c->position.x);
        maxX = std::max(maxX, c->position.x);
        minY = std::min(minY, c->position.y);
        m_vDragged.push_back(c->piece);
        m_vDragBase.push_back(c->position);
        m_vDragCellScale.push_back(c->scale);
    }
    // With no image collected, the minimum and maximum still hold their extreme float values and
    // would give a meaningless offset.
    if (!m_vDragged.empty()) {
        const CellPictures* first = fnBoardCell(record->cells.front());
        const float cellScale = first != nullptr ? first->scale : s;
        // Same aim as for the tray, but without a zoom: finger y 300, lowest cell 250 and lift 60
        // give 110, which raises that cell to 360, 60 above the finger.
        m_Bounce[0] = {true, 0, s - cellScale, eng::Vec2(onBoard.x - (minX + maxX) / 2.f, onBoard.y - minY + m_pKind->liftHeight)};
    }
    m_pTrayArea->setLocalZOrder(1);
    m_pPlayArea->setLocalZOrder(2);
    return true;
}

// Advances the pick-up animation by one step per call and does nothing without a drag.
void PlacementScreen::fnBounce() {
    if (m_eSource == pl::Source::none) return;
    const bool tray = m_eSource == pl::Source::tray;
    for (Bounce& b : m_Bounce) {
        if (!b.active) continue;
        b.angle += kBounceStep;
        const float d = std::sin(float(b.angle) * 3.14f / 180.f);
        for (std::size_t k = 0; k < m_vDragged.size(); ++k) {
            eng::Sprite* image = m_vDragged[k];
            // Scale and position are worked out afresh from the stored base values, not from the
            // previous step, so rounding cannot build up. At the last step the sine is about 1 and
            // the full delta and offset apply.
            const float scale = b.scaleDelta * d + m_vDragCellScale[k];
            image->setScale(tray ? scale * m_pKind->trayBounceFactor : scale);
            image->setPosition(m_vDragBase[k] + b.offset * d);
            // The raise adds up: an image at 5 goes to 10005, 20005 and 30005. onTouchEnded sets
            // it back to kRestZ.
            image->setLocalZOrder(image->getLocalZOrder() + kBounceZ);
        }
        if (b.angle >= kBounceEnd) b = {false, 0, 1.f, eng::Vec2()};
    }
}

// Shifts the dragged images by the finger's movement since the last call. With lift set it also
// lets the piece climb away from the finger; onTouchEnded passes false so the release does not
// shift the piece upwards.
void PlacementScreen::fnMoveDragged(eng::Vec2 location, bool lift) {
    const bool tray = m_eSource == pl::Source::tray;
    eng::Vec2 delta = location - m_LastTouch;
    m_LastTouch = location;
    // Positions inside the zoomed tray are in its own units: 12 units of finger travel at zoom 1.5
    // are 8 there. The test avoids dividing by zero.
    if (tray && m_fTrayZoom > 0.f) delta = delta * (1.f / m_fTrayZoom);
    for (eng::Sprite* image : m_vDragged) image->setPosition(image->getPosition() + delta);
    if (!lift || m_vDragged.empty()) return;
    eng::Node* parent = fnDragParent();
    const eng::Vec2 finger = parent->convertToNodeSpace(location);
    float gap = 0.f;
    // The flag marks the first image, since the gap can be negative or zero and no start value
    // could stand for "not measured yet".
    bool set = false;
    for (eng::Sprite* image : m_vDragged) {
        const float g = image->getPositionY() - finger.y;
        if (!set || g < gap) gap = g;
        set = true;
    }
    if (tray || m_pKind->screen.logsBoardGap)
        eng::log(tray ? "### bottom tile y check = %d ###" : "### top tile y check = %d ###", int(gap));
    // The gap is that of the lowest image above the finger. The counter is carried from move to
    // move and set back to zero when a touch begins or ends.
    const pl::Lift step = pl::liftAfterMove(*m_pKind, m_eSource, gap, m_fTrayZoom, m_nLiftCounter);
    m_nLiftCounter = step.counter;
    if (step.rise != 0)
        for (eng::Sprite* image : m_vDragged) image->setPositionY(image->getPositionY() + float(step.rise));
}

// Wipes the colours of the previous hover. It must run before fnShowPreview, or cells the piece
// has left would stay coloured.
void PlacementScreen::fnResetPreviews() {
    for (Cell cell : m_Play->freeCells()) {
        CellPictures* c = fnBoardCell(cell);
        if (c == nullptr || c->preview == nullptr) continue;
        c->preview->setColor(kPreviewGrey);
        c->preview->setOpacity(255);
    }
}

// Asks the model which cells the dragged images cover at this moment. It changes nothing, so
// hovering and dropping use the same test and the drop lands where the preview showed.
std::vector<Cell> PlacementScreen::fnMatch() const {
    std::vector<lumareef::PlanePoint> images;
    images.reserve(m_vDragged.size());
    for (eng::Sprite* image : m_vDragged) {
        // Goes through world space because dragged images hang under the tray or the play area,
        // while board cells are measured in the play area.
        const eng::Vec2 at = m_pPlayArea->convertToNodeSpace(image->getParent()->convertToWorldSpace(image->getPosition()));
        images.push_back({at.x, at.y});
    }
    // The snap radius is based on the height of the first free cell's preview picture; with no
    // such picture it is worked out from zero.
    float height = 0.f;
    for (Cell cell : m_Play->freeCells())
        if (const CellPictures* c = boardCell(cell); c != nullptr && c->preview != nullptr) {
            height = c->preview->getContentSize().height;
            break;
        }
    const std::vector<Cell> shape =
        m_eSource == pl::Source::tray ? m_Play->answerCells(m_nPicked) : m_PickedRecord.cells;
    return m_Play->hoverMatch(images, shape, pl::snapRadius(*m_pKind, height, m_fScale));
}

void PlacementScreen::fnShowPreview(const std::vector<Cell>& match) {
    // Shows all or nothing: a piece of four images that matches three cells leaves the board grey.
    if (match.empty() || match.size() != m_vDragged.size()) return;
    const int colour = m_eSource == pl::Source::tray ? m_Play->board().pieces[m_nPicked].colour : m_PickedRecord.colour;
    const lumareef::Rgb rgb = pl::pieceColour(colour);
    for (Cell cell : match) {
        CellPictures* c = fnBoardCell(cell);
        if (c == nullptr || c->preview == nullptr) continue;
        c->preview->setColor(eng::Color3B(rgb.r, rgb.g, rgb.b));
        c->preview->setOpacity(kPreviewOpacity);
    }
}

void PlacementScreen::onTouchMoved(eng::Touch* touch, eng::Event* /*event*/) {
    if (m_bInputLock || !m_Play || touch == nullptr || m_eSource == pl::Source::none) return;
    fnMoveDragged(touch->getLocation(), true);
    fnResetPreviews();
    fnShowPreview(fnMatch());
}

// Undoes what picking and dragging did to the tray images: visibility, scale and position. Used
// for a refused tray drop and for a piece that leaves the board.
void PlacementScreen::fnTrayImagesBack(std::size_t piece) {
    for (const CellPictures* t : trayCellsOf(piece)) {
        if (t == nullptr || t->piece == nullptr) continue;
        t->piece->setVisible(true);
        t->piece->setScale(t->scale);
        t->piece->setPosition(t->position);
    }
}

// Puts one cell's picture on the board. An existing piece sprite is kept as it is, so a caller
// that wants a new one must remove the old one and null the pointer first.
void PlacementScreen::fnLayPiece(CellPictures& c, int colour, float fromScale, uint8_t glowTo, int glowZ) {
    const pl::ScreenColumns& look = m_pKind->screen;
    if (c.piece == nullptr) {
        char name[64];
        std::snprintf(name, sizeof name, look.pieceImage, colour);
        // Starts at the size it was released with and settles to the cell's scale in 0.05 s, so
        // the change from dragged image to board sprite does not jump.
        c.piece = fnSprite(name, m_pPlayArea, c.position, fromScale, kPieceZ);
        if (c.piece != nullptr) c.piece->runAction(eng::ScaleTo::create(kLanding, c.scale));
    }
    // The old glow is taken off before its pointer is overwritten; otherwise it would stay on the
    // play area with nothing here pointing to it.
    if (c.glow != nullptr) c.glow->removeFromParentAndCleanup(true);
    c.glow = fnNumbered(look.glowImage, colour, m_pPlayArea, c.position, c.scale, glowZ);
    if (c.glow == nullptr) return;
    c.glow->setOpacity(0);
    c.glow->setVisible(false);
    // Waits out the landing, then lights up and fades: 0.05 + 0.1 + 0.5, so 0.65 s in all. The
    // hidden sprite stays in c.glow, where fnComplete picks it up for the win flash.
    c.glow->runAction(eng::Sequence::create(eng::DelayTime::create(kLanding), eng::Show::create(),
                                            eng::FadeTo::create(kGlowIn, glowTo), eng::FadeOut::create(kGlowOut),
                                            eng::Hide::create()));
}

pl::Drop PlacementScreen::fnDropFromTray(const std::vector<Cell>& match, bool& placed) {
    // The scales are read before anything else, because putting the tray images back resets them
    // and the landing needs the size at release.
    std::vector<float> released;
    for (eng::Sprite* image : m_vDragged) released.push_back(image->getScale());
    const pl::Drop drop = m_Play->dropFromTray(m_nPicked, match);
    if (drop == pl::Drop::guideAgain) {
        fnTrayImagesBack(m_nPicked);
        for (Cell cell : match)
            if (CellPictures* c = fnBoardCell(cell); c != nullptr && c->preview != nullptr) c->preview->setOpacity(255);
        fnTutorialHandMove();
        return drop;
    }
    if (drop != pl::Drop::placed) {
        fnTrayImagesBack(m_nPicked);
        return drop;
    }
    const int colour = m_Play->board().pieces[m_nPicked].colour;
    const std::vector<const CellPictures*> tray = trayCellsOf(m_nPicked);
    std::size_t k = 0;
    for (const CellPictures* t : tray) {
        if (t != nullptr && t->piece != nullptr) {
            // The tray image is hidden but also put back at rest, ready to be shown again.
            // onTouchEnded counts hidden tray images to learn how many pieces are placed.
            t->piece->setVisible(false);
            t->piece->setScale(t->scale);
            t->piece->setPosition(t->position);
        }
        if (k < match.size())
            if (CellPictures* c = fnBoardCell(match[k]))
                fnLayPiece(*c, colour, k < released.size() ? released[k] : c->scale, kTrayGlow, kTrayGlowZ);
        ++k;
    }
    placed = true;
    if (m_Play->tutorial()) fnTutorialHandMove();
    return drop;
}

// Moves a board piece to new cells or, when the drop is refused, sends it back to the tray and not
// to its old cells.
void PlacementScreen::fnDropFromBoard(const std::vector<Cell>& match, bool& placed) {
    // The old sprites go first, since the new cells may overlap the old ones and fnLayPiece builds
    // nothing where a piece exists. These are the same sprites m_vDragged points to, so that list
    // must not be read after this; onTouchEnded clears it next.
    for (Cell cell : m_PickedRecord.cells)
        if (CellPictures* c = fnBoardCell(cell); c != nullptr && c->piece != nullptr) {
            c->piece->removeFromParentAndCleanup(true);
            c->piece = nullptr;
        }
    if (m_Play->dropFromBoard(m_PickedRecord, match) != pl::Drop::placed) {
        const std::vector<pl::Piece>& pieces = m_Play->board().pieces;
        for (std::size_t p = 0; p < pieces.size(); ++p)
            if (pieces[p].colour == m_PickedRecord.colour) {
                fnTrayImagesBack(p);
                break;
            }
        return;
    }
    for (Cell cell : match)
        if (CellPictures* c = fnBoardCell(cell)) fnLayPiece(*c, m_PickedRecord.colour, c->scale, kBoardGlow, kBoardGlowZ);
    placed = true;
}

// Order matters here: the last move comes first so the match sees the release point, and the match
// is taken before the drop, which may remove the dragged sprites.
void PlacementScreen::onTouchEnded(eng::Touch* touch, eng::Event* /*event*/) {
    if (m_bInputLock || !m_Play || !m_Play->built()) return;
    m_nLiftCounter = 0;
    bool placed = false;
    if (m_eSource != pl::Source::none && touch != nullptr) {
        fnMoveDragged(touch->getLocation(), false);
        fnResetPreviews();
        const std::vector<Cell> match = fnMatch();
        const bool tray = m_eSource == pl::Source::tray;
        for (eng::Sprite* image : m_vDragged)
            if (image->getLocalZOrder() >= kBounceZ) image->setLocalZOrder(kRestZ);
        if (tray) {
            // A refused tutorial drop ends the touch: the guide starts over, no win test.
            if (fnDropFromTray(match, placed) == pl::Drop::guideAgain) {
                for (Bounce& b : m_Bounce) b = Bounce{};
                m_vDragged.clear();
                m_eSource = pl::Source::none;
                return;
            }
        } else {
            fnDropFromBoard(match, placed);
        }
        for (Bounce& b : m_Bounce) b = Bounce{};
    }
    m_vDragged.clear();
    m_vDragBase.clear();
    m_vDragCellScale.clear();
    // Cleared before the win test, so fnBounce has no drag left to animate once fnComplete starts
    // its effects.
    m_eSource = pl::Source::none;
    if (fnIsComplete()) {
        fnComplete();
        return;
    }
    // A drop that went back to the tray, or a touch without a drag, makes no sound.
    if (!placed) return;
    int onBoard = 0;
    for (std::size_t p = 0; p < m_Play->board().pieces.size(); ++p) {
        const std::vector<eng::Sprite*> images = fnTrayImages(p);
        // A piece counts as placed when its first tray image is hidden, so with three such pieces
        // the sound call gets 3. Pieces without tray images are left out.
        if (!images.empty() && images.front() != nullptr && !images.front()->isVisible()) ++onBoard;
    }
    if (onBoard >= 1 || !m_pKind->screen.forwardFromOne) GameSound::getShareGameSound()->fnPlaySoundEffect("sound/foward", onBoard);
}

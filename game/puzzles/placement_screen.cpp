// PlacementScreen: the grids, the stage build, the hint, the restart, the tutorial guide and the tick.
#include "puzzles/placement_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/game_math.h"
#include "core/game_image_mgr.h"
#include "data/game_data.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "play/puzzle_board_node.h"
#include "play/puzzle_hint_charge.h"
#include "play/puzzle_hint_refusal.h"
#include "play/puzzle_stage_rule.h"

namespace pl = lumareef::placement;
using lumareef::Cell;

namespace {

constexpr eng::Size kBoardContent{584.f, 548.f};
const eng::Color3B kPreviewGrey{82, 89, 107};
constexpr int kShadeZ = 2;
constexpr int kPreviewZ = 3;
constexpr int kHintZ = 4;
constexpr int kLockZ = 7;
constexpr int kPlateZ = 8;
constexpr int kSkinFrontZ = 9;
constexpr int kSkinBackZ = 10;
constexpr int kSkinGlowZ = 11;
constexpr int kTrayImageZ = 5;
constexpr int kTrayShadowZ = 3;
constexpr uint8_t kTrayShadowOpacity = 20;
constexpr int kHandZ = 100;
constexpr int kBackdropZ = -10;
constexpr uint8_t kBackdropOpacity = 76;
constexpr float kHandDelay = 0.5f;
constexpr float kHandMove = 1.2f;
constexpr float kHandRest = 0.8f;
constexpr float kPulsePause = 0.3f;
constexpr float kPulseOpacity = 160.f;

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
GameMath* math() { return GameMath::getShareGameMath(); }

void removeSprite(eng::Sprite*& sprite) {
    if (sprite != nullptr) sprite->removeFromParentAndCleanup(true);
    sprite = nullptr;
}

eng::Vec2 vec(lumareef::PlanePoint p) { return {p.x, p.y}; }
lumareef::PlanePoint plane(eng::Vec2 v) { return {v.x, v.y}; }

}  // namespace

PlacementScreen::PlacementScreen(const pl::KindTable& kind, eGAME_NAME name, StageFetch fetch)
    : m_pKind(&kind), m_sheet(kind.screen.sheetPlist, kind.screen.sheetTexture), m_eName(name), m_fnFetch(fetch) {}

eng::Vec2 PlacementScreen::fnDesign(lumareef::PlanePoint point) const {
    return math()->fnDisPlaySizeToPos(getContentSize(), vec(point));
}

eng::Sprite* PlacementScreen::fnSprite(const char* frame, eng::Node* parent, eng::Vec2 position, float scale, int z) {
    if (frame == nullptr || parent == nullptr) return nullptr;
    eng::Sprite* sprite = images()->fnCreateImgAtCash(frame, false);
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    sprite->setPosition(position);
    sprite->setScale(scale);
    parent->addChild(sprite, z);
    return sprite;
}

eng::Sprite* PlacementScreen::fnNumbered(const char* pattern, int number, eng::Node* parent, eng::Vec2 position,
                                         float scale, int z) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, number);
    return fnSprite(name, parent, position, scale, z);
}

PlacementScreen::CellPictures* PlacementScreen::fnBoardCell(Cell cell) {
    for (CellPictures& c : m_vBoard)
        if (c.cell == cell) return &c;
    return nullptr;
}

const PlacementScreen::CellPictures* PlacementScreen::boardCell(Cell cell) const {
    for (const CellPictures& c : m_vBoard)
        if (c.cell == cell) return &c;
    return nullptr;
}

PlacementScreen::CellPictures* PlacementScreen::fnTrayCell(Cell cell) {
    for (CellPictures& c : m_vTray)
        if (c.cell == cell) return &c;
    return nullptr;
}

std::vector<const PlacementScreen::CellPictures*> PlacementScreen::trayCellsOf(std::size_t piece) const {
    std::vector<const CellPictures*> cells;
    if (!m_Play || piece >= m_Play->board().pieces.size()) return cells;
    for (Cell cell : m_Play->board().pieces[piece].tray) {
        const CellPictures* found = nullptr;
        for (const CellPictures& c : m_vTray)
            if (c.cell == cell) found = &c;
        cells.push_back(found);
    }
    return cells;
}

std::vector<eng::Sprite*> PlacementScreen::fnTrayImages(std::size_t piece) const {
    std::vector<eng::Sprite*> sprites;
    for (const CellPictures* c : trayCellsOf(piece)) sprites.push_back(c != nullptr ? c->piece : nullptr);
    return sprites;
}

void PlacementScreen::fnInit() {
    m_fScale = math()->fnScreenViewSizeScale();
    if (m_pPlayArea == nullptr) fnBuildGrids();
    fnCreateStage();
}

void PlacementScreen::fnBuildGrids() {
    const pl::ScreenColumns& look = m_pKind->screen;
    const float s = m_fScale;
    m_pPlayArea = lumareef::createBoardNode(*this, vec(look.boardAtInit), kBoardContent);
    addChild(m_pPlayArea, 1);
    for (Cell cell : pl::gridCells(*m_pKind)) {
        CellPictures c;
        c.cell = cell;
        c.position = vec(pl::boardPoint(*m_pKind, cell, s));
        c.scale = s;
        if (pl::isVisible(*m_pKind, cell)) {
            c.frame = fnSprite(look.frame, m_pPlayArea, c.position, s, look.frameZ);
            c.inner = fnSprite(look.innerFrame, m_pPlayArea, c.position, s, look.frameZ + 1);
            c.lock = fnSprite(look.lock, m_pPlayArea, c.position, s, kLockZ);
            if (c.lock != nullptr) c.lock->setVisible(false);
        }
        m_vBoard.push_back(c);
    }
    m_pTrayBack = fnSprite(look.trayBack, this, fnDesign(look.trayAtInit), 1.f, -1);
    if (m_pTrayBack != nullptr) {
        m_pTrayBack->setContentSize(m_pTrayBack->getContentSize() * s);
        m_pTrayArea = eng::Node::create();
        m_pTrayArea->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pTrayArea->setPosition(fnDesign(look.trayAtInit));
        m_pTrayArea->setContentSize(m_pTrayBack->getContentSize());
        m_pTrayArea->setCascadeOpacityEnabled(true);
        addChild(m_pTrayArea, 1);
    }
    eng::Sprite* backdrop = fnSprite(look.backdrop, this, fnDesign(look.backdropAtInit), 1.f, kBackdropZ);
    if (backdrop != nullptr) {
        const eng::Size tray = m_pTrayArea != nullptr ? m_pTrayArea->getContentSize() : eng::Size();
        backdrop->setContentSize(eng::Size(tray.width + 20.f, tray.height + 20.f));
        backdrop->setColor(eng::Color3B(0, 0, 0));
    }
    m_pPlayAreaBG = backdrop;
    for (Cell cell : pl::gridCells(*m_pKind)) {
        CellPictures c;
        c.cell = cell;
        c.position = vec(pl::trayPoint(*m_pKind, cell, s));
        c.scale = pl::trayScale(*m_pKind, s);
        m_vTray.push_back(c);
    }
}

void PlacementScreen::fnCreateStage() { fnBuildStage(false, false); }

void PlacementScreen::fnResetMap(bool keepHints) { fnBuildStage(true, keepHints); }

void PlacementScreen::fnDestroy() {
    // Pending clear steps belong to the stage before.
    stopAllActions();
    for (CellPictures& c : m_vBoard) {
        removeSprite(c.preview);
        removeSprite(c.shade);
        removeSprite(c.glow);
    }
    for (CellPictures& c : m_vTray) removeSprite(c.preview);
    removeSprite(m_pHand);
    m_vDragged.clear();
    m_vDragBase.clear();
    m_vDragCellScale.clear();
    m_eSource = pl::Source::none;
    m_vEffectOrder.clear();
}

void PlacementScreen::fnBuildStage(bool restart, bool keepHints) {
    if (m_pPlayArea == nullptr) return;
    const pl::ScreenColumns& look = m_pKind->screen;
    std::optional<pl::Play> before = m_Play;
    const int stageBefore = m_nStage;
    fnDestroy();
    lumareef::resetBoardNode(*m_pPlayArea, *this, vec(look.boardAtBuild), look.boardScale);
    // An anchoring kind moved the anchor onto the last stage's free cells.
    m_pPlayArea->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    if (m_pTrayArea != nullptr) {
        m_pTrayArea->stopAllActions();
        m_pTrayArea->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pTrayArea->setScale(1.f);
        m_pTrayArea->setPosition(fnDesign(look.trayAtBuild));
        m_pTrayArea->setOpacity(255);
    }
    if (m_pTrayBack != nullptr) {
        m_pTrayBack->stopAllActions();
        m_pTrayBack->setPosition(fnDesign({360.f, 362.f}));
        m_pTrayBack->setOpacity(255);
    }
    if (m_pPlayAreaBG != nullptr) {
        m_pPlayAreaBG->stopAllActions();
        m_pPlayAreaBG->setOpacity(255);
    }
    for (CellPictures& c : m_vBoard) {
        for (eng::Sprite** sprite : {&c.piece, &c.hint, &c.skinFront, &c.skinBack, &c.skinGlow, &c.plateFront, &c.plateBack})
            removeSprite(*sprite);
        for (eng::Sprite* sprite : {c.frame, c.inner, c.lock})
            if (sprite != nullptr) {
                sprite->stopAllActions();
                sprite->setVisible(false);
            }
    }
    for (CellPictures& c : m_vTray) removeSprite(c.piece);
    m_Play.reset();
    m_bInputLock = false;
    m_fTrayZoom = 1.f;

    m_nStage = lumareef::puzzleStageNumber(m_eName);
    // A daily mission without its step builds nothing.
    if (m_nStage < 1) return;
    const std::optional<pl::Board> board = m_fnFetch(m_nStage);
    if (!board) {
        fnStageMissing(m_eName, m_nStage);
        return;
    }
    m_Play.emplace(*m_pKind, &*board, m_nStage, m_fScale);
    if (!m_Play->built()) {
        eng::logLine(m_Play->fault());
        fnStageMissing(m_eName, m_nStage);
        return;
    }
    if (keepHints && before && before->built() && stageBefore == m_nStage) {
        pl::Play again = *before;
        again.restart(true);
        m_Play = again;
    }
    fnStageBuildPrologue(restart);
    m_fPulseTimer = 1.f;
    m_nPulseAngle = 0;
    m_vPulsing.assign(m_Play->board().pieces.size(), false);
    for (Bounce& b : m_Bounce) b = Bounce{};

    for (Cell locked : m_Play->board().locked) {
        CellPictures* c = fnBoardCell(locked);
        if (c == nullptr) continue;
        if (c->lock != nullptr) c->lock->setVisible(true);
        if (c->frame != nullptr) c->frame->setVisible(false);
        if (c->inner != nullptr) c->inner->setVisible(false);
    }
    const std::vector<int> skins = math()->fnRandomNumber(1, 10);
    m_nSkin = skins.empty() ? 1 : skins.front();
    fnBuildPieces();
    fnShowFromRules();
    fnCentre();
    if (m_Play->tutorial()) {
        m_pHand = images()->fnCreateImgAtCash(look.hand, false);
        if (m_pHand != nullptr) {
            m_pHand->setAnchorPoint(eng::Vec2(0.16875f, 0.74375f));
            addChild(m_pHand, kHandZ);
        }
        fnTutorialHandMove();
    }
}

void PlacementScreen::fnBuildPieces() {
    const pl::ScreenColumns& look = m_pKind->screen;
    const std::vector<pl::Piece>& pieces = m_Play->board().pieces;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const pl::Piece& piece = pieces[p];
        for (Cell cell : m_Play->answerCells(p)) {
            CellPictures* c = fnBoardCell(cell);
            if (c == nullptr) continue;
            const bool answer = !piece.fixed;
            if (answer) {
                if (c->frame != nullptr) c->frame->setVisible(true);
                if (c->inner != nullptr) c->inner->setVisible(true);
            }
            if (c->preview == nullptr) {
                c->preview = fnSprite(look.fill, m_pPlayArea, c->position, c->scale, kPreviewZ);
                if (c->preview != nullptr) c->preview->setColor(kPreviewGrey);
            }
            if (c->shade == nullptr) {
                c->shade = fnSprite(look.fill, m_pPlayArea, c->position, c->scale, kShadeZ);
                if (c->shade != nullptr) c->shade->setColor(eng::Color3B(look.shade.r, look.shade.g, look.shade.b));
            }
            if (c->preview != nullptr) c->preview->setVisible(answer);
            if (c->shade != nullptr) c->shade->setVisible(answer);
            if (answer && c->hint == nullptr) {
                c->hint = fnNumbered(look.pieceImage, piece.colour, m_pPlayArea, c->position, c->scale, kHintZ);
                if (c->hint != nullptr) {
                    c->hint->setVisible(false);
                    if (m_Play->tutorial()) c->hint->setOpacity(0);
                }
            }
            c->skin = m_nSkin;
            c->pairedSkin = pl::pairedSkin(m_nSkin);
            if (c->skinFront == nullptr) c->skinFront = fnNumbered(look.pieceImage, c->skin, m_pPlayArea, c->position, c->scale, kSkinFrontZ);
            if (c->skinBack == nullptr) c->skinBack = fnNumbered(look.pieceImage, c->pairedSkin, m_pPlayArea, c->position, c->scale, kSkinBackZ);
            if (c->skinGlow == nullptr) c->skinGlow = fnNumbered(look.glowImage, c->pairedSkin, m_pPlayArea, c->position, c->scale, kSkinGlowZ);
            if (c->plateFront == nullptr) c->plateFront = fnSprite(look.plate, m_pPlayArea, c->position, c->scale, kPlateZ);
            if (c->plateBack == nullptr) c->plateBack = fnSprite(look.plate, m_pPlayArea, c->position, c->scale, kPlateZ);
            for (eng::Sprite* layer : {c->skinFront, c->skinBack, c->skinGlow, c->plateFront, c->plateBack})
                if (layer != nullptr) layer->setVisible(false);
        }
        if (m_pTrayArea == nullptr) continue;
        for (Cell cell : piece.tray) {
            CellPictures* t = fnTrayCell(cell);
            if (t == nullptr) continue;
            if (t->piece == nullptr) t->piece = fnNumbered(look.pieceImage, piece.colour, m_pTrayArea, t->position, t->scale, kTrayImageZ);
            if (t->preview == nullptr) {
                t->preview = fnSprite(look.fill, m_pTrayArea, t->position, t->scale, kTrayShadowZ);
                if (t->preview != nullptr) {
                    t->preview->setColor(kPreviewGrey);
                    t->preview->setOpacity(kTrayShadowOpacity);
                }
            }
        }
    }
}

// The pictures of what the rules hold: pieces waiting in the tray, hinted pieces on their answers, dragged
// pieces where they lie. Used after a hint and after a restart that kept hints.
void PlacementScreen::fnShowFromRules() {
    for (CellPictures& c : m_vBoard) {
        const bool hinted = m_Play->filledByHint(c.cell);
        if (!m_Play->covered(c.cell)) {
            removeSprite(c.piece);
            if (!hinted) removeSprite(c.glow);
        }
        if (hinted) {
            if (c.hint != nullptr) {
                c.hint->setOpacity(255);
                c.hint->setVisible(true);
            }
            if (c.piece != nullptr) c.piece->setVisible(false);
        }
        if (c.preview != nullptr && !m_Play->previewsShown()) c.preview->setVisible(false);
    }
    for (std::size_t p = 0; p < m_Play->board().pieces.size(); ++p) {
        for (eng::Sprite* image : fnTrayImages(p))
            if (image != nullptr) image->setVisible(m_Play->inTray(p));
        if (m_Play->hinted(p)) m_vPulsing[p] = false;
    }
}

void PlacementScreen::fnCentre() {
    const pl::ScreenColumns& look = m_pKind->screen;
    std::vector<lumareef::PlanePoint> freePoints = m_Play->boardPoints(m_Play->freeCells());
    if (const std::optional<pl::Box> box = pl::boxOf(freePoints)) {
        const eng::Vec2 centre = vec(box->centre());
        if (look.anchorsBoard) {
            const eng::Size size = m_pPlayArea->getContentSize();
            m_pPlayArea->setAnchorPoint(eng::Vec2(centre.x / size.width, (centre.y - look.centreDrop) / size.height));
        } else {
            const eng::Vec2 at = m_pPlayArea->getPosition();
            const eng::Vec2 drawn = getParent() != nullptr ? convertToNodeSpace(m_pPlayArea->convertToWorldSpace(centre))
                                                           : m_pPlayArea->convertToWorldSpace(centre);
            m_pPlayArea->setPosition(eng::Vec2(at.x + (at.x - drawn.x), at.y + (at.y - drawn.y) - look.centreDrop));
        }
    }
    if (m_pTrayArea == nullptr) return;
    std::vector<lumareef::PlanePoint> trayPoints;
    for (std::size_t p = 0; p < m_Play->board().pieces.size(); ++p)
        for (const CellPictures* t : trayCellsOf(p))
            if (t != nullptr) trayPoints.push_back(plane(t->position));
    const std::optional<pl::Box> box = pl::boxOf(trayPoints);
    if (!box) return;
    const eng::Vec2 centre = vec(box->centre());
    if (m_pKind->trayZooms && m_pTrayBack != nullptr) {
        const eng::Size back = m_pTrayBack->getContentSize();
        m_fTrayZoom = pl::trayZoom(*m_pKind, *box, {back.width, back.height}, m_fScale);
        const eng::Size size = m_pTrayArea->getContentSize();
        m_pTrayArea->setPosition(fnDesign(look.trayZoomed));
        m_pTrayArea->setScale(m_fTrayZoom);
        m_pTrayArea->setAnchorPoint(eng::Vec2(centre.x / size.width, centre.y / size.height));
    } else {
        const eng::Vec2 at = m_pTrayArea->getPosition();
        const eng::Vec2 drawn = convertToNodeSpace(m_pTrayArea->convertToWorldSpace(centre));
        m_pTrayArea->setPosition(eng::Vec2(at.x + (at.x - drawn.x), at.y + (at.y - drawn.y)));
    }
    if (m_pPlayAreaBG != nullptr && m_pTrayBack != nullptr) {
        const float width = eng::Director::getInstance()->getVisibleSize().width;
        const float z = m_fTrayZoom;
        m_pPlayAreaBG->setContentSize(eng::Size(width * z, (box->height() + look.backdropExtra) * z));
        m_pPlayAreaBG->setPosition(m_pTrayBack->getPosition() + eng::Vec2(0.f, look.backdropLift));
        m_pPlayAreaBG->setOpacity(kBackdropOpacity);
    }
}

bool PlacementScreen::fnIsTutorial() const { return m_Play && m_Play->tutorial(); }

bool PlacementScreen::fnIsComplete() const { return m_Play && m_Play->isComplete(); }

void PlacementScreen::fnHint(int price) {
    if (!m_Play || !m_Play->built() || m_bInputLock) return;
    if (!lumareef::hintAffordable(price)) return;
    const std::vector<int> candidates = m_Play->hintCandidates();
    if (m_Play->tutorial()) {
        // The guide's marking: the expected piece shows its answer, nothing moves and nothing is charged.
        // The guide has marked the expected piece, if it was a candidate.
        const std::vector<pl::Piece>& pieces = m_Play->board().pieces;
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            if (pieces[p].colour != m_Play->expectedColour() || pieces[p].fixed || !m_Play->hinted(p)) continue;
            m_vPulsing[p] = false;
            for (Cell cell : m_Play->answerCells(p))
                if (CellPictures* c = fnBoardCell(cell); c != nullptr && c->hint != nullptr) c->hint->setVisible(true);
            break;
        }
        return;
    }
    if (candidates.empty()) {
        lumareef::showNoHintMessage();
        return;
    }
    const int pick = std::clamp(math()->fnRandom(0, int(candidates.size()) - 1), 0, int(candidates.size()) - 1);
    if (!m_Play->hint(candidates[std::size_t(pick)])) return;
    fnShowFromRules();
    lumareef::chargeHint(price);
    if (m_Play->isComplete()) fnComplete();
}

void PlacementScreen::fnTutorialHandMove() {
    if (!m_Play || !m_Play->tutorial() || m_pHand == nullptr || m_pTrayArea == nullptr) return;
    const std::optional<std::size_t> guided = m_Play->guide();
    if (!guided) return;
    std::vector<lumareef::PlanePoint> tray;
    for (const CellPictures* t : trayCellsOf(*guided))
        if (t != nullptr) tray.push_back(plane(t->position));
    const std::optional<pl::Box> from = pl::boxOf(tray);
    const std::optional<pl::Box> to = pl::boxOf(m_Play->boardPoints(m_Play->answerCells(*guided)));
    if (!from || !to) return;
    const eng::Vec2 start = convertToNodeSpace(m_pTrayArea->convertToWorldSpace(vec(from->centre())));
    const eng::Vec2 end = convertToNodeSpace(m_pPlayArea->convertToWorldSpace(vec(to->centre())));
    m_pHand->setVisible(true);
    m_pHand->stopAllActions();
    m_pHand->setPosition(start);
    m_pHand->runAction(eng::Sequence::create(eng::DelayTime::create(kHandDelay), eng::MoveTo::create(kHandMove, end),
                                             eng::DelayTime::create(kHandRest),
                                             eng::CallFunc::create([this] { fnTutorialHandMove(); })));
    // The guided piece's answer shows through its hint images, which the pulse brings in; nothing is charged.
    fnHint(0);
}

void PlacementScreen::fnTick(float dt) {
    if (m_bInputLock || !m_Play) return;
    fnBounce();
    fnPulse(dt);
}

void PlacementScreen::fnPulse(float dt) {
    m_fPulseTimer -= dt;
    if (m_fPulseTimer >= 0.f) return;
    m_fPulseTimer = 0.f;
    m_nPulseAngle += m_nPulseAngle < 90 ? 3 : 5;
    if (m_nPulseAngle >= 180) {
        m_fPulseTimer = kPulsePause;
        m_nPulseAngle = 0;
    }
    const std::vector<pl::Piece>& pieces = m_Play->board().pieces;
    if (m_nPulseAngle >= 180 || m_nPulseAngle <= 89)
        for (std::size_t p = 0; p < pieces.size(); ++p)
            if (m_Play->hinted(p)) m_vPulsing[p] = true;
    if (!m_Play->tutorial()) return;
    const auto opacity = uint8_t(int(std::sin(float(m_nPulseAngle) * 3.14f / 180.f) * kPulseOpacity));
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        if (!m_Play->hinted(p) || !m_vPulsing[p]) continue;
        for (Cell cell : m_Play->answerCells(p))
            if (CellPictures* c = fnBoardCell(cell); c != nullptr && c->hint != nullptr) {
                c->hint->setOpacity(opacity);
                c->hint->setVisible(true);
            }
    }
}

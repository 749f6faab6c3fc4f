// UnCrossGamePlay: board build with the fly-in, dragging with the 0.1 s crossing tick, hints, the tutorial hand
// and the clear.
#include "puzzles/uncross/uncross_screen.h"

#include <algorithm>
#include <array>

#include "base/game_math.h"
#include "core/game_image_mgr.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/log.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "play/board_to_result.h"
#include "play/puzzle_hint_charge.h"
#include "play/puzzle_stage_rule.h"

namespace {

namespace uncross = lumareef::uncross;
using lumareef::PlanePoint;

// Shows a rules Game as sprites and passes touches and hints to it. m_vecPoint and m_vecLineInfo
// follow the board's points and segments index for index, and every build and removal has to keep
// that pairing. A build runs from fnStageInit through Load_Map, which makes the points before the
// lines that refer to them. On a touch the rules move the point first and the sprites are then
// laid from the board, while colours wait for the tick or the drop. The last drop or a hint can
// lead to fnStartClear, which sets m_bComplete and so shuts out further input until the next
// build.
constexpr const char* kSheetPlist = "img/game/uncross/uncross.plist";
constexpr const char* kSheetTexture = "img/game/uncross/uncross.png";
const eng::Vec2 kBoardPoint{360.f, 700.f};  // design point of the board's centre
constexpr uint8_t kFrameOpacity = 150;
constexpr float kTick = 0.1f;
constexpr int kPointZ = 100;
constexpr int kLineZ = 10;
constexpr int kHandZ = 200;
// The hand's drag, from the fourth point.
const eng::Vec2 kHandFrom{58.f, -42.f};
const eng::Vec2 kHandTo{400.f, 142.f};
// Every picture of the board stands on its centre.
const eng::Vec2 kMiddle{0.5f, 0.5f};

const std::array<eng::Color3B, 6> kLineColours = {
    eng::Color3B{149, 186, 72}, eng::Color3B{56, 114, 221}, eng::Color3B{58, 168, 95},
    eng::Color3B{105, 109, 189}, eng::Color3B{35, 200, 183}, eng::Color3B{74, 80, 96}};

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
GameUIMgr* ui() { return GameUIMgr::getShareGameUIMgr(); }
GameMath* math() { return GameMath::getShareGameMath(); }
float viewScale() { return math()->fnScreenViewSizeScale(); }

eng::Vec2 vecOf(PlanePoint p) { return {p.x, p.y}; }
PlanePoint planeOf(eng::Vec2 v) { return {v.x, v.y}; }

// A point's child picture, centred on it.
void addGlow(eng::Sprite* point, const char* frame, const char* name, bool additive, uint8_t opacity, bool shown) {
    eng::Sprite* glow = images()->fnCreateImgAtCash(frame, additive);
    if (glow == nullptr) return;
    glow->setAnchorPoint(kMiddle);
    // A child is placed in its parent's own unscaled space, so the content size is used here and
    // not the size on the board.
    const eng::Size size = point->getContentSize();
    glow->setPosition(eng::Vec2(size.width / 2.f, size.height / 2.f));
    glow->setName(name);
    glow->setOpacity(opacity);
    glow->setVisible(shown);
    point->addChild(glow, kPointZ);
}

}  // namespace

UnCrossGamePlay::UnCrossGamePlay() { images()->fnImageFileReadPlist(kSheetPlist, kSheetTexture); }

UnCrossGamePlay::~UnCrossGamePlay() {
    // The board goes before the plist is destroyed, so its sprites are no longer on show when
    // their pictures are given up.
    if (m_pPlayArea != nullptr) m_pPlayArea->removeFromParentAndCleanup(true);
    m_vecLineInfo.clear();
    images()->fnImageFileDestroyPlist(kSheetPlist);
}

eng::Color3B UnCrossGamePlay::getLineColor() {
    return kLineColours[static_cast<size_t>(math()->fnRandom(0, static_cast<int>(kLineColours.size()) - 1))];
}

void UnCrossGamePlay::fnInit() {
    // The board node and its frame are made once; a further call keeps them and only builds the
    // stage again.
    if (m_pPlayArea == nullptr) {
        const float s = viewScale();
        m_pPlayArea = eng::Node::create();
        m_pPlayArea->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pPlayArea->setPosition(math()->fnDisPlaySizeToPos(getContentSize(), kBoardPoint));
        // The node is as large as the layout area times s, so its own coordinates are the board
        // units of the rules, and touches and points need no further conversion.
        m_pPlayArea->setContentSize(eng::Size(uncross::kLayoutWidth * s, uncross::kLayoutHeight * s));
        m_pBoardFrame = images()->fnScale9SpriteCreateImgAtCash("choice_line.png", eng::Rect(0, 0, 160, 160),
                                                                eng::Rect(0, 0, 0, 0), false);
        if (m_pBoardFrame != nullptr) {
            m_pBoardFrame->setAnchorPoint(eng::Vec2(0.f, 0.f));
            m_pBoardFrame->setPosition(eng::Vec2(0.f, 0.f));
            m_pBoardFrame->setContentSize(m_pPlayArea->getContentSize());
            m_pBoardFrame->setOpacity(kFrameOpacity);
            m_pPlayArea->addChild(m_pBoardFrame);
        }
        addChild(m_pPlayArea, 1);
    }
    fnStageInit(false);
    schedule([this](float dt) { tick(dt); }, kTick, "uncross_tick");
}

void UnCrossGamePlay::fnStageCreate(bool restart) { fnStageInit(restart); }

void UnCrossGamePlay::fnStageInit(bool restart) {
    // A pending clear step goes with the stage it was for.
    stopAllActions();
    // The clear moves and scales the board and fades its frame, so both are put back before a new
    // stage is laid on them.
    if (m_pPlayArea != nullptr) {
        m_pPlayArea->stopAllActions();
        m_pPlayArea->setScale(1.f);
        m_pPlayArea->setPosition(math()->fnDisPlaySizeToPos(getContentSize(), kBoardPoint));
    }
    if (m_pBoardFrame != nullptr) {
        m_pBoardFrame->stopAllActions();
        m_pBoardFrame->setOpacity(kFrameOpacity);
    }
    // Load_Map empties the board too, but stage 0 returns before reaching it, and the old stage
    // must be gone by then.
    init_Stage();
    const int stage = lumareef::puzzleStageNumber(eGAME_NAME_UNCROSS);
    if (stage == 0) return;
    Load_Map(stage);
    if (!m_game.built()) return;
    if (restart) {
        // What the hints bought on this stage is taken again, free.
        const int hints = m_nHintCount;
        // Use_Hint counts each hint again, so the count starts over: with two hints used, it goes
        // from 2 to 0 and back to 2 as they are replayed. The points are chosen afresh on the
        // undragged board and may differ from those removed before.
        m_nHintCount = 0;
        for (int i = 0; i < hints; ++i) Use_Hint(0);
    } else {
        m_nHintCount = 0;
    }
    fnStageBuildPrologue(restart);
}

void UnCrossGamePlay::init_Stage() {
    m_bComplete = false;
    // The vectors hold plain pointers to the sprites, so each one leaves the board before its
    // entry is dropped; clearing alone would leave the old pictures in place.
    for (const auto& line : m_vecLineInfo)
        if (line->m_pLineSprite != nullptr) line->m_pLineSprite->removeFromParentAndCleanup(true);
    m_vecLineInfo.clear();
    for (eng::Sprite* point : m_vecPoint)
        if (point != nullptr) point->removeFromParentAndCleanup(true);
    m_vecPoint.clear();
    m_pTouchPoint = nullptr;
    m_bTouchMove = false;
    // An empty Game counts as not built, so touches and hints do nothing until Load_Map puts a
    // stage in.
    m_game = uncross::Game();
}

void UnCrossGamePlay::Load_Map(int stage) {
    if (stage < 1 || m_pPlayArea == nullptr) return;
    m_nCurrentStageIndex = stage;
    // Chosen before any sprite is made, because the points, their glow and the lines all take this
    // colour when created.
    m_LineColor = getLineColor();
    init_Stage();
    GameData* data = GameData::getShareGameData();
    if (data->fnGetUnCrossLines().empty()) data->fnUncross_File_Load_Data();
    uncross::StageBuild build = uncross::buildStage(data->fnGetUnCrossLines(), stage, viewScale());
    // m_game is still the empty one from init_Stage, which is how fnStageInit learns that the load
    // failed and skips the hints and the prologue.
    if (!build.board) {
        eng::log("%s", build.fault.c_str());
        if (m_pTutoHand != nullptr) m_pTutoHand->setVisible(false);
        GamePlayBase::fnStageMissing(eGAME_NAME_UNCROSS, stage);
        return;
    }
    m_game = uncross::Game(std::move(*build.board));
    // A point whose picture could not be made is stored as null and not skipped, otherwise the
    // sprites after it would no longer match the rules' indices.
    for (size_t p = 0; p < m_game.board().points.size(); ++p) m_vecPoint.push_back(fnMakePoint(m_game.board().points[p]));
    for (size_t s = 0; s < m_game.board().segments.size(); ++s) Make_Line(static_cast<int>(s));
    // The lines are made in the plain colour; this paints the crossings that the Game found when
    // it was constructed.
    Check_CrossLine();
    setting_tuto();
}

eng::Sprite* UnCrossGamePlay::fnMakePoint(PlanePoint at) {
    eng::Sprite* point = images()->fnCreateImgAtCash("uncross_circle.png", false);
    if (point == nullptr) return nullptr;
    point->setAnchorPoint(kMiddle);
    point->setScale(viewScale());
    point->setColor(m_LineColor);
    point->setPosition(vecOf(at));
    m_pPlayArea->addChild(point, kPointZ);
    addGlow(point, "uncross_circle_action.png", "Glow1", false, 255, false);
    // Glow1 waits hidden at a tenth of its size until the clear, when it grows to twice its size
    // while fading.
    if (eng::Node* glow = point->getChildByName("Glow1")) {
        glow->setColor(m_LineColor);
        glow->setScale(0.1f);
    }
    addGlow(point, "uncross_circle_glow_a.png", "Glow2", true, 200, false);
    addGlow(point, "uncross_circle_glow_b.png", "Glow3", true, 180, true);
    return point;
}

void UnCrossGamePlay::Make_Line(int segment) {
    const uncross::Board& board = m_game.board();
    const uncross::Segment& ends = board.segments[static_cast<size_t>(segment)];
    auto line = std::make_unique<LineInfo_Uncross>();
    line->m_pStartPoint = m_vecPoint[static_cast<size_t>(ends.start)];
    line->m_pEndPoint = m_vecPoint[static_cast<size_t>(ends.end)];
    line->m_pLineSprite = images()->fnCreateImgAtCash("uncross_line.png", false);
    if (line->m_pLineSprite != nullptr) {
        line->m_pLineSprite->setAnchorPoint(kMiddle);
        line->m_pLineSprite->setColor(m_LineColor);
        m_pPlayArea->addChild(line->m_pLineSprite, kLineZ);
        setting_Line_Sprite_For_Make(line->m_pLineSprite, board.points[static_cast<size_t>(ends.start)],
                                     board.points[static_cast<size_t>(ends.end)]);
    }
    // Stored even without a sprite, so that entry s still belongs to segment s of the board.
    m_vecLineInfo.push_back(std::move(line));
}

// The line grows out of its right-hand end. With its middle at (400,600) it waits 0.5 s and lies
// in place after 1 s, so lines nearer the lower left come first.
void UnCrossGamePlay::setting_Line_Sprite_For_Make(eng::Sprite* sprite, PlanePoint a, PlanePoint b) {
    const uncross::Lay lay = uncross::layOf(a, b);
    sprite->setPosition(vecOf(lay.growFrom));
    sprite->setScale(0.f);
    sprite->setRotation(lay.rotation);
    sprite->runAction(eng::Sequence::create(
        eng::DelayTime::create(lay.growDelay),
        eng::Spawn::create(eng::MoveTo::create(0.5f, vecOf(lay.middle)), eng::ScaleTo::create(0.5f, lay.xScale, 1.f))));
}

void UnCrossGamePlay::setting_Line_Sprite(eng::Sprite* sprite, PlanePoint a, PlanePoint b) {
    const uncross::Lay lay = uncross::layOf(a, b);
    sprite->stopAllActions();  // a drag overtakes the fly-in
    sprite->setPosition(vecOf(lay.middle));
    sprite->setRotation(lay.rotation);
    // Both scales are set because a fly-in stopped halfway leaves the height below 1 as well as
    // the length short.
    sprite->setScaleX(lay.xScale);
    sprite->setScaleY(1.f);
}

// Call this after the rules have moved the point: it reads the new position from the board and
// lays again only the lines that end there.
void UnCrossGamePlay::Move_Point(int point) {
    const uncross::Board& board = m_game.board();
    const PlanePoint at = board.points[static_cast<size_t>(point)];
    if (eng::Sprite* sprite = m_vecPoint[static_cast<size_t>(point)]) sprite->setPosition(vecOf(at));
    for (int s : uncross::segmentsOf(board, point)) {
        eng::Sprite* line = m_vecLineInfo[static_cast<size_t>(s)]->m_pLineSprite;
        if (line == nullptr) continue;
        const uncross::Segment& ends = board.segments[static_cast<size_t>(s)];
        setting_Line_Sprite(line, board.points[static_cast<size_t>(ends.start)], board.points[static_cast<size_t>(ends.end)]);
    }
}

// Runs no test, unlike the rules function of the same name; it only paints what the last test
// found. A caller that needs fresh colours has to have the Game check first.
void UnCrossGamePlay::Check_CrossLine() {
    const std::vector<bool>& red = m_game.crossings().red;
    for (size_t s = 0; s < m_vecLineInfo.size(); ++s) {
        eng::Sprite* line = m_vecLineInfo[s]->m_pLineSprite;
        if (line != nullptr) line->setColor(s < red.size() && red[s] ? kCrossColour : m_LineColor);
    }
}

// Testing here and not on each move limits the pair-by-pair comparison to ten times a second, so
// colours can trail the finger by up to a tick.
void UnCrossGamePlay::tick(float /*dt*/) {
    if (!m_bTouchMove || !m_game.tick()) return;
    Check_CrossLine();
}

// --- touches ---

eng::Vec2 UnCrossGamePlay::fnTouchOnBoard(const eng::Touch* touch) const {
    return m_pPlayArea->convertToNodeSpace(touch->getLocation());
}

bool UnCrossGamePlay::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    // Every path returns true, even when nothing is picked, and onTouchMoved checks for a picked
    // point itself.
    if (m_bComplete || touch == nullptr || m_pPlayArea == nullptr || !m_game.built()) return true;
    // Every point is the same picture at the same scale: the first box's half size serves them all.
    lumareef::PlaneSize half;
    for (eng::Sprite* point : m_vecPoint) {
        if (point == nullptr) continue;
        // The bounding box includes the sprite's scale and is measured on the board, which is the
        // space pickPoint compares in.
        const eng::Size box = point->getBoundingBox().size;
        half = {box.width / 2.f, box.height / 2.f};
        break;
    }
    const int picked = m_game.touchBegan(planeOf(fnTouchOnBoard(touch)), half, viewScale());
    if (picked < 0) return true;
    m_pTouchPoint = m_vecPoint[static_cast<size_t>(picked)];
    // The rules have already moved the point to the touch, held inside the margin, so its sprite
    // and lines must catch up before the first move arrives.
    Move_Point(picked);
    m_bTouchMove = true;
    if (m_pTutoHand != nullptr) {
        m_pTutoHand->stopAllActions();
        m_pTutoHand->setVisible(false);
    }
    return true;
}

void UnCrossGamePlay::onTouchMoved(eng::Touch* touch, eng::Event* /*event*/) {
    if (m_bComplete || touch == nullptr || m_game.picked() < 0) return;
    const int picked = m_game.picked();
    if (m_game.touchMoved(planeOf(fnTouchOnBoard(touch)), viewScale())) Move_Point(picked);
}

void UnCrossGamePlay::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {
    if (m_bComplete) return;
    m_pTouchPoint = nullptr;
    m_bTouchMove = false;
    // The test runs here even when no point was held. hadPoint only decides the sound, while
    // crossing decides between going on and clearing.
    const uncross::Game::TouchEnd end = m_game.touchEnded();
    if (!end.handled) return;
    Check_CrossLine();
    if (end.hadPoint) GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    if (end.crossing) {
        // Restarts the tutorial hand that the touch had hidden, now from where the fourth point
        // was dropped.
        setting_tuto();
        return;
    }
    fnStartClear();
}

// --- hints ---

bool UnCrossGamePlay::Use_Hint(int price) {
    // The price is checked first but charged last, so a hint that finds no point to remove costs
    // nothing.
    if (!lumareef::hintAffordable(price)) return false;
    if (m_bComplete || m_vecPoint.empty()) return false;
    std::optional<uncross::Game::Hint> hint = m_game.hint();
    if (!hint) return false;
    ++m_nHintCount;
    m_pTouchPoint = nullptr;
    m_bTouchMove = false;
    // The rules have already renumbered their board, while the sprite vectors still have the old
    // order that the removal's indices refer to. Nothing may look up sprites by board index before
    // this call.
    Delete_Point(hint->removal);
    if (hint->clear) fnStartClear();
    lumareef::chargeHint(price);
    return true;
}

void UnCrossGamePlay::Delete_Point(const uncross::Removal& removal) {
    // Going from the highest index down keeps the others valid: for 1 and 3, erasing 1 first would
    // move entry 3 to 2.
    for (auto s = removal.segments.rbegin(); s != removal.segments.rend(); ++s) {
        auto at = m_vecLineInfo.begin() + *s;
        if ((*at)->m_pLineSprite != nullptr) (*at)->m_pLineSprite->removeFromParentAndCleanup(true);
        m_vecLineInfo.erase(at);
    }
    const float s = viewScale();
    // Counts down for the same reason as above; testing before the decrement ends the loop at 0
    // without the unsigned index wrapping round.
    for (size_t i = removal.points.size(); i-- > 0;) {
        auto at = m_vecPoint.begin() + removal.points[i];
        // The effect plays on a copy, so the real sprite can leave at once and the vector stays in
        // step with the board. The place comes from the removal, as the board no longer has the
        // point.
        if (eng::Sprite* copy = images()->fnCreateImgAtCash("uncross_circle.png", false)) {
            copy->setAnchorPoint(kMiddle);
            copy->setScale(s);
            copy->setColor(m_LineColor);
            copy->setPosition(vecOf(removal.vanished[i]));
            m_pPlayArea->addChild(copy, kPointZ);
            // The fade ends after 0.25 s and the growth after 0.5 s, so the copy is already
            // invisible for the second half and then removes itself.
            copy->runAction(eng::Sequence::create(
                eng::Spawn::create(eng::FadeOut::create(0.25f), eng::ScaleTo::create(0.5f, 10.f * s)), eng::RemoveSelf::create()));
        }
        if (*at != nullptr) (*at)->removeFromParentAndCleanup(true);
        m_vecPoint.erase(at);
    }
    Check_CrossLine();
}

// --- tutorial ---

void UnCrossGamePlay::setting_tuto() {
    // The hand belongs to stage 1 and starts from the fourth point, so it is hidden when that
    // point is missing, for instance after a hint left fewer than four.
    if (m_nCurrentStageIndex != 1 || m_vecPoint.size() < 4 || m_vecPoint[3] == nullptr || m_bComplete) {
        if (m_pTutoHand != nullptr) {
            m_pTutoHand->stopAllActions();
            m_pTutoHand->setVisible(false);
        }
        return;
    }
    if (m_pTutoHand != nullptr) {
        m_pTutoHand->stopAllActions();
        m_pTutoHand->setVisible(true);
        // Invisible at first, because the sequence below opens with a fade-in and would otherwise
        // start with a flash.
        m_pTutoHand->setOpacity(0);
    } else {
        m_pTutoHand = images()->fnCreateImgAtCash("uncross_tuto.png", false);
        if (m_pTutoHand == nullptr) return;
        m_pTutoHand->setAnchorPoint(kMiddle);
        m_pTutoHand->setOpacity(0);
        m_pPlayArea->addChild(m_pTutoHand, kHandZ);
    }
    const eng::Vec2 p = m_vecPoint[3]->getPosition();
    const eng::Vec2 from = p + kHandFrom;
    m_pTutoHand->setPosition(from);
    // One round takes 1.7 s: 0.2 to appear, 1 to travel and 0.5 to fade. Place then returns the
    // unseen hand to its start.
    m_pTutoHand->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::FadeIn::create(0.2f), eng::MoveTo::create(1.f, p + kHandTo), eng::FadeOut::create(0.5f), eng::Place::create(from))));
}

// --- the clear ---

void UnCrossGamePlay::fnStartClear() {
    // Set before the 0.1 s wait, so that no touch or hint can change the board between the clear
    // and its animation.
    m_bComplete = true;
    if (m_pTutoHand != nullptr) {
        m_pTutoHand->stopAllActions();
        m_pTutoHand->setVisible(false);
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), eng::CallFunc::create([this] { Play_Complete_Action(); })));
}

void UnCrossGamePlay::Play_Complete_Action() {
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Win", 0);
    for (eng::Sprite* point : m_vecPoint) {
        if (point == nullptr) continue;
        eng::Node* glow = point->getChildByName("Glow1");
        // Without the first glow there is nothing to wait for, so the lasting glow starts at once.
        if (glow == nullptr) {
            Delete_Sprite(point);
            continue;
        }
        glow->setVisible(true);
        // The callback can hold the plain pointer because the action runs on the point's own child
        // and is cleaned up together with it.
        glow->runAction(eng::Sequence::create(eng::Spawn::create(eng::FadeOut::create(2.f), eng::ScaleTo::create(2.f, 2.f)),
                                              eng::CallFunc::create([this, point] { Delete_Sprite(point); })));
    }
    // The 2 s given here match the length of the glow above, and the 0.5 s is the move itself. The
    // start callback brings in the result UI.
    if (m_pPlayArea != nullptr)
        lumareef::moveBoardToResult(*m_pPlayArea, 2.f, 0.5f, {[this] { fnUIActionStart(); }, nullptr},
                                    lumareef::ResultScale::LessATenthWithinView);
    if (m_pBoardFrame != nullptr) m_pBoardFrame->runAction(eng::FadeOut::create(0.5f));
    ui()->setResultAction(true);
}

// Removes nothing: it shows the two remaining glows and lets them pulse between opacity 200 and
// 120, one round every 2.8 s. They go when init_Stage removes the point.
void UnCrossGamePlay::Delete_Sprite(eng::Sprite* point) {
    for (const char* name : {"Glow2", "Glow3"}) {
        eng::Node* glow = point->getChildByName(name);
        if (glow == nullptr) continue;
        glow->setVisible(true);
        glow->setScale(1.f);
        glow->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeTo::create(1.5f, 200), eng::FadeTo::create(1.3f, 120))));
    }
}

void UnCrossGamePlay::fnUIActionStart() { ui()->fnGamePlayUIResultAction(); }

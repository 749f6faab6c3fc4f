// CLightMap: the board's build, its fitting, the cell and wire pictures, the drag feedback, hints and undo.
#include "puzzles/all_light/all_light_board.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "core/game_jni_helper.h"
#include "core/game_label_mgr.h"
#include "core/game_ui_mgr.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "play/puzzle_hint_charge.h"
#include "puzzles/all_light/all_light_map_file.h"
#include "puzzles/all_light/all_light_screen.h"

namespace {

namespace al = lumareef::all_light;
using lumareef::Cell;

constexpr const char* kLight = "game/alllight/light/light3.png";
constexpr const char* kLine = "game/alllight/light/line.png";
constexpr const char* kLineHint = "game/alllight/light/linehint.png";
// Higher values draw on top. Tiles take kTileZ plus their cell index, so the gap up to kWireZ has
// to stay wider than the number of cells.
constexpr int kTileZ = 1;
constexpr int kWireZ = 500;
constexpr int kMarkZ = 510;
constexpr int kDragZ = 520;
constexpr int kSocketZ = 800;
constexpr int kMainZ = 1000;
constexpr int kRingZ = 1090;
constexpr int kGlowZ = 1100;
constexpr int kSparkZ = 1200;
constexpr int kFingerZ = 1201;

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
GameUIMgr* ui() { return GameUIMgr::getShareGameUIMgr(); }

// Batteries and bulbs by the backdrop's colour; any other index reads as blue.
constexpr const char* kColourNames[] = {"blue", "brown", "green", "pupple", "red"};
// Gives the picture of the unlit fitting drawn under the main picture. Battery with colour 2 gives
// "game/alllight/light/battery_off_green.png"; colour 7 or -1 falls back to blue, so the name
// table is not read out of range.
std::string socketOf(bool battery, int colour) {
    const char* name = colour >= 0 && colour <= 4 ? kColourNames[colour] : kColourNames[0];
    return std::string("game/alllight/light/") + (battery ? "battery_off_" : "bulb_off_") + name + ".png";
}

eng::Sprite* centred(eng::Sprite* sprite) {
    if (sprite != nullptr) sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    return sprite;
}
eng::Sprite* created(const std::string& name) { return centred(images()->fnCreateImg(name, false, false, false, false)); }
// Cuts one 144 by 144 frame out of a horizontal strip. x is in picture units, not a frame number:
// 0 is the first frame, 144 the second, 288 the third.
eng::Sprite* frameSprite(const char* file, float x) {
    return centred(eng::Sprite::create(images()->fnTransformToFitTheTheme(file), eng::Rect(x, 0.f, 144.f, 144.f)));
}

eng::Vec2 vec(lumareef::PlanePoint p) { return {p.x, p.y}; }
lumareef::PlanePoint plane(eng::Vec2 v) { return {v.x, v.y}; }
eng::Color3B colourOf(lumareef::Rgb c) { return eng::Color3B(c.r, c.g, c.b); }

// Tolerates null and nodes without a parent. The caller's pointer is not cleared, so it must be
// dropped or overwritten after the call.
void remove(eng::Node* node) {
    if (node != nullptr && node->getParent() != nullptr) node->removeFromParentAndCleanup(true);
}

// The middle of the drag wire's span; frame 0 of line.png for a single wire, 288 for a double.
float wireFrame(int kind) { return kind == al::kDouble ? 288.f : 0.f; }

}  // namespace

// The constructor already calls autorelease, so code that creates a board must not call it a
// second time.
CLightMap::CLightMap() {
    init();
    setAnchorPoint(eng::Vec2(0.f, 0.f));
    autorelease();
}

CLightMap::~CLightMap() = default;

// Null means the id has no picture yet, which refreshWires takes as a new wire.
eng::Sprite* CLightMap::wireSprite(int id) const {
    const auto it = _mapWireSprite.find(id);
    return it == _mapWireSprite.end() ? nullptr : it->second;
}

// The order matters. The background is handled before buildCells, which asks the manager for its
// index, and m_pGame must exist before buildCells, buildSolutionMarks, refreshWires and
// Resize_Map, since they use it without a null check.
void CLightMap::initLightMap(int level, int clearCount) {
    images()->fnImageFileReadPlist("img/game/alllight/light/light.plist", "img/game/alllight/light/light.png");
    m_nClearCount = clearCount;
    if (AllLightGameManager* manager = AllLightGameManager::_sm_SharedAlllightGameManager)
        manager->Change_BackGround_Image(m_bIsReset);
    // Set after the call above, so that call still sees the old value.
    m_bIsReset = true;
    buildTiles();
    eng::log("Read_MapInfo IN");
    // Resize_Map uses this name when it logs a whole-grid fault, so it is set before the fitting
    // below.
    m_strMapName = al::mapStemOf(level) + ".map";
    const al::Map map = al::readMap(level);
    // Faults in the map are logged and do not stop the build; the game is made from whatever was
    // read.
    for (const std::string& fault : map.faults) eng::log("%s", fault.c_str());
    m_pGame = std::make_unique<al::Game>(map, level, clearCount);
    buildCells();
    buildSolutionMarks();
    refreshWires();
    eng::log("Read_MapInfo END");
    tutorialSetUp();
    Resize_Map(0.f);
    if (GameBase* hub = GameBase::getShareGameBase()) hub->fnChangeMapImg();
    ui()->fnGamePlayUiView(true, false);
    ui()->fnUndoBtnOnOff(false);
    GameJniHelper* jni = GameJniHelper::getShareGameJniHelper();
    // Game name and level joined by an underscore, so level 12 ends in "_12". The string is a
    // local because the call below takes a pointer into it.
    const std::string value = jni->fnFirebaseLogGameName() + "_" + std::to_string(level);
    jni->FirebaseAnalytics_SendLog("Join_Event", "Try_Event", value.c_str(), nullptr, nullptr, nullptr, nullptr);
}

// Makes a tile for each cell before the map is read, since only the cell's index matters here.
// Tiles start hidden, and showTiles decides later which of them appear.
void CLightMap::buildTiles() {
    for (int index = 0; index < al::kCells; ++index) {
        const Cell cell = al::cellAt(index);
        eng::Sprite* tile =
            created(al::darkTile(cell) ? "game/alllight/light/tile_b.png" : "game/alllight/light/tile_a.png");
        // Stored even when null, so the array index stays the cell index; showTiles checks for
        // null.
        _arrTile[size_t(index)] = tile;
        if (tile == nullptr) continue;
        tile->setVisible(false);
        tile->setOpacity(100);
        tile->setPosition(vec(al::centreOf(cell)));
        addChild(tile, kTileZ + index);
    }
}

// Stacks the pictures of each occupied cell: the unlit fitting, the main picture over it and, for
// anything but a battery, a ring and a glow above both. Their frame, colour, text and visibility
// come from refreshPictures at the end, so this method sets up only what stays fixed.
void CLightMap::buildCells() {
    const int colour = AllLightGameManager::_sm_SharedAlllightGameManager != nullptr
                           ? AllLightGameManager::_sm_SharedAlllightGameManager->getBackGroundIndex()
                           : 0;
    for (int index = 0; index < al::kCells; ++index) {
        const Cell cell = al::cellAt(index);
        const al::MapCell& rules = m_pGame->cell(cell);
        if (!al::occupied(rules.type)) continue;
        MapInfo& info = _arrMapInfo[size_t(index)];
        const bool battery = rules.type == al::kBattery;
        const eng::Vec2 centre = vec(al::centreOf(cell));
        info.pOffSprite = created(socketOf(battery, colour));
        info.pSprite = frameSprite(kLight, battery ? float(al::kFrameBattery) : float(al::kFrameUnlit));
        if (!battery) {
            info.pGlow = created("game/alllight/light/bulb_on_glow_a.png");
            info.pGlowRing = created("game/alllight/light/bulb_on_glow_c.png");
            const eng::Vec2 glowAt(centre.x, centre.y + 7.f);
            if (info.pGlowRing != nullptr) {
                info.pGlowRing->setScale(0.8f);
                // A question cell's ring is black at full opacity; other rings keep their colour
                // and are dimmed to 100 of 255.
                if (rules.type == al::kQuestion) info.pGlowRing->setColor(eng::Color3B(0, 0, 0));
                else info.pGlowRing->setOpacity(100);
                info.pGlowRing->setVisible(false);
                info.pGlowRing->setPosition(glowAt);
                addChild(info.pGlowRing, kRingZ);
            }
            if (info.pGlow != nullptr) {
                info.pGlow->setVisible(false);
                info.pGlow->setPosition(glowAt);
                addChild(info.pGlow, kGlowZ);
            }
        }
        if (info.pOffSprite != nullptr) {
            info.pOffSprite->setPosition(centre);
            addChild(info.pOffSprite, kSocketZ);
        }
        // Without a main picture there is nothing to carry a label, and refreshPictures skips the
        // cell as well.
        if (info.pSprite == nullptr) continue;
        info.pSprite->setPosition(centre);
        addChild(info.pSprite, kMainZ);
        // Decided once, at build time: refreshPictures changes the text of an existing label but
        // does not create one.
        if (!m_pGame->look(cell).hasLabel) continue;
        info.pLabel = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
            "", "", 36.f, eng::Size(), eng::TextHAlignment::Left, eng::TextVAlignment::Top, false);
        if (info.pLabel == nullptr) continue;
        // In the main picture's own 144-unit space: centred across, a little above the middle. As
        // a child of that picture the label is enlarged along with it during a touch.
        info.pLabel->setPosition(eng::Vec2(72.f, 78.68852f));
        info.pLabel->setTextColor(eng::Color4B(255, 255, 255, 255));
        info.pSprite->addChild(info.pLabel, 1);
    }
    refreshPictures();
}

void CLightMap::buildSolutionMarks() {
    for (const al::Line& line : m_pGame->solution()) {
        eng::Sprite* mark = frameSprite(kLineHint, line.kind == al::kSingle ? 0.f : 144.f);
        // Pushed even when null, so a mark's position in the vector equals its line's number in
        // the solution, which refreshPictures passes to shown().
        _vecHintMark.push_back(mark);
        if (mark == nullptr) continue;
        const al::Placement place = al::lineMarkOf(line.start, line.end);
        mark->setPosition(vec(place.position));
        mark->setScaleX(place.scaleX);
        mark->setRotation(place.rotation);
        mark->setVisible(false);
        mark->setOpacity(255);
        addChild(mark, kMarkZ);
    }
}

// Copies the game's state onto the existing pictures and keeps none of its own, so it can be
// called after any change. Once getbClear() is true, the glows and hint marks keep the visibility
// they have, while the main pictures still follow the game.
void CLightMap::refreshPictures() {
    for (int index = 0; index < al::kCells; ++index) {
        MapInfo& info = _arrMapInfo[size_t(index)];
        if (info.pSprite == nullptr) continue;
        const al::Look& look = m_pGame->look(al::cellAt(index));
        info.pSprite->setVisible(look.shown);
        if (info.pOffSprite != nullptr) info.pOffSprite->setVisible(look.shown);
        info.pSprite->setTextureRect(eng::Rect(float(look.frame), 0.f, 144.f, 144.f));
        info.pSprite->setColor(colourOf(look.colour));
        if (info.pGlow != nullptr && !getbClear()) info.pGlow->setVisible(look.glow);
        if (info.pLabel != nullptr && info.pLabel->getString() != look.label) info.pLabel->setString(look.label);
    }
    for (size_t s = 0; s < _vecHintMark.size(); ++s)
        if (_vecHintMark[s] != nullptr && !getbClear()) _vecHintMark[s]->setVisible(m_pGame->shown(int(s)));
}

// Wires come and go by id; a new wire grows from beside its start, a changed one swaps its frame.
void CLightMap::refreshWires() {
    // Builds the new maps beside the old ones and swaps them at the end. Comparing the two shows
    // which wires are gone, and both maps keep the same set of ids.
    std::map<int, eng::Sprite*> kept;
    std::map<int, int> kinds;
    for (const al::Wire& wire : m_pGame->wires()) {
        eng::Sprite* sprite = wireSprite(wire.id);
        if (sprite == nullptr) {
            sprite = frameSprite(kLine, wireFrame(wire.kind));
            // The wire is left out of the new maps, so the next refresh tries to create its
            // picture again.
            if (sprite == nullptr) continue;
            const bool first = _mapWireKind.empty() && kept.empty() && m_pGame->undoIds().empty();
            if (first && m_pGame->tutorialStage() == 4) {
                // The opening's laid wires stand at once.
                const al::Placement place = al::lineMarkOf(wire.start, wire.end);
                // Takes its final position, length and angle with no action, and is drawn at the
                // height of the hint marks, above the wires that grow.
                sprite->setPosition(vec(place.position));
                sprite->setScaleX(place.scaleX);
                sprite->setRotation(place.rotation);
                addChild(sprite, kMarkZ);
            } else {
                const al::Growth grow = al::wireGrowthOf(wire.start, wire.end, {144.f, 144.f});
                sprite->setPosition(vec(grow.from));
                sprite->setRotation(grow.rotation);
                // Scaling works around the picture's centre, so the move runs alongside it for the
                // same 0.3 s; together they make the wire stretch out from its start cell.
                sprite->runAction(eng::Spawn::create(eng::ScaleTo::create(0.3f, grow.scaleX, 1.f),
                                                     eng::MoveTo::create(0.3f, vec(grow.to))));
                addChild(sprite, kWireZ);
            }
        } else if (_mapWireKind[wire.id] != wire.kind) {
            // Only the frame changes, for example x 0 to 288 when a single becomes a double.
            // Position, length and a growth still running carry on.
            sprite->setTextureRect(eng::Rect(wireFrame(wire.kind), 0.f, 144.f, 144.f));
        }
        kept[wire.id] = sprite;
        kinds[wire.id] = wire.kind;
    }
    // Must run before the swap below: afterwards the old pointers are lost and the removed wires
    // would stay on the board as children.
    for (const auto& [id, sprite] : _mapWireSprite)
        if (kept.find(id) == kept.end()) remove(sprite);
    _mapWireSprite = std::move(kept);
    _mapWireKind = std::move(kinds);
}

// --- fitting ---

void CLightMap::Resize_Map(float scale) {
    // Fits the board to the visible screen. The current scale is an input to fitOf, so it is read
    // before setScale replaces it, and the result can depend on the scale the board had.
    al::Bounds bounds = al::fitBounds(*m_pGame, true);
    if (bounds.wholeGrid) eng::log("%s", al::wholeGridFault(m_strMapName).c_str());
    // A clear count of 48 still updates the tiles; from 49 on they stay as they are, which after
    // buildTiles means hidden.
    if (m_nClearCount <= 48 && al::tilesRuled(m_pGame->tutorialStage())) showTiles(bounds);
    const eng::Director* director = eng::Director::getInstance();
    const eng::Vec2 origin = director->getVisibleOrigin();
    const eng::Size size = director->getVisibleSize();
    const float managerScale = AllLightGameManager::_sm_SharedAlllightGameManager != nullptr
                                   ? AllLightGameManager::_sm_SharedAlllightGameManager->getScale()
                                   : 1.f;
    const al::Fit fit = al::fitOf(bounds, plane(origin), {size.width, size.height}, getScale(), managerScale, scale);
    eng::log("_pScrollSelectIndex->setContentSize1 = %f, %f,  %f", double(fit.screenFactor), double(fit.fitX),
             double(fit.fitY));
    setScale(fit.scale);
    setPosition(vec(fit.position));
}

// Works out a position without moving or scaling the board. Unlike Resize_Map it gives 1 for both
// the current and the manager's scale, and passes the board's own scale as the last scale
// argument.
eng::Vec2 CLightMap::get_Resize_MapPosition() const {
    const al::Bounds bounds = al::fitBounds(*m_pGame, false);
    const eng::Director* director = eng::Director::getInstance();
    const eng::Size size = director->getVisibleSize();
    const al::Fit fit = al::fitOf(bounds, plane(director->getVisibleOrigin()), {size.width, size.height}, 1.f, 1.f,
                                  getScale(), 600.f);
    eng::log("_pScrollSelectIndex->setContentSize1 = %f, %f,  %f", double(fit.screenFactor), double(fit.fitX),
             double(fit.fitY));
    return vec(fit.position);
}

// When the bounds fell back to the whole grid, every tile is hidden instead of all being shown.
void CLightMap::showTiles(const al::Bounds& bounds) {
    for (int index = 0; index < al::kCells; ++index)
        if (_arrTile[size_t(index)] != nullptr)
            _arrTile[size_t(index)]->setVisible(!bounds.wholeGrid && al::tileShown(bounds, al::cellAt(index)));
}

// Forgets the wire pictures without removing them: they remain children of this node. A
// refreshWires after this would treat every wire as new.
void CLightMap::RemoveMap() {
    stopAllActions();
    _mapWireSprite.clear();
    _mapWireKind.clear();
}

// --- touches ---

void CLightMap::Check_Click_Map_Begin(eng::Touch* touch) {
    if (!m_pGame) return;
    // The previous cell is shrunk before the game picks a new one, and the second call enlarges
    // the new selection.
    Make_TouchBuldSprite(false);
    // Uses the point where the touch began. Converting to node space takes out the board's scale
    // and position, so the game works in unscaled board units.
    m_pGame->Check_Click_Map_Begin(plane(convertToNodeSpace(touch->getStartLocation())));
    Make_TouchBuldSprite(true);
    // The tutorial display is refreshed only when the touch selected nothing, was not recorded as
    // a missed selection, and the board is neither cleared nor locked for the tutorial.
    if (m_pGame->getSelectBeginInfo() || m_pGame->getMissSelectBeginInfo() || m_pGame->getbClear() ||
        m_pGame->getNoTouch_For_Tuto())
        return;
    setting_tuto();
}

void CLightMap::Check_Click_Map_Move(eng::Touch* touch) {
    if (!m_pGame) return;
    const eng::Vec2 finger = convertToNodeSpace(touch->getLocation());
    // The game has to take the move first, because showDragLine reads the end cell it sets.
    m_pGame->Check_Click_Map_Move(plane(finger));
    if (m_pGame->getSelectBeginInfo() && !m_pGame->getbClear() && !m_pGame->getNoTouch_For_Tuto()) showDragLine(finger);
}

void CLightMap::showDragLine(eng::Vec2 finger) {
    // Without an end cell there is no direction to draw, so the line hides but is kept for the
    // next move.
    if (m_pGame->getSelectEndInfo() == std::nullopt) {
        if (_pTouchLine != nullptr) _pTouchLine->setVisible(false);
        return;
    }
    if (_pTouchLine == nullptr) {
        _pTouchLine = created("game/alllight/light/line_one_on.png");
        if (_pTouchLine == nullptr) return;
        addChild(_pTouchLine, kDragZ);
    }
    const al::DragLine line = al::dragLineOf(*m_pGame->getSelectBeginInfo(), *m_pGame->getSelectEndInfo(), plane(finger));
    const float width = _pTouchLine->getContentSize().width;
    _pTouchLine->setVisible(true);
    _pTouchLine->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    _pTouchLine->setPosition(vec(line.position));
    // The picture is stretched to the length: 40 units wide for a 200-unit line gives a scale of
    // 5. A width of zero falls back to 1 instead of dividing by it.
    _pTouchLine->setScaleX(width > 0.f ? line.length / width : 1.f);
    _pTouchLine->setRotation(line.rotation);
    // The spark follows the tracked point from dragLineOf, not the raw finger position.
    Make_Particle(vec(line.tracked));
}

// Both effects are made on first use. The spark is removed at each release and built again on the
// next drag, while the circle is merely hidden and reused.
void CLightMap::Make_Particle(eng::Vec2 at) {
    if (_pFingerParticle == nullptr) {
        eng::ParticleSun* spark = eng::ParticleSun::createWithTotalParticles(15);
        if (spark != nullptr) {
            // With the variance a particle lives between 0.1 and 0.5 s, which keeps the trail
            // short.
            spark->setLife(0.3f);
            spark->setLifeVar(0.2f);
            spark->setStartSize(25.f);
            spark->setStartSizeVar(5.f);
            spark->setStartColor(eng::Color4F(0.16f, 0.26f, 0.76f, 1.f));
            spark->setTexture(eng::TextureCache::instance().addImage(
                images()->fnTransformToFitTheTheme("game/alllight/light/fire.png")));
            addChild(spark, kSparkZ);
            _pFingerParticle = spark;
        }
    }
    if (_pFingerCircle == nullptr) {
        _pFingerCircle = created("game/alllight/light/eff_finger_circle.png");
        if (_pFingerCircle != nullptr) addChild(_pFingerCircle, kFingerZ);
    }
    for (eng::Node* node : {static_cast<eng::Node*>(_pFingerParticle), static_cast<eng::Node*>(_pFingerCircle)})
        if (node != nullptr) {
            node->setPosition(at);
            node->setVisible(true);
        }
}

// Remembers the enlarged cell itself, because by the time it is shrunk the game's selection may
// have changed. Shrinking with nothing enlarged does nothing.
void CLightMap::Make_TouchBuldSprite(bool on) {
    if (!on) {
        if (m_oEnlarged) {
            MapInfo& info = _arrMapInfo[size_t(al::indexOf(*m_oEnlarged))];
            for (eng::Sprite* s : {info.pSprite, info.pGlow, info.pOffSprite})
                if (s != nullptr) s->setScale(1.f);
        }
        m_oEnlarged.reset();
        return;
    }
    m_oEnlarged = m_pGame->getSelectBeginInfo();
    if (!m_oEnlarged) return;
    MapInfo& info = _arrMapInfo[size_t(al::indexOf(*m_oEnlarged))];
    for (eng::Sprite* s : {info.pSprite, info.pGlow, info.pOffSprite})
        if (s != nullptr) s->setScale(1.3f);
}

void CLightMap::Check_Click_Map(eng::Touch* /*touch*/) {
    if (!m_pGame || m_pGame->getbClear()) return;
    if (_pTouchLine != nullptr) _pTouchLine->setVisible(false);
    Make_TouchBuldSprite(false);
    remove(_pFingerParticle);
    // Cleared so that Make_Particle builds a new spark instead of moving a removed one.
    _pFingerParticle = nullptr;
    if (_pFingerCircle != nullptr) _pFingerCircle->setVisible(false);
    // The drag feedback is already gone here, so whatever the step changes is drawn on a board at
    // its normal size.
    const al::Step step = m_pGame->Check_Click_Map(getScale());
    showStep(step);
}

// Brings the screen in line with one finished move. The pictures are refreshed before the tutorial
// and the clear, so both start from the board's new state.
void CLightMap::showStep(const al::Step& step) {
    panelTexts(step.panelTexts);
    refreshWires();
    refreshPictures();
    ui()->fnUndoBtnOnOff(m_pGame->undoButton());
    // Two fades out and in, 0.8 s in all, ending with the number visible again. Cells without a
    // label are skipped.
    for (const Cell& at : step.flashed)
        if (eng::Label* label = _arrMapInfo[size_t(al::indexOf(at))].pLabel)
            label->runAction(eng::Sequence::create(eng::Show::create(), eng::FadeOut::create(0.2f), eng::FadeIn::create(0.2f),
                                                   eng::FadeOut::create(0.2f), eng::FadeIn::create(0.2f)));
    if (step.tutorialCheck) {
        // Every number met: the hand goes while the check runs.
        if (m_pGame->getNoTouch_For_Tuto() && _pTutoHand != nullptr)
            for (eng::Sprite* s : {_pTutoHand, _pTutoHandPush, _pTutoHandEffect})
                if (s != nullptr) {
                    s->stopAllActions();
                    s->setVisible(false);
                }
        scheduleTutorialCheck();
        // The scheduled check takes over, so neither the tutorial display nor the clear is started
        // from here.
        return;
    }
    // A move that changed nothing stops here; any flash started above still plays.
    if (!step.changed && step.panelTexts.empty() && !step.cleared) return;
    setting_tuto();
    if (step.cleared) startClear(false);
}

void CLightMap::panelTexts(const std::vector<int>& texts) {
    for (int text : texts) ui()->Tutorial_LB_setting(text);
}

// --- hints and undo ---

void CLightMap::Undo_LineInfo() {
    if (!m_pGame || m_pGame->getbClear()) return;
    m_pGame->Undo_LineInfo();
    refreshWires();
    refreshPictures();
    // Asked from the game after the undo, so the button goes off once the game has nothing left to
    // offer.
    ui()->fnUndoBtnOnOff(m_pGame->undoButton());
    setting_tuto();
}

int CLightMap::Make_Hint_Line(int price) {
    if (!m_pGame || m_pGame->getbClear()) return -1;
    // The game is told whether the price can be paid and decides whether a hint is given. Coins
    // are charged only after it reports one, so a refused hint costs nothing and returns -1.
    const al::HintResult hint = m_pGame->Make_Hint_Line(lumareef::hintAffordable(price));
    if (!hint.charged) return -1;
    lumareef::chargeHint(price);
    refreshWires();
    refreshPictures();
    ui()->fnUndoBtnOnOff(m_pGame->undoButton());
    // A hint can complete the board. The index is still returned then.
    if (hint.cleared) startClear(false);
    return hint.index;
}

// Draws a hint line by its index without charging for it. The check at the top lets only an
// uncleared board through, so the clear below starts only when this very line finished it.
void CLightMap::fnResetHintLineDraw(int index) {
    if (!m_pGame || m_pGame->getbClear()) return;
    m_pGame->fnResetHintLineDraw(index);
    refreshWires();
    refreshPictures();
    if (m_pGame->getbClear()) startClear(false);
}

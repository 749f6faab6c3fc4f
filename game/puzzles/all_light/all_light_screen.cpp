// AllLightGameManager: the level choice, the board's build and restart, the backdrop, hints, undo and touches.
#include "puzzles/all_light/all_light_screen.h"

#include <string>

#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_user_data.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "play/puzzle_stage_rule.h"
#include "puzzles/all_light/all_light_board.h"
#include "puzzles/all_light/all_light_rules.h"

namespace al = lumareef::all_light;

// Chooses the light puzzle's level, builds its board as a CLightMap child, and passes touches,
// undo and hints on to that board. A stage entry empties the hint list and builds the level the
// stage rule gives, while a restart rebuilds m_nNowLevel and replays the list. The indices are
// kept here, not in the board, because each build replaces the CLightMap. The backdrop is a
// separate child whose colour index also outlives the board.
AllLightGameManager* AllLightGameManager::_sm_SharedAlllightGameManager = nullptr;

namespace {

constexpr const char* kBackdrops[] = {"ui/bg_color_blue.png", "ui/bg_color_brown.png", "ui/bg_color_green.png",
                                      "ui/bg_color_pupple.png", "ui/bg_color_red.png"};

// The counts and entry the level choice reads, from the shared stage rule's facts.
al::Entry entryNow() {
    const lumareef::StageRuleFacts facts = lumareef::currentStageRuleFacts(eGAME_NAME_ALL_LIGHT);
    al::Entry entry;
    // The cast relies on the mode's numeric values matching kTrialPlay (2) and kMissionPlay (3).
    entry.play = int(facts.mode);
    entry.clearCount = facts.clears;
    entry.trialCount = facts.trialClears;
    entry.hasMission = facts.missionStep && facts.missionChosen;
    entry.missionFixed = facts.chosenFullyCleared;
    entry.missionStage = facts.chosenStage;
    return entry;
}

}  // namespace

AllLightGameManager::AllLightGameManager() {
    init();
    setAnchorPoint(eng::Vec2(0.f, 0.f));
    setPosition(eng::Vec2(0.f, 0.f));
    setContentSize(eng::Director::getInstance()->getVisibleSize());
    autorelease();
    // Only the first instance registers, so destroying a later one leaves the pointer alone.
    if (_sm_SharedAlllightGameManager == nullptr) _sm_SharedAlllightGameManager = this;
}

AllLightGameManager::~AllLightGameManager() {
    // The hub never destroys it; a tear-down that does must not leave the shared pointer dangling.
    if (_sm_SharedAlllightGameManager == this) _sm_SharedAlllightGameManager = nullptr;
}

bool AllLightGameManager::initGameManager() {
    eng::log("AllLightGameManager::initGameManager");
    GameSound* sound = GameSound::getShareGameSound();
    for (const char* name : {"sound/Button", "sound/Bulb"})
        eng::AudioPlayer::instance().preloadEffect(sound->fnSoundFileNameChange(name));
    const std::optional<int> level = al::levelOf(entryNow(), false);
    // Having no level is not a failure: m_nNowLevel keeps its value and the call still reports
    // success.
    if (!level) return true;
    m_nNowLevel = *level;
    _vecHintIndex.clear();
    setKeypadEnabled(true);
    return true;
}

void AllLightGameManager::ResetGame_SelectStage(int /*stage*/) {
    _vecHintIndex.clear();
    eng::log(_pLightMap != nullptr ? "### setShowMainWnd true ResetGame_SelectStage true _pLightMap ###"
                                   : "### setShowMainWnd true ResetGame_SelectStage true _pLightMap = false ###");
    if (GameBase* hub = GameBase::getShareGameBase()) hub->fnChangeMapImg();
    GameUIMgr::getShareGameUIMgr()->fnGamePlayUiView(true, false);
    GameUIMgr::getShareGameUIMgr()->fnUndoBtnOnOff(false);
    // Unlike the choice in initGameManager, this one wraps the counts.
    const std::optional<int> level = al::levelOf(entryNow());
    if (!level) return;  // a mission visit without its mission keeps the board on screen
    m_nNowLevel = *level;
    buildBoard(false, true);
}

void AllLightGameManager::ResetGame() {
    buildBoard(true, false);
    // The indices still fit because the same level was rebuilt. Replaying adds nothing to the
    // list, so repeated restarts lay the same lines.
    for (int index : _vecHintIndex) _pLightMap->fnResetHintLineDraw(index);
}

void AllLightGameManager::dropBoard() {
    if (_pLightMap == nullptr) return;
    _pLightMap->RemoveMap();
    _pLightMap->removeFromParentAndCleanup(true);
    // This class takes no reference of its own, so the pointer must not be used after the removal.
    _pLightMap = nullptr;
}

void AllLightGameManager::buildBoard(bool keepColour, bool panelShown) {
    dropBoard();
    _pLightMap = new CLightMap();
    // Both settings go in before initLightMap, so they are in place while it builds.
    if (keepColour) _pLightMap->setIsReset(false);
    _pLightMap->setPanelShown(panelShown);
    // Built before it is added, so it is drawn above the backdrop its build makes.
    _pLightMap->initLightMap(m_nNowLevel, GameUserData::getShareGameUserData()->fnGetGameClearCount(eGAME_NAME_ALL_LIGHT));
    addChild(_pLightMap);
}

void AllLightGameManager::Undo_play() {
    if (_pLightMap != nullptr) _pLightMap->Undo_LineInfo();
}

void AllLightGameManager::setting_HintMode(bool redraw, int price) {
    if (_pLightMap == nullptr) return;
    // A redraw ignores the price and records nothing, otherwise each replay would lengthen the
    // list.
    if (redraw) {
        for (int index : _vecHintIndex) _pLightMap->fnResetHintLineDraw(index);
        return;
    }
    const int index = _pLightMap->Make_Hint_Line(price);
    // A negative index means no line was hinted, so there is nothing to replay later.
    if (index >= 0) _vecHintIndex.push_back(index);
}

bool AllLightGameManager::getEndActionPlay() const {
    const GameBase* hub = GameBase::getShareGameBase();
    // The state is checked because the layer is hidden rather than destroyed, so a cleared board
    // can still be here after the player leaves.
    return hub != nullptr && hub->getGameState() == eGAME_STATE_ALL_LIGHT && _pLightMap != nullptr &&
           _pLightMap->getbClear();
}

void AllLightGameManager::Change_BackGround_Image(bool newColour) {
    const eng::Director* director = eng::Director::getInstance();
    const eng::Vec2 origin = director->getVisibleOrigin();
    const eng::Size size = director->getVisibleSize();
    // The range 0 to 4 must match the five entries of kBackdrops, as must the check below. The
    // same colour can be drawn twice running.
    if (newColour) m_nBackGroundIndex = eng::Random::instance().uniformInt(0, 4);
    if (_pBackGround != nullptr) _pBackGround->removeFromParentAndCleanup(true);
    const char* name = m_nBackGroundIndex >= 0 && m_nBackGroundIndex <= 4 ? kBackdrops[m_nBackGroundIndex] : kBackdrops[0];
    _pBackGround = GameImageMgr::getShareGameImageMgr()->fnCreateImg(name, false, false, false, false);
    // The old sprite is already gone, and the null pointer left here keeps the next call from
    // removing it again.
    if (_pBackGround == nullptr) return;
    const eng::Size content = _pBackGround->getContentSize();
    _pBackGround->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    _pBackGround->setPosition(eng::Vec2(origin.x + size.width / 2.f, origin.y + size.height / 2.f));
    if (content.width > 0.f && content.height > 0.f) {
        // Each axis is stretched on its own to 1.5 times the visible size. For a 720-wide area and
        // a 360-wide image the scale is 720 / 360 x 1.5 = 3, giving 1080 units, 180 beyond each
        // side.
        _pBackGround->setScaleX(size.width / content.width * 1.5f);
        _pBackGround->setScaleY(size.height / content.height * 1.5f);
    }
    addChild(_pBackGround, 0);
}

bool AllLightGameManager::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    if (_pLightMap != nullptr) _pLightMap->Check_Click_Map_Begin(touch);
    // True is returned even without a board, so the later handlers make their own null checks.
    return true;
}
void AllLightGameManager::onTouchMoved(eng::Touch* touch, eng::Event* /*event*/) {
    if (_pLightMap != nullptr) _pLightMap->Check_Click_Map_Move(touch);
}
void AllLightGameManager::onTouchEnded(eng::Touch* touch, eng::Event* /*event*/) {
    if (_pLightMap != nullptr) _pLightMap->Check_Click_Map(touch);
}
// A cancelled touch never reaches Check_Click_Map, so it does not finish as a tap or a drag.
void AllLightGameManager::onTouchCancelled(eng::Touch* /*touch*/, eng::Event* /*event*/) {}

// CLightMap's clear and teaching levels: the move into the result layout, the lit bulbs' pulse, the hand-over,
// the first levels' opening and the teaching marks.
#include <string>

#include "core/game_image_mgr.h"
#include "core/game_ui_mgr.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "puzzles/all_light/all_light_board.h"
#include "puzzles/all_light/all_light_screen.h"

namespace {

namespace al = lumareef::all_light;
using lumareef::Cell;

// The dotted line goes one z step below the hands, so a hand passing over it stays in front.
constexpr int kDotZ = 1199;
constexpr int kHandZ = 1200;
constexpr int kClearParticleZ = 20000;
constexpr float kClearMoveDelay = 0.5f;
constexpr float kClearMoveSeconds = 0.3f;
// Equal to kClearMoveDelay plus kClearMoveSeconds, 0.5 + 0.3 = 0.8 s. The result panel is queued
// separately from the move, so a change to either of those has to be matched here, or the panel
// opens before the board has settled.
constexpr float kResultDelay = 0.8f;
constexpr float kCheckDelay = 1.f;
constexpr float kCheckEndDelay = 0.5f;

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
GameUIMgr* ui() { return GameUIMgr::getShareGameUIMgr(); }
eng::Vec2 vec(lumareef::PlanePoint p) { return {p.x, p.y}; }

// With the anchor in the middle, a later setPosition places the picture's centre. The result may
// be null, so callers test it before use.
eng::Sprite* created(const char* name) {
    eng::Sprite* sprite = images()->fnCreateImg(name, false, false, false, false);
    if (sprite != nullptr) sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    return sprite;
}

}  // namespace

// Runs its steps once per raised flag; a second call returns before it can queue another move or
// result panel. The move and the result wait run side by side as two actions on this layer, so a
// stopAllActions on the layer before 0.8 s would drop the panel, and the flag would keep it from
// being queued again.
void CLightMap::startClear(bool fromTutorialCheck) {
    if (m_bClearShown) return;
    m_bClearShown = true;
    Clear_Map_Move();
    if (!fromTutorialCheck) hideTutorialHands();
    End_Actions();
}

void CLightMap::hideTutorialHands() {
    for (eng::Sprite* s : {_pTutoHand, _pTutoHandPush, _pTutoHandEffect, _pTutoDotLine})
        if (s != nullptr) {
            // The hand's loops contain Show steps, so hiding alone would not last: the next round
            // would bring the pictures back. Stopping comes first.
            s->stopAllActions();
            s->setVisible(false);
        }
}

void CLightMap::Clear_Map_Move() {
    if (m_nClearCount <= 48 && m_pGame->tutorialStage() >= 1)
        for (eng::Sprite* tile : _arrTile)
            if (tile != nullptr) tile->setVisible(false);
    const al::Bounds bounds = al::occupiedBounds(*m_pGame);
    eng::log("_pScrollSelectIndex->setContentSize1 = %f, %f,  %f", 1.0, double(getScale()), double(getScale()));
    // The target scale depends on the manager's scale as well as the board's own; without a
    // manager 1 is used.
    const float managerScale = AllLightGameManager::_sm_SharedAlllightGameManager != nullptr
                                   ? AllLightGameManager::_sm_SharedAlllightGameManager->getScale()
                                   : 1.f;
    const al::ClearMove move = al::clearMoveOf(bounds, getScale(), managerScale);
    // The target is worked out now, but the board waits 0.5 s and then scales and moves together
    // for 0.3 s.
    runAction(eng::Sequence::create(
        eng::DelayTime::create(kClearMoveDelay),
        eng::Spawn::create(eng::ScaleTo::create(kClearMoveSeconds, move.scale),
                           eng::MoveTo::create(kClearMoveSeconds, vec(move.position)))));
    ui()->fnGamePlayUIResultAction();
    hideTutorialHands();
}

// Only the clear raises the result-action flag: while it is down the panel's hint, restart and back key work.
void CLightMap::End_Actions() {
    ui()->setResultAction(true);
    Ending_Action();
    // The lit bulbs begin to pulse at once, while the result panel waits until the board's move is
    // over.
    runAction(eng::Sequence::create(eng::DelayTime::create(kResultDelay), eng::CallFunc::create([this] { Start_LogoAction(); })));
    for (eng::Sprite* mark : _vecHintMark)
        if (mark != nullptr) mark->setVisible(false);
}

// Picks the lit bulbs and lit question cells by the rules' types; the same index leads to their
// pictures. Cells of other types keep their pictures as they are.
void CLightMap::Ending_Action() {
    for (int index = 0; index < al::kCells; ++index) {
        const int type = m_pGame->cells()[size_t(index)].type;
        if (type != al::kBulbOn && type != al::kQuestionOn) continue;
        MapInfo& info = _arrMapInfo[size_t(index)];
        if (info.pGlow != nullptr) {
            // An earlier glow action would fight the pulse over the opacity, so it is stopped and
            // the glow starts fully opaque. One pulse takes 2 s: 1 s out, 1 s in.
            info.pGlow->stopAllActions();
            info.pGlow->setOpacity(255);
            info.pGlow->setVisible(true);
            info.pGlow->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::FadeOut::create(1.f), eng::FadeIn::create(1.f))));
        }
        // The sparkle is kept in the cell's MapInfo, so a cell that already has one gets no
        // second. It sits 20 units above the cell's centre.
        if (info.pParticle == nullptr) {
            info.pParticle = images()->fnParticleCreateImg("Particles/particle_texture2.plist");
            if (info.pParticle != nullptr) {
                const lumareef::PlanePoint centre = al::centreOf(al::cellAt(index));
                info.pParticle->setPosition(eng::Vec2(centre.x, centre.y + 20.f));
                info.pParticle->setScale(1.5f);
                addChild(info.pParticle, kClearParticleZ);
            }
        }
        if (info.pLabel != nullptr) info.pLabel->setVisible(false);
    }
}

void CLightMap::Start_LogoAction() {
    ui()->fnGameResultUIView(true);
    eng::log("Crash Log Start");
}

// --- the teaching levels ---

void CLightMap::tutorialSetUp() {
    const int level = m_pGame->tutorialStage();
    const int text = al::buildPanelText(m_pGame->level());
    if (level == 1 || level == 2) {
        setting_tuto();
        Tutorial_1Stage_PageMove();
    } else {
        setting_tuto();
    }
    // Comes after setting_tuto, which may set a panel text of its own, so the level's build text
    // is the one left showing. A negative value means the level has none.
    if (text >= 0) ui()->Tutorial_LB_setting(text);
}

// The opening of teaching levels 1 and 2: the board waits 1.5 s, slides for 0.2 s to its fitted
// place, rests 0.4 s, and the page end follows at 2.1 s. The pictures' own effects are timed to
// finish before that.
void CLightMap::Tutorial_1Stage_PageMove() {
    m_pGame->setNoTouch_For_Tuto(true);
    runAction(eng::Sequence::create(eng::DelayTime::create(1.5f), eng::MoveTo::create(0.2f, get_Resize_MapPosition()),
                                    eng::DelayTime::create(0.4f), eng::CallFunc::create([this] { Tutorial_1Stage_PageEnd(); })));
    // Checked after the move is queued, so a level without a solution still reaches its page end
    // and only goes without the effects below.
    if (m_pGame->solution().empty()) return;
    const al::Line& first = m_pGame->solution().front();
    MapInfo& battery = _arrMapInfo[size_t(al::indexOf(first.start))];
    // The first solution line's start cell turns transparent at once, waits 1.7 s, which is when
    // the slide ends, and is fully back at 2.0 s.
    for (eng::Sprite* s : {battery.pOffSprite, battery.pSprite})
        if (s != nullptr)
            s->runAction(eng::Sequence::create(eng::FadeOut::create(0.f), eng::DelayTime::create(1.7f), eng::Show::create(),
                                               eng::FadeIn::create(0.3f)));
    // The label at the line's other end blinks three times, 0.4 s each, from 0.7 s to 1.9 s.
    if (eng::Label* label = _arrMapInfo[size_t(al::indexOf(first.end))].pLabel)
        label->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.7f),
            eng::Repeat::create(eng::Sequence::create(eng::FadeOut::create(0.2f), eng::FadeIn::create(0.2f)), 3)));
}

// The rules' board steps on first, because the pictures, the tile bounds and the teaching marks
// are all read from it afterwards.
void CLightMap::Tutorial_1Stage_PageEnd() {
    m_pGame->Tutorial_1Stage_PageEnd();
    refreshPictures();
    if (m_nClearCount <= 48 && m_pGame->tutorialStage() <= 9) showTiles(al::fitBounds(*m_pGame, true));
    setting_tuto();
}

// Stopping the layer's actions drops a check still waiting, so quick repeated calls end in one
// check, counted from the last call. It also stops any other action on this layer, such as the
// opening slide. The connections are checked after 1 s and the outcome is taken 0.5 s later,
// leaving the refreshed wires on view in between.
void CLightMap::scheduleTutorialCheck() {
    stopAllActions();
    runAction(eng::Sequence::create(
        eng::DelayTime::create(kCheckDelay), eng::CallFunc::create([this] {
            m_pGame->Check_Line_Connection();
            refreshPictures();
        }),
        eng::DelayTime::create(kCheckEndDelay), eng::CallFunc::create([this] {
            const al::Step step = m_pGame->Tutorial_Check_End_Action();
            panelTexts(step.panelTexts);
            refreshPictures();
            setting_tuto();
            if (step.cleared) startClear(true);
        })));
}

// Turns the rules' marks into pictures. The marks are a set of changes: what they don't mention
// stays as it was. The sprites are made at the first call that has something to show or hide and
// are reused afterwards.
void CLightMap::setting_tuto() {
    const al::Marks marks = m_pGame->setting_tuto();
    if (!marks.changes && !marks.hideAll) return;
    if (_pTutoHand == nullptr) {
        _pTutoHand = created("game/alllight/light/img_hand0002.png");
        _pTutoHandPush = created("game/alllight/light/img_hand0001.png");
        _pTutoHandEffect = created("game/alllight/light/img_hand_eff.png");
        _pTutoDotLine = created("game/alllight/light/dotline.png");
        for (eng::Sprite* s : {_pTutoHand, _pTutoHandPush, _pTutoHandEffect})
            if (s != nullptr) addChild(s, kHandZ);
        if (_pTutoDotLine != nullptr) {
            _pTutoDotLine->setVisible(false);
            addChild(_pTutoDotLine, kDotZ);
        }
    }
    if (marks.hideAll) {
        for (eng::Sprite* s : {_pTutoHand, _pTutoHandPush, _pTutoHandEffect, _pTutoDotLine})
            if (s != nullptr) s->setVisible(false);
        return;
    }
    // The gesture loops further down repeat forever and don't stop an earlier one themselves. This
    // mark is what ends the old loop before a new one starts on the same hand.
    if (marks.stopHand && _pTutoHand != nullptr) _pTutoHand->stopAllActions();
    if (marks.hideHand && _pTutoHand != nullptr) _pTutoHand->setVisible(false);
    if (marks.hideHands)
        for (eng::Sprite* s : {_pTutoHand, _pTutoHandPush, _pTutoHandEffect})
            if (s != nullptr) s->setVisible(false);
    if (marks.panelText >= 0) ui()->Tutorial_LB_setting(marks.panelText);
    // Unchanged leaves the dotted line's place, turn and scale alone too. A scale of 0 or less
    // keeps the present one.
    if (_pTutoDotLine != nullptr && marks.dot != al::Shown::Unchanged) {
        _pTutoDotLine->setVisible(marks.dot == al::Shown::Show);
        const lumareef::PlanePoint at = al::centreOf(marks.dotCell);
        _pTutoDotLine->setPosition(eng::Vec2(at.x + marks.dotOffset.x, at.y + marks.dotOffset.y));
        _pTutoDotLine->setRotation(marks.dotRotation);
        if (marks.dotScale > 0.f) _pTutoDotLine->setScale(marks.dotScale);
    }
    // The wire is placed relative to dotCell even when the dotted line itself is unchanged. Its
    // actions are stopped first so that none moves it away again.
    if (marks.moveFirstWire && !m_pGame->wires().empty())
        if (eng::Sprite* wire = wireSprite(m_pGame->wires().front().id)) {
            wire->stopAllActions();
            const lumareef::PlanePoint at = al::centreOf(marks.dotCell);
            wire->setPosition(eng::Vec2(at.x + marks.wireOffset.x, at.y + marks.wireOffset.y));
        }
    if (marks.gesture == al::Gesture::None || _pTutoHand == nullptr) return;
    const eng::Size hand = _pTutoHand->getContentSize();
    const al::HandPlace place = al::handPlaceOf(marks.from, {hand.width, hand.height}, marks.gesture, marks.alongColumn);
    for (eng::Sprite* s : {_pTutoHand, _pTutoHandPush})
        if (s != nullptr) s->setPosition(vec(place.hand));
    if (_pTutoHandEffect != nullptr) _pTutoHandEffect->setPosition(vec(place.ring));
    // One slide takes 2.2 s: 0.5 s rest, 0.5 s move, 0.2 s hold, 0.3 s fade, 0.7 s pause. The hand
    // is hidden before its opacity and place are restored, so the way back is not seen.
    if (marks.gesture == al::Gesture::Slide) {
        _pTutoHand->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::DelayTime::create(0.f), eng::Show::create(), eng::FadeIn::create(0.f), eng::DelayTime::create(0.5f),
             eng::MoveTo::create(0.5f, vec(place.slideTo)), eng::DelayTime::create(0.2f), eng::FadeOut::create(0.3f),
             eng::Hide::create(), eng::FadeIn::create(0.f), eng::MoveTo::create(0.f, vec(place.hand)),
             eng::DelayTime::create(0.7f)})));
        return;
    }
    // One tap takes 1 s, led by the open hand's loop. The pressed hand shows from 0 to 0.3 s, then
    // the open hand takes over; the ring shows at 0.3 s and has faded by 0.9 s, before the next
    // round. The callback stops the other two sprites' actions but not the open hand's, since it
    // runs inside that loop.
    _pTutoHand->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::CallFunc::create([this] {
             for (eng::Sprite* s : {_pTutoHand, _pTutoHandPush, _pTutoHandEffect})
                 if (s != nullptr) s->setVisible(false);
             if (_pTutoHandEffect != nullptr) {
                 _pTutoHandEffect->stopAllActions();
                 // The closing FadeIn of zero length restores the opacity while the ring is
                 // hidden; without it the next round's Show would bring up a transparent ring.
                 _pTutoHandEffect->runAction(eng::Sequence::create(
                     {eng::DelayTime::create(0.3f), eng::Show::create(), eng::DelayTime::create(0.3f),
                      eng::FadeOut::create(0.3f), eng::Hide::create(), eng::FadeIn::create(0.f)}));
             }
             if (_pTutoHandPush != nullptr) {
                 _pTutoHandPush->stopAllActions();
                 _pTutoHandPush->runAction(
                     eng::Sequence::create(eng::Show::create(), eng::DelayTime::create(0.3f), eng::Hide::create()));
             }
         }),
         eng::DelayTime::create(0.3f), eng::Show::create(), eng::FadeIn::create(0.f), eng::DelayTime::create(0.5f),
         eng::DelayTime::create(0.2f)})));
}

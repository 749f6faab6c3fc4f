// GameGuideMgr: starting, timing and ending the guides by their rows of the guide table.
#include "guide/game_guide_mgr.h"

#include <algorithm>
#include <vector>

#include "aquarium/aquarium.h"
#include "aquarium/deco/deco_base.h"
#include "core/game_base.h"
#include "core/game_ui_mgr.h"
#include "data/game_user_data.h"
#include "data/user_setting_keys.h"
#include "data/user_settings.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "guide/game_tutorial_mgr.h"

using lumareef::GuideKindRow;

namespace {

// The end sequence of an entry runs on the layer under this tag, so that an ending can stop it.
constexpr int kEntryEndTag = 0x6e1de;
// start() waits this long after the balloon begins to open before it ends the entry, so it has to
// follow any change to the bounce's length.
constexpr float kPopInSeconds = 0.6f;  // 0.3 + 0.2 + 0.1 of the balloon's bounce

bool tutorialFinished() {
    return GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false);
}

// With no hub the answer is START, which fails the callers' comparisons with AQUARIUM, so the
// aquarium guides are held back.
eGAME_STATE hubState() {
    return GameBase::sm_pGameBase != nullptr ? GameBase::sm_pGameBase->getGameState() : eGAME_STATE_START;
}

int clearsInAll() { return GameUserData::getShareGameUserData()->fnGetGameClearAllCount(); }

// Looks at the node and its direct parent only, and a node without a parent counts as not shown.
bool shownInShownParent(const eng::Node* node) {
    return node != nullptr && node->isVisible() && node->getParent() != nullptr && node->getParent()->isVisible();
}

// A registered button that the player cannot see: itself or one of its parents hidden.
bool registeredButHidden(const eng::Node* node) {
    // A button that was never registered is not a hidden one: the guide may go on without it.
    if (node == nullptr) return false;
    for (const eng::Node* at = node; at != nullptr; at = at->getParent())
        if (!at->isVisible()) return true;
    return false;
}

}  // namespace

GameGuideMgr* GameGuideMgr::sm_pGameGuideMgr = nullptr;

// Making the manager and attaching it are separate steps, because the first call may come before
// the hub exists. A later call then attaches it, and also does so again if it has lost its parent.
GameGuideMgr* GameGuideMgr::createShareGameGuideMgr() {
    if (sm_pGameGuideMgr == nullptr) {
        sm_pGameGuideMgr = eng::createAutoreleased<GameGuideMgr>();
        sm_pGameGuideMgr->retain();  // the singleton outlives any parent it is given
    }
    // Its animations run only while it is in the running scene, under the hub.
    if (sm_pGameGuideMgr->getParent() == nullptr && GameBase::sm_pGameBase != nullptr)
        GameBase::sm_pGameBase->addChild(sm_pGameGuideMgr, GameBase::kGuideZOrder);
    return sm_pGameGuideMgr;
}

GameGuideMgr::~GameGuideMgr() { removeArrow(); }

bool GameGuideMgr::init() {
    if (!eng::Layer::init()) return false;
    fnInit();
    return true;
}

void GameGuideMgr::fnInit() {
    m_figures.buildCharacter(this);
    m_figures.buildBalloon();
    m_figures.buildCatcher(this, [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { fnTouch(sender, type); });
    // Kinds count up from 0 and eGUIDE_KIND_NONE ends them, so a new kind goes before it. The
    // kind's number is part of the stored key name, so changing the order would give old marks to
    // other guides.
    for (int kind = 0; kind < eGUIDE_KIND_NONE; ++kind)
        m_bGuideShown[size_t(kind)] = lumareef::readSetting(lumareef::userkeys::kGuideShown, kind);
    // The play flag is not read from the store but worked out again from the number of clears.
    if (clearsInAll() >= lumareef::kPlayGuideOnceClears) m_bPlayGuideDone = true;
}

// --- starting ---

void GameGuideMgr::fnGuideSetting(eGUIDE_KIND kind) {
    const GuideKindRow* row = lumareef::guideKindRow(kind);
    // The kind alone would not be enough here: exit() sets it to NONE at once, while m_bAction
    // stays true until the character has walked out.
    if (row == nullptr || !tutorialFinished() || m_eGuideKind != eGUIDE_KIND_NONE || m_bAction) return;
    if (row->logsChecks) eng::log("### gueGUIDE_KIND_08 in ###");
    removeArrow();
    if (eng::ui::Button* catcher = m_figures.catcher()) catcher->setGlobalZOrder(1.f);
    // fnChangeLanguage() may have dropped the balloon, and it has to be there before start() sets
    // its text.
    m_figures.buildBalloon();
    m_bTextSwitched = false;

    if (m_bGuideShown[size_t(kind)]) {
        m_figures.hideBalloon();
        if (eng::Node* character = m_figures.character()) character->setVisible(false);
        m_figures.layoutBalloon();
        return;
    }
    if (row->logsChecks) eng::log("### gueGUIDE_KIND_08 1 ###");
    // Asked while the in-puzzle panel is put away (the clear's hand-over, a stage that is not there), the home and
    // hint guides would point at a button nobody sees and stand over the next screen: dropped unmarked, they may
    // come again.
    if ((row->arrow == lumareef::GuideArrowTarget::HomeBtnOnce && registeredButHidden(m_pHomeBtn)) ||
        (row->arrow == lumareef::GuideArrowTarget::HintBtn && registeredButHidden(m_pHintBtn)))
        return;
    // The popup chain can end under a curtain that is leaving the aquarium: the shop and puzzle guides wait for the
    // next chain rather than walk in over a screen without their buttons.
    const bool onAquariumPanel = row->context == lumareef::GuideContext::AquariumListButton ||
                                 row->context == lumareef::GuideContext::PlayButton;
    // This return stands before contextAllows() so that refuse(), which may store the guide as
    // shown, is not reached.
    if (onAquariumPanel && hubState() != eGAME_STATE_AQUARIUM) return;
    if (!contextAllows(*row)) {
        refuse(*row);
        return;
    }
    if (row->logsChecks) eng::log("### gueGUIDE_KIND_08 2 ###");
    start(*row);
    // The mark is stored at the start, not at the end, so a guide cut short by closing the game
    // does not come again.
    if (row->mark == lumareef::GuideMark::Stored) markShownAndStore(kind);
    if (row->mark == lumareef::GuideMark::PlayFlagFromClears && clearsInAll() >= lumareef::kPlayGuideOnceClears)
        m_bPlayGuideDone = true;
    m_figures.layoutBalloon();
}

bool GameGuideMgr::contextAllows(const GuideKindRow& row) const {
    using lumareef::GuideContext;
    switch (row.context) {
        case GuideContext::Anywhere: return true;
        case GuideContext::Aquarium: return hubState() == eGAME_STATE_AQUARIUM;
        case GuideContext::Puzzle: return GameBase::sm_pGameBase != nullptr && GameBase::sm_pGameBase->fnIsPuzzleGame();
        case GuideContext::AquariumPlayButtonShown:
            return hubState() == eGAME_STATE_AQUARIUM && shownInShownParent(m_pGameBtn) &&
                   clearsInAll() <= lumareef::kPlayGuideMaxClears;
        // The hub state was already tested in fnGuideSetting() for this context and the next, so
        // only the button's registration is left to ask.
        case GuideContext::AquariumListButton: return m_pAquariumBtn != nullptr;
        case GuideContext::PlayButton: return m_pGameBtn != nullptr;
    }
    // Reached only by a context without a case above; such a guide is refused rather than started
    // anywhere.
    return false;
}

// PlayFlagAndMarkStored stands in both tests because it does both things. A refusal value named in
// neither leaves no trace, so the guide can be asked for again.
void GameGuideMgr::refuse(const GuideKindRow& row) {
    using lumareef::GuideRefusal;
    if (row.refusal == GuideRefusal::PlayFlagInMemory || row.refusal == GuideRefusal::PlayFlagAndMarkStored)
        m_bPlayGuideDone = true;
    if (row.refusal == GuideRefusal::MarkStored || row.refusal == GuideRefusal::PlayFlagAndMarkStored)
        markShownAndStore(row.kind);
}

void GameGuideMgr::markShownAndStore(eGUIDE_KIND kind) {
    // The mark in memory is set first and does not depend on the store: while progress writes are
    // held the write is dropped, yet the guide stays away for this session.
    m_bGuideShown[size_t(kind)] = true;
    lumareef::writeSetting(lumareef::userkeys::kGuideShown, kind, true);
    lumareef::flushSettings();
}

eng::Vec2 GameGuideMgr::entryPoint(const GuideKindRow& row) const {
    using lumareef::GuideEntryTarget;
    const eng::Node* button = row.entryTarget == GuideEntryTarget::LeftAbovePlay    ? m_pGameBtn
                              : row.entryTarget == GuideEntryTarget::RightAboveList ? m_pAquariumBtn
                                                                                    : nullptr;
    // Rows without a button target, and those whose button is not registered, use the fixed point
    // of the row.
    if (button == nullptr || m_figures.character() == nullptr)
        return m_figures.designPoint({row.entryTo.x, row.entryTo.y});
    // The button's own position, as it stands in its parent, with the character beside it and above.
    const eng::Size& b = button->getContentSize();
    const eng::Size& c = m_figures.character()->getContentSize();
    // Half of both sizes puts the two corner to corner when their anchors are centred. A 100 x 80
    // button at (300, 100) and a 60 x 120 character give side 80 and up 100, so the character goes
    // to (220, 200) on the left or (380, 200) on the right.
    const float side = b.width * 0.5f + c.width * 0.5f;
    const float up = b.height * 0.5f + c.height * 0.5f;
    return button->getPosition() + eng::Vec2(row.entryTarget == GuideEntryTarget::LeftAbovePlay ? -side : side, up);
}

void GameGuideMgr::start(const GuideKindRow& row) {
    m_eGuideKind = row.kind;
    eng::Node* character = m_figures.character();
    // The time comes from the row's own pair of points, not from the path really walked, so a
    // target beside a button changes the character's pace but not the timing of the balloon.
    const float moveTime = lumareef::GuideFigures::moveSeconds(m_figures.designPoint({row.timeFrom.x, row.timeFrom.y}),
                                                               m_figures.designPoint({row.timeTo.x, row.timeTo.y}),
                                                               lumareef::kGuideSpeed);
    if (character != nullptr) {
        // An action left over on the character would compete with the new walk for its position.
        character->stopAllActions();
        character->setVisible(true);
        character->setPosition(m_figures.designPoint({row.place.x, row.place.y}));
        std::vector<eng::FiniteTimeAction*> entry = {
            m_figures.moveAction(entryPoint(row), moveTime, row.entryDelay, false)};
        if (row.greetsAfterMove) {
            // For a row without text this is the step that clears m_bAction, since the end
            // sequence below is built only with a text. For a row with text it ends the action as
            // soon as the walk does, ahead of the balloon.
            entry.push_back(eng::CallFunc::create([this] { fnTutorialActionEnd(); }));
            entry.push_back(eng::CallFunc::create([this] { fnCrapAniFun(); }));
        }
        character->runAction(eng::Sequence::create(entry));
    }

    // A leftover end sequence would clear m_bAction and show the arrow in the middle of the new
    // entry.
    stopActionByTag(kEntryEndTag);
    if (row.text != 0) {
        // With a delay of 0.5 s and a walk of 1.5 s the balloon opens at 2.0 s, the action ends at
        // 2.6 s and the arrow appears kArrowShowDelay later. The arrow's showing hangs on this
        // sequence, so it needs a row with text.
        const float popIn = row.entryDelay + moveTime;
        m_figures.setText(row.text);
        m_figures.popInBalloon(popIn, row.balloonSounds);
        std::vector<eng::FiniteTimeAction*> end = {
            eng::DelayTime::create(popIn + kPopInSeconds), eng::CallFunc::create([this] { fnTutorialActionEnd(); }),
            eng::DelayTime::create(lumareef::kArrowShowDelay), eng::CallFunc::create([this] { fnArrowShow(); })};
        // Only the hint value on display waits for the end of the entry; the hub is told at the
        // end of start(), without delay.
        if (row.makesHintFree) end.push_back(eng::CallFunc::create([this] { fnHintCoinZERO(); }));
        eng::Action* sequence = eng::Sequence::create(end);
        sequence->setTag(kEntryEndTag);
        runAction(sequence);
    } else {
        m_figures.hideBalloon();
    }

    hangArrow(row);
    // The number is the catcher's global order: at 1 it takes touches ahead of the buttons, at -1
    // it gets only what they leave.
    switch (row.catcher) {
        case lumareef::GuideCatcher::Hidden: m_figures.hideCatcher(); break;
        case lumareef::GuideCatcher::TakesAll: m_figures.showCatcher(1.f); break;
        case lumareef::GuideCatcher::TakesLeftovers: m_figures.showCatcher(-1.f); break;
    }
    // fnGuideTick() does not count while m_bAction is true, so the row's times run from the end of
    // the entry, not from here.
    m_fElapsed = 0.f;
    m_bAction = true;
    if (row.makesHintFree && GameBase::sm_pGameBase != nullptr) GameBase::sm_pGameBase->setHintValueZero(true);
}

void GameGuideMgr::hangArrow(const GuideKindRow& row) {
    using lumareef::GuideArrowTarget;
    lumareef::GuideArrowSpec spec;
    spec.globalZ = row.arrowGlobalZ;
    spec.hidden = true;  // shown once the entry has ended
    eng::Node* target = nullptr;
    switch (row.arrow) {
        // m_pArrow stays empty then, as fnGuideSetting() has removed the previous arrow;
        // fnArrowShow() tests for that.
        case GuideArrowTarget::None: return;
        case GuideArrowTarget::FirstDeco: {
            const Aquarium* aquarium = GameBase::sm_pGameBase != nullptr ? GameBase::sm_pGameBase->getAquarium() : nullptr;
            target = aquarium != nullptr ? aquarium->fnGuideDeco() : nullptr;
            if (target != nullptr) {
                spec.heightFactor = 0.9f;
                spec.targetScale = target->getScale();
                spec.startScaled = true;
            }
            break;
        }
        case GuideArrowTarget::HomeBtnOnce: {
            GameUserData* user = GameUserData::getShareGameUserData();
            // Only the arrow is left out here; start() goes on with the rest of the guide.
            if (user->getGoAquariumOnce() || m_pHomeBtn == nullptr) return;
            target = m_pHomeBtn;
            // The one chance is used up when the arrow is hung, though it is still hidden at this
            // point.
            user->fnGoAquariumOnceUpate();
            break;
        }
        case GuideArrowTarget::PlayBtn: target = m_pGameBtn; break;
        case GuideArrowTarget::HintBtn: target = m_pHintBtn; break;
        case GuideArrowTarget::AquariumBtn: target = m_pAquariumBtn; break;
    }
    // The target can be null, with no aquarium or with an unregistered button, so
    // GuideFigures::hangArrow has to accept null.
    m_pArrow = m_figures.hangArrow(target, spec);
}

// --- timers and touches ---

void GameGuideMgr::fnGuideTick(float dt) {
    const GuideKindRow* row = lumareef::guideKindRow(m_eGuideKind);
    if (m_bAction || row == nullptr || row->timer == lumareef::GuideTimer::None) return;
    // True only in the tick that crosses the limit. If the limit were 3 s, 2.9 s plus a tick of
    // 0.2 s would switch the text, and the next tick, starting from 3.1 s, would not.
    if (row->timer == lumareef::GuideTimer::SecondText && m_fElapsed < lumareef::kSecondTextSeconds &&
        m_fElapsed + dt >= lumareef::kSecondTextSeconds)
        switchText();
    // No lower bound is needed as for the second text, because exit() clears the guide kind.
    if (row->timer == lumareef::GuideTimer::Exit && m_fElapsed + dt >= lumareef::kTimedExitSeconds) exit(row->timerExit);
    m_fElapsed += dt;
}

void GameGuideMgr::fnTouch(eng::Ref* /*sender*/, eng::ui::Widget::TouchEventType type) {
    // Touches during the entry or the walk-out are ignored, so a guide cannot be ended twice.
    if (type != eng::ui::Widget::TouchEventType::ENDED || m_bAction) return;
    const GuideKindRow* row = lumareef::guideKindRow(m_eGuideKind);
    if (row == nullptr) return;
    if (row->secondText != 0 && !m_bTextSwitched) {
        // The first touch stands for the wait: the second text now, the exit at the next touch.
        switchText();
        // Moving the clock to the limit keeps the crossing test in fnGuideTick() from switching
        // the text a second time; max() never turns it back.
        m_fElapsed = std::max(m_fElapsed, lumareef::kSecondTextSeconds);
        return;
    }
    if (!row->screenTouch.ends) return;
    if (row->endSetsFirstDecoIndicator) m_bFirstDecoIndecator = true;
    exit(row->screenTouch);
}

// Leaves by the row's buttonTouch, which can have another end point and time than the screenTouch
// used by fnTouch(), or not end the guide at all.
void GameGuideMgr::fnNotGuideTouch() {
    const GuideKindRow* row = lumareef::guideKindRow(m_eGuideKind);
    if (m_bAction || row == nullptr || !row->buttonTouch.ends) return;
    if (row->endSetsFirstDecoIndicator) m_bFirstDecoIndecator = true;
    exit(row->buttonTouch);
    // The kind is taken from the row because exit() has already reset m_eGuideKind. It lasts for
    // the walk-out only: fnTutorialActionEnd() clears it when the character arrives.
    if (row->buttonExitKeepsPreviousKind) m_eBeforeGuideKind = row->kind;
}

void GameGuideMgr::fnMoveingTurn() {
    // m_bAction is not asked here, so the play guide also leaves in the middle of its entry.
    if (m_eGuideKind != eGUIDE_KIND_PLAY) return;
    // With the time given as 0.5 s, exit() does not look at timeTo, which is left empty.
    exit({true, {-144.f, 320.f}, 0.5f, {}});
}

// --- endings ---

void GameGuideMgr::exit(const lumareef::GuideExit& way) {
    removeArrow();
    // Otherwise the entry's pending steps would clear m_bAction during the walk-out, and a new
    // guide could start while the character is still leaving.
    stopActionByTag(kEntryEndTag);
    if (eng::Node* character = m_figures.character()) {
        character->stopAllActions();
        const eng::Vec2 to = m_figures.designPoint({way.to.x, way.to.y});
        // A row without a fixed time has it worked out from where the character stands now, which
        // may be halfway through its entry.
        const float seconds = way.seconds > 0.f ? way.seconds
                                                : lumareef::GuideFigures::moveSeconds(
                                                      character->getPosition(), m_figures.designPoint({way.timeTo.x, way.timeTo.y}),
                                                      lumareef::kGuideSpeed);
        character->runAction(eng::Sequence::create(m_figures.moveAction(to, seconds, 0.f, false),
                                                   eng::CallFunc::create([this] { fnTutorialActionEnd(); })));
        m_bAction = true;
    }
    // Cleared at once, so that touches and ticks no longer find this guide, while m_bAction holds
    // back the next one until the walk is over.
    m_eGuideKind = eGUIDE_KIND_NONE;
    m_figures.hideCatcher();
    m_figures.hideBalloon();
}

// Ends the guide with no walk-out. The actions that would have called fnTutorialActionEnd() are
// stopped here, so m_bAction and both kinds have to be reset by hand.
void GameGuideMgr::fnGuildFinishNow() {
    removeArrow();
    stopActionByTag(kEntryEndTag);
    if (eng::Node* character = m_figures.character()) {
        character->stopAllActions();
        character->setVisible(false);
    }
    m_eGuideKind = eGUIDE_KIND_NONE;
    m_eBeforeGuideKind = eGUIDE_KIND_NONE;
    m_bAction = false;
    m_figures.hideCatcher();
    m_figures.hideBalloon();
}

// Shared by the end of an entry and the end of a walk-out; m_eGuideKind is left alone because
// after an entry the guide is still standing.
void GameGuideMgr::fnTutorialActionEnd() {
    m_bAction = false;
    m_eBeforeGuideKind = eGUIDE_KIND_NONE;
}

void GameGuideMgr::fnArrowShow() {
    // The arrow may have been taken away during the delay, by fnGuide8Arrow() or fnArrowinit().
    if (m_pArrow) m_pArrow->setVisible(true);
}

void GameGuideMgr::fnHintCoinZERO() {
    if (GameUIMgr::sm_pGameUIMgr != nullptr) GameUIMgr::sm_pGameUIMgr->fnHintValueChange(0);
}

void GameGuideMgr::removeArrow() {
    if (m_pArrow) m_pArrow->removeFromParentAndCleanup(true);
    m_pArrow.reset();
}

// Takes only the arrow away; the guide itself, its text and its timer go on.
void GameGuideMgr::fnGuide8Arrow() { removeArrow(); }

// The panel's destructor calls this while its nodes go: the arrow goes with them, only the reference is dropped.
void GameGuideMgr::fnArrowinit() { m_pArrow.reset(); }

// The balloon is dropped rather than given a new text; the next fnGuideSetting() builds it again.
void GameGuideMgr::fnChangeLanguage() { m_figures.dropBalloon(); }

void GameGuideMgr::switchText() {
    const GuideKindRow* row = lumareef::guideKindRow(m_eGuideKind);
    if (row == nullptr || row->secondText == 0) return;
    // Set for the timer and the first touch alike, so the next touch in fnTouch() is taken as the
    // exit.
    m_bTextSwitched = true;
    m_figures.setText(row->secondText);
    // The second text may need another size of balloon than the first.
    m_figures.layoutBalloon();
}

void GameGuideMgr::fnCrabBubbleRestart() { m_figures.restartBubble(); }
void GameGuideMgr::fnBallonOpenSound() { lumareef::GuideFigures::playBalloonSound(); }
void GameGuideMgr::fnArrowSound() { lumareef::GuideFigures::playArrowSound(); }
// In an entry this runs after fnTutorialActionEnd(), so the greeting does not hold back touches.
void GameGuideMgr::fnCrapAniFun() { m_figures.playGreeting(); }

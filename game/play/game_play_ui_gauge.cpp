// GamePlayUI's next-unlock gauge: the facts of the next fish, decoration and puzzle kind read from the tables,
// the gauge built and refreshed at each stage start, and the steps that show a reached target.
#include <algorithm>

#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "base/game_math.h"
#include "base/text_format.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "data/records/puzzle_records.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "guide/game_guide_mgr.h"
#include "play/game_play_ui.h"
#include "play/game_play_ui_parts.h"
#include "play/next_unlock_target_rules.h"

namespace {

// Gathers the player's clear counts and the next fish, decoration and puzzle records into plain
// facts, lets chooseNextUnlock pick one target and shows it as icon, label and bar.
// fnNextNewUpdate is the entry and builds the gauge when it is first needed. If
// m_bNewProgressAction is set and the target has changed, m_nNextStep starts a chain in
// fnNextObjCompeteAction: pulse, guide arrow, slide out, slide back in. Meanwhile the stored
// members and m_strNextPath keep the new target's values until the last step shows them.
const eng::Vec2 kGaugeAt(95.f, 1118.f);  // design point
constexpr float kGaugeSlide = 200.f;     // to the left, when out
const eng::Size kGaugeSize(160.f, 65.f);
constexpr float kGaugeMoveSeconds = 0.5f;
constexpr float kBarRunSeconds = 0.5f;
constexpr float kIconShare = 0.6f;  // of the gauge back, at most
// Marker value: a puzzle record whose vecLimitPuzzle begins with it gets anyKind set.
constexpr int kAnyKind = 999;

GameBase* hub() { return GameBase::getShareGameBase(); }

eng::Vec2 gaugeIn(const eng::Node& panel) {
    return GameMath::getShareGameMath()->fnDisPlaySizeToPos(panel.getContentSize(), kGaugeAt);
}
// The shift is taken off after the conversion to panel coordinates, so the distance is the same
// whatever the panel size.
eng::Vec2 gaugeOut(const eng::Node& panel) { return gaugeIn(panel) - eng::Vec2(kGaugeSlide, 0.f); }

// MoveTo aims at an absolute point, so a slide ends in the right place even if the gauge starts
// from somewhere in between.
eng::FiniteTimeAction* slideTo(eng::Vec2 to) {
    return eng::EaseSineIn::create(eng::MoveTo::create(kGaugeMoveSeconds, to));
}

const eng::Color4B kWhite(255, 255, 255, 255);

// What the gauge reads of a fish or decoration record; the kind-specific fields come from the callers.
template <class Record>
lumareef::NextCreatureFacts creatureFacts(const Record& record) {
    lumareef::NextCreatureFacts facts;
    facts.exists = true;
    facts.unlockCount = record.nUnlockCount;
    facts.startCount = record.nUnlockStartCount;
    facts.totalRule = record.bTotalRule;
    facts.puzzleNext = record.bPuzzleNext;
    facts.kindNumber = static_cast<int>(record.eKind);
    return facts;
}

// A null record gives default facts; exists is set only in creatureFacts, once there is a record
// to read.
lumareef::NextCreatureFacts fishFacts(const tagAQUARIUMFISHDATA* fish) {
    if (fish == nullptr) return {};
    lumareef::NextCreatureFacts facts = creatureFacts(*fish);
    facts.fileName = fish->strFileName;
    return facts;
}

lumareef::NextCreatureFacts decoFacts(const tagAQUARIUMDECODATA* deco) {
    if (deco == nullptr) return {};
    lumareef::NextCreatureFacts facts = creatureFacts(*deco);
    facts.hasThemes = !deco->vecTheme.empty();
    return facts;
}

lumareef::NextPuzzleFacts puzzleFacts(const tagPUZZLEGAMEINFO* puzzle) {
    lumareef::NextPuzzleFacts facts;
    if (puzzle == nullptr) return facts;
    GameUserData* user = GameUserData::getShareGameUserData();
    facts.exists = true;
    facts.openingLevel = puzzle->nLimitLevel;
    facts.startLevel = puzzle->nStartLimitLevel;
    // The empty check has to come first, since front() on an empty vector is undefined.
    facts.anyKind = !puzzle->vecLimitPuzzle.empty() && puzzle->vecLimitPuzzle.front() == kAnyKind;
    // Counts clears of the candidate kind itself, unlike facts.kindClears, which counts the kind
    // now being played.
    facts.ownClears = user->fnGetGameClearCount(puzzle->eIndex);
    facts.openedWithCoins = user->fnPuzzleGameOpenAtCoin(puzzle->eIndex);
    facts.icon = puzzle->strPuzzleIcon;
    return facts;
}

}  // namespace

void GamePlayUI::fnNextNewUpdate() {
    GameBase* game = hub();
    GameData* data = GameData::getShareGameData();
    GameUserData* user = GameUserData::getShareGameUserData();
    const eGAME_NAME kind = game->fnGetGameNameAtGameState();
    lumareef::NextUnlockFacts facts;
    facts.kindClears = user->fnGetGameClearCount(kind);
    facts.totalClears = user->fnGetGameClearAllCount();
    facts.puzzle = puzzleFacts(data->fnFindPuzzleGameNextGame(kind, facts.kindClears));
    facts.fish = fishFacts(data->fnFIndNextOpenAquariumFishData(kind, facts.kindClears, facts.totalClears));
    facts.deco = decoFacts(data->fnFIndNextOpenAquariumDecoData(kind, facts.kindClears, facts.totalClears));
    const lumareef::NextUnlockTarget target = lumareef::chooseNextUnlock(facts);

    if (target.kind == lumareef::NextUnlockKind::None) {
        // The last target was just reached and nothing is left: fill up, pulse, and leave for good.
        if (!m_bNewProgressAction) return;
        m_nNextStep = 1;
        // The empty path is the signal for step 4 to destroy the gauge instead of sliding it back
        // in.
        m_strNextPath.clear();
        // Has to read m_nStoredTarget before the next line zeroes it: with a stored target of 20
        // the label ends on "20 / 20".
        fnNextLabelSet(m_nStoredTarget, m_nStoredTarget);
        m_nStoredTarget = 0;
        m_nStoredCurrent = facts.kindClears;
        m_nStoredPercent = 0;
        // Without a bar no action can carry the callback, so the first step is called directly.
        if (m_pNextBar == nullptr) {
            fnNextObjCompeteAction();
            return;
        }
        m_pNextBar->runAction(eng::Sequence::create(eng::ProgressTo::create(kBarRunSeconds, 100.f),
                                                    eng::CallFunc::create([this] { fnNextObjCompeteAction(); })));
        return;
    }
    if (target.emptyRange)
        eng::log("### next unlock %s has no clears to go: shown full ###", target.iconPath.c_str());

    const ePUZZLE_IN_STATE mode = game->getPuzzleGameInState();
    // Clearing the flag makes this a one-time request. The step test keeps it out of a running
    // chain, whose step 2 sets the same guide.
    if (mode == ePUZZLE_IN_STATE_DAILY_MISSION && m_nNextStep == 0 && game->getDailyMissionNewCreature()) {
        GameGuideMgr::getShareGameGuideMgr()->fnGuideSetting(eGUIDE_KIND_GO_AQUARIUM);
        game->setDailyMissionNewCreature(false);
    }
    // Experience mode builds no gauge. With the pointers still null, the code below returns at the
    // label check and leaves the stored values as they were.
    if (mode != ePUZZLE_IN_STATE_EXPERIENCE && m_pNextNode == nullptr) fnNextGaugeCreate();

    if (m_pNextBG != nullptr) {
        // The icon path serves as the target's identity. An empty stored path means that no target
        // has been shown yet, so the first one goes straight to the other branch without a chain.
        if (m_bNewProgressAction && !m_strNextPath.empty() && m_strNextPath != target.iconPath) {
            // A new target: the old one is shown filling up first, the new one comes with the slide back in.
            fnNextIconShow(m_strNextPath);
            m_strNextPath = target.iconPath;
            m_nNextStep = 1;
        } else {
            fnNextIconShow(target.iconPath);
            m_strNextPath = target.iconPath;
        }
    }
    if (m_pNextLabel == nullptr) return;
    fnNextLabelSet(target.current, target.needed);
    const float percent = target.percent;
    if (!m_bNewProgressAction) {
        if (m_pNextBar != nullptr) m_pNextBar->setPercentage(percent);
    } else if (m_nNextStep != 0) {
        // Overwrites the text set a few lines above. The stored target is still the old one here:
        // if that was 10 and the new target stands at 3 of 20, the label reads "10 / 10" for now
        // and "3 / 20" from step 4 on.
        fnNextLabelSet(m_nStoredTarget, m_nStoredTarget);
        // Kept for step 4 as a whole number, so 37.5 becomes 37.
        m_nStoredPercent = static_cast<int>(percent);
        if (m_pNextBar != nullptr)
            m_pNextBar->runAction(eng::Sequence::create(eng::ProgressTo::create(kBarRunSeconds, 100.f),
                                                        eng::CallFunc::create([this] { fnNextObjCompeteAction(); })));
    } else if (m_pNextBar != nullptr) {
        // One more clear towards the same target: the bar runs up from where the last clear left it.
        const float from = target.needed > 0 && !target.emptyRange
                               ? static_cast<float>(std::max(target.current, 1) - 1) / target.needed * 100.f
                               : 100.f;
        // The start is one clear back: at 4 of 10 it is (4 - 1) / 10 * 100 = 30, and the bar then
        // runs to the target's percent. Raising current to at least 1 keeps the start from going
        // below zero. A needed count of 0 or an empty range starts at 100, which also avoids
        // dividing by zero.
        m_pNextBar->setPercentage(from);
        m_pNextBar->runAction(eng::ProgressTo::create(kBarRunSeconds, percent));
    }
    // Written last because the lines above still need the previous target's number. When a chain
    // is running, step 4 reads the new pair from here.
    m_nStoredCurrent = target.current;
    m_nStoredTarget = target.needed;
}

// Each call performs one step and moves the counter on first, so the next call, from an action's
// callback or from outside, finds the following step. Steps 1 and 3 queue their successor
// themselves; step 2 does not. Step 4 sets the counter back to 0.
void GamePlayUI::fnNextObjCompeteAction() {
    const int step = m_nNextStep++;
    switch (step) {
        case 1: {
            if (m_pNextNode == nullptr) return;
            // The gauge already carries the screen scale and ScaleTo is absolute, so the pulse is
            // worked out from the current value: 0.8 goes to 1.04 and back to 0.8. One round takes
            // 1.4 s, the three together 4.2 s.
            const float scale = m_pNextNode->getScale();
            m_pNextNode->runAction(eng::Repeat::create(
                eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.3f * scale), eng::ScaleTo::create(0.3f, scale),
                                      eng::DelayTime::create(1.f)),
                3));
            // Runs on the panel, beside the pulse: with no delay, step 2 follows without waiting
            // for the pulses to end.
            runAction(eng::Sequence::create(eng::DelayTime::create(0.f),
                                            eng::CallFunc::create([this] { fnNextObjCompeteAction(); })));
            return;
        }
        case 2:
            // The arrow on the home button; the tick goes on once it is gone.
            GameGuideMgr::getShareGameGuideMgr()->fnGuideSetting(eGUIDE_KIND_GO_AQUARIUM);
            return;
        case 3:
            if (m_pNextNode == nullptr) return;
            // Half a second's pause and half a second's slide; step 4 is called only after that,
            // so the icon and numbers change while the gauge is out.
            m_pNextNode->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), slideTo(gaugeOut(*this)),
                                                         eng::CallFunc::create([this] { fnNextObjCompeteAction(); })));
            return;
        case 4:
            // An empty path just removes the old icon, which suits both branches below.
            fnNextIconShow(m_strNextPath);
            if (!m_strNextPath.empty()) {
                fnNextLabelSet(m_nStoredCurrent, m_nStoredTarget);
                if (m_pNextBar != nullptr) m_pNextBar->setPercentage(static_cast<float>(m_nStoredPercent));
                if (m_pNextNode != nullptr) m_pNextNode->runAction(slideTo(gaugeIn(*this)));
            } else {
                fnNextGaugeDestroy();
            }
            // With the counter at 0 and the flag down, the next update sets the bar directly until
            // the flag is raised again.
            m_nNextStep = 0;
            m_bNewProgressAction = false;
            return;
        default:
            return;
    }
}

void GamePlayUI::fnNextGaugeCreate() {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    m_pNextNode = eng::Node::create();
    m_pNextNode->setContentSize(kGaugeSize);
    m_pNextNode->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pNextNode->setScale(GameMath::getShareGameMath()->fnScreenViewSizeScale());
    // Starts at the out position, so the slide on the next line brings the new gauge in from the
    // left.
    m_pNextNode->setPosition(gaugeOut(*this));
    m_pNextNode->runAction(slideTo(gaugeIn(*this)));
    addChild(m_pNextNode);
    if ((m_pNextBG = images->fnCreateImgAtCash("nextbg.png", false)) != nullptr) {
        m_pNextBG->setAnchorPoint(eng::Vec2(0.f, 0.f));
        m_pNextBG->setPosition(eng::Vec2(0.f, 0.f));
        m_pNextNode->addChild(m_pNextBG);
    }
    eng::Sprite* barBack = images->fnCreateImgAtCash("nextgagebg.png", false);
    // Bar, label and heading all hang on this picture. Without it they stay unbuilt, and the gauge
    // can still show the icon on its background.
    if (barBack == nullptr) return;
    barBack->setAnchorPoint(eng::Vec2(1.f, 0.5f));
    barBack->setPosition(eng::Vec2(kGaugeSize.width, kGaugeSize.height / 2.f));
    m_pNextNode->addChild(barBack);
    const eng::Size back = barBack->getContentSize();
    // The middle of the bar's back in its own coordinates, since bar and label become its
    // children, not the gauge node's.
    const eng::Vec2 middle(back.width / 2.f, back.height / 2.f);
    if ((m_pNextBar = lumareef::panelparts::leftBar("nextgage.png", 0.f)) != nullptr) {
        m_pNextBar->setPosition(middle);
        barBack->addChild(m_pNextBar);
    }
    // The text is only a placeholder: fnNextNewUpdate sets the real numbers in the same call that
    // builds the gauge.
    if ((m_pNextLabel = lumareef::panelparts::label("100/100", 20.f, kWhite)) != nullptr) {
        m_pNextLabel->setPosition(middle);
        barBack->addChild(m_pNextLabel);
    }
    if (eng::Label* heading = lumareef::panelparts::label("NEXT", 16.f, kWhite)) {
        heading->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        heading->setPosition(eng::Vec2(back.width / 2.f, back.height + 3.f));
        barBack->addChild(heading);
    }
}

void GamePlayUI::fnNextIconShow(const std::string& path) {
    if (m_pNextBG == nullptr) return;
    // The icon is a child of the background and goes with this call, so its pointer is cleared at
    // once, before either early return.
    m_pNextBG->removeAllChildren();
    m_pNextIcon = nullptr;
    if (path.empty()) return;
    if ((m_pNextIcon = GameImageMgr::getShareGameImageMgr()->fnCreateImg(path, false, false, false, false)) == nullptr)
        return;
    m_pNextIcon->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size back = m_pNextBG->getContentSize();
    const eng::Size icon = m_pNextIcon->getContentSize();
    // Starting from 1 means a small icon is never enlarged; the tighter side then decides. On a
    // 100 x 50 back, a 120 x 40 icon gets 0.6 * 100 / 120 = 0.5 from its width and 0.75 from its
    // height, so 0.5 is used. A side of zero is skipped to avoid dividing by it.
    float scale = 1.f;
    if (icon.width > 0.f) scale = std::min(scale, kIconShare * back.width / icon.width);
    if (icon.height > 0.f) scale = std::min(scale, kIconShare * back.height / icon.height);
    m_pNextIcon->setScale(scale);
    m_pNextIcon->setPosition(eng::Vec2(back.width / 2.f, back.height / 2.f));
    m_pNextBG->addChild(m_pNextIcon);
}

// Background, bar, label and icon all sit below the node, so removing it takes them along and
// every pointer must be cleared with it. A null m_pNextNode also lets fnNextNewUpdate build a
// fresh gauge.
void GamePlayUI::fnNextGaugeDestroy() {
    if (m_pNextNode != nullptr) m_pNextNode->removeFromParentAndCleanup(true);
    m_pNextNode = nullptr;
    m_pNextBG = nullptr;
    m_pNextBar = nullptr;
    m_pNextLabel = nullptr;
    m_pNextIcon = nullptr;
}

void GamePlayUI::fnNextLabelSet(int current, int needed) {
    if (m_pNextLabel != nullptr) m_pNextLabel->setString(lumareef::formatText("%d / %d", {current, needed}));
}

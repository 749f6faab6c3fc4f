// Aquarium: which fish shows which emotion — each request's assignment and the schedule that makes the requests.
#include "aquarium/aquarium.h"
#include "aquarium/aquarium_emotion_rules.h"
#include "aquarium/fish/fish_actions.h"
#include "aquarium/fish/fish_base.h"
#include "core/game_base.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "engine/ui/button.h"

// Carries fish state into the plain-value emotion rules and writes their decisions back. A request
// copies the fish into snapshots, has the rules assign emotions, then applies the returned
// changes. The schedule gathers one frame's inputs and passes the request function as a callback,
// so requests run while the step is still being worked out. Both work on m_vecFish and may set the
// treasure state back to 0.
void Aquarium::fnEMotionListSetting(eMOTION_LIST emotion) {
    GameBase* hub = GameBase::getShareGameBase();
    lumareef::emotion_rules::Context context;
    context.inAquarium = hub->getGameState() == eGAME_STATE_AQUARIUM;
    context.lockRunning = hub->getEMotionLockTimer() > 0.f;
    context.foodTimer = float(GameUserData::getShareGameUserData()->fnFoodBtnTimer());
    // Love is asked every frame and seldom possible; its quick test spares the full pass over every pair.
    if (emotion == eMOTION_LIST_LOVE && context.inAquarium && !loveMayChange()) return;
    std::vector<lumareef::emotion_rules::FishSnapshot> snapshots;
    snapshots.reserve(m_vecFish.size());
    // Snapshots keep the order of m_vecFish, because each change names its fish by that index.
    for (const FishBase* fish : m_vecFish) {
        const tagAQUARIUMFISHDATA* data = fish->getFishData();
        lumareef::emotion_rules::FishSnapshot& s = snapshots.emplace_back();
        s.position = fish->getPosition();
        s.emotion = int(fish->getEMotion());
        // Kind 0 is just a filler for a fish without data; hasRecord is what keeps it from being
        // paired by that kind.
        s.kind = data != nullptr ? int(data->eKind) : 0;
        s.size = int(fish->getSizeKind());
        s.id = fish->getID();
        s.inBubble = fish->getFishBubble() != nullptr;
        s.hasRecord = data != nullptr;
    }
    const lumareef::emotion_rules::Assignment assignment = lumareef::emotion_rules::assign(int(emotion), snapshots, context, fish_actions::gameDraw());
    if (assignment.resetTreasure) m_nTreasureBoxConnectFish = 0;
    // One fish can appear twice, as when a new lover is quieted further down the list, so the
    // changes must be applied in order. Negative numbers mean the value is left alone.
    for (const lumareef::emotion_rules::FishChange& change : assignment.changes) {
        FishBase* fish = m_vecFish[size_t(change.index)];
        if (change.removeBalloon) fish->fnBallonDestroyAction();
        if (change.emotion >= 0) fish->setEMotion(eMOTION_LIST(change.emotion));
        if (change.heartTime >= 0.f) fish->setMotionHeartInitTime(change.heartTime);
        if (change.continuousArrival >= 0) fish->setContinuousArrival(change.continuousArrival);
        if (change.unlockMove) fish->setMoveLock(false);
    }
}

// Valid only in the aquarium state: elsewhere the request must still remove balloons, even with no
// possible pair.
bool Aquarium::loveMayChange() const {
    return m_LoveQuickTest.mayChange(m_vecFish.size(), [this](size_t i) {
        const FishBase* fish = m_vecFish[i];
        const tagAQUARIUMFISHDATA* data = fish->getFishData();
        return lumareef::emotion_rules::LoveKey{data != nullptr ? int(data->eKind) : 0, int(fish->getEMotion()),
                                                data != nullptr};
    });
}

void Aquarium::fnEMotionSchedule(float dt) {
    GameBase* hub = GameBase::getShareGameBase();
    lumareef::emotion_rules::ScheduleInput input;
    input.dt = dt;
    input.unlockPending = hub->getPuzzleOpenGameInfo() != nullptr || hub->getAquariumOpenDecoData() != nullptr ||
                          hub->getAquariumOpenFishData() != nullptr;
    const eng::ui::Button* chest = getTreasureBox();
    input.chestWaiting = chest != nullptr && chest->isVisible();
    input.treasureState = m_nTreasureBoxConnectFish;
    input.inAquarium = hub->getGameState() == eGAME_STATE_AQUARIUM;
    input.anyFish = !m_vecFish.empty();
    input.hungryShown = hub->getFeedAction();
    // Reads the fish's state, not its emotion; one sleeper is enough to hold back the next sleep
    // request.
    for (const FishBase* fish : m_vecFish)
        if (fish->getFishState() == eFISH_STATE_SLEEP) input.anySleeping = true;
    // Each request writes to the fish before the next one takes its snapshots, so later requests
    // in the same frame work from the updated fish.
    const lumareef::emotion_rules::ScheduleStep step = lumareef::emotion_rules::scheduleStep(
        input, m_EmotionTimers, [this](int emotion) { fnEMotionListSetting(eMOTION_LIST(emotion)); }, fish_actions::gameDraw());
    if (step.removeBalloons)
        for (FishBase* fish : m_vecFish) fish->fnBallonDestroyAction();
    if (step.resetTreasure) m_nTreasureBoxConnectFish = 0;
}

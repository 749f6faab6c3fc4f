// FishBase emotions: the per-frame tick (bubble trail, bobbing, bursts, the emotion gate), the thought balloon and
// its pictures, sleep and waking.
#include "aquarium/fish/fish_base.h"

#include <cmath>
#include <cstdio>

#include "aquarium/fish/fish_actions.h"
#include "core/game_base.h"
#include "core/game_common_action_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "data/records/puzzle_records.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/game_popup_mgr.h"

namespace {

using fish_actions::draw;

// The five seconds run from the moment the balloon is built, so they include its 0.7 s pop-in; the
// fade of kFadeTime comes on top.
constexpr float kBalloonShowTime = 5.f;  // s
constexpr float kHeartEvery = 0.25f;     // s
// fnTrailTick needs the countdown to fall below zero. At 60 frames a second 0.02 s survives one
// frame and runs out on the second, while at 30 frames a second there is a bubble on every frame.
constexpr float kTrailEvery = 0.02f;     // s
constexpr float kBobHeight = 15.f;
constexpr float kFadeTime = 0.5f;  // s
constexpr float kDegToRad = 3.14159265f / 180.f;

// The balloon's parts, bottom to top of the drawing order: picture, tag, anchor, place in the balloon.
struct BalloonPart {
    const char* picture;
    int tag;
    eng::Vec2 anchor;
    eng::Vec2 position;
    float rise;      // design units it bobs up
    float upTime;    // s
    float downTime;  // s
};
// Each part's up and down times add up to 1 s, so the three loops stay in step although their
// heights and turning points differ. The first entry must stay the b3 part, because fnCreateBallon
// hangs the item picture in it.
constexpr BalloonPart kBalloonParts[] = {
    {"aquarium/ballon/b3.png", 1, {1.f, 1.f}, {166.f, 157.f}, 8.f, 0.6f, 0.4f},
    {"aquarium/ballon/b2.png", 2, {0.f, 0.f}, {31.f, 8.f}, 6.f, 0.55f, 0.45f},
    {"aquarium/ballon/b1.png", 3, {0.f, 0.f}, {26.f, 0.f}, 5.f, 0.5f, 0.5f},
};
constexpr eng::Size kBalloonSize(166.f, 157.f);
constexpr eng::Vec2 kItemPlace(84.f, 68.f);  // in the b3 part

// The kind is padded to two digits and the file name goes in twice: kind 3 with file name x gives
// aquarium/fish/03_x/x_ad_, then the size, then /ico.png. A path too long for the buffer is cut
// short by snprintf.
std::string fishIcon(const tagAQUARIUMFISHDATA& fish, bool seaFishLarge) {
    const std::string& f = fish.strFileName;
    char name[160];
    std::snprintf(name, sizeof name, "aquarium/fish/%02d_%s/%s_%s_%s/ico.png", int(fish.eKind), f.c_str(), f.c_str(),
                  "ad", lumareef::fish_rules::fishIconSize(int(fish.eKind), seaFishLarge));
    return name;
}

std::string decoIcon(const tagAQUARIUMDECODATA& deco) {
    char name[96];
    std::snprintf(name, sizeof name, "aquarium/deco/%02d_deco/deco_%s/ico.png", int(deco.eKind),
                  deco.vecTheme.empty() ? "ad" : "02");
    return name;
}

std::string puzzleIcon(const tagPUZZLEGAMEINFO& puzzle) { return "popup/common/" + puzzle.strPuzzleIcon + ".png"; }

// The icon of something the player can still get; "" when there is nothing.
std::string wishIcon() {
    GameData* content = GameData::getShareGameData();
    const int clears = GameUserData::getShareGameUserData()->fnGetGameClearAllCount();
    const std::vector<tagAQUARIUMDECODATA*> decos = content->fnDecoNotBoughtYet(clears);
    const std::vector<tagAQUARIUMFISHDATA*> fish = content->fnFishNotBoughtYet(clears);
    const std::vector<tagPUZZLEGAMEINFO*> puzzles = content->fnOpenPuzzleGames(clears);
    // The choice sees only the list sizes, so its index is valid only for the list its kind names.
    // Any other kind gives an empty string, on which fnEmotionTick ends the emotion without a
    // balloon.
    const lumareef::fish_rules::Wish wish =
        lumareef::fish_rules::chooseWish(int(decos.size()), int(fish.size()), int(puzzles.size()), fish_actions::gameDraw());
    switch (wish.kind) {
        case lumareef::fish_rules::WishKind::kDeco: return decoIcon(*decos[size_t(wish.index)]);
        case lumareef::fish_rules::WishKind::kFish: return fishIcon(*fish[size_t(wish.index)], wish.seaFishLarge);
        case lumareef::fish_rules::WishKind::kPuzzle: return puzzleIcon(*puzzles[size_t(wish.index)]);
        default: return {};
    }
}

// The icon of what the last clear unlocked, once: the hub forgets all three records.
std::string newItemIcon() {
    GameBase* hub = GameBase::getShareGameBase();
    std::string icon;
    // Only one icon is shown even when several records are set: a decoration goes before a puzzle,
    // and a puzzle before a fish.
    if (tagAQUARIUMDECODATA* deco = hub->getAquariumOpenDecoData())
        icon = decoIcon(*deco);
    else if (tagPUZZLEGAMEINFO* puzzle = hub->getPuzzleOpenGameInfo())
        icon = puzzleIcon(*puzzle);
    else if (tagAQUARIUMFISHDATA* fish = hub->getAquariumOpenFishData())
        icon = fishIcon(*fish, false);
    // All three records go, not just the one shown, so a second fish with the same emotion gets an
    // empty string until something new is unlocked.
    hub->setAquariumOpenDecoData(nullptr);
    hub->setPuzzleOpenGameInfo(nullptr);
    hub->setAquariumOpenFishData(nullptr);
    return icon;
}

// All three must hold: no popup open, the tutorial check passed and the shared lock timer run
// down. fnTick sets that timer to 5 on every frame a fish has a bubble, which holds back the
// emotions of the other fish too.
bool emotionsAllowed() {
    return GamePopupMgr::getShareGamePopupMgr()->fnGetTopPopupNumber() == ePOPUP_NUMBER_NONE &&
           GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false) &&
           GameBase::getShareGameBase()->getEMotionLockTimer() <= 0.f;
}

}  // namespace

void FishBase::fnTick(float dt) {
    if (fnGetUIVisible()) fnUIPosition();
    if (m_pFishBubble != nullptr) GameBase::getShareGameBase()->setEMotionLockTimer(5.f);

    if (m_nFastMoveCount > 0) fnTrailTick(dt);

    if (m_eFishState == eFISH_STATE_ARRIVE) {
        // The height is set afresh from the base on every frame, so fnArrivePopIn must have stored
        // m_fBobBaseY first. At 90 degrees the fish is 15 units above the base, at 270 degrees 15
        // below.
        setPositionY(m_fBobBaseY + kBobHeight * std::sin(float(m_nBobAngle) * kDegToRad));
        // One degree a frame whatever dt is: a full bob takes 360 frames, about 6 s at 60 frames a
        // second.
        ++m_nBobAngle;
    } else if (m_pFishData != nullptr && m_pFishData->nMoveType == 1 && m_nContinuousArrival == 0 &&
               m_eEMotion == eMOTION_LIST_NONE) {
        // The timer stands still while an emotion is shown or quick moves are left. When it runs
        // out it only stocks up quick moves; fnWander uses them one per decision, so the burst
        // starts with the next fnMove and not here.
        m_fBurstTimer -= dt;
        if (m_fBurstTimer <= 0.f) {
            m_fBurstTimer = float(draw(30, 60));
            m_nContinuousArrival = draw(3, 5);
        }
    }

    // Without an emotion or a balloon there is nothing to clear or to run, so most fish never ask.
    const bool clear = m_nFastMoveCount > 0
                           ? m_eEMotion == eMOTION_LIST_GREETING
                           : (m_eEMotion != eMOTION_LIST_NONE || m_pBallon != nullptr) && !emotionsAllowed();
    // During fast moves only a greeting is cleared; otherwise whatever is shown goes as soon as
    // emotions are not allowed. The emotion is reset directly because fnBallonDestroyAction would
    // leave a treasure visit standing when it has no balloon.
    if (clear && (m_eEMotion != eMOTION_LIST_NONE || m_pBallon != nullptr)) {
        fnBallonDestroyAction();
        fnBalloonRemoveNow();
        m_eEMotion = eMOTION_LIST_NONE;
    } else if (m_nFastMoveCount == 0 && !clear && m_eEMotion != eMOTION_LIST_NONE) {
        fnEmotionTick(dt);
    }
    // The balloon is a child of the fish and would tilt with it; the opposite angle keeps it
    // upright.
    if (m_pBallon != nullptr) m_pBallon->setRotation(-getRotation());
}

// The bubble trail of a fast move: a bubble every other frame behind the fish.
void FishBase::fnTrailTick(float dt) {
    // m_fTrailTime is what is left of the trail, set when a move starts. It can run out well
    // before the move ends, and the bubbles then stop while the fish swims on.
    m_fTrailTime -= dt;
    if (m_fTrailTime >= 0.f) {
        m_fTrailInterval -= dt;
        if (m_fTrailInterval < 0.f && getParent() != nullptr) {
            const float riseTime = float(draw(30, 50)) * 0.1f;
            const int direction = draw(0, 1);
            // A quarter of the scaled width against the facing direction: a fish 200 wide at scale
            // 0.5 facing right leaves its bubble 25 units to the left of its position.
            const eng::Vec2 behind(getPositionX() - 0.25f * getContentSize().width * getScale() * float(m_nFlipValue),
                                   getPositionY());
            GameCommonActionMgr::getShareGameCommonActionMgr()->fnFastUpBubble(getParent(), behind, riseTime,
                                                                               float(direction), 1.f, 0.f);
            m_fTrailInterval = kTrailEvery;
        }
    } else {
        m_fTrailTime = 0.f;
    }
}

// A shown emotion's frame: love's hearts, or the balloon built once and then kept the same size on screen.
void FishBase::fnEmotionTick(float dt) {
    switch (m_eEMotion) {
        case eMOTION_LIST_LOVE:
            // Love has no balloon of its own and lasts as long as m_fMotionHeartInitTime, which
            // must be set along with the emotion. With zero left it ends on the first tick without
            // a heart.
            m_fMotionHeartInitTime -= dt;
            if (m_fMotionHeartInitTime <= 0.f) {
                m_fMotionHeartInitTime = 0.f;
                m_eEMotion = eMOTION_LIST_NONE;
                fnBallonDestroyAction();
            } else {
                // Time is added up until it passes kHeartEvery, which gives nearly four hearts a
                // second, on alternating sides.
                m_fHeartInterval += dt;
                if (m_fHeartInterval > kHeartEvery && getParent() != nullptr) {
                    GameCommonActionMgr::getShareGameCommonActionMgr()->fnFastUpHeart(getParent(), getPosition(),
                                                                                      m_bHeartSide);
                    m_fHeartInterval = 0.f;
                    m_bHeartSide = !m_bHeartSide;
                }
            }
            break;
        case eMOTION_LIST_HUNGRY:
        case eMOTION_LIST_WISH:
        case eMOTION_LIST_NEW_ITEM:
            // The null test makes the icon be chosen once per balloon. Without it the wish would
            // be redrawn on each frame, and the new item would be lost after the first, since
            // newItemIcon forgets its records.
            if (m_pBallon == nullptr) {
                std::string icon;
                if (m_eEMotion == eMOTION_LIST_HUNGRY) icon = "ui/aquarium/food.png";
                else if (m_eEMotion == eMOTION_LIST_WISH) icon = wishIcon();
                else icon = newItemIcon();
                // With no balloon up, this call ends the emotion at once, so the search is not
                // repeated on the next frame.
                if (icon.empty()) {
                    fnBallonDestroyAction();
                    break;
                }
                fnCreateBallon(icon);
                m_pBallon->runAction(eng::Sequence::create(eng::DelayTime::create(kBalloonShowTime),
                                                           eng::CallFunc::create([this] { fnBallonDestroyAction(); })));
                if (m_eEMotion == eMOTION_LIST_HUNGRY) GameBase::getShareGameBase()->setFeedAction(true);
            } else if (m_pBallon->getNumberOfRunningActions() == 0 && getScale() != 0.f) {
                m_pBallon->setScale(1.f / getScale());  // the same size on screen whatever the fish's scale
            }
            break;
        default:
            break;
    }
}

// Replaces any balloon already there and always leaves m_pBallon set, even when a picture fails to
// load: fnEmotionTick runs an action on it straight after the call.
void FishBase::fnCreateBallon(const std::string& picture) {
    fnBalloonRemoveNow();
    m_pBallon = eng::Node::create();
    m_pBallon->setContentSize(kBalloonSize);
    // 0.16 of the 166 width puts the point about 27 units from the balloon's left edge over the
    // middle of the fish's top edge, so most of the balloon lies to the right.
    m_pBallon->setAnchorPoint({0.16f, 0.f});
    m_pBallon->setPosition({getContentSize().width * 0.5f, getContentSize().height});
    m_pBallon->setScale(0.f);
    // The balloon inherits the fish's scale, so each step is divided by it: on a fish at 0.5 the
    // last step ends at 2, which is 1 on screen. A fish at scale zero counts as 1 to avoid
    // dividing by zero.
    const float k = getScale() != 0.f ? getScale() : 1.f;
    m_pBallon->runAction(eng::Sequence::create(
        eng::ScaleTo::create(0.3f, 1.2f / k), eng::ScaleTo::create(0.1f, 0.85f / k), eng::ScaleTo::create(0.1f, 1.1f / k),
        eng::ScaleTo::create(0.1f, 0.95f / k), eng::ScaleTo::create(0.1f, 1.f / k),
        eng::CallFunc::create([this] { fnBallonUpDownAction(); })));
    eng::Sprite* item = fish_actions::picture(picture);
    for (const BalloonPart& part : kBalloonParts) {
        eng::Sprite* sprite = fish_actions::picture(part.picture);
        if (sprite == nullptr) continue;
        sprite->setAnchorPoint(part.anchor);
        sprite->setPosition(part.position);
        sprite->setTag(part.tag);
        if (part.tag == kBalloonParts[0].tag && item != nullptr) {
            item->setAnchorPoint({0.5f, 0.5f});
            item->setPosition(kItemPlace);
            item->setScale(lumareef::fish_rules::balloonPictureScale(item->getContentSize()));
            sprite->addChild(item);
        }
        m_pBallon->addChild(sprite);
    }
    // Hidden rather than dropped, so that its timer still runs and ends the emotion as usual.
    if (item == nullptr) m_pBallon->setVisible(false);
    addChild(m_pBallon);
}

// Called by the last step of the pop-in. Both ends of the bob are fixed places from the table, so
// the parts do not drift however long it repeats.
void FishBase::fnBallonUpDownAction() {
    if (m_pBallon == nullptr) return;
    for (const BalloonPart& part : kBalloonParts) {
        eng::Node* sprite = m_pBallon->getChildByTag(part.tag);
        if (sprite == nullptr) continue;
        sprite->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::MoveTo::create(part.upTime, part.position + eng::Vec2(0.f, part.rise)),
                                  eng::MoveTo::create(part.downTime, part.position))));
    }
}

void FishBase::fnBallonDestroyAction() {
    if (m_pBallon == nullptr) {
        if (m_eEMotion != eMOTION_LIST_TREASURE) m_eEMotion = eMOTION_LIST_NONE;
        return;
    }
    // The fade is given to the parts and also to what they hold, because the item picture sits one
    // level deeper, inside the b3 part.
    for (eng::Node* part : m_pBallon->getChildren()) {
        part->runAction(eng::FadeOut::create(kFadeTime));
        for (eng::Node* inside : part->getChildren()) inside->runAction(eng::FadeOut::create(kFadeTime));
    }
    // The balloon and its emotion stay set until the fade is over. That keeps fnEmotionTick from
    // building a second balloon in the meantime.
    m_pBallon->runAction(
        eng::Sequence::create(eng::DelayTime::create(kFadeTime), eng::CallFunc::create([this] { fnBollonDestroy(); })));
}

// Unlike the branch without a balloon in fnBallonDestroyAction, this ends a treasure emotion too.
void FishBase::fnBollonDestroy() {
    fnBalloonRemoveNow();
    m_eEMotion = eMOTION_LIST_NONE;
}

void FishBase::fnBalloonRemoveNow() {
    if (m_pBallon == nullptr) return;
    m_pBallon->removeAllChildrenWithCleanup(true);
    m_pBallon->removeFromParentAndCleanup(true);
    // Null is how the rest of the class knows that there is no balloon, so the pointer must be
    // cleared together with the node.
    m_pBallon = nullptr;
}

void FishBase::fnSleepMotionEffect() {
    // The factor is 1 for a fish facing right and 0 for one facing left, which puts the particles
    // at the head end, halfway up.
    const eng::Vec2 front((float(m_nFlipValue) * 0.5f + 0.5f) * getContentSize().width, getContentSize().height * 0.5f);
    fish_actions::addParticle(this, "Particles/sleep.plist", front, 0, true, kSleepParticleTag);
    if (m_pEyeSprite != nullptr) {
        // Whatever the eye was doing is stopped first, or it would work against the squeeze to 0.2
        // of its height. fnExclamationMark restores the scale and starts the blinking again.
        m_pEyeSprite->stopAllActions();
        m_pEyeSprite->runAction(eng::ScaleTo::create(0.3f, m_pEyeSprite->getScaleX(), 0.2f));
    }
}

void FishBase::fnExclamationMark() {
    removeChildByTag(kSleepParticleTag, true);
    // A fish given the sleep emotion on its way to food or while fleeing is not asleep yet. Its run's end is the
    // only thing that moves it on (fnMove leaves an eating or fleeing fish alone): the wake lets the run finish and
    // takes the pending sleep away.
    const bool inRun = m_eFishState == eFISH_STATE_EAT || m_eFishState == eFISH_STATE_RUN;
    // A fish woken early still has the rest of fnFallAsleep's sequence waiting, which would
    // otherwise wake it a second time.
    if (!inRun) stopAllActions();
    if (eng::Sprite* mark = fish_actions::picture("aquarium/ballon/3.png")) {
        mark->setAnchorPoint({0.5f, 0.f});
        mark->setPosition({(float(m_nFlipValue) * 0.5f + 0.5f) * getContentSize().width, getContentSize().height * 0.5f});
        mark->setScale(0.f);
        addChild(mark);
        mark->runAction(eng::Sequence::create(fish_actions::popInScales(), eng::DelayTime::create(0.5f),
                                              fish_actions::destroySelf()));
    }
    if (m_pEyeSprite != nullptr) {
        m_pEyeSprite->stopAllActions();
        m_pEyeSprite->setScale(1.f);
        fnEyeBlink();
    }
    if (inRun) {
        if (m_eEMotion == eMOTION_LIST_SLEEP) m_eEMotion = eMOTION_LIST_NONE;
        return;
    }
    // State and emotion are both still asleep here on purpose: by that pair fnMove recognises a
    // finished sleep, ends the emotion and lets the fish swim instead of falling asleep again.
    runAction(eng::Sequence::create(eng::DelayTime::create(2.f), eng::CallFunc::create([this] { fnMove(); })));
}

// GameCommonActionMgr: the shared decorative effects and the per-frame sway of the fast rising bubbles.
#include "core/game_common_action_mgr.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "data/game_user_data.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/label.h"

// Builds its effects from engine actions, and ends each kind in its own way. A repeating bubble
// restarts its rise from a callback, a heart or coin pick-up removes itself from its parent in its
// last step, and a falling node stays where it lands. A fast bubble is split in two: its action
// raises y, while a record in m_vecFastMoveBubble lets fnTick set x and remove the sprite once the
// action is over, so fnTick has to run each frame. Low-specification mode hides repeating bubbles
// and creates no fast ones; hearts and coins still appear.
GameCommonActionMgr* GameCommonActionMgr::sm_pGameCommonActionMgr = nullptr;

namespace {

constexpr const char* kBubblePicture = "aquarium/theme/bubble.png";
constexpr const char* kHeartPicture = "aquarium/theme/heart.png";
constexpr const char* kCoinPicture = "ui/ico_common_01.png";
constexpr float kDegreesToRadians = 0.017453289f;
constexpr int kFastBubbleZOrder = 10000;
constexpr int kHeartZOrder = 100000;
constexpr size_t kPrefetchAhead = 8;   // records
constexpr size_t kPrefetchFrom = 1024;  // bubbles swayed
const eng::Vec2 kCentre{0.5f, 0.5f};

bool lowSpecification() { return GameUserData::getShareGameUserData()->m_bLowSpecification; }
int random(int min, int max) { return GameMath::getShareGameMath()->fnRandom(min, max); }
float visibleHeight() { return eng::Director::getInstance()->getVisibleSize().height; }
eng::Sprite* createImg(const char* name) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImg(name, false, false, false, false);
}

}  // namespace

GameCommonActionMgr* GameCommonActionMgr::createShareGameCommonActionMgr() {
    if (sm_pGameCommonActionMgr == nullptr) {
        sm_pGameCommonActionMgr = eng::createAutoreleased<GameCommonActionMgr>();
        sm_pGameCommonActionMgr->retain();  // the singleton outlives any parent it is given
    }
    return sm_pGameCommonActionMgr;
}

void GameCommonActionMgr::fnCreateRepeatBubbleAction(eng::Node* bubble) { fnRepeatBubbleRise(bubble, false); }

void GameCommonActionMgr::fnCreateRepeatBubbleActionSound(eng::Node* bubble) { fnRepeatBubbleRise(bubble, true); }

// Each rise ends by starting the next one from the bottom with new random values.
void GameCommonActionMgr::fnRepeatBubbleRise(eng::Node* bubble, bool background) {
    // The parent is tested anew at each restart, so a bubble taken out of its parent ends its
    // chain here. Nothing stops a rise already running: call once per bubble, or two chains will
    // move the same sprite.
    if (bubble == nullptr || bubble->getParent() == nullptr) return;
    auto again = [this, bubble, background] { fnRepeatBubbleRise(bubble, background); };
    // Read again at each restart: switching the mode on lets the current rise finish first, and
    // switching it off brings the bubble back within about a second.
    if (lowSpecification()) {
        bubble->setVisible(false);
        bubble->runAction(eng::Sequence::create(eng::DelayTime::create(1.f), eng::CallFunc::create(again)));
        return;
    }

    const eng::Size area = bubble->getParent()->getContentSize();
    const float screenScale = GameMath::getShareGameMath()->fnScreenViewSizeScale();
    const float x = area.width * static_cast<float>(random(1, 99)) * 0.01f;
    const float rise = area.height / screenScale * static_cast<float>(random(80, 95)) * 0.01f;
    float scale = static_cast<float>(random(30, 60)) * 0.01f;
    // The time grows with the parent's height, which keeps bubbles in tall areas from racing: a
    // draw of 200 gives 2 s at height 194 and 4 s at 388.
    const float riseTime = static_cast<float>(random(100, 300)) * 0.01f * (area.height / 194.f);
    const float growTime = static_cast<float>(random(1, 30)) * 0.01f;
    if (background) scale *= screenScale;

    bubble->setPosition({x, 0.f});
    bubble->setScale(0.f);
    bubble->setVisible(true);

    eng::ActionInterval* grow = eng::EaseInOut::create(eng::ScaleTo::create(growTime, scale), 0.3f);
    eng::ActionInterval* move = eng::MoveBy::create(riseTime, {0.f, rise});
    if (background) {
        // The background's rise ends on an empty step before the next one.
        bubble->runAction(eng::Sequence::create(eng::Spawn::create(grow, move), eng::CallFunc::create([] {}),
                                                eng::CallFunc::create(again)));
    } else {
        bubble->runAction(eng::Sequence::create(eng::Spawn::create(grow, eng::EaseSineIn::create(move)),
                                                eng::CallFunc::create(again)));
    }
}

void GameCommonActionMgr::fnFastUpBubble(eng::Node* parent, eng::Vec2 position, float duration, float direction,
                                         float scale, float rise) {
    if (parent == nullptr || lowSpecification()) return;
    if (!m_bBubbleSheet) {
        GameImageMgr::getShareGameImageMgr()->fnCreateBatchNode(kBubblePicture, parent);
        m_bBubbleSheet = true;
    }
    // Zero stands for the full height, so a rise of exactly zero cannot be asked for. With 1280
    // visible units it becomes 1330 before the conversion.
    const eng::Vec2 riseVector{0.f, rise == 0.f ? visibleHeight() + 50.f : rise};
    const float riseDistance = parent->convertToNodeSpace(riseVector).y;

    eng::Sprite* bubble = createImg(kBubblePicture);
    // Leaving before the record is built keeps a rule fnTick depends on: between ticks each record
    // holds a sprite, which it uses without a null test.
    if (bubble == nullptr) return;
    bubble->setAnchorPoint(kCentre);
    bubble->setPosition(position);
    bubble->setScale(static_cast<float>(random(40, 70)) * 0.01f * scale);
    bubble->setLocalZOrder(kFastBubbleZOrder);
    bubble->runAction(eng::MoveBy::create(duration, {0.f, riseDistance}));

    tagFASTMOVEBUBBLE record;
    record.pBubble = bubble;
    record.fOriginX = position.x;
    record.nStep = random(4, 8);
    record.nAmplitude = random(10, 30);
    // A negative step mirrors the sine, so the bubble first leans towards smaller x. Any other
    // direction value, negative ones included, leans towards larger x first.
    if (direction == 0.f) record.nStep = -record.nStep;

    parent->addChild(bubble);
    m_vecFastMoveBubble.push_back(std::move(record));
}

void GameCommonActionMgr::fnFastUpHeart(eng::Node* parent, eng::Vec2 position, bool flip) {
    if (parent == nullptr) return;
    if (!m_bHeartSheet) {
        GameImageMgr::getShareGameImageMgr()->fnCreateBatchNode(kHeartPicture, parent);
        m_bHeartSheet = true;
    }
    eng::Sprite* heart = createImg(kHeartPicture);
    if (heart == nullptr) return;
    heart->setAnchorPoint(kCentre);
    heart->setPosition(position);
    heart->setScale(0.3f);

    const float sway = flip ? -25.f : 25.f;
    // The four tracks run side by side and each lasts 0.8 s, so they end together. The two moves
    // add up: unflipped, the heart is 50 up and 25 to the right at 0.4 s, then 100 up and back
    // above its start at 0.8 s.
    eng::FiniteTimeAction* effect = eng::Spawn::create(
        eng::MoveBy::create(0.8f, {0.f, 100.f}),
        eng::Sequence::create(eng::MoveBy::create(0.4f, {sway, 0.f}), eng::MoveBy::create(0.4f, {-sway, 0.f})),
        eng::Sequence::create(eng::ScaleTo::create(0.2f, 0.5f), eng::DelayTime::create(0.4f),
                              eng::ScaleTo::create(0.2f, 0.f)),
        eng::Sequence::create(eng::DelayTime::create(0.4f), eng::FadeOut::create(0.4f)));
    // Removal follows the whole Spawn in an outer sequence; as a track inside it, it would run at
    // once and take the heart away at the start.
    heart->runAction(
        eng::Sequence::create(effect, eng::CallFuncN::create([this](eng::Node* node) { fnDestroyImg(node); })));
    parent->addChild(heart, kHeartZOrder);
}

void GameCommonActionMgr::fnGetCoinAction(eng::Node* parent, eng::Vec2 position, int amount) {
    if (parent == nullptr) return;
    eng::Node* container = eng::Node::create();
    float width = 0.f;
    float height = 0.f;

    // The caption hangs on the icon: without the coin picture neither is made, and an empty
    // container of size zero rises while the sound still plays.
    if (eng::Sprite* icon = createImg(kCoinPicture)) {
        icon->setAnchorPoint({0.f, 0.f});
        icon->setPosition({0.f, 0.f});
        icon->setScale(0.9f);
        width = icon->getContentSize().width * 0.9f;
        height = icon->getContentSize().height * 0.9f;
        icon->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::FadeOut::create(0.5f)));
        container->addChild(icon);

        char text[24];
        std::snprintf(text, sizeof text, "+%d", amount);
        eng::Label* label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
            text, "", 36.f, eng::Size(0.f, 0.f), eng::TextHAlignment::Left, eng::TextVAlignment::Bottom, false);
        if (label != nullptr) {
            label->setAnchorPoint({0.f, 0.5f});
            label->setPosition({width + 10.f, height * 0.5f});
            label->setTextColor(eng::Color4B(255, 255, 255, 255));
            height = std::max(height, label->getContentSize().height);
            width = width + label->getContentSize().width + 10.f;
            label->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::FadeOut::create(0.5f)));
            container->addChild(label);
        }
    }

    container->setAnchorPoint(kCentre);
    container->setContentSize(eng::Size(width, height));
    container->setPosition(position);
    auto destroy = [this](eng::Node* node) { fnDestroyImg(node); };
    container->runAction(
        eng::Sequence::create(eng::MoveBy::create(1.f, {0.f, 100.f}), eng::CallFuncN::create(destroy)));
    parent->addChild(container);
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Coins", 0);
}

void GameCommonActionMgr::fnDownAction(eng::Node* node, float delay) {
    if (node == nullptr) return;
    // Where the node stands now is where it lands, so a second call during the fall would take a
    // point in mid-air as home.
    const eng::Vec2 home = node->getPosition();
    node->setPosition({home.x, visibleHeight()});
    node->setVisible(true);
    node->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                          eng::EaseIn::create(eng::MoveTo::create(3.f, home), 0.55f)));
}

void GameCommonActionMgr::fnDestroyImg(eng::Node* node) {
    if (node != nullptr) node->removeFromParentAndCleanup(true);
}

// The sway advances per frame, not per second. Finished bubbles leave in one pass that keeps the rest in
// their order, rather than an erase from the middle for each.
void GameCommonActionMgr::fnTick(float /*dt*/) {
    // Write position for the records that stay. With three records and the middle one finished,
    // the first stays, the second is emptied, the third moves to slot 1 and the vector is cut to
    // 2.
    size_t kept = 0;
    // Thousands of bubbles' sprites do not stay in the cache from one frame to the next: each is then asked for
    // a few records before it is swayed.
    const size_t count = m_vecFastMoveBubble.size();
    // Keeps the look-ahead inside the vector: 1024 records give 1016, so the last request, at
    // 1015, reads record 1023. Smaller lists give 0 and skip it.
    const size_t prefetchEnd = count >= kPrefetchFrom ? count - kPrefetchAhead : 0;
    // The size is read on each turn, so records added during a clean-up are processed in this pass
    // too; with the old count, the final resize would cut them off.
    for (size_t i = 0; i < m_vecFastMoveBubble.size(); ++i) {
        if (i < prefetchEnd) __builtin_prefetch(m_vecFastMoveBubble[i + kPrefetchAhead].pBubble.get());
        tagFASTMOVEBUBBLE& record = m_vecFastMoveBubble[i];
        eng::Sprite* bubble = record.pBubble.get();
        if (bubble->getNumberOfRunningActions() > 0) {
            const float sway = std::sin(static_cast<float>(record.nAngle) * kDegreesToRadians) *
                               static_cast<float>(record.nAmplitude);
            // y is read back unchanged because the running move owns it. A step of 6 with
            // amplitude 20 reaches 90 degrees, 20 units off the start x, after 15 frames and comes
            // full circle after 60.
            bubble->setPosition({record.fOriginX + sway, bubble->getPosition().y});
            record.nAngle += record.nStep;
            if (kept != i) m_vecFastMoveBubble[kept] = std::move(m_vecFastMoveBubble[i]);
            ++kept;
        } else {
            bubble->removeFromParentAndCleanup(true);
            // By index: the clean-up may have added records and moved the storage.
            m_vecFastMoveBubble[i].pBubble = nullptr;
        }
    }
    m_vecFastMoveBubble.resize(kept);
}

void GameCommonActionMgr::fnFastUpBubbleAllDestroy() { m_vecFastMoveBubble.clear(); }

// Drops the records alone; the singleton pointer, its retain and the sheet flags stay, so the
// manager can go on being used.
void GameCommonActionMgr::fnDestroy() { m_vecFastMoveBubble.clear(); }

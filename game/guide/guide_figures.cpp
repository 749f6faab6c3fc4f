// GuideFigures: building, laying out and animating the guide character, its balloon, the arrows and the catcher.
#include "guide/guide_figures.h"

#include <string>

#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "data/game_data.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/log.h"
#include "engine/texture.h"

namespace lumareef {

namespace {

// Builds the guide character, its speech balloon and a touch catcher as nodes under a layer, and
// animates them. The character must be built before the balloon, which is its child and is placed
// from its size. After that, the usual path is to set the text, lay the balloon out around it and
// pop it in. Parts are held by reference and tested before use, so a picture that fails to load
// costs that part but not the rest. Arrows are the exception: they go to the caller's target and
// are not kept here.
constexpr float kArrowJumpHeight = 70.f;  // design units
constexpr float kArrowJumpSeconds = 0.8f;
constexpr float kGlowGlobalZ = 2.f;
// Fixed rather than taken from the style: it puts the tail above the tutorial's balloon at 1 and
// level with the guides' balloon at 2.
constexpr float kTailGlobalZ = 2.f;
// Only the starting value, since showCatcher sets a new one each time.
constexpr float kCatcherGlobalZ = 1.f;
constexpr float kEnglishExtraLineHeight = 10.f;

// Logs and returns, so each caller must itself skip the missing part or leave early.
void skipped(const char* what) { eng::log("### guide figure missing %s ###", what); }

}  // namespace

// Only lets go of the references; nodes still attached stay in the layer. Call dropAll first if
// they should leave the screen.
GuideFigures::~GuideFigures() = default;

// The layer is kept as a plain pointer that designPoint reads later, so it must outlive that use.
// The character node itself draws nothing; it carries the skeleton, the bubbles and later the
// balloon, so moving it moves them all.
void GuideFigures::buildCharacter(eng::Node* layer) {
    if (m_pCharacter || layer == nullptr) return;
    m_pLayer = layer;
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    eng::Node* character = eng::Node::create();
    character->setAnchorPoint({0.5f, 0.5f});
    character->setScale(GameMath::getShareGameMath()->fnScreenViewSizeScale());
    m_pCharacter = character;

    skel::SkeletonAnimation* skeleton = images->fnCreateSpine(kSkeletonJson, kSkeletonAtlas, 1.f);
    if (skeleton != nullptr) {
        // The skeleton gives the character its size. This has to come before the bubbles and the
        // balloon, which are both placed from that size.
        character->setContentSize(images->fnSpineSize(skeleton).size);
        skeleton->setAnchorPoint({0.5f, 0.5f});
        skeleton->setPosition(character->getContentSize().width * 0.5f, character->getContentSize().height * 0.5f);
        skeleton->setAnimation(0, "normal", true);
        if (m_style.skeletonGlobalZ) skeleton->setGlobalZOrder(*m_style.skeletonGlobalZ);
        character->addChild(skeleton);
        m_pSkeleton = skeleton;
    } else {
        skipped(kSkeletonJson);
    }

    eng::ParticleSystem* bubble = images->fnParticleCreateImg(kParticle);
    if (bubble != nullptr) {
        bubble->setAnchorPoint({0.5f, 0.5f});
        bubble->setPosition(character->getContentSize().width * 0.5f, character->getContentSize().height * 0.5f);
        bubble->setGlobalZOrder(m_style.particleGlobalZ);
        if (m_style.particleTexture != nullptr) {
            // If the texture can't be loaded, the particle keeps the one it came with.
            if (eng::Texture2D* texture = eng::TextureCache::instance().addImage(m_style.particleTexture))
                bubble->setTexture(texture);
        }
        character->addChild(bubble);
        m_pBubble = bubble;
    } else {
        skipped(kParticle);
    }

    if (m_style.firstPosition) character->setPosition(*m_style.firstPosition);
    layer->addChild(character);
}

// The text, font setup and line height are fixed for the language current at this moment, so a
// language change needs dropBalloon and then another build.
void GuideFigures::buildBalloon() {
    if (m_pBalloon || !m_pCharacter) return;
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    // The second rectangle is the part that stretches. In the 124 by 124 picture it leaves fixed
    // borders of 30 and 27 across (124 - 30 - 67) and 36 and 28 down (124 - 36 - 60), so the
    // corners keep their shape at any balloon size.
    eng::Scale9Sprite* balloon =
        images->fnScale9SpriteCreateImg(kBalloon, eng::Rect(0.f, 0.f, 124.f, 124.f), eng::Rect(30.f, 36.f, 67.f, 60.f),
                                        false);
    if (balloon == nullptr) {
        skipped(kBalloon);  // and with it its label and tail
        return;
    }
    // Anchored at the bottom middle, so the balloon grows upward out of its tail when popInBalloon
    // scales it.
    balloon->setAnchorPoint({0.5f, 0.f});
    balloon->setOpacity(uint8_t(kBalloonOpacity));
    balloon->setGlobalZOrder(m_style.balloonGlobalZ);

    GameLabelMgr* labels = GameLabelMgr::getShareGameLabelMgr();
    eng::Label* label =
        labels->fnLabelCreate(GameData::getShareGameData()->fnFindLanguageByIndex(kFirstText), GameLabelMgr::kOwnFontFile,
                              30.f, eng::Size(), eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    if (label != nullptr) {
        label->setAnchorPoint({0.5f, 0.5f});
        label->setGlobalZOrder(m_style.balloonGlobalZ);
        if (labels->fnGetCurrentLanguage() == "en") label->setLineHeight(label->getLineHeight() + kEnglishExtraLineHeight);
        balloon->addChild(label);
        m_pLabel = label;
    } else {
        skipped("balloon label");
    }

    eng::Sprite* tail = images->fnCreateImg(kTail, false, false, false, false);
    float tailHeight = 0.f;
    if (tail != nullptr) {
        tail->setAnchorPoint({0.5f, 1.f});
        tail->setGlobalZOrder(kTailGlobalZ);
        tailHeight = tail->getContentSize().height;
        balloon->addChild(tail);
        m_pTail = tail;
    } else {
        skipped(kTail);
    }

    const eng::Size& node = m_pCharacter->getContentSize();
    // Raised by the tail's height because the tail hangs below the balloon. With a character 400
    // high and a tail of 40, the balloon's bottom is at 340 and the tail's tip ends near 300,
    // three quarters up the character.
    balloon->setPosition(node.width * 0.5f, node.height * 0.75f + tailHeight);
    m_pCharacter->addChild(balloon);
    m_pBalloon = balloon;
}

void GuideFigures::buildCatcher(eng::Node* layer, CatcherTouch onTouch) {
    if (m_pCatcher || layer == nullptr) return;
    m_pLayer = layer;
    eng::ui::Button* catcher = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        "", "", "", eng::ui::Widget::TextureResType::LOCAL, false, false);
    if (catcher == nullptr) {
        skipped("touch catcher");
        return;
    }
    catcher->setAnchorPoint({0.f, 0.f});
    catcher->setPosition(0.f, 0.f);
    // Lets the button keep the size set next, the whole layer, instead of adapting to its own
    // content.
    catcher->ignoreContentAdaptWithSize(false);
    catcher->setContentSize(layer->getContentSize());
    catcher->setGlobalZOrder(kCatcherGlobalZ);
    catcher->setVisible(false);
    catcher->addTouchEventListener(std::move(onTouch));
    layer->addChild(catcher);
    m_pCatcher = catcher;
}

// The label and tail are children of the balloon and leave with it. The references must be cleared
// too, or buildBalloon would take the balloon as still there and do nothing.
void GuideFigures::dropBalloon() {
    if (m_pBalloon) m_pBalloon->removeFromParentAndCleanup(true);
    m_pBalloon.reset();
    m_pLabel.reset();
    m_pTail.reset();
}

void GuideFigures::dropAll() {
    dropBalloon();
    if (m_pCharacter) m_pCharacter->removeFromParentAndCleanup(true);
    if (m_pCatcher) m_pCatcher->removeFromParentAndCleanup(true);
    m_pCharacter.reset();
    m_pSkeleton.reset();
    m_pBubble.reset();
    m_pCatcher.reset();
}

void GuideFigures::setText(int languageIndex) {
    if (m_pLabel) m_pLabel->setString(GameData::getShareGameData()->fnFindLanguageByIndex(languageIndex));
}

// Reads the label's size, so call it after setText. An English label of 200 by 50 gives a balloon
// of 280 by 70 with the label at (140, 31); Korean gives 260 by 65, other languages 240 by 70.
void GuideFigures::layoutBalloon() {
    if (!m_pLabel || !m_pBalloon || !m_pTail) return;
    const std::string& language = GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage();
    const eng::Size label = m_pLabel->getContentSize();
    // English and Korean set in the game's own font need a little more room and sit a little low.
    const bool ownFont = language == "en" || language == "ko";
    const float grow = language == "en" ? 1.4f : 1.3f;
    const eng::Size size = ownFont ? eng::Size(label.width * grow, label.height * grow)
                                   : eng::Size(label.width * 1.2f, label.height * 1.4f);
    m_pBalloon->setContentSize(size);
    m_pLabel->setPosition(size.width * 0.5f, size.height * 0.5f - (ownFont ? 4.f : 0.f));
    // The tail's top edge sits 3 units inside the balloon, so no gap shows between them.
    m_pTail->setPosition(size.width * 0.5f, 3.f);
}

void GuideFigures::popInBalloon(float delay, int sounds, float soundWait) {
    if (!m_pBalloon) return;
    // Ends an earlier pop-in that is still running, which would otherwise fight over scale and
    // visibility.
    m_pBalloon->stopAllActions();
    m_pBalloon->setScale(0.f);
    m_pBalloon->setVisible(false);
    std::vector<eng::FiniteTimeAction*> steps;
    if (delay > 0.f) steps.push_back(eng::DelayTime::create(delay));
    steps.push_back(eng::Show::create());
    if (soundWait > 0.f) steps.push_back(eng::DelayTime::create(soundWait));
    // These calls take no time, so two sounds start together. The bounce after them lasts 0.6
    // seconds, making the whole run delay + soundWait + 0.6.
    for (int i = 0; i < sounds; ++i) steps.push_back(eng::CallFunc::create(&GuideFigures::playBalloonSound));
    steps.push_back(eng::ScaleTo::create(0.3f, 1.1f));
    steps.push_back(eng::ScaleTo::create(0.2f, 0.9f));
    steps.push_back(eng::ScaleTo::create(0.1f, 1.f));
    m_pBalloon->runAction(eng::Sequence::create(steps));
}

void GuideFigures::hideBalloon() {
    if (!m_pBalloon) return;
    // Without this, a pop-in still waiting out its delay would show the balloon again.
    m_pBalloon->stopAllActions();
    m_pBalloon->setVisible(false);
}

void GuideFigures::restartBubble() {
    if (!m_pBubble) return;
    if (m_style.restartShowsParticle) m_pBubble->setVisible(true);
    m_pBubble->resetSystem();
}

void GuideFigures::playGreeting() {
    if (!m_pSkeleton) return;
    // Set before the animations are queued, so the change back to "normal" blends over 0.4
    // seconds. The change into "normal2" gets no mix here.
    m_pSkeleton->setMix("normal2", "normal", 0.4f);
    m_pSkeleton->setAnimation(0, "normal2", false);
    m_pSkeleton->addAnimation(0, "normal", true, 0.f);
}

eng::FiniteTimeAction* GuideFigures::moveAction(eng::Vec2 to, float seconds, float delay, bool eased) {
    std::vector<eng::FiniteTimeAction*> steps;
    if (delay > 0.f) steps.push_back(eng::DelayTime::create(delay));
    // The action holds this object's address, so the object must outlive it.
    steps.push_back(eng::CallFunc::create([this] { restartBubble(); }));
    eng::ActionInterval* move = eng::MoveTo::create(seconds, to);
    steps.push_back(eased ? static_cast<eng::ActionInterval*>(eng::EaseSineIn::create(move)) : move);
    return eng::Sequence::create(steps);
}

eng::Vec2 GuideFigures::designPoint(eng::Vec2 design) const {
    // Before any layer is known, the design screen size stands in for it.
    const eng::Size parent = m_pLayer != nullptr ? m_pLayer->getContentSize() : eng::Size(720.f, 1280.f);
    return GameMath::getShareGameMath()->fnDisPlaySizeToPos(parent, design);
}

float GuideFigures::moveSeconds(eng::Vec2 a, eng::Vec2 b, float speed) {
    return GameMath::getShareGameMath()->fnMoveTimeCalculator(a, b, speed);
}

void GuideFigures::showCatcher(float globalZ) {
    if (!m_pCatcher) return;
    m_pCatcher->setGlobalZOrder(globalZ);
    m_pCatcher->setVisible(true);
}

void GuideFigures::hideCatcher() {
    if (m_pCatcher) m_pCatcher->setVisible(false);
}

// The target holds the arrow as a child and the caller gets a reference as well. dropAll does not
// touch it, so the caller has to remove it.
eng::RefPtr<eng::Sprite> GuideFigures::hangArrow(eng::Node* target, const GuideArrowSpec& spec) const {
    if (target == nullptr) return {};
    const bool down = spec.kind == GuideArrowKind::Down;
    const char* picture = down ? kArrowDown : kArrowUp;
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    eng::Sprite* arrow = images->fnCreateImg(picture, false, false, false, false);
    if (arrow == nullptr) {
        skipped(picture);
        return {};
    }
    const eng::Size& box = target->getContentSize();
    // Used as a divisor below, so a scale of 0 is replaced by 1.
    const float scale = spec.targetScale != 0.f ? spec.targetScale : 1.f;
    arrow->setAnchorPoint(down ? eng::Vec2(0.5f, 0.f) : eng::Vec2(0.5f, 1.f));
    arrow->setPosition(box.width * 0.5f, down ? box.height * spec.heightFactor : 0.f);
    arrow->setGlobalZOrder(spec.globalZ.value_or(m_style.arrowGlobalZ));
    if (spec.startScaled) arrow->setScale(1.f / scale);
    arrow->setVisible(!spec.hidden);

    std::vector<eng::FiniteTimeAction*> bounce;
    // With no displacement the jump lands where it started, and a negative height sends it
    // downward.
    bounce.push_back(eng::JumpBy::create(kArrowJumpSeconds, eng::Vec2(), down ? kArrowJumpHeight : -kArrowJumpHeight, 1));
    if (spec.sound) bounce.push_back(eng::CallFunc::create(&GuideFigures::playArrowSound));
    // Dividing by the target's scale cancels it: at 0.5 the arrow goes to 2.6 by 1.4, which shows
    // as 1.3 by 0.7. The loop never returns to an even scale, so later jumps keep the 1.1 by 0.9
    // shape.
    bounce.push_back(eng::ScaleTo::create(0.2f, 1.3f / scale, 0.7f / scale));
    bounce.push_back(eng::ScaleTo::create(0.1f, 1.1f / scale, 0.9f / scale));
    arrow->runAction(eng::RepeatForever::create(eng::Sequence::create(bounce)));

    if (eng::Sprite* glow = images->fnCreateImg(picture, false, false, false, false)) {
        glow->setAnchorPoint({0.f, 0.f});
        glow->setPosition(0.f, 0.f);
        glow->setOpacity(0);
        glow->setGlobalZOrder(kGlowGlobalZ);
        // The fades take 0.8 + 0.3 seconds, the same 1.1 as the jump and both squashes, so the
        // glow is brightest as the arrow lands. Change one set of times and the other must follow.
        glow->runAction(
            eng::RepeatForever::create(eng::Sequence::create(eng::FadeIn::create(0.8f), eng::FadeOut::create(0.3f))));
        arrow->addChild(glow);
    }
    target->addChild(arrow);
    return arrow;
}

void GuideFigures::playBalloonSound() { GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Select", 0); }
void GuideFigures::playArrowSound() { GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Point", 0); }

}  // namespace lumareef

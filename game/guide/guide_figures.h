// GuideFigures: the guide character with its bubbles, the speech balloon, the bouncing arrows and the invisible
// touch catcher that the tutorial and the guides both show; each manager owns one set, styled by its own values.
#pragma once

#include <functional>
#include <optional>

#include "engine/action.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/ref.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/types.h"
#include "engine/ui/button.h"
#include "skeleton/skeleton_animation.h"

namespace lumareef {

// Where the two managers differ.
struct GuideFiguresStyle {
    bool builtAtConstruction = false;          // else at the first step
    std::optional<eng::Vec2> firstPosition{};    // the character's place in the layer before anything moves it
    std::optional<float> skeletonGlobalZ{};      // none: the engine's default
    float particleGlobalZ = 0.f;
    const char* particleTexture = nullptr;     // a cached texture put on the particle; null: as loaded
    bool restartShowsParticle = false;
    float balloonGlobalZ = 0.f;                // the balloon and its label
    float arrowGlobalZ = 0.f;                  // unless the caller says otherwise
};

inline constexpr GuideFiguresStyle kGuideManagerStyle{
    .builtAtConstruction = true,
    .firstPosition = eng::Vec2(-300.f, 0.f),
    .particleGlobalZ = 2.f,
    .balloonGlobalZ = 2.f,
    .arrowGlobalZ = 3.f,
};
inline constexpr GuideFiguresStyle kTutorialManagerStyle{
    .skeletonGlobalZ = 1.f,
    .particleGlobalZ = 1.f,
    .particleTexture = "img/Particles/CrabBubble.png",
    .restartShowsParticle = true,
    .balloonGlobalZ = 1.f,
    .arrowGlobalZ = 2.f,
};

enum class GuideArrowKind {
    Down,  // on top of the target, pointing down at it, bouncing upward
    Up,    // under the target, pointing up at it, bouncing downward
};

struct GuideArrowSpec {
    GuideArrowKind kind = GuideArrowKind::Down;
    std::optional<float> globalZ{};  // none: the style's
    float heightFactor = 1.f;      // of the target's height, for an arrow down
    // The target's own scale, undone on the arrow so that it keeps its size on screen.
    float targetScale = 1.f;
    bool startScaled = false;  // also start at 1 / targetScale, not only squash by it
    bool hidden = false;
    bool sound = true;
};

class GuideFigures {
public:
    using CatcherTouch = std::function<void(eng::Ref*, eng::ui::Widget::TouchEventType)>;

    static constexpr const char* kSkeletonJson = "tutorial/sea_urchin.json";
    static constexpr const char* kSkeletonAtlas = "tutorial/sea_urchin.atlas";
    static constexpr const char* kParticle = "Particles/CrabBubble.plist";
    static constexpr const char* kBalloon = "tutorial/ballon.png";
    static constexpr const char* kTail = "tutorial/ballon_arrow.png";
    static constexpr const char* kArrowDown = "tutorial/arrow.png";
    static constexpr const char* kArrowUp = "tutorial/arrow2.png";
    static constexpr int kFirstText = 157;
    static constexpr float kBalloonOpacity = 229.f;

    explicit GuideFigures(const GuideFiguresStyle& style) : m_style(style) {}
    GuideFigures(const GuideFigures&) = delete;
    GuideFigures& operator=(const GuideFigures&) = delete;
    ~GuideFigures();

    const GuideFiguresStyle& style() const { return m_style; }

    // Each builds its part unless it exists; the balloon needs the character.
    void buildCharacter(eng::Node* layer);
    void buildBalloon();
    void buildCatcher(eng::Node* layer, CatcherTouch onTouch);
    // Takes the balloon off the character; the next buildBalloon makes it again in the current language.
    void dropBalloon();
    // Takes the character and the catcher off the layer and forgets every part.
    void dropAll();

    eng::Node* character() const { return m_pCharacter.get(); }
    skel::SkeletonAnimation* skeleton() const { return m_pSkeleton.get(); }
    eng::ParticleSystem* bubble() const { return m_pBubble.get(); }
    eng::Scale9Sprite* balloon() const { return m_pBalloon.get(); }
    eng::Label* label() const { return m_pLabel.get(); }
    eng::Sprite* tail() const { return m_pTail.get(); }
    eng::ui::Button* catcher() const { return m_pCatcher.get(); }

    // --- balloon ---
    void setText(int languageIndex);
    // Sizes the balloon around its label by the label service's language; skipped without label or balloon.
    void layoutBalloon();
    // Hidden at scale 0, then after `delay` shown with its sound (played `sounds` times at once) and a bounce;
    // `soundWait` seconds may stand between the showing and the sound.
    void popInBalloon(float delay, int sounds, float soundWait = 0.f);
    void hideBalloon();

    // --- character ---
    // Starts the bubbles over (the tutorial also shows them first).
    void restartBubble();
    // The greeting: "normal2" once, mixed back into "normal" looping.
    void playGreeting();
    // `delay` (when positive), the bubbles' restart, then the move; linear unless eased (sine in).
    eng::FiniteTimeAction* moveAction(eng::Vec2 to, float seconds, float delay, bool eased);
    // A design point mapped into the layer the character stands in.
    eng::Vec2 designPoint(eng::Vec2 design) const;
    // The time from a to b at a speed in design units per second.
    static float moveSeconds(eng::Vec2 a, eng::Vec2 b, float speed);

    // --- catcher ---
    void showCatcher(float globalZ);
    void hideCatcher();

    // --- arrows ---
    // Hangs an arrow on the target with its bounce and glow; null without a target or its picture.
    eng::RefPtr<eng::Sprite> hangArrow(eng::Node* target, const GuideArrowSpec& spec) const;

    static void playBalloonSound();
    static void playArrowSound();

private:
    GuideFiguresStyle m_style;
    eng::Node* m_pLayer = nullptr;  // the layer that owns these figures and holds the character and catcher
    eng::RefPtr<eng::Node> m_pCharacter;
    eng::RefPtr<skel::SkeletonAnimation> m_pSkeleton;
    eng::RefPtr<eng::ParticleSystem> m_pBubble;
    eng::RefPtr<eng::Scale9Sprite> m_pBalloon;
    eng::RefPtr<eng::Label> m_pLabel;
    eng::RefPtr<eng::Sprite> m_pTail;
    eng::RefPtr<eng::ui::Button> m_pCatcher;
};

}  // namespace lumareef

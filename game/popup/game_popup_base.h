// GamePopupBase: the layer under every popup: curtain, frame, buttons, event decoration, open and close animations.
#pragma once

#include <array>
#include <string>

#include "engine/event.h"
#include "engine/scene.h"
#include "engine/types.h"
#include "engine/ui/scroll_view.h"
#include "popup/popup_numbers.h"

namespace eng {
class Animation;
class Label;
class Scale9Sprite;
class Sprite;
namespace ui {
class Button;
class ListView;
}  // namespace ui
}  // namespace eng

class GamePopupBase : public eng::Layer {
public:
    static constexpr int kScrollViewCount = 4;
    static constexpr int kFireworkCount = 3;

    // Full screen at the origin, autoreleased: the popup manager's child link keeps it alive.
    GamePopupBase();
    ~GamePopupBase() override;

    // --- builders (each skips what it cannot create; those on the frame need the frame) ---
    // Sizes and positions are design units; the frame's own content uses the frame's coordinates.
    virtual void fnCreateCurtain();
    virtual void fnCreatePopupBG(std::string title, eng::Size size, eng::Color3B frameColour, bool underline,
                                 float bottomHeight, eng::Color3B bottomColour);
    // The same frame from the caller's nine-slice sprite; no bottom panel; only the ghost event decoration.
    virtual void fnCreatePopupBGForOther(eng::Scale9Sprite* frame, eng::Size size, eng::Color3B colour,
                                         std::string title, bool underline);
    virtual void fnCreateScroll(eng::Size size, eng::Vec2 position, float itemsMargin,
                                eng::ui::ScrollView::Direction direction);
    // Stops the curtain's actions and shows or hides it.
    virtual void fnCurtainVisible(bool visible);
    virtual void fnTwoBtnCreate(eng::Size leftSize, eng::Color3B rightNormal, eng::Color3B rightDisabled,
                                eng::Color3B leftNormal, eng::Color3B leftDisabled);
    virtual void fnOneBtnBGCreate(eng::Size size, eng::Color3B normal, eng::Color3B disabled);
    // A reward offer made for this popup has been delivered; popups that make offers pay it.
    virtual void fnCompleteWatchRewardADS() {}

    virtual eng::ui::Button* getOKBtn() const { return m_pOKBtn; }
    virtual void setOKBtn(eng::ui::Button* button) { m_pOKBtn = button; }
    // Seconds the frame waits before it pops in.
    virtual float getPopupOpenDelayTime() const { return m_fPopupOpenDelayTime; }
    virtual void setPopupOpenDelayTime(float seconds) { m_fPopupOpenDelayTime = seconds; }
    // The next visibility change is instant, silent and releases nothing; that change clears it.
    virtual bool getCloseNoAction() const { return m_bCloseNoAction; }
    virtual void setCloseNoAction(bool on) { m_bCloseNoAction = on; }
    virtual bool getNotGuidePlay() const { return m_bNotGuidePlay; }
    virtual void setNotGuidePlay(bool on) { m_bNotGuidePlay = on; }
    // Set from the start of the close animation on; every later visibility change is ignored.
    virtual bool getCloseAction() const { return m_bCloseAction; }
    virtual void setCloseAction(bool on) { m_bCloseAction = on; }
    // The frame itself stays transparent on opening; its content still fades in.
    virtual bool getNotAlphaAction() const { return m_bNotAlphaAction; }
    virtual void setNotAlphaAction(bool on) { m_bNotAlphaAction = on; }

    // true opens with the sound and the pop-in, false closes with the sound and the scale-out.
    void setVisible(bool visible) override;

    // The popup claims and swallows every touch while it is shown and enabled. The claim sits behind
    // everything the popup shows, so its own buttons and lists still take their touches first.
    void setTouchEnabled(bool enabled) override;
    bool isTouchEnabled() const { return m_pTouchListener != nullptr; }
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    // --- non-virtual operations ---
    // Moves a firework to a new random place on the decoration (EventSkin 3 only).
    void fnPopupRepeatAction(eng::Node* node);
    // Fades the node and all its descendants in from transparent.
    void fnPopupOpenAction(eng::Node* node);
    // Fades the node and all its descendants out after a short wait.
    void fnPopupCloseAction(eng::Node* node);
    // The end of the close animation: hidden, scale reset, released by the manager.
    void fnHideAction();
    // The list and scroll views react only while the popup's own touch is enabled.
    void fnScrollEnable();
    // Stores the kind and shows or hides the event decoration by kind.
    void fnSetPopupNumber(ePOPUP_NUMBER number);
    // The frame's rectangle in the popup's coordinates; the empty rectangle without a frame.
    eng::Rect fnGetPopupRect() const;
    // The frame, where built, at that opacity, which the opening's fade then leaves as it is.
    void fnKeepFrameOpacity(uint8_t opacity);

    ePOPUP_NUMBER getPopupNumber() const { return m_ePopupNumber; }
    // The built parts, for the subclasses and for tests; each null until built.
    eng::Sprite* getCurtain() const { return m_pCurtain; }
    eng::Scale9Sprite* getPopupBG() const { return m_pPopupBG; }
    eng::Scale9Sprite* getPopupBottomBG() const { return m_pPopupBottomBG; }
    eng::Sprite* getTitleLine() const { return m_pTitleLine; }
    eng::ui::Button* getCloseBtn() const { return m_pCloseBtn; }
    eng::ui::ListView* getListView() const { return m_pListView; }
    eng::ui::ScrollView* getScrollView(int index) const;
    eng::ui::Button* getRightHalfBtn() const { return m_pRightHalfBtn; }
    eng::ui::Button* getLeftHalfBtn() const { return m_pLeftHalfBtn; }
    eng::Label* getTitleLabel() const { return m_pTitleLB; }
    eng::Sprite* getEventDeco() const { return m_pEventDeco; }
    eng::Sprite* getFirework(int index) const;

    const char* typeName() const override { return "GamePopupBase"; }

protected:
    // Plain references into the popup's own tree, which owns the nodes.
    eng::Sprite* m_pCurtain = nullptr;
    eng::Scale9Sprite* m_pPopupBG = nullptr;
    eng::Scale9Sprite* m_pPopupBottomBG = nullptr;
    eng::Sprite* m_pTitleLine = nullptr;
    eng::ui::Button* m_pCloseBtn = nullptr;
    eng::ui::ListView* m_pListView = nullptr;
    std::array<eng::ui::ScrollView*, kScrollViewCount> m_pScrollView{};
    eng::ui::Button* m_pRightHalfBtn = nullptr;
    eng::ui::Button* m_pLeftHalfBtn = nullptr;
    eng::ui::Button* m_pOKBtn = nullptr;
    eng::Label* m_pTitleLB = nullptr;
    eng::Sprite* m_pEventDeco = nullptr;
    std::array<eng::Animation*, kFireworkCount> m_pFireworkAnimation{};  // retained by the popup
    std::array<eng::Sprite*, kFireworkCount> m_pFirework{};
    int32_t m_nValue = 0;  // free for a subclass
    float m_fPopupOpenDelayTime = 0.f;
    bool m_bCloseNoAction = false;
    bool m_bNotGuidePlay = false;
    bool m_bKeepFrameOpacity = false;  // the open animation leaves the frame's own opacity alone
    ePOPUP_NUMBER m_ePopupNumber = ePOPUP_NUMBER_NONE;
    bool m_bCloseAction = false;
    bool m_bNotAlphaAction = false;

private:
    void fnAddFrame(eng::Scale9Sprite* frame, eng::Size size, eng::Color3B colour);
    void fnCreateEventDeco(bool ghostSkinOnly);
    void fnCreateFireworks(const std::string& folder);
    void fnAddTitle(const std::string& title, bool underline);
    eng::Vec2 fnRandomDecoPoint() const;

    eng::Node* m_pTouchCatcher = nullptr;                     // lowest child; carries the popup's own touch claim
    eng::EventListenerTouchOneByOne* m_pTouchListener = nullptr;  // retained while enabled
};

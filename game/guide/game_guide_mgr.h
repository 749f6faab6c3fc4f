// GameGuideMgr: the layer of the one-time guides: the character walks in, speaks, points at a button or a
// decoration, and leaves on a touch, after a time or when the hub ends it.
#pragma once

#include <array>

#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui/widget.h"
#include "guide/guide_figures.h"
#include "guide/guide_kind_table.h"
#include "guide/guide_kinds.h"

namespace eng::ui {
class Button;
}

class GameGuideMgr : public eng::Layer {
public:
    // Creates the manager on first use and hangs it on the hub at z-order 3000 once the hub exists. It keeps
    // itself alive.
    // Inline: the frame asks for it inside its loops.
    static GameGuideMgr* getShareGameGuideMgr() {
        return sm_pGameGuideMgr != nullptr ? sm_pGameGuideMgr : createShareGameGuideMgr();
    }
    static GameGuideMgr* createShareGameGuideMgr();
    static GameGuideMgr* sm_pGameGuideMgr;

    bool init() override;
    // Builds the character, the balloon and the catcher and reads the shown flags.
    void fnInit();

    // Starts a guide, drops it, or marks it without showing, by the guide's row and the situation.
    void fnGuideSetting(eGUIDE_KIND kind);
    // The guides' timers.
    void fnGuideTick(float dt);
    // A touch on the screen (the catcher; the hub and the result panel call it with (null, touch ended)).
    void fnTouch(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    // A button is about to act: ends the guides that point at buttons.
    void fnNotGuideTouch();
    // The play button ends a play guide still running after the button touch, even during an animation.
    void fnMoveingTurn();
    // Ends any guide at once, without animation.
    void fnGuildFinishNow();
    // Takes the arrow off the puzzle panel's button before the panel goes.
    void fnGuide8Arrow();
    // Forgets the arrow hung on the aquarium panel, which went with the panel.
    void fnArrowinit();
    // Drops the balloon so that the next guide builds it in the current language.
    void fnChangeLanguage();

    // The end of every entry and exit animation.
    void fnTutorialActionEnd();
    void fnArrowShow();
    // The hint button shows the free hint's price.
    void fnHintCoinZERO();
    void fnCrabBubbleRestart();
    void fnBallonOpenSound();
    void fnArrowSound();
    void fnCrapAniFun();

    // The nodes the guides point at, registered by the aquarium and puzzle panels; null while none is.
    virtual eng::Node* getAquariumLevel() const { return m_pAquariumLevel; }
    virtual void setAquariumLevel(eng::Node* node) { m_pAquariumLevel = node; }
    virtual eng::ui::Button* getGameBtn() const { return m_pGameBtn; }
    virtual void setGameBtn(eng::ui::Button* button) { m_pGameBtn = button; }
    virtual eng::ui::Button* getFeedBtn() const { return m_pFeedBtn; }
    virtual void setFeedBtn(eng::ui::Button* button) { m_pFeedBtn = button; }
    virtual eng::ui::Button* getHomeBtn() const { return m_pHomeBtn; }
    virtual void setHomeBtn(eng::ui::Button* button) { m_pHomeBtn = button; }
    virtual eng::Node* getFishChildBtn() const { return m_pFishChildBtn; }
    virtual void setFishChildBtn(eng::Node* node) { m_pFishChildBtn = node; }
    virtual eng::ui::Button* getAquariumBtn() const { return m_pAquariumBtn; }
    virtual void setAquariumBtn(eng::ui::Button* button) { m_pAquariumBtn = button; }
    virtual eng::ui::Button* getQuestOpenBtn() const { return m_pQuestOpenBtn; }
    virtual void setQuestOpenBtn(eng::ui::Button* button) { m_pQuestOpenBtn = button; }
    virtual eng::ui::Button* getHintBtn() const { return m_pHintBtn; }
    virtual void setHintBtn(eng::ui::Button* button) { m_pHintBtn = button; }
    // True while an entry or exit animation runs.
    virtual bool getAction() const { return m_bAction; }
    virtual void setAction(bool on) { m_bAction = on; }
    virtual bool getOnceView() const { return m_bOnceView; }
    virtual void setOnceView(bool on) { m_bOnceView = on; }
    virtual bool getAquariumOnceView() const { return m_bAquariumOnceView; }
    virtual void setAquariumOnceView(bool on) { m_bAquariumOnceView = on; }
    virtual int getCurrentLevel() const { return m_nCurrentLevel; }
    virtual void setCurrentLevel(int level) { m_nCurrentLevel = level; }
    // The play guide while its exit after a button touch runs; none otherwise.
    virtual eGUIDE_KIND getBeforeGuideKind() const { return m_eBeforeGuideKind; }
    virtual void setBeforeGuideKind(eGUIDE_KIND kind) { m_eBeforeGuideKind = kind; }
    // Set when the shop guide ends; the shop's first slots show their first-purchase arrow and clear it.
    virtual bool getFirstDecoIndecator() const { return m_bFirstDecoIndecator; }
    virtual void setFirstDecoIndecator(bool on) { m_bFirstDecoIndecator = on; }

    // The running guide's arrow; null when it has none.
    eng::Sprite* getArrow() const { return m_pArrow.get(); }
    const lumareef::GuideFigures& figures() const { return m_figures; }
    bool getTextSwitched() const { return m_bTextSwitched; }
    float getElapsed() const { return m_fElapsed; }

    const char* typeName() const override { return "GameGuideMgr"; }

    // Read and written directly by the hub and the popup manager.
    eGUIDE_KIND m_eGuideKind = eGUIDE_KIND_NONE;             // the running guide
    std::array<bool, eGUIDE_KIND_NONE> m_bGuideShown{};      // by kind; stored under "guide_%02d" for some kinds
    // The play guide's shown flag under the name the hub uses: set, the idle guide is not offered; the hub
    // clears it on every puzzle frame, so the guide can come back after a game.
    bool& m_bPlayGuideDone = m_bGuideShown[eGUIDE_KIND_PLAY];

protected:
    ~GameGuideMgr() override;

private:
    bool contextAllows(const lumareef::GuideKindRow& row) const;
    void refuse(const lumareef::GuideKindRow& row);
    void start(const lumareef::GuideKindRow& row);
    void markShownAndStore(eGUIDE_KIND kind);
    eng::Vec2 entryPoint(const lumareef::GuideKindRow& row) const;
    void hangArrow(const lumareef::GuideKindRow& row);
    // Every ending but the forced one: the arrow goes and the character walks out.
    void exit(const lumareef::GuideExit& way);
    void removeArrow();
    void switchText();

    lumareef::GuideFigures m_figures{lumareef::kGuideManagerStyle};
    // Retained: the target it hangs on may go first.
    eng::RefPtr<eng::Sprite> m_pArrow;

    // Plain pointers: the nodes belong to the panels, which clear them when they go.
    eng::Node* m_pAquariumLevel = nullptr;
    eng::ui::Button* m_pGameBtn = nullptr;
    eng::ui::Button* m_pFeedBtn = nullptr;
    eng::ui::Button* m_pHomeBtn = nullptr;
    eng::Node* m_pFishChildBtn = nullptr;
    eng::ui::Button* m_pAquariumBtn = nullptr;
    eng::ui::Button* m_pQuestOpenBtn = nullptr;
    eng::ui::Button* m_pHintBtn = nullptr;

    bool m_bAction = false;
    bool m_bTextSwitched = false;
    float m_fElapsed = 0.f;  // seconds since the running guide's entry ended
    int m_nCurrentLevel = 0;
    eGUIDE_KIND m_eBeforeGuideKind = eGUIDE_KIND_NONE;
    bool m_bOnceView = false;
    bool m_bAquariumOnceView = false;
    bool m_bFirstDecoIndecator = false;
};

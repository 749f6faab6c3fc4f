// GameGuideMgr: the layer of the one-time guides (balloon, arrow and guide character).
#pragma once

#include <array>

#include "engine/scene.h"
#include "engine/ui/widget.h"
#include "guide/guide_kinds.h"

namespace eng::ui {
class Button;
}

class GameGuideMgr : public eng::Layer {
public:
    // Creates the manager on first use. It keeps itself alive; the hub adds it as its child at z-order 3000.
    static GameGuideMgr* getShareGameGuideMgr();
    static GameGuideMgr* sm_pGameGuideMgr;

    bool init() override;

    // Starts the guide of that kind when the tutorial is finished and no guide runs.
    void fnGuideSetting(eGUIDE_KIND kind);
    void fnGuideTick(float dt);
    // Called with (null, touch ended) to dismiss the play guide when a popup opens over it.
    void fnTouch(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    // Ends the guides of kinds 2, 4, 5, 6 and 7 when a popup opens or a button acts.
    void fnNotGuideTouch();
    // The play button ends a play guide still running after the button touch.
    void fnMoveingTurn();
    // Removes the running guide at once.
    void fnGuildFinishNow();
    // Forgets the arrow hung on the aquarium panel, which went with the panel.
    void fnArrowinit() {}
    // Forgets the text balloon so that the next guide builds it in the current language.
    void fnChangeLanguage() {}

    // The aquarium panel's nodes the guides point at; null while the panel has none.
    virtual eng::Node* getAquariumLevel() const { return m_pAquariumLevel; }
    virtual void setAquariumLevel(eng::Node* node) { m_pAquariumLevel = node; }
    virtual eng::ui::Button* getGameBtn() const { return m_pGameBtn; }
    virtual void setGameBtn(eng::ui::Button* button) { m_pGameBtn = button; }
    virtual eng::ui::Button* getFeedBtn() const { return m_pFeedBtn; }
    virtual void setFeedBtn(eng::ui::Button* button) { m_pFeedBtn = button; }
    virtual eng::ui::Button* getAquariumBtn() const { return m_pAquariumBtn; }
    virtual void setAquariumBtn(eng::ui::Button* button) { m_pAquariumBtn = button; }
    virtual eng::ui::Button* getQuestOpenBtn() const { return m_pQuestOpenBtn; }
    virtual void setQuestOpenBtn(eng::ui::Button* button) { m_pQuestOpenBtn = button; }
    virtual int getCurrentLevel() const { return m_nCurrentLevel; }
    virtual void setCurrentLevel(int level) { m_nCurrentLevel = level; }
    virtual bool getOnceView() const { return m_bOnceView; }
    virtual void setOnceView(bool on) { m_bOnceView = on; }
    virtual bool getAquariumOnceView() const { return m_bAquariumOnceView; }
    virtual void setAquariumOnceView(bool on) { m_bAquariumOnceView = on; }
    virtual eGUIDE_KIND getBeforeGuideKind() const { return m_eBeforeGuideKind; }
    virtual void setBeforeGuideKind(eGUIDE_KIND kind) { m_eBeforeGuideKind = kind; }
    virtual bool getFirstDecoIndecator() const { return m_bFirstDecoIndecator; }
    virtual void setFirstDecoIndecator(bool on) { m_bFirstDecoIndecator = on; }

    const char* typeName() const override { return "GameGuideMgr"; }

    // Read and written directly by the hub and the popup manager.
    eGUIDE_KIND m_eGuideKind = eGUIDE_KIND_NONE;  // the running guide
    bool m_bPlayGuideDone = false;                // the play guide is not wanted; the hub clears it every puzzle frame
    std::array<bool, eGUIDE_KIND_NONE> m_bGuideShown{};  // by kind, stored under "guide_%02d"

private:
    // Plain pointers: the nodes belong to the aquarium panel, which clears them when it goes.
    eng::Node* m_pAquariumLevel = nullptr;
    eng::ui::Button* m_pGameBtn = nullptr;
    eng::ui::Button* m_pFeedBtn = nullptr;
    eng::ui::Button* m_pAquariumBtn = nullptr;
    eng::ui::Button* m_pQuestOpenBtn = nullptr;
    int m_nCurrentLevel = 0;
    eGUIDE_KIND m_eBeforeGuideKind = eGUIDE_KIND_NONE;
    bool m_bOnceView = false;
    bool m_bAquariumOnceView = false;
    bool m_bFirstDecoIndecator = false;
};

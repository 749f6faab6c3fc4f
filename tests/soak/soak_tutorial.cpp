// The soak's player and watch in the tutorial.
#include "soak/soak_tutorial.h"

#include "aquarium/fish/fish_base.h"
#include "data/user_setting_keys.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"
#include "guide/tutorial_step_rules.h"
#include "popup/game_popup_mgr.h"
#include "popup/popup_kind_table.h"
#include "soak/game_session.h"
#include "soak/touch_points.h"

namespace soak {

namespace {

// The values from eTUTORIAL_NUM_NONE to eTUTORIAL_NUM_GAME_SLOT form one run and the end value
// stands apart, so 9 and 10000 pass while 10, -1 and 10001 do not.
bool storedStepWritten(int stored) {
    return (stored >= eTUTORIAL_NUM_NONE && stored <= eTUTORIAL_NUM_GAME_SLOT) || stored == eTUTORIAL_NUM_END;
}

// The widget a tap on the step's target reaches: the father fish is tapped on its arrival bubble.
const eng::ui::Widget* targetWidget(const GameTutorialMgr& tutorial, lumareef::TutorialTarget target) {
    using lumareef::TutorialTarget;
    switch (target) {
        case TutorialTarget::None: return nullptr;
        case TutorialTarget::AquariumBtn: return tutorial.getAquariumBtn();
        case TutorialTarget::FishSlotBtn: return tutorial.getAquariumFishSlotBtn();
        case TutorialTarget::FatherFish:
            // Without a father fish there is no bubble to ask for, and the null leaves
            // tutorialTouchPoint() to try the step's catcher.
            return tutorial.getFatherFish() != nullptr ? tutorial.getFatherFish()->getFishBubble() : nullptr;
        case TutorialTarget::GameBtn: return tutorial.getGameBtn();
        case TutorialTarget::GameSlotBtn: return tutorial.getGameSlotBtn();
    }
    // Reached only by a value outside the enumerators: the switch has no default.
    return nullptr;
}

bool arrowShown(const GameTutorialMgr& tutorial) {
    for (const eng::RefPtr<eng::Sprite>& arrow : tutorial.arrows())
        if (arrow->isVisible()) return true;
    return false;
}

}  // namespace

int storedTutorialStep() {
    // A store without the key reads 0, which is not the end value, so a new player counts as
    // pending in tutorialPending().
    return eng::SettingsStore::instance().getIntegerForKey(lumareef::userkeys::kTutorial.name, 0);
}

bool tutorialPending() { return storedTutorialStep() != eTUTORIAL_NUM_END; }

std::optional<eng::Vec2> tutorialTouchPoint() {
    const GameTutorialMgr* tutorial = GameTutorialMgr::sm_pGameTutorialMgr;
    if (tutorial == nullptr || tutorial->getAction()) return std::nullopt;
    const lumareef::TutorialStepRow* row = lumareef::tutorialStepRow(tutorial->getTutorialNum());
    if (row == nullptr) return std::nullopt;
    const eng::ui::Widget* target = targetWidget(*tutorial, row->target);
    // The arrow's target goes before the catcher. A hidden arrow, a missing target or one that
    // yields no touch point falls through to the catcher below.
    if (target != nullptr && arrowShown(*tutorial))
        if (std::optional<eng::Vec2> at = widgetTouchPoint(target)) return at;
    const eng::ui::Button* catcher = tutorial->figures().catcher();
    if (row->catcher && catcher != nullptr && catcher->isVisible()) return widgetTouchPoint(catcher);
    return std::nullopt;
}

// A pass with a touch runs two frames and a pass without one runs a single frame. With 10 frames
// and a touch on every pass, the loop makes five passes. `reached` is not asked between the down
// and the up, so a touch begun is always released.
bool playTutorialUntil(GameSession& session, const std::function<bool()>& reached, long frames) {
    for (long left = frames; left > 0; --left) {
        if (reached()) return true;
        if (const std::optional<eng::Vec2> at = tutorialTouchPoint()) {
            session.touchDown(*at, 0);
            session.frame();
            session.touchUp(*at, 0);
            // Pays for the frame between down and up; the loop's own step pays for the one after.
            --left;
        }
        session.frame();
    }
    // The loop asks only before a pass, so what the last frame brought about is seen here.
    return reached();
}

// The first broken rule is returned and the later ones are not looked at. The members carry over
// from call to call, so one object has to watch the whole session.
std::string TutorialCheck::check() {
    const int stored = storedTutorialStep();
    if (!storedStepWritten(stored)) return "the stored tutorial step is " + std::to_string(stored);
    steps_.insert(stored);
    if (stored == eTUTORIAL_NUM_END) {
        // Once set it stays set. A session that starts with the end value stored never sets it, as
        // stepSeen_ needs an earlier call that met a step between none and the end.
        playedOn_ = playedOn_ || (stepSeen_ && GameSession::gameState() == eGAME_STATE_AQUARIUM);
        return "";
    }
    stepSeen_ = stepSeen_ || stored != eTUTORIAL_NUM_NONE;
    if (const GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr) {
        if (popups->getChainRunning()) return "the entry chain runs at tutorial step " + std::to_string(stored);
        // The whole stack is searched, so an entry popup lying under another one is found too. Its
        // close rule in the kind table marks it as one.
        for (ePOPUP_NUMBER kind : popups->getPopupStack())
            if (lumareef::popupKind(int(kind)).close == lumareef::PopupClose::EntryChain)
                return "entry popup " + std::to_string(int(kind)) + " open at tutorial step " + std::to_string(stored);
    }
    if (const GameGuideMgr* guides = GameGuideMgr::sm_pGameGuideMgr; guides != nullptr &&
                                                                      guides->m_eGuideKind != eGUIDE_KIND_NONE)
        return "guide " + std::to_string(int(guides->m_eGuideKind)) + " stands at tutorial step " +
               std::to_string(stored);
    return "";
}

}  // namespace soak

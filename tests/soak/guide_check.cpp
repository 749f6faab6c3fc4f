// The guides must leave when their table says.
#include "soak/guide_check.h"

#include <cstdio>

#include "core/game_base.h"
#include "base/game_enums.h"
#include "engine/director.h"
#include "engine/ui/button.h"
#include "guide/game_guide_mgr.h"
#include "guide/guide_kind_table.h"
#include "popup/game_popup_mgr.h"
#include "soak/game_session.h"

namespace soak {

namespace {

using lumareef::GuideArrowTarget;
using lumareef::GuideKindRow;

bool popupOpen() {
    const GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    return popups != nullptr && !popups->getPopupStack().empty();
}

// The hub ticks the guides only in these states.
bool guidesTicked() {
    const int state = GameSession::gameState();
    return state == eGAME_STATE_AQUARIUM || lumareef::isPuzzleState(state);
}

// The button whose touch ends the guide: the one its arrow points at, even when the arrow was not hung.
const eng::Node* endingButton(const GuideKindRow& row, const GameGuideMgr& guide) {
    switch (row.arrow) {
        case GuideArrowTarget::HomeBtnOnce: return guide.getHomeBtn();
        case GuideArrowTarget::PlayBtn: return guide.getGameBtn();
        case GuideArrowTarget::HintBtn: return guide.getHintBtn();
        case GuideArrowTarget::AquariumBtn: return guide.getAquariumBtn();
        case GuideArrowTarget::None:
        case GuideArrowTarget::FirstDeco: break;
    }
    return nullptr;
}

// Why the player cannot touch the button, naming a hidden parent; empty while they can see it.
std::string buttonMissing(const eng::Node* button) {
    if (button == nullptr) return "none is registered";
    if (!button->isRunning()) return "it is off the screen";
    for (const eng::Node* node = button; node != nullptr; node = node->getParent()) {
        if (node->isVisible()) continue;
        if (node == button) return "it is hidden";
        return std::string("its parent ") + node->typeName() + " is hidden";
    }
    return "";
}

// Frame times summed to a whole second come out a hair over it.
constexpr double kSumSlack = 1e-6;

std::string guideName(int kind) { return "guide " + std::to_string(kind); }

// Where the game stands, for a failure report.
std::string where() {
    std::string out = "in state " + std::to_string(GameSession::gameState());
    const GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    if (popups == nullptr || popups->getPopupStack().empty()) return out + " with no popup open";
    out += " under popups";
    for (ePOPUP_NUMBER kind : popups->getPopupStack()) out += " " + std::to_string(int(kind));
    return out;
}

std::string seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", s);
    return text;
}

}  // namespace

void GuideCheck::startGuide(int kind, float elapsed) {
    kind_ = kind;
    elapsed_ = elapsed;
    standing_ = 0.0;
    buttonMissing_ = 0.0;
}

void GuideCheck::touchEnding() {
    const GameGuideMgr* guide = GameGuideMgr::sm_pGameGuideMgr;
    const GuideKindRow* row = guide != nullptr ? lumareef::guideKindRow(guide->m_eGuideKind) : nullptr;
    // During a walk-in or under a popup a touch rightly does nothing.
    if (row == nullptr || guide->getAction() || popupOpen()) return;
    // Only a touch that no button took reaches the catcher, and it holds the finger until the end.
    const eng::ui::Button* catcher = guide->figures().catcher();
    if (catcher == nullptr || !catcher->isHighlighted() || !catcher->isShownWithAncestors()) return;
    const bool switches = row->secondText != 0 && !guide->getTextSwitched();
    if (!switches && !row->screenTouch.ends) return;
    touchKind_ = row->kind;
    touchSwitches_ = switches;
    touchFramesLeft_ = kTouchFrames;
}

std::string GuideCheck::check() {
    const uint64_t frame = eng::Director::getInstance()->getTotalFrames();
    const double dt = lastFrame_ == 0 ? 0.0 : double(frame - lastFrame_) * kFrameDt;
    lastFrame_ = frame;
    const GameGuideMgr* guide = GameGuideMgr::sm_pGameGuideMgr;
    if (guide == nullptr) {
        startGuide(-1, 0.f);
        touchKind_ = -1;
        return "";
    }
    const int kind = guide->m_eGuideKind;
    // A new guide, or one of the same kind started again since the last check.
    if (kind != kind_ || guide->getElapsed() < elapsed_) startGuide(kind, guide->getElapsed());
    elapsed_ = guide->getElapsed();

    if (touchKind_ >= 0) {
        const bool movedOn = kind != touchKind_ || (touchSwitches_ && guide->getTextSwitched());
        if (movedOn) {
            touchKind_ = -1;
        } else if (--touchFramesLeft_ <= 0) {
            const std::string failed = guideName(touchKind_) + (touchSwitches_ ? " kept its first text " : " is still current ") +
                                       std::to_string(kTouchFrames) + " frames after a screen touch";
            touchKind_ = -1;
            return failed;
        }
    }

    const GuideKindRow* row = lumareef::guideKindRow(kind);
    if (row == nullptr) return "";
    if (row->timer == lumareef::GuideTimer::Exit && !guide->getAction() && guidesTicked()) {
        standing_ += dt;
        if (standing_ > double(lumareef::kTimedExitSeconds) + kTimerMargin + kSumSlack)
            return guideName(kind) + " is still current " + seconds(standing_) + " into its " +
                   seconds(double(lumareef::kTimedExitSeconds)) + " timer";
    }
    if (row->buttonTouch.ends) {
        const std::string missing = buttonMissing(endingButton(*row, *guide));
        // Under a popup the aquarium panel hides its buttons and the guide waits for the popup to close; outside the
        // states that tick the guides (the title after a cloud reload) nothing can end it, and it waits too.
        if (missing.empty()) buttonMissing_ = 0.0;
        else if (!popupOpen() && guidesTicked()) buttonMissing_ += dt;
        if (!missing.empty() && buttonMissing_ > kMissingButtonSeconds + kSumSlack)
            return guideName(kind) + " is still current " + seconds(buttonMissing_) +
                   " after the button that ends it went (" + missing + "), " + where();
    }
    return "";
}

}  // namespace soak

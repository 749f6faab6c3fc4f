// The frame the shop's small notices share: the white 630 x 577 frame, its one-button bottom bar as the OK
// button, the text labels, and their buttons' guard.
#pragma once

#include <string>

#include "engine/types.h"
#include "engine/ui/widget.h"
#include "aquarium/popups/creature_buy_notice_rules.h"
#include "popup/popup_numbers.h"

class GamePopupBase;
namespace eng {
class Label;
}

namespace lumareef::creature_shop {

inline constexpr eng::Size kNoticeFrameSize{630.f, 577.f};

// Curtain, the frame titled with the text and the bottom bar in its two colours.
void buildNoticeFrame(GamePopupBase* popup, int titleText, eng::Color3B normal, eng::Color3B disabled);

// A label of the language text centred at `position` in the frame; null without a frame.
eng::Label* noticeLabel(GamePopupBase* popup, const std::string& text, float size, eng::Vec2 position);

// The limit notices' body: the over-limit picture, text 182 and the second text; the OK button's caption.
void buildLimitNoticeBody(GamePopupBase* popup, int secondText, int okText);

// The usual guard of a notice button: true when it acts (its sound played). The pressed feedback goes with
// every touch but a refused touch-ended.
bool noticeButtonActs(ePOPUP_NUMBER kind, eng::Ref* sender, eng::ui::Widget::TouchEventType event,
                      bool withSound = true);

// The shortage notices' routes: the notice closes, the sound, every popup closes, then the route's popup.
DailyMissionFacts liveDailyMissionFacts();
void followLackRoute(ePOPUP_NUMBER own, const LackRoute& route);

}  // namespace lumareef::creature_shop

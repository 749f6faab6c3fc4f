// GameAquariumUI: the aquarium panel (currency bars, icon and experience bar, the two button columns, the bottom
// buttons, the dimmer and the tutorial skip button), its per-frame refresh and its anchor points.
#pragma once

#include <cstdint>
#include <string>

#include "base/aquarium_enums.h"
#include "aquarium/panel/aquarium_panel_guard_rules.h"
#include "aquarium/panel/aquarium_panel_values.h"
#include "core/game_ui_base.h"
#include "engine/types.h"
#include "engine/ui/widget.h"
#include "popup/popup_numbers.h"

namespace eng {
class Label;
class ProgressTimer;
class Sprite;
class Touch;
}  // namespace eng
namespace eng::ui {
class Button;
}
struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;

class GameAquariumUI : public GameUiBase {
public:
    // Every node is owned by its parent in the tree; these are plain pointers, null until built and after
    // fnDestroy.
    struct Nodes {
        eng::Sprite* coinBar = nullptr;
        eng::Sprite* eventCoinBar = nullptr;
        eng::Sprite* fixedTermBar = nullptr;  // only when an event ran when the panel was built
        eng::ui::Button* expBtn = nullptr;
        eng::Label* coinLabel = nullptr;
        eng::Label* eventCoinLabel = nullptr;
        eng::Label* fixedTermLabel = nullptr;
        eng::Sprite* coinIcon = nullptr;
        eng::Sprite* eventCoinIcon = nullptr;
        eng::Sprite* fixedTermIcon = nullptr;
        eng::ui::Button* levelBadge = nullptr;
        eng::Label* levelLabel = nullptr;
        eng::Sprite* dimmer = nullptr;
        eng::ProgressTimer* expGauge = nullptr;
        eng::ui::Button* feedBtn = nullptr;
        eng::ProgressTimer* foodGauge = nullptr;
        eng::Label* feedTimerLabel = nullptr;
        eng::Sprite* foodDeco = nullptr;
        eng::ui::Button* skipBtn = nullptr;
        eng::ui::Button* aquariumBtn = nullptr;
        eng::ui::Button* rouletteBtn = nullptr;
        eng::ui::Button* gameBtn = nullptr;
        eng::Sprite* themeRedDot = nullptr;
        eng::Sprite* aquariumRedDot = nullptr;
        eng::Sprite* gameRedDot = nullptr;
        eng::ui::Button* achievementBtn = nullptr;
        eng::Sprite* achievementRedDot = nullptr;
        eng::ui::Button* newsBtn = nullptr;
        eng::Sprite* newsRedDot = nullptr;
        eng::Sprite* gameEventTag = nullptr;
        eng::ui::Button* dailyBtn = nullptr;
        eng::Sprite* dailyRedDot = nullptr;  // only when new missions were due when the panel was built
        eng::Sprite* dailyEventTag = nullptr;
        eng::ui::Button* themeBtn = nullptr;
        eng::ui::Button* optionBtn = nullptr;
    };

    // What the panel keeps of the event running when it was built: a cloud reload frees the event record
    // while the panel lives.
    struct BuiltEvent {
        bool ran = false;
        int32_t kind = 0;  // 2: word event
        int32_t skin = 0;
        std::string folder;
    };

    GameAquariumUI();
    ~GameAquariumUI() override;

    void fnInit() override;
    void fnDestroy() override;
    virtual void fninitPosition() {}
    virtual eng::ui::Button* getGameBtn() const { return m_nodes.gameBtn; }
    virtual void setGameBtn(eng::ui::Button* button) { m_nodes.gameBtn = button; }

    // The currency bars, the icon bar with the experience bar, and the two columns.
    void fnTopUICreate();
    // The aquarium-list and play buttons in the bottom corners.
    void fnBottomUICreate();

    // --- button handlers (sender, touch event) ---
    void CBThemeBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void CBOptionBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void CBLevelGuideBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void fnNewsBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void fnAchievementBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void CBRouletteBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void CBDailyMissionBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void CBFeedBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void fnAquariumBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    // Code presses it with no sender (the UI manager's game-tap opener).
    void fnGameBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void fnTutorialSkipBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);

    // --- anchor points for the rest of the game, in world space ---
    // Where coin fly-ins end; (360, 1280) without a coin icon.
    eng::Vec2 fnCoinUpdateActionPosition() const;
    // Where experience fly-ins end; (360, 1280) without a level badge.
    eng::Vec2 fnExpUpdateActionPosition() const;
    // The play button; (360, 1280) without one.
    eng::Vec2 fnPuzzleGamePosition() const;
    // The aquarium-list button itself; null while the panel has none.
    eng::ui::Button* fnAquariumBtnPosition() const { return m_nodes.aquariumBtn; }
    // Where a selected creature's info panel goes: level with the aquarium-list button.
    eng::Vec2 fnCreatureChoiseUIPostion() const;

    // --- per frame ---
    // True when the panel's dimmer serves the top popup.
    bool fnTick(float dt);
    void fnCoinUpdate();
    // At once (true) or one step of 1 % toward the player's level and percent (false).
    void fnExpUpdate(bool atOnce);
    void fnEventUpdate();
    // Shows the currency bar of a creature-shop tab.
    void fnCoinOrEventCoin(eCREATURE_SHOP_OPEN tab);
    void fnCoinInfoUIGlobalZOrder(bool raise);
    void fnLevelInfoUIGlobalZOrder(bool raise);
    void CBFirstRouletteBtnActionStop();
    // The touch, or a point already in the bar's parent space, lies on the top bar.
    bool fnTouchTopManuBarCheck(eng::Touch* touch) const;
    bool fnPositionTopMenuBarCheck(eng::Vec2 point) const;
    // Flies a display copy of an attendance gift from the world point to the aquarium-list button; no record
    // changes. False when none can be made.
    bool fnAttendenceFishAction(tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size,
                                eng::Vec2 from);
    bool fnAttendenceDecoAction(tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND colour, eng::Vec2 from);

    const Nodes& getNodes() const { return m_nodes; }
    const BuiltEvent& getBuiltEvent() const { return m_event; }
    int32_t getShownLevel() const { return m_nShownLevel; }
    int32_t getShownPercent() const { return m_nShownPercent; }
    int32_t getDailyMissionMode() const { return m_nDailyMissionMode; }

    const char* typeName() const override { return "GameAquariumUI"; }

    // Set by the UI manager: the feed timer label may show (cleared while food is in the water), the feed
    // button may show.
    bool m_bFeedTimerVisible = true;
    bool m_bFeedVisible = true;

private:
    // The pressed look, the common guard and, when the button acts (and withSound), its sound.
    static lumareef::aquarium_panel::GuardResult fnButtonGuard(lumareef::aquarium_panel::PanelButton button, eng::Ref* sender,
                                                     eng::ui::Widget::TouchEventType type, bool withSound = true);
    void buildCurrencyBars();
    void buildIconBar();
    void buildColumns();
    void buildFeedButton();
    void buildSkipButton();
    eng::ui::Button* buildBottomButton(const char* picture, eng::Sprite*& redDot);
    // Tick steps.
    void tickLeftColumn(bool popupOpen);
    void tickButtonsAndBars(const lumareef::aquarium_panel::PopupRule& rule, bool popupOpen, bool tutorialFinished);
    void tickFeedButton();
    void tickRedDots();
    void tickAchievement();
    void tickRightColumn();
    void resetCurrencyBars();
    void clearManagerPointers(bool onlyOwn);

    // A counter's text as last formatted: the counters are set every frame and seldom change.
    struct ShownNumber {
        bool known = false;
        int64_t value = 0;
        std::string text;
    };

    Nodes m_nodes;
    BuiltEvent m_event;
    ShownNumber m_coinText;
    ShownNumber m_eventCoinText;
    ShownNumber m_fixedTermText;
    int32_t m_nShownLevel = 0;
    int32_t m_nDailyMissionMode = 0;  // 0 not decided, 1 the daily-mission button stays hidden, 2 it shows
    int32_t m_nShownPercent = 0;
    float m_fEventRefreshTimer = 1.f;  // seconds to the next refresh of the event tags
    bool m_bAttendanceDimmerShown = false;
    bool m_bRedDotsRefreshed = false;
};

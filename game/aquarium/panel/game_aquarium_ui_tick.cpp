// GameAquariumUI: the per-frame refresh (the top popup's rule, columns, feed gauge, red dots), the coin and
// experience counters catching up, the currency bar of a shop tab, drawing order over popups and the top-bar tests.
#include <algorithm>
#include <functional>
#include <string>

#include "aquarium/aquarium.h"
#include "aquarium/panel/aquarium_panel_values.h"
#include "aquarium/fish/fish_base.h"
#include "aquarium/panel/game_aquarium_ui.h"
#include "aquarium/panel/game_aquarium_ui_parts.h"
#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "base/float_bits.h"
#include "base/game_math.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/event.h"
#include "engine/label.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/game_popup_mgr.h"

using lumareef::aquarium_panel::designPoint;
using lumareef::aquarium_panel::numberText;
using lumareef::aquarium_panel::PopupRule;

namespace {

// Brings the panel in line with the game state on each tick and runs the counters that catch up
// with the player's coins and experience. fnTick finds the top popup, looks up its rule and runs
// the tick steps in a fixed order; several steps set the visibility of the same node, and the last
// one to do so wins. Its early returns leave out the later steps, so the order also decides what
// stands still under a popup. The helpers skip null nodes, since some parts of the panel are built
// only under certain conditions.
constexpr float kEventRefreshSeconds = 1.f;
constexpr float kAttendanceDimmerDelay = 1.f;  // seconds after the attendance popup first opens
constexpr int32_t kOfflineCoinsResting = 5;    // the offline-coin fly-in's arrived count when none runs
constexpr int32_t kWordEventKind = 2;
constexpr float kLevelLabelFill = 0.65f;       // of the badge, each way

const eng::Vec2 kRouletteAt(50.f, 1105.f);  // design points of the left column while the panel lives
const eng::Vec2 kDailyAt(50.f, 1019.f);
// The rows lie 86 design units apart (1105, 1019, 933), and the upper two are level with the left
// column's.
const eng::Vec2 kUpperRightAt(670.f, 1105.f);
const eng::Vec2 kMiddleRightAt(670.f, 1019.f);
const eng::Vec2 kLowerRightAt(670.f, 933.f);

GameBase* hub() { return GameBase::getShareGameBase(); }
GameUserData* user() { return GameUserData::getShareGameUserData(); }
GameData* data() { return GameData::getShareGameData(); }
// The scale at which the buttons rest; pulses and the bounce multiply it, and stopping them has to
// bring it back.
float viewScale() { return GameMath::getShareGameMath()->fnScreenViewSizeScale(); }

void show(eng::Node* node, bool visible) {
    if (node != nullptr) node->setVisible(visible);
}
// A missing node counts as hidden.
bool shown(const eng::Node* node) { return node != nullptr && node->isVisible(); }

// Labels are replaced only on a new text: the tick runs every frame.
void setText(eng::Label* label, const std::string& text) {
    if (label != nullptr && label->getString() != text) label->setString(text);
}

// The number's text, formatted again only when the number is another.
template <class Shown>
const std::string& numberTextOf(Shown& shown, int64_t value) {
    // The known flag matters for the first value: a count of 0 equals the default value, and
    // without the flag the still empty text would be returned.
    if (!shown.known || shown.value != value) {
        shown.text = numberText(value);
        shown.value = value;
        shown.known = true;
    }
    // The reference points into the panel's own cache, so it holds the new number only until the
    // next call for the same counter.
    return shown.text;
}

void place(eng::Node* node, const eng::Node* panel, eng::Vec2 design) {
    if (node != nullptr) node->setPosition(designPoint(panel, design.x, design.y));
}

// Some fish of the aquarium is out of its arrival bubble.
bool fishToFeed() {
    const Aquarium* aquarium = hub()->getAquarium();
    // Without an aquarium there is nothing to feed; an empty fish list gives false as well,
    // through any_of. Either way the feed button stays hidden.
    if (aquarium == nullptr) return false;
    const auto& fish = aquarium->getFishList();
    return std::any_of(fish.begin(), fish.end(),
                       [](const FishBase* f) { return f != nullptr && f->getFishState() != eFISH_STATE_ARRIVE; });
}

// The roulette button's entrance the first time it appears: a drop from three times its size with a bounce.
void startFirstRouletteBounce(eng::Node* button, float s, std::function<void()> done) {
    button->stopAllActions();
    // Set before the sequence starts so that the button is invisible, already at three times its
    // size, during the opening 0.4 s delay.
    button->setOpacity(0);
    button->setScale(3.f * s);
    // The scale steps take 0.3 + 5 x 0.1 = 0.8 s, so with the delay the callback comes about 1.2 s
    // after the start. It is the last item, and the button is back at its rest scale when it runs.
    button->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.4f),
        eng::Spawn::create(eng::FadeIn::create(0.3f),
                           eng::Sequence::create(eng::ScaleTo::create(0.3f, 0.8f * s), eng::ScaleTo::create(0.1f, 1.1f * s),
                                                 eng::ScaleTo::create(0.1f, 0.9f * s), eng::ScaleTo::create(0.1f, 1.05f * s),
                                                 eng::ScaleTo::create(0.1f, 0.98f * s), eng::ScaleTo::create(0.1f, s),
                                                 eng::CallFunc::create(std::move(done))))));
}

}  // namespace

bool GameAquariumUI::fnTick(float dt) {
    m_fEventRefreshTimer -= dt;
    if (m_fEventRefreshTimer < 0.f) {
        fnEventUpdate();
        // The timer starts again from a full second and the overshoot is dropped, so one long
        // frame gives one refresh, not several.
        m_fEventRefreshTimer = kEventRefreshSeconds;
    }
    // Asked only while the mode is still 0; later ticks keep the 1 or 2 decided here.
    if (m_nDailyMissionMode == 0) m_nDailyMissionMode = data()->fnDailyMissionOpenCondition() ? 2 : 1;
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    // Done on one tick only, the first; tickRedDots then reads the results every frame.
    if (!m_bRedDotsRefreshed) {
        popups->fnAquariumRedDotUpdate();
        m_bRedDotsRefreshed = true;
    }
    const ePOPUP_NUMBER top = popups->fnGetTopPopupNumber();
    const bool popupOpen = top != ePOPUP_NUMBER_NONE;
    const bool tutorialFinished =
        GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false);
    // Has to run before tickButtonsAndBars, which hides the roulette button again while the
    // tutorial is running.
    tickLeftColumn(popupOpen);
    const PopupRule& rule = lumareef::aquarium_panel::popupRule(top);
    tickButtonsAndBars(rule, popupOpen, tutorialFinished);
    // Decides on the skip button after tickButtonsAndBars, with or without a popup: during the
    // tutorial it shows only while the arrived count rests at 5.
    if (!tutorialFinished) show(m_nodes.skipBtn, hub()->getCumulativeCoinActionCount() == kOfflineCoinsResting);
    // Must follow tickButtonsAndBars, which may have just shown the feed button; this step can
    // only hide it again.
    tickFeedButton();
    tickRedDots();

    switch (rule.dimmer) {
        case lumareef::aquarium_panel::Dimmer::Shown:
            show(m_nodes.dimmer, true);
            // Leaves before the coin bar's order, the achievements and the right column, so these
            // keep their last state while the dimmer serves a popup.
            return true;
        case lumareef::aquarium_panel::Dimmer::ShownLaterOnce:
            // Only the first such frame hides the dimmer and starts the delayed show. Later frames
            // leave the node alone; hiding it each time would undo the show when it comes.
            if (!m_bAttendanceDimmerShown && m_nodes.dimmer != nullptr) {
                m_nodes.dimmer->setVisible(false);
                m_nodes.dimmer->runAction(
                    eng::Sequence::create(eng::DelayTime::create(kAttendanceDimmerDelay), eng::Show::create()));
            }
            m_bAttendanceDimmerShown = true;
            return true;
        case lumareef::aquarium_panel::Dimmer::Hidden:
            show(m_nodes.dimmer, false);
            break;
    }
    // Follows fnCoinInfoUIGlobalZOrder in the same tick, so for the coin bar this part of the rule
    // is applied last.
    GameImageMgr::getShareGameImageMgr()->fnGlobalZOrder(m_nodes.coinBar, rule.coinBarOverPopup ? 1 : 0);
    if (rule.end == lumareef::aquarium_panel::TickEnd::ReturnFalse) return false;

    tickAchievement();
    tickRightColumn();
    // The final decision on this button for the tick; it replaces the provisional visibility set
    // by the earlier steps.
    show(m_nodes.dailyBtn, !popupOpen && m_nDailyMissionMode == 2);
    show(m_nodes.newsRedDot, user()->getNewsVersion() != data()->fnGetNewsVersion());
    return false;
}

void GameAquariumUI::tickLeftColumn(bool popupOpen) {
    eng::ui::Button* roulette = m_nodes.rouletteBtn;
    // Without a roulette button the daily-mission button is neither shown nor placed here.
    if (roulette == nullptr) return;
    if (popupOpen) {
        roulette->setVisible(false);
        show(m_nodes.dailyBtn, false);
    } else {
        const bool firstOpen = user()->getRouletteFirstOpen();
        roulette->setVisible(firstOpen);
        if (firstOpen) {
            if (hub()->getAquariumRouletteIconFirstAction()) {
                // Starts the bounce only when nothing runs on the button; otherwise each frame
                // would start it over. Its callback lowers the first-action flag, after which the
                // branches below take over.
                if (roulette->getNumberOfRunningActions() == 0) {
                    startFirstRouletteBounce(roulette, viewScale(), [this] { CBFirstRouletteBtnActionStop(); });
                }
            } else if (user()->getAquariumRouletteAction()) {
                // The pulse repeats forever and so counts as a running action, which keeps a
                // second one from being stacked on it.
                if (roulette->getNumberOfRunningActions() == 0) lumareef::aquarium_panel::startAttentionPulse(roulette, viewScale());
            } else {
                roulette->stopAllActions();
            }
        }
        show(m_nodes.dailyBtn, true);  // decided again at the end of the tick
    }
    place(roulette, this, kRouletteAt);
    place(m_nodes.dailyBtn, this, kDailyAt);
}

void GameAquariumUI::tickButtonsAndBars(const lumareef::aquarium_panel::PopupRule& rule, bool popupOpen, bool tutorialFinished) {
    if (!popupOpen) {
        show(m_nodes.aquariumBtn, true);
        show(m_nodes.gameBtn, true);
        fnCoinInfoUIGlobalZOrder(false);
        if (tutorialFinished) {
            // Shown only when some fish can eat; tickFeedButton may still hide it in the same
            // tick.
            show(m_nodes.feedBtn, fishToFeed());
            show(m_nodes.skipBtn, false);
            show(m_nodes.achievementBtn, true);
            // The button needs both: some news to show and a version the player has not yet been
            // given. Once the versions match it disappears.
            const bool newsUnread =
                data()->fnAnyNewsShown() && user()->getNewsVersion() != data()->fnGetNewsVersion();
            show(m_nodes.newsBtn, newsUnread);
        } else {
            show(m_nodes.skipBtn, true);
            // The casts give the list one element type, as the nodes are of different classes or
            // would otherwise be deduced as buttons.
            for (eng::Node* node : {static_cast<eng::Node*>(m_nodes.feedBtn), static_cast<eng::Node*>(m_nodes.newsBtn),
                                    static_cast<eng::Node*>(m_nodes.achievementBtn),
                                    static_cast<eng::Node*>(m_nodes.rouletteBtn),
                                    static_cast<eng::Node*>(m_nodes.dailyBtn)}) {
                show(node, false);
            }
        }
        // With no popup open the panel goes back to the coin bar on each tick, which ends any
        // choice fnCoinOrEventCoin made for a shop tab.
        resetCurrencyBars();
        return;
    }
    // The roulette and daily-mission buttons are not in this list because tickLeftColumn has
    // already hidden them for an open popup.
    for (eng::Node* node : {static_cast<eng::Node*>(m_nodes.aquariumBtn), static_cast<eng::Node*>(m_nodes.gameBtn),
                            static_cast<eng::Node*>(m_nodes.feedBtn), static_cast<eng::Node*>(m_nodes.skipBtn),
                            static_cast<eng::Node*>(m_nodes.achievementBtn), static_cast<eng::Node*>(m_nodes.newsBtn)}) {
        show(node, false);
    }
    fnCoinInfoUIGlobalZOrder(rule.raisesCoinInfo);
    // A rule that keeps the level info leaves its drawing order as it was, neither raised nor
    // lowered.
    if (!rule.keepsLevelInfo) fnLevelInfoUIGlobalZOrder(rule.raisesLevelInfo);
    if (rule.resetsCurrencyBars) resetCurrencyBars();
}

void GameAquariumUI::tickFeedButton() {
    eng::ui::Button* feed = m_nodes.feedBtn;
    // Tests visibility first, so the manager's flag can hide the button but cannot bring back one
    // that tickButtonsAndBars has hidden.
    if (feed != nullptr && feed->isVisible()) feed->setVisible(m_bFeedVisible);
    const int32_t secondsLeft = user()->fnFoodBtnTimer();
    const lumareef::aquarium_panel::FeedGauge gauge = lumareef::aquarium_panel::feedGauge(secondsLeft);
    // CBFeedBtn reads this percentage back to decide whether feeding may start, so the gauge is
    // more than a picture.
    if (m_nodes.foodGauge != nullptr) m_nodes.foodGauge->setPercentage(gauge.percent);
    if (gauge.allowed) {
        // The pulse starts on the frame the timer goes from shown to hidden.
        if (shown(m_nodes.feedTimerLabel)) lumareef::aquarium_panel::startAttentionPulse(feed, viewScale());
        show(m_nodes.feedTimerLabel, false);
        show(m_nodes.foodDeco, false);
        return;
    }
    // The text is kept current even while the label is hidden, so it is right as soon as the label
    // shows again.
    setText(m_nodes.feedTimerLabel, lumareef::aquarium_panel::timeLeftText(secondsLeft));
    show(m_nodes.feedTimerLabel, m_bFeedTimerVisible);
    show(m_nodes.foodDeco, m_bFeedTimerVisible);
}

void GameAquariumUI::tickRedDots() {
    GameUserData* player = user();
    show(m_nodes.aquariumRedDot, player->fnNewOpenRedDotAtFishMoreThenOneOpen() ||
                                     player->fnNewOpenRedDotAtDecoMoreThenOneOpen() ||
                                     player->getCreatureShopEventTapRedDot());
    show(m_nodes.gameRedDot, player->fnNewOpenRedDotAtGameMoreThenOneOpen());
    show(m_nodes.themeRedDot, player->fnNewOpenRedDotAtThemeMoreThenOneOpen());
}

void GameAquariumUI::tickAchievement() {
    // The reward check runs only on request, for example after a feeding; the flag is lowered so
    // that the following frames skip it.
    if (hub()->getAchievementUpdateCheck()) {
        data()->fnAchievementRewardCheck();
        hub()->setAchievementUpdateCheck(false);
    }
    eng::ui::Button* button = m_nodes.achievementBtn;
    const float s = viewScale();
    if (data()->getAchievementRewardInfo() == 0) {
        show(m_nodes.achievementRedDot, false);
        if (button != nullptr) {
            // Asked every frame: a button with no action and in the scene has nothing to stop.
            if (button->getNumberOfRunningActions() != 0 || !button->isRunning()) button->stopAllActions();
            // The pulse may have been stopped in mid-beat, so the rest scale is put back.
            button->setScale(s);
        }
    } else if (m_nodes.achievementRedDot != nullptr && !m_nodes.achievementRedDot->isVisible()) {
        // The pulse starts only when the dot appears.
        if (button != nullptr) {
            button->stopAllActions();
            button->setScale(s);
            lumareef::aquarium_panel::startAttentionPulse(button, s);
        }
        m_nodes.achievementRedDot->setVisible(true);
    }
}

// Unread news takes the top of the right column and pushes the others down one place.
void GameAquariumUI::tickRightColumn() {
    // Relies on the visibility tickButtonsAndBars has set in this tick. With news the achievement
    // button goes to 1019 and the feed button to 933; without it they move up to 1105 and 1019.
    const bool news = shown(m_nodes.newsBtn);
    place(m_nodes.achievementBtn, this, news ? kMiddleRightAt : kUpperRightAt);
    place(m_nodes.feedBtn, this, news ? kLowerRightAt : kMiddleRightAt);
}

void GameAquariumUI::resetCurrencyBars() {
    show(m_nodes.coinBar, true);
    show(m_nodes.eventCoinBar, false);
    show(m_nodes.fixedTermBar, false);
}

// --- counters ---

void GameAquariumUI::fnCoinUpdate() {
    GameBase* base = hub();
    GameUserData* player = user();
    lumareef::aquarium_panel::CoinCountInput in;
    // Gathers the balance and the state of the coin fly-ins; shownCoins works out from them the
    // figure to display, which need not be the balance itself.
    in.balance = player->getCoinCount();
    in.beforeCoin = base->getBeforeCoin();
    in.coinArrived = base->getCoinActionCount();
    in.cumulativeTotal = base->getCumulativeTotalCoinCount();
    in.cumulativeArrived = base->getCumulativeCoinActionCount();
    in.cumulative = base->getisCumulativeCoins();
    setText(m_nodes.coinLabel, numberTextOf(m_coinText, lumareef::aquarium_panel::shownCoins(in)));
    // Each label has its own cache; sharing one would make the counters format their text again on
    // every frame.
    setText(m_nodes.eventCoinLabel, numberTextOf(m_eventCoinText, player->getEventCoin()));
    // The fixed-term count is updated only while its bar is visible. If no event is current any
    // more, the label keeps its last text.
    if (shown(m_nodes.fixedTermBar)) {
        if (const tagEVENTINFO* event = data()->fnGetCurrentEventInfo()) {
            // A word event counts words, any other kind its own coins. Both are widened to 64 bits
            // to give the expression and the text cache one type.
            const int64_t count = event->eventkind == kWordEventKind ? int64_t(player->fnGetWordTotalCount())
                                                                     : int64_t(player->getFixedTermEventCoin());
            setText(m_nodes.fixedTermLabel, numberTextOf(m_fixedTermText, count));
        }
    }
}

void GameAquariumUI::fnExpUpdate(bool atOnce) {
    GameData* game = data();
    const int exp = game->fnGetExp(true);
    const lumareef::aquarium_panel::ExpDisplay target{game->fnCurrentLevel(exp), game->fnCurrentExpPercent(exp)};
    // The guide gets the player's real level at once, not the one the display is still climbing
    // towards.
    GameGuideMgr::getShareGameGuideMgr()->setCurrentLevel(target.level);
    // Jumps straight to the target, with no level-up popup and no change to the level-up lock.
    if (atOnce) {
        m_nShownLevel = target.level;
        m_nShownPercent = target.percent;
    } else {
        // The step works on a copy; the members take it over only after the two early returns
        // below.
        lumareef::aquarium_panel::ExpDisplay shownExp{m_nShownLevel, m_nShownPercent};
        const lumareef::aquarium_panel::ExpStep step = lumareef::aquarium_panel::stepExpDisplay(shownExp, target, hub()->getBreedAction(),
                                                                            hub()->getExpActionCount());
        if (step == lumareef::aquarium_panel::ExpStep::CaughtUp) {
            // The lock is released only when the display has reached the target. The button guard
            // asks for the same lock through levelUpLock.
            GamePopupMgr::getShareGamePopupMgr()->setLevelUpLock(false);
            return;
        }
        if (step == lumareef::aquarium_panel::ExpStep::Waiting) return;
        m_nShownLevel = shownExp.level;
        m_nShownPercent = shownExp.percent;
        if (step == lumareef::aquarium_panel::ExpStep::LevelUp) {
            // Each wrap asks for one level-up, with the theme of the player's current level.
            GamePopupMgr::getShareGamePopupMgr()->fnGamePopupLevelUp(0, nullptr, nullptr, nullptr,
                                                                     game->fnFindAquariumBGDataAtLevel(target.level));
            // The theme list is read on demand, so an empty list is filled before the search for
            // themes tied to the new level.
            if (game->fnGetAquariumThemeData().empty()) game->fnAquariumThemeDataRead();
            for (const auto& theme : game->fnGetAquariumThemeData()) {
                if (theme->nLimitLevel == target.level) user()->fnNewOpenRedDotAtThemeOpen(theme.get(), nullptr);
            }
        }
    }
    if (m_nodes.expGauge != nullptr) m_nodes.expGauge->setPercentage(float(m_nShownPercent));
    eng::Label* label = m_nodes.levelLabel;
    if (label == nullptr) return;
    setText(label, numberText(m_nShownLevel));
    // The number fits inside the badge.
    const eng::Size badge = m_nodes.levelBadge->getContentSize();
    const eng::Size text = label->getContentSize();
    // An empty text can measure zero, and the scale below divides by both sides.
    if (text.width > 0.f && text.height > 0.f) {
        // The smaller ratio wins so that both sides fit. For a 60 x 60 badge and a 78 x 30 text,
        // 0.65 x 60 = 39 gives 39 / 78 = 0.5 and 39 / 30 = 1.3, so the scale is 0.5.
        label->setScale(std::min(kLevelLabelFill * badge.width / text.width, kLevelLabelFill * badge.height / text.height));
    }
}

void GameAquariumUI::fnEventUpdate() {
    // Both tags are hidden first, so each early return leaves them off once an event or its bonus
    // ends.
    show(m_nodes.gameEventTag, false);
    show(m_nodes.dailyEventTag, false);
    GameData* game = data();
    if (game->fnGetCurrentEventInfo() == nullptr ||
        !GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false) ||
        !game->fnEventMultipleCheck(eEVENT_TYPE_CLEAR_COIN)) {
        return;
    }
    show(m_nodes.gameEventTag, true);
    // Reached only with the clear-coin bonus active, so the daily-mission tag needs both event
    // types while the game tag needs one.
    if (game->fnEventMultipleCheck(eEVENT_TYPE_WORD_GOODS)) show(m_nodes.dailyEventTag, true);
}

// --- currency bars and drawing order ---

void GameAquariumUI::fnCoinOrEventCoin(eCREATURE_SHOP_OPEN tab) {
    // By lumareef::aquarium_panel::CurrencyBar; the fixed-term bar only for the event the panel was built with.
    eng::Sprite* const bars[] = {nullptr, m_nodes.coinBar, m_nodes.eventCoinBar,
                                 m_event.ran ? m_nodes.fixedTermBar : nullptr};
    // All three go off before one comes on, so at most one bar is visible.
    show(m_nodes.coinBar, false);
    show(m_nodes.eventCoinBar, false);
    show(m_nodes.fixedTermBar, false);
    // The enum value is the index, so the array has to keep the order of CurrencyBar and grow with
    // it. A null entry shows nothing: the first slot, or the fixed-term slot when no event ran at
    // build time.
    show(bars[size_t(lumareef::aquarium_panel::currencyBarOfTab(tab))], true);
}

void GameAquariumUI::fnCoinInfoUIGlobalZOrder(bool raise) {
    const float z = raise ? 1.f : 0.f;
    // Asked every frame, mostly for the order the bars already have.
    const auto order = [z](eng::Node* node) {
        if (!lumareef::fnSameFloat(node->getGlobalZOrder(), z)) node->setGlobalZOrder(z);
    };
    for (eng::Sprite* bar : {m_nodes.coinBar, m_nodes.eventCoinBar, m_nodes.fixedTermBar}) {
        if (bar == nullptr) continue;
        order(bar);
        // The children get the order one by one, so that a bar's icon and label rise above a popup
        // together with its picture. Only direct children are covered.
        for (eng::Node* child : bar->getChildren()) order(child);
    }
}

void GameAquariumUI::fnLevelInfoUIGlobalZOrder(bool raise) {
    if (m_nodes.expBtn == nullptr) return;
    const float z = raise ? 1.f : 0.f;
    m_nodes.expBtn->setGlobalZOrder(z);
    // Goes two levels down from the experience button; a node nested deeper would keep its old
    // order and has to be added here.
    for (eng::Node* child : m_nodes.expBtn->getChildren()) {
        child->setGlobalZOrder(z);
        for (eng::Node* grandchild : child->getChildren()) grandchild->setGlobalZOrder(z);
    }
}

void GameAquariumUI::CBFirstRouletteBtnActionStop() { hub()->setAquariumRouletteIconFirstAction(false); }

// The coin bar stands for the top bar: the other two share its picture and place, whichever is shown.
bool GameAquariumUI::fnTouchTopManuBarCheck(eng::Touch* touch) const {
    if (m_nodes.coinBar == nullptr || touch == nullptr || m_nodes.coinBar->getParent() == nullptr) return false;
    // The bounding box is given in the space of the bar's parent, so the touch is converted to
    // that space before the test.
    const eng::Vec2 at = m_nodes.coinBar->getParent()->convertToNodeSpace(touch->getLocation());
    return m_nodes.coinBar->getBoundingBox().containsPoint(at);
}

bool GameAquariumUI::fnPositionTopMenuBarCheck(eng::Vec2 point) const {
    // Nothing is converted here: the caller has to pass a point in the parent's space, and a world
    // point could give the wrong answer.
    return m_nodes.coinBar != nullptr && m_nodes.coinBar->getBoundingBox().containsPoint(point);
}

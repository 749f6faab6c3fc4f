// GamePopupAchievementItem: building one achievement row, its refresh and its claim.
#include "meta/game_popup_achievement_item.h"

#include <algorithm>
#include <string>

#include "base/text_format.h"
#include "core/game_button_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "data/game_data.h"
#include "data/records/achievement_records.h"
#include "data/records/aquarium_records.h"
#include "data/user_setting_keys.h"
#include "data/user_settings.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/progress_timer.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "meta/achievement_row_nodes.h"
#include "meta/achievement_rules.h"
#include "meta/game_popup_achievement.h"
#include "popup/plain_popup.h"

namespace ach = lumareef::achievement;
namespace row = lumareef::board_row;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Shows one achievement as a row and lets the player claim its reward. fnInit keeps the record and
// builds the widgets with placeholder texts; the real values appear only with fnUpdate, which
// works out the row's state afresh from the record and the current progress. Both claim paths, the
// row's own button and fnAllBtn, go through fnClaim, which stores the step, and then refresh the
// row. They differ in the coins: the row's button pays them itself, while fnAllBtn hands the
// amount back to its caller. Widgets whose picture or label could not be made stay null, so later
// code checks for them.
const eng::Size kRowSize{532.f, 125.f};
constexpr const char* kBarPicture = "popup/achievement/achievement_bar.png";
constexpr const char* kButtonPicture = "popup/achievement/achievement_bt.png";
constexpr const char* kCoinFrame = "popup_coin_35.png";
const eng::Color3B kBarTint{217, 220, 221};
const eng::Color3B kBarFillTint{254, 183, 81};
const eng::Color3B kReachedTint{81, 159, 165};
const eng::Color3B kWaitingTint{164, 203, 207};
const eng::Color4B kDoneColour{164, 203, 207, 255};
const eng::Color4B kWhite{255, 255, 255, 255};
const eng::Vec2 kBarCorner{110.f, 14.f};
const eng::Vec2 kTaskCorner{110.f, 46.f};
const eng::Vec2 kTitleCorner{110.f, 81.f};
const eng::Vec2 kButtonCentre{452.f, 64.f};
constexpr float kProgressHeightShare = 0.85f;
constexpr float kTaskHeight = 18.f;
constexpr float kTitleHeight = 21.f;
constexpr float kClaimTextHeight = 19.f;
constexpr float kClaimTextY = 65.f;
constexpr float kFinishedHeight = 28.f;
constexpr float kCoinWidth = 23.f;
constexpr float kCoinGap = 6.f;
constexpr float kRewardY = 35.f;
constexpr float kGlowIn = 0.8f;
constexpr float kGlowOut = 1.3f;
constexpr int kTaskText = 615;
constexpr int kTitleText = 595;
constexpr int kClaimText = 409;
constexpr int kFinishedText = 591;

GameData* data() { return GameData::getShareGameData(); }

// An unknown fish kind gives an empty name.
std::string fishName(int32_t kind) {
    const tagAQUARIUMFISHDATA* fish = data()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(kind));
    return fish != nullptr ? lumareef::popupText(fish->nNameIndex) : std::string();
}

// The language is read anew on each call, so a refresh follows a change of language.
ach::RowTexts rowTexts() {
    return {[](int32_t n) { return lumareef::popupText(n); }, fishName,
            GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage()};
}

int32_t progressOf(const tagACHIEVEMENTDATA& record) { return data()->fnGatAchievementCount(record.eKind); }

}  // namespace

GamePopupAchievementItem* GamePopupAchievementItem::create() {
    GamePopupAchievementItem* row = eng::createAutoreleased<GamePopupAchievementItem>();
    if (row != nullptr) row->setContentSize(kRowSize);
    return row;
}

// The record is kept by pointer, so it must outlive the row. It has to be set before the build
// steps, since fnBuildIcon reads it unchecked. The popup may be null; then a claim simply does not
// refresh the claim-all button.
bool GamePopupAchievementItem::fnInit(tagACHIEVEMENTDATA* record, GamePopupAchievement* popup) {
    if (record == nullptr) return false;
    m_pRecord = record;
    m_pPopup = popup;
    row::addSlot(this);
    fnBuildIcon();
    fnBuildBar();
    fnBuildLabels();
    fnBuildRewardBtn();
    return true;
}

void GamePopupAchievementItem::fnBuildIcon() {
    m_pIconFrame = row::addIconFrame(this);
    // The first step's icon is only a start. fnUpdate replaces it while the achievement is
    // unfinished, so a row that is already finished when built keeps this one.
    if (m_pIconFrame != nullptr && !m_pRecord->vecInfo.empty()) fnShowIcon(m_pRecord->vecInfo[0]->strIcon);
}

void GamePopupAchievementItem::fnShowIcon(const std::string& path) {
    if (m_pIconFrame == nullptr || path.empty()) return;
    eng::Sprite* icon = row::picture(path);
    if (icon == nullptr) return;
    // The old icon goes only after the new picture has loaded; a path that fails to load leaves
    // the old icon in place.
    if (m_pIcon != nullptr) m_pIcon->removeFromParentAndCleanup(true);
    m_pIcon = icon;
    row::placeIcon(icon, m_pIconFrame);
}

void GamePopupAchievementItem::fnBuildBar() {
    eng::Sprite* back = row::picture(kBarPicture);
    // The bar and the progress text are children of this background, so without it the row has
    // neither.
    if (back == nullptr) return;
    back->setColor(kBarTint);
    row::place(back, eng::Vec2(0.f, 0.f), kBarCorner, this);
    const eng::Size size = back->getContentSize();
    if (eng::Sprite* fill = row::picture(kBarPicture)) {
        fill->setColor(kBarFillTint);
        m_pBar = eng::ProgressTimer::create(fill);
    }
    if (m_pBar != nullptr) {
        m_pBar->setType(eng::ProgressTimer::Type::Bar);
        // The midpoint at the left edge and a change rate along x alone make the bar grow from
        // left to right at full height: at 40 % the left two fifths show.
        m_pBar->setMidpoint(eng::Vec2(0.f, 0.5f));
        m_pBar->setBarChangeRate(eng::Vec2(1.f, 0.f));
        m_pBar->setPercentage(0.f);
        row::place(m_pBar, eng::Vec2(0.5f, 0.5f), eng::Vec2(size.width / 2.f, size.height / 2.f), back);
    }
    m_pProgressLB = row::label("0 / 0", 30.f);
    if (m_pProgressLB == nullptr) return;
    row::place(m_pProgressLB, eng::Vec2(0.5f, 0.5f), eng::Vec2(size.width / 2.f, size.height / 2.f), back, 1);
    row::scaleToHeight(m_pProgressLB, kProgressHeightShare * size.height);
}

void GamePopupAchievementItem::fnBuildLabels() {
    if ((m_pTaskLB = row::label(lumareef::popupText(kTaskText), 34.f)) != nullptr) {
        row::place(m_pTaskLB, eng::Vec2(0.f, 0.f), kTaskCorner, this);
        row::scaleToHeight(m_pTaskLB, kTaskHeight);
    }
    if ((m_pTitleLB = row::label(lumareef::popupText(kTitleText), 40.f)) != nullptr) {
        row::place(m_pTitleLB, eng::Vec2(0.f, 0.f), kTitleCorner, this);
        row::scaleToHeight(m_pTitleLB, kTitleHeight);
    }
    // It shares the claim button's centre; fnUpdate shows one and hides the other.
    if ((m_pFinishedLB = row::label(lumareef::popupText(kFinishedText), 30.f, kDoneColour)) != nullptr) {
        row::place(m_pFinishedLB, eng::Vec2(0.5f, 0.5f), kButtonCentre, this);
        row::scaleToHeight(m_pFinishedLB, kFinishedHeight);
        m_pFinishedLB->setVisible(false);
    }
}

void GamePopupAchievementItem::fnBuildRewardBtn() {
    m_pRewardBtn = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        kButtonPicture, kButtonPicture, "", eng::ui::Widget::TextureResType::LOCAL, false, false);
    if (m_pRewardBtn == nullptr) return;
    row::tintPictures(m_pRewardBtn, kReachedTint);
    row::place(m_pRewardBtn, eng::Vec2(0.5f, 0.5f), kButtonCentre, this);
    m_pRewardBtn->addTouchEventListener([this](eng::Ref* sender, TouchEventType event) { CBRewardBtn(sender, event); });
    const eng::Size size = m_pRewardBtn->getContentSize();
    if (eng::Label* claim = row::label(lumareef::popupText(kClaimText), 30.f)) {
        row::place(claim, eng::Vec2(0.5f, 0.5f), eng::Vec2(size.width / 2.f, kClaimTextY), m_pRewardBtn);
        row::scaleToHeight(claim, kClaimTextHeight);
    }
    m_pGlow = row::picture(kButtonPicture);
    if (m_pGlow == nullptr) return;
    m_pGlow->setBlendFunc(eng::BlendFunc::additive());
    m_pGlow->setColor(kReachedTint);
    m_pGlow->setVisible(false);
    row::place(m_pGlow, eng::Vec2(0.5f, 0.5f), eng::Vec2(size.width / 2.f, size.height / 2.f), m_pRewardBtn);
    // The glow pulses in a cycle of 0.8 + 1.3 = 2.1 s from here on, even while hidden. fnUpdate
    // only switches its visibility, which the fades do not touch because they change the opacity.
    m_pGlow->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeIn::create(kGlowIn), eng::FadeOut::create(kGlowOut))));
}

// Lays the coin and the amount side by side in a node of their joint size, so that the pair is
// centred on the button as one. With a coin 23 wide and an amount 40 wide the node is 23 + 6 + 40
// = 69 wide and the amount starts at 29. The member is overwritten, so fnUpdate removes the
// previous node first.
void GamePopupAchievementItem::fnShowReward(int32_t coins) {
    if (m_pRewardBtn == nullptr) return;
    m_pRewardNode = eng::Node::create();
    if (m_pRewardNode == nullptr) return;
    eng::Sprite* coin = row::frame(kCoinFrame);
    float width = 0.f;
    float height = 0.f;
    if (coin != nullptr) {
        row::scaleToWidth(coin, kCoinWidth);
        width = coin->getBoundingBox().size.width;
        height = coin->getBoundingBox().size.height;
    }
    eng::Label* amount = row::label(lumareef::formatText("%d", {coins}), 24.f);
    // The amount takes the coin's height; with no coin the height is 0 and it keeps its own size.
    // Its width is measured only after this, since the bounding box includes the scale.
    if (amount != nullptr && height > 0.f) row::scaleToHeight(amount, height);
    const float amountWidth = amount != nullptr ? amount->getBoundingBox().size.width : 0.f;
    if (amount != nullptr) height = std::max(height, amount->getBoundingBox().size.height);
    m_pRewardNode->setContentSize(eng::Size(width + kCoinGap + amountWidth, height));
    row::place(coin, eng::Vec2(0.f, 0.5f), eng::Vec2(0.f, height / 2.f), m_pRewardNode);
    row::place(amount, eng::Vec2(0.f, 0.5f), eng::Vec2(width + kCoinGap, height / 2.f), m_pRewardNode);
    row::place(m_pRewardNode, eng::Vec2(0.5f, 0.5f), eng::Vec2(m_pRewardBtn->getContentSize().width / 2.f, kRewardY),
              m_pRewardBtn);
}

// Returns whether the percentage, before it is clamped for the bar, is at least 100; false without
// a record.
bool GamePopupAchievementItem::fnUpdate() {
    if (m_pRecord == nullptr) return false;
    // The reward is rebuilt on each refresh because the next step may pay a different sum; a
    // finished row is left without one.
    if (m_pRewardNode != nullptr) m_pRewardNode->removeFromParentAndCleanup(true);
    m_pRewardNode = nullptr;
    const ach::RowState state = ach::rowState(*m_pRecord, progressOf(*m_pRecord), rowTexts());
    if (!state.warning.empty()) eng::logLine(state.warning);
    if (m_pRewardBtn != nullptr) m_pRewardBtn->setVisible(!state.finished);
    if (m_pFinishedLB != nullptr) m_pFinishedLB->setVisible(state.finished);
    if (!state.finished) {
        fnShowIcon(state.icon);
        fnShowReward(state.reward);
        data()->setAchievementRewardInfo(eACHIEVEMENT_TYPE(0));
    }
    if (m_pTitleLB != nullptr) {
        m_pTitleLB->setString(state.title);
        m_pTitleLB->setTextColor(state.finished ? kDoneColour : kWhite);
        // The new text may have another height, so the scale is worked out again after setString;
        // the task text below needs the same.
        row::scaleToHeight(m_pTitleLB, kTitleHeight);
    }
    if (m_pTaskLB != nullptr) {
        m_pTaskLB->setString(state.task);
        m_pTaskLB->setTextColor(state.finished ? kDoneColour : kWhite);
        row::scaleToHeight(m_pTaskLB, kTaskHeight);
    }
    if (m_pProgressLB != nullptr) m_pProgressLB->setString(state.progress);
    // Progress can pass the goal: 130 % fills the bar to 100, while the return value still uses
    // the 130.
    if (m_pBar != nullptr) m_pBar->setPercentage(float(std::clamp<int64_t>(state.percentage, 0, 100)));
    row::tintPictures(m_pRewardBtn, state.reached ? kReachedTint : kWaitingTint);
    if (m_pGlow != nullptr) m_pGlow->setVisible(state.reached);
    return state.percentage >= 100;
}

// Asks the record and the current progress, not the widgets, so the answer holds even when the row
// has not been refreshed since the progress changed.
bool GamePopupAchievementItem::fnRewardCheck() const {
    if (m_pRecord == nullptr) return false;
    return ach::rowState(*m_pRecord, progressOf(*m_pRecord), rowTexts()).claimable;
}

// Takes the claim and saves the step, but credits nothing: the caller must pay the coins. `coins`
// is written only when the result is true.
bool GamePopupAchievementItem::fnClaim(int32_t& coins) {
    if (m_pRecord == nullptr) return false;
    const ach::Claim claim = ach::claimStep(*m_pRecord, progressOf(*m_pRecord));
    if (!claim.claimed) return false;
    // The step is read from the record after claimStep has run, and stored under the achievement's
    // kind.
    lumareef::writeSetting(lumareef::userkeys::kAchievement, int(m_pRecord->eKind), m_pRecord->nCurrentStep);
    lumareef::flushSettings();
    coins = claim.reward;
    return true;
}

// Makes a single claim and refreshes the row. The coins are returned unpaid, and 0 comes back when
// nothing could be claimed.
int32_t GamePopupAchievementItem::fnAllBtn() {
    int32_t coins = 0;
    if (!fnClaim(coins)) return 0;
    fnUpdate();
    return coins;
}

void GamePopupAchievementItem::CBRewardBtn(eng::Ref* /*sender*/, TouchEventType event) {
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_ACHIEVEMENT, event, lumareef::PopupGate::TutorialAndLevelUpLock))
        return;
    // Checked before the sound, so a tap on a row with nothing to claim stays silent.
    if (!fnRewardCheck()) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    int32_t coins = 0;
    {
        // The step and its coins reach the store together.
        const lumareef::UserDataBatch batch;
        if (!fnClaim(coins)) return;
        // Paid before the refresh, while the button the coins fly from is still showing; fnUpdate
        // hides it once the last step is claimed.
        GamePopupAchievement::fnPayCoins(coins, m_pRewardBtn);
    }
    // If the refreshed row is again at 100 % or more, the claim-all button is left as it is;
    // otherwise this row may have been the last one to claim, and the popup has to look again.
    if (!fnUpdate() && m_pPopup != nullptr) m_pPopup->fnAllBtnStateChange();
}

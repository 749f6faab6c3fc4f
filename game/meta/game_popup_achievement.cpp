// GamePopupAchievement: building the board, its refresh, the claim-all button and the coins paid.
#include "meta/game_popup_achievement.h"

#include <algorithm>
#include <cstdint>

#include "base/game_math.h"
#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/achievement_records.h"
#include "data/user_settings.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "meta/achievement_row_nodes.h"
#include "meta/achievement_board_guard.h"
#include "meta/achievement_rules.h"
#include "meta/game_popup_achievement_item.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace ach = lumareef::achievement;
namespace row = lumareef::board_row;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Shows the achievement rows in a scrolling list and lets the player claim them all at once. The
// constructor makes the frame and list, fnInit then fills them and binds the buttons, and fnUpdate
// brings the rows and the claim-all button up to date. A claim-all press collects coins from the
// rows through fnAllBtn and pays the sum in one go with fnPayCoins, which a row's own button uses
// as well. Whether anything can be claimed is asked of the rows afresh each time, not stored here.
constexpr ePOPUP_NUMBER kSelf = ePOPUP_NUMBER_ACHIEVEMENT;
constexpr int kTitleText = 662;
constexpr int kAllText = 34;
constexpr int kAllTextSize = 26;
const eng::Size kFrameSize{630.f, 1014.f};
constexpr float kBottomHeight = 66.f;
const eng::Color3B kBottomTint{81, 159, 165};
const eng::Size kListSize{532.f, 808.f};
const eng::Vec2 kListCentre{316.f, 478.f};
constexpr float kRowGap = 15.f;
const eng::Size kLineSize{524.f, 2.f};
const eng::Vec2 kLineCorner{53.f, 911.f};
const eng::Color3B kLineTint{111, 183, 185};
constexpr float kAllBtnX = 506.f;
constexpr float kTitleX = 60.f;
constexpr const char* kAllPicture = "popup/achievement/allBtn.png";
constexpr const char* kAllOffPicture = "popup/achievement/allBtn_unable.png";
constexpr float kPulseHigh = 1.2f;
constexpr float kPulseLow = 1.0f;
constexpr float kPulseStep = 0.15f;
constexpr float kPulsePause = 2.f;

GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }

void buttonSound() { GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0); }

}  // namespace

GamePopupAchievement::GamePopupAchievement() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitleText), kFrameSize, eng::Color3B::white(), false, kBottomHeight,
                    kBottomTint);
    fnCreateScroll(kListSize, kListCentre, kRowGap, eng::ui::ScrollView::Direction::VERTICAL);
}

void GamePopupAchievement::fnInit() {
    if (eng::ui::Button* close = getCloseBtn())
        close->addTouchEventListener([this](eng::Ref* sender, TouchEventType event) { CBCloseBtn(sender, event); });
    eng::Scale9Sprite* frame = getPopupBG();
    // The divider is a small picture sized to 524 by 2 and tinted; without a frame there is
    // nothing to hang it on, so it is not made.
    if (frame != nullptr)
        if (eng::Sprite* line = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("bg_color.png", false)) {
            line->setContentSize(kLineSize);
            line->setColor(kLineTint);
            row::place(line, eng::Vec2(0.f, 0.f), kLineCorner, frame);
        }
    for (tagACHIEVEMENTDATA* record : GameData::getShareGameData()->fnGetAchievementData()) {
        GamePopupAchievementItem* item = GamePopupAchievementItem::create();
        // A row that fails is left to its autorelease.
        if (item == nullptr || !item->fnInit(record, this)) continue;
        if (m_pListView != nullptr) m_pListView->pushBackCustomItem(item);
        m_vecItem.push_back(item);
    }

    m_pAllBtn = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        kAllPicture, kAllPicture, kAllOffPicture, eng::ui::Widget::TextureResType::LOCAL, false, false);
    eng::Label* title = getTitleLabel();
    // The claim-all button is set level with the title. Without a title the fallback is 1014 - 50
    // = 964.
    const float titleY = title != nullptr ? title->getPositionY() : kFrameSize.height - 50.f;
    if (title != nullptr) {
        // Anchored at its left edge, the title starts at x = 60 whatever its length in the current
        // language. Only x is moved, so the height read above still holds.
        title->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        title->setPositionX(kTitleX);
    }
    if (m_pAllBtn == nullptr || frame == nullptr) return;
    row::place(m_pAllBtn, eng::Vec2(0.5f, 0.5f), eng::Vec2(kAllBtnX, titleY), frame);
    m_pAllBtn->addTouchEventListener([this](eng::Ref* sender, TouchEventType event) { CBAllBtnBtn(sender, event); });
    GameLabelMgr::getShareGameLabelMgr()->fnFontName(m_pAllBtn, lumareef::popupText(kAllText), kAllTextSize,
                                                     eng::Color3B::white());
}

// Stops at the first row that can claim. Each row works out its state again from its record, so
// the answer is current even before the rows are redrawn.
bool GamePopupAchievement::fnAnyClaimable() const {
    for (const GamePopupAchievementItem* item : m_vecItem)
        if (item->fnRewardCheck()) return true;
    return false;
}

void GamePopupAchievement::fnAllBtnPulse(float scale) {
    if (m_pAllBtn == nullptr) return;
    // The old pulse must go before a new one starts, or repeated calls would pile up endless
    // actions on the button. The scale is reset because the stop may come in the middle of a beat.
    m_pAllBtn->stopAllActions();
    m_pAllBtn->setScale(1.f);
    const bool on = fnAnyClaimable();
    m_pAllBtn->setEnabled(on);
    m_pAllBtn->setBright(on);
    if (!on) return;
    const float high = kPulseHigh * scale;
    const float low = kPulseLow * scale;
    // Two beats of four 0.15 s steps and a 2 s rest make a cycle of 2.6 s. With a scale of 0.9 the
    // button swings between 0.9 and 1.08.
    m_pAllBtn->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(kPulseStep, high), eng::ScaleTo::create(kPulseStep, low),
                              eng::ScaleTo::create(kPulseStep, high), eng::ScaleTo::create(kPulseStep, low),
                              eng::DelayTime::create(kPulsePause))));
}

void GamePopupAchievement::fnUpdate() {
    for (GamePopupAchievementItem* item : m_vecItem) item->fnUpdate();
    fnAllBtnPulse(1.f);
}

void GamePopupAchievement::fnAllBtnStateChange() {
    fnAllBtnPulse(GameMath::getShareGameMath()->fnScreenViewSizeScale());
}

void GamePopupAchievement::fnTick(float /*dt*/) {
    if (m_pAllBtn == nullptr) return;
    eng::Label* title = m_pAllBtn->getTitleRenderer();
    if (title == nullptr) return;
    // Worked out from the content sizes, which scaling does not alter, so running this every tick
    // does not shrink the title further and further.
    title->setScaleX(ach::titleScaleX(m_pAllBtn->getContentSize().width, title->getContentSize().width));
    title->setScaleY(1.f);
}

void GamePopupAchievement::fnPayCoins(int64_t coins, const eng::Node* from) {
    if (coins <= 0) return;
    GameBase* hub = GameBase::getShareGameBase();
    GameUserData* user = GameUserData::getShareGameUserData();
    hub->setisCumulativeCoins(false);
    // The balance has to be noted before the credit below, since the count-up starts from this old
    // value.
    hub->setBeforeCoin(user->getCoinCount());
    {
        // Inside the claim's own batch this joins its one flush.
        const lumareef::UserDataBatch batch;
        // The sum is 64 bits wide but the credit takes an int, so a sum of 5,000,000,000 would be
        // credited as 2,147,483,647.
        user->fnCoinUpdate(int(std::min<int64_t>(coins, INT32_MAX)), true);
    }
    hub->setCoinActionCount(0);
    // The credit is already made here, so a missing node or parent costs only the coin flight, not
    // the coins.
    if (from == nullptr || from->getParent() == nullptr) return;
    // A node's position is given in its parent's space, so the parent does the conversion to world
    // space.
    hub->fnCoinAction(from->getParent()->convertToWorldSpace(from->getPosition()),
                      GameUIMgr::getShareGameUIMgr()->fnCoinUpdateActionPosition(), false);
}

void GamePopupAchievement::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    // The guard comes before the sound, so a refused press stays silent and closes nothing.
    if (!row::pressActs(kSelf, lumareef::PopupGate::TutorialAndLevelUpLock, sender, event)) return;
    buttonSound();
    popups()->fnClosePopup(kSelf);
}

void GamePopupAchievement::CBAllBtnBtn(eng::Ref* sender, TouchEventType event) {
    if (!row::pressActs(kSelf, lumareef::PopupGate::TutorialAndLevelUpLock, sender, event)) return;
    buttonSound();
    {
        // Every step claimed here and their coins reach the store in one write.
        const lumareef::UserDataBatch batch;
        // The rows are addressed by their index in m_vecItem. Each call claims, redraws its row
        // and returns the coins, or 0 when there was nothing to claim; paying is left to the line
        // below.
        const int64_t sum = ach::claimAll(m_vecItem.size(), [this](size_t row) { return m_vecItem[row]->fnAllBtn(); });
        // Paid while the batch is still open, so that the steps and their coins are not stored
        // apart.
        fnPayCoins(sum, m_pAllBtn);
    }
    if (m_pAllBtn == nullptr) return;
    // The button comes to rest after a press. If some row can still claim it stays enabled, but
    // the pulse returns only with the next fnUpdate or fnAllBtnStateChange.
    m_pAllBtn->stopAllActions();
    m_pAllBtn->setScale(1.f);
    const bool on = fnAnyClaimable();
    m_pAllBtn->setEnabled(on);
    m_pAllBtn->setBright(on);
}

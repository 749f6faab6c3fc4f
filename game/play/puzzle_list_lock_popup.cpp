// What the locked-kind and the end-of-trial popups share.
#include "play/puzzle_list_lock_popup.h"

#include <algorithm>

#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "base/puzzle_kind_table.h"
#include "base/text_format.h"
#include "data/game_user_data.h"
#include "data/records/puzzle_records.h"
#include "data/user_settings.h"
#include "engine/log.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/confirm_popup.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace lumareef {

namespace {

// Builds and fills the popup shown for a puzzle kind, and carries out what its buttons ask for.
// The frame comes first, then the labels, then the fill, because the later steps hang their nodes
// on the popup's background and return early without one. The caller's parts struct carries the
// icon and label pointers from one step to the next, so a popup can be filled again. Opening a
// kind with coins and starting it are separate calls that work on the user data and not on the
// popup.
constexpr int kPlaceholder = 194;
constexpr int kOpenCaption = 188;
constexpr float kRowHeight = 37.f;  // design units: the coin's and the labels' height in a button row
constexpr float kGap = 10.f;
constexpr float kMessageY = 181.f;
constexpr float kIconY = 344.f;
constexpr float kIconYWithSubMessage = 384.f;
constexpr float kIconSide = 130.f;

eng::Label* whiteLabel(const std::string& text, float size) {
    eng::Label* label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        text, "", size, eng::Size(), eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    // A failed label is passed on as null, so callers must test the result before using it.
    if (label != nullptr) label->setTextColor(eng::Color4B(255, 255, 255, 255));
    return label;
}

}  // namespace

void buildLockPopupFrame(GamePopupBase& popup, int title) {
    popup.fnCreateCurtain();
    popup.fnCreatePopupBG(popupText(title), eng::Size(630.f, 575.f), eng::Color3B::white(), true, 0.f,
                          eng::Color3B::white());
    popup.fnOneBtnBGCreate(eng::Size(630.f, 92.f), eng::Color3B(12, 72, 102), eng::Color3B(57, 57, 57));
}

void addLockPopupLabels(GamePopupBase& popup, LockPopupParts& parts) {
    eng::Scale9Sprite* frame = popup.getPopupBG();
    if (frame == nullptr) return;
    GameLabelMgr* labels = GameLabelMgr::getShareGameLabelMgr();
    // The placeholder text stands only until the popup is filled, which replaces it.
    parts.message = labels->fnLabelCreate(popupText(kPlaceholder), "", 34.f, eng::Size(), eng::TextHAlignment::Center,
                                          eng::TextVAlignment::Center, false);
    if (parts.message == nullptr) return;
    parts.message->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    parts.message->setPosition(eng::Vec2(frame->getContentSize().width * 0.5f, kMessageY));
    frame->addChild(parts.message);
    parts.subMessage = labels->fnLabelCreate(popupText(kPlaceholder), "", 40.f, eng::Size(),
                                             eng::TextHAlignment::Center, eng::TextVAlignment::Bottom, false);
    if (parts.subMessage == nullptr) return;
    parts.subMessage->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    parts.subMessage->setTextColor(eng::Color4B(91, 173, 175, 255));
    // The second label is a child of the message, so it moves along with it and is placed in the
    // message's own coordinates.
    parts.message->addChild(parts.subMessage);
}

void fillLockPopup(GamePopupBase& popup, LockPopupParts& parts, const std::string& iconPath, const std::string& title,
                   const std::string& message, const std::string& subMessage) {
    eng::Scale9Sprite* frame = popup.getPopupBG();
    if (frame == nullptr) return;
    const float midX = frame->getContentSize().width * 0.5f;
    // The icon of an earlier fill is removed first, or a second fill would stack two pictures. The
    // pointer must therefore be null or still name a live node when this is called.
    if (parts.icon != nullptr) parts.icon->removeFromParentAndCleanup(true);
    parts.icon = GameImageMgr::getShareGameImageMgr()->fnCreateImg(iconPath, false, false, false, false);
    if (parts.icon != nullptr) {
        const eng::Size size = parts.icon->getContentSize();
        // Starting at 1 means a picture is only ever shrunk to fit the 130 square: 260 by 130 gets
        // 0.5, while 100 by 80 keeps its size. The tests on width and height avoid a division by
        // zero.
        float scale = 1.f;
        if (size.width > 0.f) scale = std::min(scale, kIconSide / size.width);
        if (size.height > 0.f) scale = std::min(scale, kIconSide / size.height);
        parts.icon->setScale(scale);
        parts.icon->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // The icon stands 40 higher when a second message needs the room below it.
        parts.icon->setPosition(eng::Vec2(midX, subMessage.empty() ? kIconY : kIconYWithSubMessage));
        frame->addChild(parts.icon);
    }
    if (parts.message != nullptr) {
        parts.message->setPosition(eng::Vec2(midX, kMessageY));
        parts.message->setString(message);
        if (parts.subMessage != nullptr) {
            // An unused second label is hidden and not removed, so a later fill can show it again.
            parts.subMessage->setVisible(!subMessage.empty());
            if (!subMessage.empty()) {
                parts.subMessage->setString(subMessage);
                // Read after the new text is set, since the size depends on it. With its
                // bottom-centre anchor the second label starts 20 above the message's top edge: a
                // message 60 high puts it at 80.
                const eng::Size own = parts.message->getContentSize();
                parts.subMessage->setPosition(eng::Vec2(own.width * 0.5f, own.height + 20.f));
            }
        }
    }
    if (eng::Label* titleLabel = popup.getTitleLabel()) titleLabel->setString(title);
}

// Lays out caption, coin and price from left to right, with x holding the right end of what is
// placed so far. A piece that could not be created is skipped and takes no width. The row becomes
// a child of the button, and the returned pointer refers to that same node.
eng::Node* addCoinRow(eng::ui::Button& button, int price) {
    eng::Node* row = eng::Node::create();
    eng::Label* caption = whiteLabel(popupText(kOpenCaption), 34.f);
    eng::Sprite* coin = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("popup_coin_35.png", false);
    eng::Label* priceLabel = whiteLabel(formatText("%d", {price}), 34.f);
    float height = kRowHeight;
    float priceScale = 1.f;
    if (priceLabel != nullptr) {
        const float own = priceLabel->getContentSize().height;
        // The price is drawn 37 high whatever its font gives: a label 50 high is scaled by 0.74,
        // one 20 high by 1.85.
        if (own > 0.f) priceScale = kRowHeight / own;
        // The unscaled height counts here, so a label 50 high makes the row 50 high even though it
        // is drawn at 37.
        height = std::max(height, own);
    }
    if (caption != nullptr) {
        // The caption follows the price label when that is enlarged, but is never shrunk below its
        // own size.
        caption->setScale(std::max(1.f, priceScale));
        height = std::max(height, caption->getContentSize().height);
    }
    // Left to right, 10 apart, all on the row's middle line.
    float x = 0.f;
    if (caption != nullptr) {
        // The width is added before placing because the caption is anchored at its right edge; the
        // coin and the price are anchored at the left and add theirs afterwards.
        x += caption->getContentSize().width * caption->getScale();
        caption->setAnchorPoint(eng::Vec2(1.f, 0.5f));
        caption->setPosition(eng::Vec2(x, height * 0.5f));
        row->addChild(caption);
        x += kGap;
    }
    if (coin != nullptr) {
        const float own = coin->getContentSize().height;
        if (own > 0.f) coin->setScale(kRowHeight / own);
        coin->setAnchorPoint(eng::Vec2(0.f, 0.f));
        // The coin is anchored at its bottom, so half of the spare height centres it: in a row 50
        // high it sits at 6.5.
        coin->setPosition(eng::Vec2(x, (height - kRowHeight) * 0.5f));
        row->addChild(coin);
        x += coin->getContentSize().width * coin->getScale() + kGap;
    }
    if (priceLabel != nullptr) {
        priceLabel->setScale(priceScale);
        priceLabel->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        priceLabel->setPosition(eng::Vec2(x, height * 0.5f));
        row->addChild(priceLabel);
        x += priceLabel->getContentSize().width * priceScale;
    }
    // The size must be set from the final x, because the centre anchor below is taken from it;
    // without a size the row would start at the button's middle and run off to the right.
    row->setContentSize(eng::Size(x, height));
    row->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size size = button.getContentSize();
    row->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
    button.addChild(row);
    return row;
}

void startPuzzleKind(tagPUZZLEGAMEINFO& kind, bool closeAll) {
    GameUserData* user = GameUserData::getShareGameUserData();
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    // A kind with all its stages cleared gets the congratulation instead, and the return leaves
    // the red dot, the open popups and the screen as they were.
    if (user->fnGetGameClearCount(kind.eIndex) >= kind.nStageTotalCount) {
        popups->fnGamePopupCongrats(popupText(kind.nPuzzleName), false);
        return;
    }
    user->fnNewOpenRedDotAtGameTouch(&kind, true);
    if (closeAll) popups->fnAllClosePopup();
    const eGAME_STATE state = stateOfKind(kind.eIndex);
    // A kind that maps to the start state causes no change of screen, though the red dot call and
    // any closing of popups have already been made.
    if (state != eGAME_STATE_START) GameBase::getShareGameBase()->fnViewChangeCreate(state, eCHANGE_SCREEN_STATE);
}

}  // namespace lumareef

namespace lumareef {

// Returns true only after both the opening and the payment have been called. Every refusal comes
// before the first change to the user data, so a false result has cost the player nothing.
bool openKindWithCoins(tagPUZZLEGAMEINFO& kind) {
    GameUserData* user = GameUserData::getShareGameUserData();
    if (kind.nOpenCoin < 1) {
        eng::log("### open with coins: kind %d has no price ###", int(kind.eIndex));
        return false;
    }
    // The opening is kept in the kind's clear record: without one the coins would buy nothing.
    if (puzzleKindEntryOfKind(kind.eIndex) == nullptr) {
        eng::log("### open with coins: kind %d is no puzzle kind ###", int(kind.eIndex));
        return false;
    }
    // Too few coins is an ordinary outcome, so it returns false without the log line the two
    // checks above write.
    if (!user->fnCoinDecreaseCheck(kind.nOpenCoin)) return false;
    // This object lives until the function returns, so the opening and the payment both fall
    // within one batch. Narrowing its scope would separate them.
    const UserDataBatch batch;
    user->fnOpenPuzzleAtCoin(kind.eIndex);
    user->fnCoinUpdate(kind.nOpenCoin, false);
    return true;
}

bool lockPopupButtonActs(ePOPUP_NUMBER popup, eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    // The feedback runs for every touch event and before the gate is asked, so a press that the
    // gate then refuses still gets it.
    popupPressFeedback(sender, event);
    return popupButtonActs(popup, event, PopupGate::TutorialAndLevelUpLock);
}

void playButtonSound() { GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0); }

}  // namespace lumareef

// GamePopupLevelUp: building the announcement and its OK button.
#include "aquarium/popups/game_popup_level_up.h"

#include "aquarium/popups/creature_shop_nodes.h"
#include "aquarium/popups/level_up_popup_rules.h"
#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "data/records/aquarium_records.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"
#include "popup/popup_ok_button.h"
#include "skeleton/skeleton_animation.h"

namespace cs = lumareef::creature_shop;
namespace lu = lumareef::level_up;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

constexpr int kTitleText = 351;
constexpr int kOkText = 353;
constexpr int kOkTextSize = 38;
// Out of 255, so the frame is drawn at about 90 percent.
constexpr uint8_t kFrameOpacity = 229;
const eng::Size kFrameSize{630.f, 446.f};
const eng::Size kBottomSize{630.f, 92.f};
const eng::Color3B kBottomNormal{58, 77, 84};
const eng::Color3B kBottomDisabled{85, 85, 85};

const eng::Size kCardSize{174.f, 204.f};
// The back is 174 high on a card 204 high and hangs from the card's top edge, so the lowest 30
// units of the card stay clear of it.
const eng::Size kCardBackSize{175.f, 174.f};
const eng::Rect kCardBackRect{0.f, 0.f, 124.f, 124.f};
const eng::Rect kCardBackInsets{30.f, 36.f, 67.f, 60.f};

const eng::Vec2 kCentre{0.5f, 0.5f};
const eng::Vec2 kTopCentre{0.5f, 1.f};
const eng::Vec2 kBottomCentre{0.5f, 0.f};
const eng::Vec2 kBottomLeft{0.f, 0.f};

GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }

}  // namespace

void GamePopupLevelUp::fnUpdate(int coins, tagPUZZLEGAMEINFO* /*puzzle*/, tagAQUARIUMFISHDATA* /*fish*/,
                                tagAQUARIUMDECODATA* /*deco*/, tagAQUARIUMBGDATA* theme) {
    // Stored ahead of the guard below, so a second call still changes what getRewardCoins returns
    // although nothing is rebuilt.
    m_nValue = coins;
    // Built once: the manager makes a new popup for every level-up.
    if (m_pPopupBG != nullptr) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Levelup", 0);
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitleText), kFrameSize, eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
    fnOneBtnBGCreate(kBottomSize, kBottomNormal, kBottomDisabled);
    // Every position below is worked out from the frame's size and every node hangs in its tree,
    // so nothing more can be built without it.
    if (m_pPopupBG == nullptr) return;
    const eng::Size frame = m_pPopupBG->getContentSize();

    // The card is optional: with no theme record, or no picture for it, the rest of the popup is
    // still built. fnCreateOpenContent has already added the card to the frame, so only its
    // position is left to set; a frame of 630 by 446 puts it at 315, 223.
    if (theme != nullptr) {
        eng::Sprite* picture = cs::shopImage(theme->strPopupImg);
        if (eng::Node* card = fnCreateOpenContent(picture, nullptr))
            card->setPosition(eng::Vec2(frame.width / 2.f, frame.height / 2.f));
    }
    // The anchor is the bottom left corner, so the picture starts 9 units below the frame's top
    // edge and rises above it.
    cs::place(cs::shopImage("popup/level_up/deco.png"), kBottomLeft, eng::Vec2(455.f, frame.height - 9.f),
              m_pPopupBG);
    m_pSeaUrchin = GameImageMgr::getShareGameImageMgr()->fnCreateSpine("tutorial/sea_urchin.json",
                                                                       "tutorial/sea_urchin.atlas", 1.f);
    // The balloon is a child of the sea urchin, so its 40, 70 counts from the urchin and not from
    // the frame, and it is left out when the skeleton could not be made.
    if (m_pSeaUrchin != nullptr) {
        cs::place(m_pSeaUrchin, kBottomCentre, eng::Vec2(124.f, frame.height + 50.f), m_pPopupBG);
        m_pSeaUrchin->setAnimation(0, "normal2", true);
        cs::place(cs::shopImage("popup/level_up/level_up_ballon.png"), kBottomLeft, eng::Vec2(40.f, 70.f),
                  m_pSeaUrchin);
    }

    // The frame keeps its own see-through look.
    fnKeepFrameOpacity(kFrameOpacity);

    if (eng::ui::Button* ok = lumareef::okButtonCloses(*this))
        GameLabelMgr::getShareGameLabelMgr()->fnFontName(ok, lumareef::popupText(kOkText), kOkTextSize,
                                                         eng::Color3B::white());
    // The OK button is the only button.
    if (m_pCloseBtn != nullptr) {
        m_pCloseBtn->setVisible(false);
        m_pCloseBtn->setTouchEnabled(false);
    }
}

// Returns null before anything is created when the picture or the frame is missing, so no empty
// card is left on the frame.
eng::Node* GamePopupLevelUp::fnCreateOpenContent(eng::Sprite* picture, int* /*unused*/) {
    if (picture == nullptr || m_pPopupBG == nullptr) return nullptr;
    eng::Node* card = eng::Node::create();
    if (card == nullptr) return nullptr;
    card->setContentSize(kCardSize);
    card->setAnchorPoint(kCentre);
    m_pPopupBG->addChild(card);

    if (eng::Scale9Sprite* back = cs::shopNineSlice("popup/common/common_bg.png", kCardBackRect, kCardBackInsets)) {
        back->setContentSize(kCardBackSize);
        // Fully transparent: the back is part of the card's tree but does not show.
        back->setOpacity(0);
        cs::place(back, kTopCentre, eng::Vec2(kCardSize.width / 2.f, kCardSize.height), card);
    }
    const eng::Size own = picture->getContentSize();
    // One factor serves both axes, so the picture keeps its proportions.
    picture->setScale(lu::fitScale({kCardSize.width, kCardSize.height}, {own.width, own.height}));
    cs::place(picture, kCentre, eng::Vec2(kCardSize.width / 2.f, kCardSize.height / 2.f), card);
    cs::place(cs::shopImage("popup/level_up/new.png"), kBottomCentre, eng::Vec2(kCardSize.width / 2.f, 0.f), card);
    // Set only once the card is filled; both are plain pointers that rely on the frame's tree to
    // keep the nodes alive.
    m_pContentCard = card;
    m_pContentPicture = picture;
    return card;
}

// Runs for every phase of a touch. It gathers the facts first, lets closeSteps decide from them
// alone, and then carries out the chosen steps in a fixed order.
void GamePopupLevelUp::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    // Closing may release this popup before the touch is handled.
    const eng::RefPtr<GamePopupLevelUp> keepAlive(this);
    GamePopupMgr* manager = popups();
    lu::CloseFacts facts;
    facts.touchEnded = event == TouchEventType::ENDED;
    facts.onTop = manager->fnGetTopPopupNumber() == ePOPUP_NUMBER_LEVEL_UP;
    facts.tutorialAllows = GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false);
    // Read before the steps run, because clearing the lock would change the answer.
    facts.levelUpLock = manager->getLevelUpLock();
    const lu::CloseSteps steps = lu::closeSteps(facts);
    // The lock goes first, so closing and the theme picker both run with it already lifted.
    if (steps.clearLock) manager->setLevelUpLock(false);
    if (steps.acts) GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    if (steps.closeLevelUp) manager->fnClosePopup(ePOPUP_NUMBER_LEVEL_UP);
    if (steps.openThemePicker) manager->fnThemePopup();
    // Outside the step checks, so the button's scale follows each touch event, including those
    // that close nothing. It comes after the close, which is why the popup is held until the end
    // of the method.
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                            nullptr);
}

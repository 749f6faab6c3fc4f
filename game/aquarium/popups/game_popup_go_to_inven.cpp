// GamePopupGoToInven: building the question, filling it for a creature and putting the creature back.
#include "aquarium/popups/game_popup_go_to_inven.h"

#include "aquarium/aquarium.h"
#include "aquarium/deco/deco_base.h"
#include "aquarium/fish/fish_base.h"
#include "aquarium/popups/creature_notice_frame.h"
#include "aquarium/popups/creature_shop_nodes.h"
#include "aquarium/popups/creature_shop_tap_actions.h"
#include "aquarium/popups/level_up_popup_rules.h"
#include "aquarium/popups/put_back_popup_rules.h"
#include "core/game_base.h"
#include "core/game_label_mgr.h"
#include "data/game_data.h"
#include "data/records/aquarium_records.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace cs = lumareef::creature_shop;
namespace pb = lumareef::put_back;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Asks whether one placed creature should go back to the stock and carries out the answer. The
// constructor builds the frame, fnInit binds the buttons and adds an empty circle and a body
// label, and one of the two fill methods then sets the creature, title, question and icon. The
// creature held by the last fill is what the put-back button hands to the aquarium. Run fnInit
// before a fill, since missing nodes are skipped and their content is not added later.
constexpr int kTitleText = 25;
constexpr int kCancelText = 3;
constexpr int kPutBackText = 4;
constexpr int kBodyText = 2;
constexpr int kCaptionSize = 38;
const eng::Size kFrameSize{630.f, 542.f};
// Two halves of 315 make up the frame's width of 630, so a change to one size needs the other
// changed too.
const eng::Size kHalfButtonSize{315.f, 90.f};
const eng::Vec2 kCirclePosition{320.f, 310.f};
const eng::Vec2 kBodyPosition{320.f, 165.f};

GameData* data() { return GameData::getShareGameData(); }
GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }

}  // namespace

GamePopupGoToInven::GamePopupGoToInven() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitleText), kFrameSize, eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
    fnTwoBtnCreate(kHalfButtonSize, eng::Color3B(40, 110, 112), eng::Color3B(57, 57, 57), eng::Color3B(81, 159, 165),
                   eng::Color3B(57, 57, 57));
}

GamePopupGoToInven::~GamePopupGoToInven() = default;

void GamePopupGoToInven::fnInit() {
    GameLabelMgr* labels = GameLabelMgr::getShareGameLabelMgr();
    // The close button and the left half button share this handler, so cancelling is the same as
    // closing and the creature stays where it is.
    auto close = [this](eng::Ref* sender, TouchEventType event) { CBCloseBtn(sender, event); };
    if (eng::ui::Button* button = getCloseBtn()) button->addTouchEventListener(close);
    if (eng::ui::Button* button = getLeftHalfBtn()) {
        button->addTouchEventListener(close);
        labels->fnFontName(button, lumareef::popupText(kCancelText), kCaptionSize, eng::Color3B::white());
    }
    if (eng::ui::Button* button = getRightHalfBtn()) {
        button->addTouchEventListener([this](eng::Ref* sender, TouchEventType event) { fnGoToInvenBtn(sender, event); });
        labels->fnFontName(button, lumareef::popupText(kPutBackText), kCaptionSize, eng::Color3B::white());
    }
    // Without a frame the circle and body label stay null; the fill methods and fnShowIcon test
    // for that.
    if (m_pPopupBG == nullptr) return;
    m_pCircle = cs::shopImage("popup/common/circle.png");
    if (m_pCircle != nullptr) {
        m_pCircle->setColor(eng::Color3B(88, 181, 191));
        cs::place(m_pCircle, eng::Vec2(0.5f, 0.5f), kCirclePosition, m_pPopupBG);
    }
    // This text only stands in until a fill method finds a record and writes the question for its
    // kind of creature.
    m_pBodyLabel = cs::noticeLabel(this, lumareef::popupText(kBodyText), 36.f, kBodyPosition);
}

void GamePopupGoToInven::fnFishToTheInven(FishBase* fish) {
    // Dropping the decoration first means at most one creature is held, so fnGoToInvenBtn never
    // passes two true flags to creatureOf.
    m_pDeco.reset();
    m_pFish.reset(fish);
    const tagAQUARIUMFISHDATA* record = fish != nullptr ? fish->getFishData() : nullptr;
    // A record implies a fish, so the colour and size calls below need no null check of their own.
    if (record == nullptr) return;
    if (m_pTitleLB != nullptr) m_pTitleLB->setString(lumareef::popupText(record->nNameIndex));
    if (m_pBodyLabel != nullptr) m_pBodyLabel->setString(lumareef::popupText(pb::bodyText(pb::Creature::Fish)));
    fnShowIcon(pb::fishIconPath(int32_t(record->eKind), record->strFileName,
                                data()->fnGetAquariumColorName(fish->getColorKind()),
                                data()->fnGetFishSizeName(fish->getSizeKind())));
}

void GamePopupGoToInven::fnDecoToTheInvev(DecoBase* deco) {
    m_pFish.reset();
    m_pDeco.reset(deco);
    const tagAQUARIUMDECODATA* record = deco != nullptr ? deco->getDecoData() : nullptr;
    if (record == nullptr) return;
    if (m_pTitleLB != nullptr) m_pTitleLB->setString(lumareef::popupText(record->nNameIndex));
    if (m_pBodyLabel != nullptr) m_pBodyLabel->setString(lumareef::popupText(pb::bodyText(pb::Creature::Deco)));
    // The decoration's path is built from kind and colour alone; the fish's path also takes a file
    // name and a size.
    fnShowIcon(pb::decoIconPath(int32_t(record->eKind), data()->fnGetAquariumColorName(deco->getColorKind())));
}

void GamePopupGoToInven::fnShowIcon(const std::string& path) {
    if (m_pCircle == nullptr) return;
    // The old icon goes before the new one is loaded, so repeated fills don't stack and a missing
    // picture can't leave the previous creature on show.
    m_pCircle->removeAllChildren();
    eng::Sprite* icon = cs::shopImage(path);
    if (icon == nullptr) return;
    const eng::Size circle = m_pCircle->getContentSize();
    const eng::Size own = icon->getContentSize();
    // The scale comes from both sizes, so pictures of different sizes suit the same circle. The
    // position is in the circle's own space: a circle 200 by 200 puts the icon at (100, 100).
    icon->setScale(lumareef::level_up::fitScale({circle.width, circle.height}, {own.width, own.height}));
    cs::place(icon, eng::Vec2(0.5f, 0.5f), eng::Vec2(circle.width / 2.f, circle.height / 2.f), m_pCircle);
}

void GamePopupGoToInven::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    if (!cs::noticeButtonActs(ePOPUP_NUMBER_GO_TO_INVEN, sender, event)) return;
    popups()->fnClosePopup(ePOPUP_NUMBER_GO_TO_INVEN);
}

void GamePopupGoToInven::fnGoToInvenBtn(eng::Ref* sender, TouchEventType event) {
    // Closing every popup releases this one before the touch is done.
    const eng::RefPtr<GamePopupGoToInven> keepAlive(this);
    // Unlike CBCloseBtn this passes false as the last argument, and the button sound is played
    // further down, only when the steps ask for it.
    if (!cs::noticeButtonActs(ePOPUP_NUMBER_GO_TO_INVEN, sender, event, false)) return;
    Aquarium* aquarium = GameBase::getShareGameBase()->getAquarium();
    // The sends below use aquarium without testing it. They rely on putBackSteps asking for
    // neither when its second argument is false.
    const pb::PutBackSteps steps =
        pb::putBackSteps(pb::creatureOf(bool(m_pFish), bool(m_pDeco)), aquarium != nullptr);
    if (steps.sendFish) aquarium->fnFishGotoInvenAction(m_pFish.get());
    if (steps.sendDeco) aquarium->fnDecoGotoInven(m_pDeco.get());
    if (steps.sound) cs::buttonSound();
    // Closes every open popup, not just this one, and comes last so that the creature has been
    // handed over by then.
    if (steps.closeAll) popups()->fnAllClosePopup();
}

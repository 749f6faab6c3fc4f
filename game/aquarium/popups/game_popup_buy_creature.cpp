// GamePopupBuyCreature: building the confirmation, its preview and the purchase its buy button makes.
#include "aquarium/popups/game_popup_buy_creature.h"

#include <array>
#include <memory>
#include <vector>

#include "aquarium/deco/deco_base.h"
#include "aquarium/fish/fish_base.h"
#include "aquarium/popups/creature_buy_preview_rules.h"
#include "aquarium/popups/creature_buy_purchase_rules.h"
#include "aquarium/popups/creature_shop_aquarium.h"
#include "aquarium/popups/creature_shop_facts.h"
#include "aquarium/popups/creature_shop_nodes.h"
#include "aquarium/popups/creature_shop_tap_actions.h"
#include "base/game_math.h"
#include "core/game_base.h"
#include "core/game_jni_helper.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "data/records/user_records.h"
#include "engine/director.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace cs = lumareef::creature_shop;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Shows a creature in a bubble and, on the buy button, charges for it and moves it into the
// aquarium. The caller runs fnInit for the buttons and the bubble, then fnBuyFish or fnBuyDeco to
// set the one preview that the purchase later reads. fnBuyBtn gathers all facts first and lets
// cs::buyTap choose between doing nothing, a shortage notice, paying and closing. The two purchase
// methods then pay, add the copy to the stock, save, and offer it to the aquarium, and take it out
// of the stock once it has been placed.
constexpr int kTitleText = 249;
constexpr int kCancelText = 3;
constexpr int kBuyText = 2;
constexpr float kCaptionSize = 38.f;
const eng::Size kFrameSize{630.f, 440.f};
const eng::Size kHalfButtonSize{315.f, 90.f};
const eng::Vec2 kBubblePosition{320.f, 220.f};

GameData* data() { return GameData::getShareGameData(); }
GameUserData* user() { return GameUserData::getShareGameUserData(); }
GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }
// Worked out from the experience on each call, so calling it before and after a purchase shows
// whether the level rose.
int currentLevel() { return data()->fnCurrentLevel(data()->fnGetExp(true)); }

// Returns a pointer to the cell inside the creature's record, not a copy, because the purchase
// changes the stock count through it. Null means that this colour and size don't exist together.
tagAQUARIUMFISHCELL* fishCellOf(tagAQUARIUMFISHDATA& fish, eAQUARIUM_COLOR_KIND colour,
                                eAQUARIUM_FISH_SIZE_KIND size) {
    for (tagAQUARIUMFISHCELL& cell : fish.arrCell)
        if (cell.eColor == colour && cell.eSize == size) return &cell;
    return nullptr;
}

tagAQUARIUMDECOCELL* decoCellOf(tagAQUARIUMDECODATA& deco, eAQUARIUM_COLOR_KIND colour) {
    for (tagAQUARIUMDECOCELL& cell : deco.arrCell)
        if (cell.eColor == colour) return &cell;
    return nullptr;
}

// The shortage notices a refused payment opens over the confirmation.
using ShortageOpener = void (*)(tagAQUARIUMFISHDATA* fish, eAQUARIUM_FISH_SIZE_KIND size);
// Ties a notice number to the call that opens it. All openers share one signature so that they fit
// in one table, although only the event-coin notice uses the fish and the size.
struct ShortageNotice {
    ePOPUP_NUMBER popup;
    ShortageOpener open;
};
constexpr std::array<ShortageNotice, 3> kShortageNotices{{
    {ePOPUP_NUMBER_LACK_OF_COIN,
     [](tagAQUARIUMFISHDATA*, eAQUARIUM_FISH_SIZE_KIND) { popups()->fnGamePopupLackOfCoin(); }},
    {ePOPUP_NUMBER_LACK_OF_EVENT_COIN,
     [](tagAQUARIUMFISHDATA* fish, eAQUARIUM_FISH_SIZE_KIND size) {
         popups()->fnGamePopupLackOfEventCoin(fish, nullptr, cs::kShopFishColour, size);
     }},
    {ePOPUP_NUMBER_LACK_OF_WORD,
     [](tagAQUARIUMFISHDATA*, eAQUARIUM_FISH_SIZE_KIND) { popups()->fnGamePopupLackOfWord(); }},
}};

void sendAnalytics(const std::vector<cs::AnalyticsLog>& logs) {
    GameJniHelper* jni = GameJniHelper::getShareGameJniHelper();
    for (const cs::AnalyticsLog& log : logs)
        jni->FirebaseAnalytics_SendLog(log.event.c_str(), log.parameter.c_str(), log.value.c_str(), nullptr, nullptr,
                                       nullptr, nullptr);
}

// owned keeps the records alive during the call and price lists plain pointers to them. Moving a
// unique_ptr doesn't move the record, so these pointers stay valid while the vectors grow. The
// records are freed on return, so the callee must not keep them.
void spendLetters(const std::vector<std::pair<std::string, int32_t>>& letters) {
    std::vector<std::unique_ptr<tagWORDINFO>> owned;
    std::vector<tagWORDINFO*> price;
    for (const auto& [letter, count] : letters) {
        auto info = std::make_unique<tagWORDINFO>();
        info->word = letter;
        info->count = count;
        price.push_back(info.get());
        owned.push_back(std::move(info));
    }
    user()->fnBuyWordEventCreature(price);
}

void experienceFlight() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Vec2 start = GameMath::getShareGameMath()->fnDisPlaySizeToPos(
        visible, eng::Vec2(cs::kExperienceFlightFromX, cs::kExperienceFlightFromY));
    GameBase::getShareGameBase()->fnExpAction(start, GameUIMgr::getShareGameUIMgr()->fnExpUpdateActionPosition(),
                                              float(cs::kExperienceFlightArgument));
}

// Hands the closing steps to the shared placement code, copying just these three fields; the
// others keep their defaults.
void closeShopAfter(const cs::PurchaseSteps& steps, bool decoration) {
    cs::StockPlacement placement;
    placement.achievements = steps.achievements;
    placement.closeShop = steps.closeShop;
    placement.coinBarBack = steps.coinBarNone;
    cs::applyPlacement(placement, decoration);
}

cs::BoxSize boxOf(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    return {size.width, size.height};
}

}  // namespace

GamePopupBuyCreature::GamePopupBuyCreature() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitleText), kFrameSize, eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
    fnTwoBtnCreate(kHalfButtonSize, eng::Color3B(40, 110, 112), eng::Color3B(57, 57, 57), eng::Color3B(81, 159, 165),
                   eng::Color3B(57, 57, 57));
}

GamePopupBuyCreature::~GamePopupBuyCreature() = default;

void GamePopupBuyCreature::fnInit() {
    GameLabelMgr* labels = GameLabelMgr::getShareGameLabelMgr();
    // The corner button and the left half button share this one handler, so cancelling and closing
    // behave the same.
    auto close = [this](eng::Ref* sender, TouchEventType event) { CBCloseBtn(sender, event); };
    if (eng::ui::Button* button = getCloseBtn()) button->addTouchEventListener(close);
    if (eng::ui::Button* button = getLeftHalfBtn()) {
        button->addTouchEventListener(close);
        labels->fnFontName(button, lumareef::popupText(kCancelText), int(kCaptionSize), eng::Color3B::white());
    }
    if (eng::ui::Button* button = getRightHalfBtn()) {
        button->addTouchEventListener([this](eng::Ref* sender, TouchEventType event) { fnBuyBtn(sender, event); });
        labels->fnFontName(button, lumareef::popupText(kBuyText), int(kCaptionSize), eng::Color3B::white());
    }
    // The bubble becomes the parent of the preview, so this must run before fnBuyFish or
    // fnBuyDeco. Without a bubble those two still keep the preview but don't display it.
    if (getPopupBG() == nullptr) return;
    m_pBubble = cs::shopFrame("fish_bubble.png");
    cs::place(m_pBubble, eng::Vec2(0.5f, 0.5f), kBubblePosition, getPopupBG());
}

void GamePopupBuyCreature::fnBuyFish(FishBase* preview) {
    // The other kind is dropped first, so at most one of the two previews is set. fnBuyBtn relies
    // on that to tell what is being bought.
    m_pDeco.reset();
    m_pFish.reset(preview);
    // The preview is stored before this test. A null one therefore just empties the popup, and
    // fnBuyBtn then finds neither a fish nor a decoration.
    if (preview == nullptr || preview->getFishData() == nullptr || m_pBubble == nullptr) return;
    const cs::PreviewPlacement at =
        cs::fishPreviewPlacement(int(preview->getFishData()->eKind), preview->getScale(), boxOf(m_pBubble));
    preview->setScale(at.scale);
    cs::place(preview, eng::Vec2(0.5f, 0.5f), eng::Vec2(at.x, at.y), m_pBubble);
}

void GamePopupBuyCreature::fnBuyDeco(DecoBase* preview) {
    m_pFish.reset();
    m_pDeco.reset(preview);
    if (preview == nullptr || preview->getDecoData() == nullptr || m_pBubble == nullptr) return;
    // A decoration is fitted by its own size against the bubble's, whereas a fish passes its
    // current scale to the rule.
    const cs::PreviewPlacement at =
        cs::decoPreviewPlacement(int(preview->getDecoData()->eKind), boxOf(m_pBubble), boxOf(preview));
    preview->setScale(at.scale);
    cs::place(preview, eng::Vec2(0.5f, 0.5f), eng::Vec2(at.x, at.y), m_pBubble);
}

void GamePopupBuyCreature::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    // A popup that is already closing accepts no tap, so a quick second one can't close it twice.
    const bool acts =
        lumareef::popupButtonActs(ePOPUP_NUMBER_BUY_CREATURE, event, lumareef::PopupGate::TutorialAndLevelUpLock) &&
        !getCloseAction();
    if (event == TouchEventType::ENDED && !acts) return;
    if (acts) {
        cs::buttonSound();
        popups()->fnClosePopup(ePOPUP_NUMBER_BUY_CREATURE);
    }
    cs::pressFeedback(sender, event, false);
}

void GamePopupBuyCreature::fnBuyBtn(eng::Ref* sender, TouchEventType event) {
    // Closing the shop and the confirmation may release this popup before the tap is done.
    const eng::RefPtr<GamePopupBuyCreature> keepAlive(this);
    // Everything is read before anything changes, so the decision rests on one consistent set of
    // facts.
    cs::BuyTapFacts facts;
    facts.touchEnded = event == TouchEventType::ENDED;
    facts.confirmationOnTop = popups()->fnGetTopPopupNumber() == ePOPUP_NUMBER_BUY_CREATURE;
    facts.confirmationClosing = getCloseAction();
    facts.tutorialFinished = cs::tutorialFinished();
    facts.levelUpLock = cs::levelUpLock();
    facts.attendanceGifts = user()->getAttenceGift();
    facts.balances = cs::playerBalances();
    // Passed as a function, so that the rule can ask for whichever letters the price turns out to
    // need.
    facts.heldLetters = [](const std::string& letter) { return user()->fnGetWordEventWordCount(letter); };
    tagAQUARIUMFISHDATA* fish = m_pFish ? m_pFish->getFishData() : nullptr;
    tagAQUARIUMDECODATA* deco = m_pDeco ? m_pDeco->getDecoData() : nullptr;
    if (fish != nullptr) {
        facts.creature = cs::BoughtCreature::Fish;
        facts.kind = int(fish->eKind);
        facts.group = int(fish->eEventType);
        const tagAQUARIUMFISHCELL* cell = fishCellOf(*fish, m_pFish->getColorKind(), m_pFish->getSizeKind());
        // When the cell is missing, price, colour and size keep their defaults, and this flag is
        // what tells the rule that those values mean nothing.
        facts.cellExists = cell != nullptr;
        if (cell != nullptr) {
            facts.colourKind = int(cell->eColor);
            facts.sizeKind = int(cell->eSize);
            facts.price = cell->nPrice;
            facts.letterPriced = cs::fishCell(cell).wordPrice;
            facts.wordPrice = cell->strWordPrice;
        }
        facts.creatureOfTheWeek = data()->fnCurrentEventCheck(fish);
    } else if (deco != nullptr) {
        facts.creature = cs::BoughtCreature::Deco;
        facts.kind = int(deco->eKind);
        const tagAQUARIUMDECOCELL* cell = decoCellOf(*deco, m_pDeco->getColorKind());
        facts.cellExists = cell != nullptr;
        if (cell != nullptr) {
            facts.colourKind = int(cell->eColor);
            facts.price = cell->nPrice;
        }
    }

    // The rule only decides. Payment, notices and closing all happen in the switch below.
    const cs::BuyTapDecision decision = cs::buyTap(facts);
    switch (decision.action) {
        case cs::BuyTapAction::Nothing:
            if (decision.pressFeedback) cs::pressFeedback(sender, event, false);
            return;
        case cs::BuyTapAction::Shortage:
            // The notice opens over the confirmation, which stays where it is, as this path
            // returns before the closing code. A number that isn't in the table opens nothing.
            for (const ShortageNotice& notice : kShortageNotices)
                if (notice.popup == decision.shortageNotice) notice.open(fish, eAQUARIUM_FISH_SIZE_KIND(facts.sizeKind));
            return;
        case cs::BuyTapAction::Pay:
            if (fish != nullptr) {
                // False means that the confirmation has to stay open, so the sound and the closing
                // below are skipped. A decoration purchase reports no result and goes on to them
                // in any case.
                if (!fnBuyFishPurchase(decision)) return;
            } else {
                fnBuyDecoPurchase(decision);
            }
            break;
        case cs::BuyTapAction::Close: break;
    }
    // A finished purchase and a plain close meet here. The feedback after the closing still uses
    // the button, which is one reason for holding this popup with keepAlive.
    cs::buttonSound();
    popups()->fnClosePopup(ePOPUP_NUMBER_BUY_CREATURE);
    cs::pressFeedback(sender, event, false);
}

bool GamePopupBuyCreature::fnBuyFishPurchase(const cs::BuyTapDecision& decision) {
    tagAQUARIUMFISHDATA* fish = m_pFish->getFishData();
    const eAQUARIUM_COLOR_KIND colour = m_pFish->getColorKind();
    const eAQUARIUM_FISH_SIZE_KIND size = m_pFish->getSizeKind();
    tagAQUARIUMFISHCELL* cell = fishCellOf(*fish, colour, size);
    GameBase* hub = GameBase::getShareGameBase();
    if (decision.achievementCheck) hub->setAchievementUpdateCheck(true);
    // The level and the lock are read before paying. Compared with levelAfter, the first value
    // shows whether the purchase raised the level.
    const int levelBefore = currentLevel();
    const bool lockBefore = cs::levelUpLock();
    if (decision.payInLetters) spendLetters(decision.letters);
    else cs::pay(decision.payment);
    // The copy enters the stock before the aquarium is asked, and the save below records it. If
    // the aquarium doesn't take it, the player still owns it in the inventory.
    cs::changeStock(cell->nCount, 1);
    sendAnalytics(decision.analytics);
    const int levelAfter = currentLevel();
    // The result isn't known yet, so the steps are worked out as if the aquarium had taken the
    // fish, and only the lock for the loading time is used. The second call uses the real answer.
    const cs::PurchaseSteps asking = cs::purchaseSteps(cs::BoughtCreature::Fish, levelBefore, levelAfter, lockBefore, true);
    popups()->setLevelUpLock(asking.lockWhileLoading);
    user()->fnAquariumFishSave();
    const bool took = cs::shopAquarium().takeFish(fish, cs::kShopFishColour, size, eWHERE_ADD_CREATURE_BUY);
    const cs::PurchaseSteps steps = cs::purchaseSteps(cs::BoughtCreature::Fish, levelBefore, levelAfter, lockBefore, took);
    // Applied before the early return below, so that the temporary lock doesn't outlast a
    // placement that failed.
    popups()->setLevelUpLock(steps.lockAfter);
    if (!steps.closeConfirmation) return false;
    if (steps.splash) GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Splash", 0);
    // The aquarium counted the copy in; it leaves the inventory.
    if (steps.placedChange != 0) cs::fishToGoAquarium(*fish, int(size), steps.placedChange);
    if (steps.experienceFlight) experienceFlight();
    // The first save still counted the copy as stock. This one records the inventory after the
    // copy has left it.
    if (steps.saveAfterPlacing) user()->fnAquariumFishSave();
    if (steps.breedActionOff) hub->setBreedAction(false);
    // Closing the shop comes last, after the stock and the save are settled.
    closeShopAfter(steps, false);
    return true;
}

void GamePopupBuyCreature::fnBuyDecoPurchase(const cs::BuyTapDecision& decision) {
    tagAQUARIUMDECODATA* deco = m_pDeco->getDecoData();
    const eAQUARIUM_COLOR_KIND colour = m_pDeco->getColorKind();
    tagAQUARIUMDECOCELL* cell = decoCellOf(*deco, colour);
    GameBase* hub = GameBase::getShareGameBase();
    // Done before the payment and only when the decision asks for it.
    if (decision.markDecoSeen) user()->fnNewOpenRedDotAtDecoTouch(deco, true);
    if (decision.achievementCheck) hub->setAchievementUpdateCheck(true);
    const int levelBefore = currentLevel();
    const bool lockBefore = cs::levelUpLock();
    cs::pay(decision.payment);
    cs::changeStock(cell->nCount, 1);
    sendAnalytics(decision.analytics);
    const int levelAfter = currentLevel();
    const cs::PurchaseSteps asking = cs::purchaseSteps(cs::BoughtCreature::Deco, levelBefore, levelAfter, lockBefore, true);
    popups()->setLevelUpLock(asking.lockWhileLoading);
    user()->fnAquariumDecoSave();
    // Starts before the aquarium is asked, using the assumed steps, whereas a fish waits for the
    // real answer.
    if (asking.experienceFlight) experienceFlight();
    const bool took = cs::shopAquarium().takeDeco(deco, colour, eWHERE_ADD_CREATURE_BUY);
    const cs::PurchaseSteps steps = cs::purchaseSteps(cs::BoughtCreature::Deco, levelBefore, levelAfter, lockBefore, took);
    popups()->setLevelUpLock(steps.lockAfter);
    // Without a placement the shop stays open and the bought copy remains in the stock, where the
    // save above has already recorded it.
    if (!took) return;
    // The aquarium placed the copy; it leaves the inventory.
    if (steps.placedChange != 0) cs::changeStock(cell->nCount, -steps.placedChange);
    if (steps.saveAfterPlacing) user()->fnAquariumDecoSave();
    closeShopAfter(steps, true);
}

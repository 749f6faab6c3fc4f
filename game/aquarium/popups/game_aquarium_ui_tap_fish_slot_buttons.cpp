// GameAquariumUITapFishSlot: a tap on a size's icon or buy button, on a letter-priced fish's word button and on a
// letters-for-coins button, and the tutorial's purchase without confirmation.
#include <string>

#include "aquarium/fish/fish_base.h"
#include "aquarium/popups/creature_shop_aquarium.h"
#include "aquarium/popups/creature_shop_facts.h"
#include "aquarium/popups/creature_shop_tap_actions.h"
#include "aquarium/popups/game_aquarium_ui_tap_fish_slot.h"
#include "aquarium/popups/game_popup_aquarium_creature_list.h"
#include "base/game_math.h"
#include "base/text_format.h"
#include "core/game_base.h"
#include "core/game_jni_helper.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "data/records/event_records.h"
#include "data/records/user_records.h"
#include "data/user_settings.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/scale9_sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"

namespace cs = lumareef::creature_shop;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

constexpr float kTutorialExpDelay = 3.f;  // seconds
constexpr int kFixedTermBarBackTag = 0x5752;  // the row's delayed return to the fixed-term bar

GameData* data() { return GameData::getShareGameData(); }
GameUserData* user() { return GameUserData::getShareGameUserData(); }
GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }
// The level is not stored here but worked out from the experience total. The tutorial purchase
// calls this before and after paying and compares the two results.
int currentLevel() { return data()->fnCurrentLevel(data()->fnGetExp(true)); }

}  // namespace

// Takes one snapshot of the state a tap is judged on, so that the rules in fishTap and wordTap
// work from plain values. Both fish buttons use it. The cell comes back through the reference
// because the tutorial purchase later has to change the stock record itself, not a copy of its
// figures.
cs::FishTapFacts GameAquariumUITapFishSlot::fnFishTapFacts(bool touchEnded, int size, tagAQUARIUMFISHCELL*& cell) {
    cs::FishTapFacts facts;
    facts.touchEnded = touchEnded;
    facts.shopOnTop = cs::shopOnTop();
    facts.levelUpLock = cs::levelUpLock();
    facts.hasFish = m_pFish != nullptr;
    facts.size = size;
    // Cleared before the early return, so a row without a fish, such as a letters-for-coins row,
    // hands back null and not whatever the caller's pointer held.
    cell = nullptr;
    if (m_pFish == nullptr) return facts;
    facts.group = int(m_pFish->eEventType);
    // The lock is read from the bar on screen, so a tap is judged by the state the row was last
    // drawn with. The unlock condition and the clears are passed separately below.
    facts.locked = m_pLockBar != nullptr && m_pLockBar->isVisible();
    facts.unlock = cs::fishUnlock(*m_pFish);
    facts.clears = cs::playerClears();
    facts.puzzleKindKnown = data()->fnFindPuzzleGameInfoAtIndex(m_pFish->eUnlockPuzzle) != nullptr;
    facts.fishLimit = cs::themeFishLimit();
    facts.fishInAquarium = cs::shopAquarium().settledFish();
    cell = cs::shopFishCell(*m_pFish, size);
    facts.cell = cs::fishCell(cell);
    facts.creatureOfTheWeek = data()->fnCurrentEventCheck(m_pFish);
    facts.balances = cs::playerBalances();
    return facts;
}

// Puts a copy the player already holds into the aquarium, without payment. The size button and the
// word button both end here; the word button passes false for feedback because it has already
// given its own.
void GameAquariumUITapFishSlot::fnPlaceFromStock(eng::Ref* sender, TouchEventType event, int size, bool feedback) {
    // The closing shop releases this row: keep it until the tap is done.
    const eng::RefPtr<GameAquariumUITapFishSlot> keepAlive(this);
    const bool took = cs::shopAquarium().takeFish(m_pFish, cs::kShopFishColour, eAQUARIUM_FISH_SIZE_KIND(size),
                                                  eWHERE_ADD_CREATURE_INVEN);
    // The outcome of takeFish decides everything that follows, so the stock is touched after the
    // aquarium has answered. The change is signed from the stock's side and negated for the call
    // below: a change of -1 hands over 1 fish.
    const cs::StockPlacement placement = cs::placementAfterStock(took, false);
    if (placement.stockChange != 0) cs::fishToGoAquarium(*m_pFish, size, -placement.stockChange);
    cs::applyPlacement(placement, false);
    if (feedback && placement.pressFeedback) cs::pressFeedback(sender, event, true);
}

// Serves the price and inventory buttons alike. A button tagged 1 means size 2; a sender that is
// not a button counts as tag 0, so size 1. The decision is computed first and then carried out
// here, and touches that have not ended go no further than the press feedback.
void GameAquariumUITapFishSlot::CBBtn(eng::Ref* sender, TouchEventType event) {
    auto* button = dynamic_cast<eng::ui::Button*>(sender);
    tagAQUARIUMFISHCELL* cell = nullptr;
    const cs::FishTapFacts facts =
        fnFishTapFacts(event == TouchEventType::ENDED, (button != nullptr ? button->getTag() : 0) + 1, cell);
    cs::LiveTapQueries queries;
    const cs::TapDecision decision = cs::fishTap(facts, queries);
    if (!facts.touchEnded) {
        cs::pressFeedback(sender, event, true);
        return;
    }
    // These three effects come before the switch because they do not depend on the action: a tap
    // that ends in a notice, or in nothing at all, can still remove the arrow or mark the fish as
    // seen.
    if (decision.removeArrow) fnDestroyArrow();
    if (decision.markSeen) user()->fnNewOpenRedDotAtFishTouch(m_pFish, true);
    if (decision.buttonSound) cs::buttonSound();
    const auto size = eAQUARIUM_FISH_SIZE_KIND(decision.size);
    switch (decision.action) {
        case cs::TapAction::Nothing: return;
        case cs::TapAction::Notice: cs::openNotice(decision, m_pFish, nullptr); return;
        case cs::TapAction::PlaceFromStock: fnPlaceFromStock(sender, event, decision.size, true); return;
        case cs::TapAction::Confirm: {
            auto* preview = new FishBase();  // autoreleased by its constructor; the confirmation keeps it
            // The confirmation opens only when the preview could be built. On failure no popup
            // appears and the unused preview is left to the autorelease pool.
            if (preview->fnInitMinimization(m_pFish, cs::kShopFishColour, size))
                popups()->fnGamePopupBuyCreature(preview, nullptr);
            if (decision.pressFeedback) cs::pressFeedback(sender, event, true);
            return;
        }
        case cs::TapAction::TutorialBuy: {
            // The purchase can close the shop, which releases this row, while the press feedback
            // below still has to run.
            const eng::RefPtr<GameAquariumUITapFishSlot> keepAlive(this);
            fnTutorialPurchase(decision, cell);
            if (decision.pressFeedback) cs::pressFeedback(sender, event, true);
            return;
        }
    }
}

// Differs from the size buttons in that the size is fixed, the sender's tag is ignored and the
// price is a set of letters.
void GameAquariumUITapFishSlot::CBWordBtn(eng::Ref* sender, TouchEventType event) {
    // Every touch first gives the pressed feedback; nothing more is handed on after the tap.
    cs::pressFeedback(sender, event, false);
    cs::WordTapFacts facts;
    tagAQUARIUMFISHCELL* cell = nullptr;
    facts.fish = fnFishTapFacts(event == TouchEventType::ENDED, cs::kWordFishSize, cell);
    // The row's word price, built only for the word button: without it nothing counts as held.
    for (const tagWORDINFO* letter : m_vecWordPrice)
        for (int32_t i = 0; i < letter->count; ++i) facts.wordPrice += letter->word;
    // The price string built above repeats a letter as often as it is needed: an entry "A" with
    // count 2 and an entry "B" with count 1 give "AAB". The held amount is passed as a function,
    // so the rules can ask for it letter by letter.
    facts.heldLetters = [](const std::string& letter) { return int32_t(user()->fnGetWordEventWordCount(letter)); };
    cs::LiveTapQueries queries;
    const cs::TapDecision decision = cs::wordTap(facts, queries);
    if (!facts.fish.touchEnded) return;
    if (decision.removeArrow) fnDestroyArrow();
    if (decision.markSeen) user()->fnNewOpenRedDotAtFishTouch(m_pFish, true);
    if (decision.buttonSound) cs::buttonSound();
    // The result is optional. When the rules did not get as far as comparing letters, the flag
    // keeps its earlier value.
    if (decision.lettersEnough) m_bWordBuyCheck = *decision.lettersEnough;
    switch (decision.action) {
        case cs::TapAction::Notice: cs::openNotice(decision, m_pFish, nullptr); return;
        case cs::TapAction::PlaceFromStock: fnPlaceFromStock(sender, event, decision.size, false); return;
        case cs::TapAction::Confirm: {
            auto* preview = new FishBase();  // autoreleased by its constructor; the confirmation keeps it
            if (preview->fnInitMinimization(m_pFish, cs::kShopFishColour, eAQUARIUM_FISH_SIZE_KIND(decision.size)))
                popups()->fnGamePopupBuyCreature(preview, nullptr);
            return;
        }
        // The word button has no purchase without confirmation, so a tutorial decision is dropped
        // here. Both cases are spelled out because the switch has no default.
        case cs::TapAction::Nothing:
        case cs::TapAction::TutorialBuy: return;
    }
}

// Trades event letters for coins. The facts are collected on any touch, exchangeTap chooses
// between nothing, a shortage popup and the exchange, and the press feedback follows the action if
// the decision asks for it.
void GameAquariumUITapFishSlot::CBWordBuyCoinBtn(eng::Ref* sender, TouchEventType event) {
    GameUserData* player = user();
    // The goods are read on first use; the total does not read them itself.
    if (player->fnGetWordEventGoods().empty()) player->fnWordEventGoodsLoad();
    cs::ExchangeFacts facts;
    facts.touchEnded = event == TouchEventType::ENDED;
    facts.shopOnTop = cs::shopOnTop();
    facts.tutorialFinished = cs::tutorialFinished();
    facts.levelUpLock = cs::levelUpLock();
    if (m_pWordBuyCoin != nullptr) facts.row = cs::ExchangeRow{m_pWordBuyCoin->wordcount, m_pWordBuyCoin->coincount};
    facts.lettersHeld = player->fnGetWordTotalCount();
    facts.coins = player->getCoinCount();
    // Passed as a function, not a value, so the guide is asked at the moment the rules call it and
    // not while the facts are collected.
    facts.guideAllows = [] { return cs::LiveTapQueries().guideAllowsTouch(); };
    const cs::ExchangeDecision decision = cs::exchangeTap(facts);
    switch (decision.action) {
        case cs::ExchangeAction::Nothing: break;
        case cs::ExchangeAction::Shortage: popups()->fnGamePopupLackOfWord(); break;
        case cs::ExchangeAction::Exchange: fnExchange(decision); break;
    }
    if (decision.handOnTouch) cs::pressFeedback(sender, event, true);
}

void GameAquariumUITapFishSlot::fnExchange(const cs::ExchangeDecision& decision) {
    GameBase* hub = GameBase::getShareGameBase();
    GameUIMgr* panels = GameUIMgr::getShareGameUIMgr();
    {
        // The letters go and the coins come in one store write, before anything flies.
        const lumareef::UserDataBatch batch;
        // The amounts come from the decision, not from a fresh reading. The balance before the
        // exchange is handed to the hub ahead of the credit, since the player's coin count changes
        // with the next call but one.
        user()->fnWordBuyCoinUpdate(decision.lettersTaken);
        hub->setisCumulativeCoins(false);
        hub->setBeforeCoin(int(decision.coinsBefore));
        user()->fnCoinUpdate(decision.coinsCredited, true);
    }
    // The background's position is relative to its parent, so the parent converts it to world
    // space. Without a background or a parent the coins start from the default point.
    eng::Vec2 from;
    if (m_pBG != nullptr && m_pBG->getParent() != nullptr)
        from = m_pBG->getParent()->convertToWorldSpace(m_pBG->getPosition());
    // The returned duration is used below as the delay before the bar changes back, so the two
    // stay in step if the flight's length changes.
    const float longest = hub->fnCoinAction(from, panels->fnCoinUpdateActionPosition(), false);
    if (m_pShop != nullptr) m_pShop->fnWordUpdate();
    panels->fnCoinOrEventCoin(decision.barWhileFlying);
    // A second exchange while coins fly restarts them: the bar waits for the newest flight.
    stopActionByTag(kFixedTermBarBackTag);
    // Copied to a local because the callback runs after this method has returned, when the
    // decision reference may no longer be valid. The callback captures this value alone and not
    // the row.
    const eCREATURE_SHOP_OPEN after = decision.barAfterFlight;
    eng::Action* back = eng::Sequence::create(
        eng::DelayTime::create(longest),
        eng::CallFunc::create([after] { GameUIMgr::getShareGameUIMgr()->fnCoinOrEventCoin(after); }));
    back->setTag(kFixedTermBarBackTag);
    runAction(back);
}

// Buys and places a fish in one go: pay, add the copy to the stock, save, offer it to the
// aquarium, then hand it over and close up. The caller must hold a reference to the row
// throughout.
void GameAquariumUITapFishSlot::fnTutorialPurchase(const cs::TapDecision& decision, tagAQUARIUMFISHCELL* cell) {
    // Checked ahead of the payment, so without a stock record nothing is charged.
    if (cell == nullptr) return;
    GameBase* hub = GameBase::getShareGameBase();
    hub->setAchievementUpdateCheck(true);
    // Level and lock must be read before anything is paid; read later, a level gained by the
    // purchase would not show as a difference.
    const int levelBefore = currentLevel();
    const bool lockBefore = cs::levelUpLock();
    // The payment, the copy, its placing and the tutorial's step after it reach the store in one write: a start
    // after a kill between them would charge again, or count the copy twice.
    const lumareef::UserDataBatch batch;
    cs::pay(decision.payment);
    // The copy is counted before the aquarium is asked. If it is then refused, the early return
    // below leaves the copy in the stock, where it can be placed later.
    cs::changeStock(cell->nCount, 1);
    const std::string kind = lumareef::formatText("%d", {int(m_pFish->eKind)});
    // Joins kind, colour, size and the attendance value with underscores: kind 7, colour 1, size 2
    // and value 4 would give "7_1_2_4".
    const std::string bought = lumareef::formatText(
        "%d_%d_%d_%d", {int(m_pFish->eKind), int(cs::kShopFishColour), decision.size, user()->getAttenceGift()});
    GameJniHelper* jni = GameJniHelper::getShareGameJniHelper();
    jni->FirebaseAnalytics_SendLog("fish", "fish_event", bought.c_str(), nullptr, nullptr, nullptr, nullptr);
    jni->FirebaseAnalytics_SendLog("Pure_fish", "pure_fish", kind.c_str(), nullptr, nullptr, nullptr, nullptr);
    const int levelAfter = currentLevel();
    // The steps are worked out twice. This first pass assumes the fish will be taken, to get the
    // lock needed while it loads; the second pass uses the real answer.
    const cs::TutorialPurchase loading = cs::tutorialPurchaseSteps(levelBefore, levelAfter, lockBefore, true);
    popups()->setLevelUpLock(loading.lockWhileLoading);
    user()->fnAquariumFishSave();
    const auto size = eAQUARIUM_FISH_SIZE_KIND(decision.size);
    const bool took = cs::shopAquarium().takeFish(m_pFish, cs::kShopFishColour, size, eWHERE_ADD_CREATURE_BUY);
    const cs::TutorialPurchase steps = cs::tutorialPurchaseSteps(levelBefore, levelAfter, lockBefore, took);
    // Nothing flies on a refusal, so nothing would clear a lock set for the level just reached.
    popups()->setLevelUpLock(steps.lockAfter);
    if (!took) return;
    if (steps.splash) GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Splash", 0);
    cs::fishToGoAquarium(*m_pFish, decision.size, 1);
    if (steps.experienceFlight) {
        const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        const eng::Vec2 start = GameMath::getShareGameMath()->fnDisPlaySizeToPos(visible, eng::Vec2(360.f, 640.f));
        hub->fnExpAction(start, GameUIMgr::getShareGameUIMgr()->fnExpUpdateActionPosition(), kTutorialExpDelay);
    }
    // The second save records the handover, which came after the first one.
    user()->fnAquariumFishSave();
    hub->setBreedAction(false);
    // Filled by hand with no stock change, because the copy was already handed over above. It is
    // applied last since it can close the shop this row belongs to.
    cs::StockPlacement closing;
    closing.achievements = true;
    closing.closeShop = steps.closeShop;
    closing.coinBarBack = steps.coinBarBack;
    cs::applyPlacement(closing, false);
}

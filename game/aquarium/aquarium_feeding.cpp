// Aquarium: feeding — the food can's flight and pours, the pellets' landing, the end of the eating and its payment.
#include <cstdio>

#include "aquarium/aquarium.h"
#include "aquarium/aquarium_feeding_rules.h"
#include "aquarium/fish/fish_actions.h"
#include "aquarium/fish/fish_base.h"
#include "core/game_base.h"
#include "core/game_common_action_mgr.h"
#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "data/user_settings.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/ui/button.h"

namespace {

// Runs one feeding from the button to the coins. fnFishFeeding clears the last feeding and sends
// the can on an action sequence that pours twice; each pour drops pellets, and each landed pellet
// is offered to a free fish. fnFeedingEnd counts eaten pellets and eating fish and, when the rules
// say so, has fnFishFoodComplete hide the pellets and pay. m_vecFood holds the pellets throughout,
// with opacity 0 as the mark of an eaten one, while m_bFoodFinished and m_FeedingPayment keep the
// fade and the payment from happening twice.
constexpr float kCanStartScale = 0.6f;  // of the screen scale
constexpr float kPelletFall = 0.2f;     // s from the can's mouth to the landing point
constexpr float kPelletFade = 0.5f;     // s

eng::FiniteTimeAction* call(std::function<void()> f) { return eng::CallFunc::create(std::move(f)); }

}  // namespace

void Aquarium::fnFishFeeding(eng::ui::Button* button) {
    // The fish let go of their pellets before the sprites are removed, so none is left pointing at
    // a removed one. The clearing comes before the early returns: without a can there are no
    // pellets, and fnFeedingEnd just waits.
    for (FishBase* fish : m_vecFish) fish->setFoodPellet(nullptr);
    for (eng::Sprite* food : m_vecFood) food->removeFromParentAndCleanup(true);
    m_vecFood.clear();
    m_bFoodFinished = false;
    m_FeedingPayment.reset();
    eng::Sprite* cell = fnFirstCellSprite();
    if (cell == nullptr) return;
    eng::Sprite* can = GameImageMgr::getShareGameImageMgr()->fnCreateImg("ui/aquarium/food.png", false, false, false,
                                                                         false);
    if (can == nullptr) return;
    GameMath* math = GameMath::getShareGameMath();
    const eng::Size size = cell->getContentSize();
    const eng::Vec2 pour(size.width * 0.6f, size.height * 0.7f);
    const eng::Vec2 mouth(size.width * 0.5f, size.height * 0.5f);
    eng::Vec2 start = mouth;
    if (button != nullptr && button->getParent() != nullptr)
        start = cell->convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()));
    const float turn = math->fnDegreeOfPointInPoint(pour, mouth) + 90.f - 360.f;
    const float g = math->fnScreenViewSizeScale();
    can->setAnchorPoint({0.5f, 0.5f});
    can->setPosition(start);
    can->setScale(kCanStartScale * g);
    can->setGlobalZOrder(1.f);
    // Builds new actions on each call, since the same action object cannot stand twice in one
    // sequence. The pour happens when the can reaches the cell's middle.
    const auto shake = [&] {
        return eng::Sequence::create(eng::EaseIn::create(eng::MoveTo::create(0.1f, mouth), 0.5f),
                                     call([this] { fnFishFoodImgCreate(); }), eng::MoveTo::create(0.3f, pour));
    };
    // The steps before the first shake take 1.2 s, so the pours come at 1.3 s and 1.7 s. Pellets
    // fall for 0.2 s, so the first lot is due to land before the second is poured. RotateTo 0
    // undoes the turn, and the can is destroyed only in the last step.
    can->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(0.3f, 2.1f * g), eng::ScaleTo::create(0.1f, 1.9f * g), eng::ScaleTo::create(0.1f, 2.f * g),
         eng::Spawn::create(eng::EaseSineOut::create(eng::MoveTo::create(0.4f, pour)), eng::RotateBy::create(0.4f, turn)),
         eng::DelayTime::create(0.3f), shake(), shake(),
         eng::Spawn::create(eng::EaseSineOut::create(eng::MoveTo::create(0.4f, start)), eng::RotateTo::create(0.4f, 0.f)),
         eng::ScaleTo::create(0.3f, kCanStartScale * g),
         call([can] { GameCommonActionMgr::getShareGameCommonActionMgr()->fnDestroyImg(can); })}));
    if (button != nullptr) button->stopAllActions();
    cell->addChild(can);
    GameUIMgr::getShareGameUIMgr()->fnFeedTimerVisible(false);
}

void Aquarium::fnFishFoodImgCreate() {
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Feeding", 0);
    eng::Sprite* cell = fnFirstCellSprite();
    if (cell == nullptr) return;
    const lumareef::fish_rules::Draw draw = fish_actions::gameDraw();
    const eng::Size size = cell->getContentSize();
    const eng::Vec2 mouth(size.width * 0.5f, size.height * 0.5f);
    // The pellets already in m_vecFood tell the pours apart: with a limit of 10 the first draws 1
    // to 5, and after 4 the second adds 6.
    const int count = lumareef::feeding_rules::pelletCount(int(m_vecFood.size()), m_pThemeData->nFishLimit, draw);
    for (int i = 0; i < count; ++i) {
        const eng::Vec2 landing = lumareef::feeding_rules::landingPoint(size, draw);
        const int picture = draw(1, lumareef::feeding_rules::kPelletPictures);
        char name[48];
        std::snprintf(name, sizeof name, "aquarium/food/ico_feed_%02d.png", picture);
        eng::Sprite* pellet = GameImageMgr::getShareGameImageMgr()->fnCreateImg(name, false, false, false, false);
        if (pellet == nullptr) continue;
        pellet->setAnchorPoint({0.5f, 0.5f});
        pellet->setPosition(mouth);
        // The callback may hold the bare pointer because the action runs on the pellet itself.
        pellet->runAction(eng::Sequence::create(eng::EaseIn::create(eng::MoveTo::create(kPelletFall, landing), 0.2f),
                                                call([this, pellet] { fnFishFoodMove(pellet); })));
        cell->addChild(pellet);
        m_vecFood.push_back(pellet);
    }
}

void Aquarium::fnFishFoodMove(eng::Sprite* pellet) {
    std::vector<lumareef::feeding_rules::Feeder> feeders;
    feeders.reserve(m_vecFish.size());
    for (const FishBase* fish : m_vecFish)
        feeders.push_back({fish->getFishState() == eFISH_STATE_ARRIVE, fish->getFishState() == eFISH_STATE_EAT});
    const int taker = lumareef::feeding_rules::pelletTaker(feeders);
    // All fish are busy: the pellet stays where it landed until the end of the feeding fades it.
    if (taker < 0) return;
    const int stateKind = GameMath::getShareGameMath()->fnRandom(2, 3);
    m_vecFish[size_t(taker)]->fnFeeding(pellet, 1, stateKind);
}

void Aquarium::fnFishFoodComplete() {
    GameUIMgr* ui = GameUIMgr::getShareGameUIMgr();
    ui->fnFeedTimerVisible(true);
    for (eng::Sprite* food : m_vecFood) food->setOpacity(0);
    // A repeated call still shows the timer and hides the pellets, but pays nothing.
    if (!m_FeedingPayment.claim()) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Coins", 0);
    eng::Sprite* first = m_vecFood.empty() ? nullptr : m_vecFood.front();
    if (first != nullptr)
        GameCommonActionMgr::getShareGameCommonActionMgr()->fnGetCoinAction(first->getParent(), first->getPosition(),
                                                                            lumareef::feeding_rules::kFeedingCoins);
    GameBase* hub = GameBase::getShareGameBase();
    GameUserData* user = GameUserData::getShareGameUserData();
    // Must be taken before the update, while the count still lacks the new coins.
    hub->setBeforeCoin(user->getCoinCount());
    {
        const lumareef::UserDataBatch batch;
        user->fnCoinUpdate(lumareef::feeding_rules::kFeedingCoins, true, lumareef::CoinSource::Feeding);
    }
    if (first != nullptr)
        hub->fnCoinAction(first->getParent()->convertToWorldSpace(first->getPosition()),
                          ui->fnCoinUpdateActionPosition(), false);
}

void Aquarium::fnFeedingEnd() {
    int eaten = 0;
    for (const eng::Sprite* food : m_vecFood)
        if (food->getOpacity() == 0) ++eaten;
    int eating = 0;
    for (const FishBase* fish : m_vecFish)
        if (fish->getFishState() == eFISH_STATE_EAT) ++eating;
    // With 8 pellets, 3 eaten and no fish eating, the answer is to fade and then pay; with one
    // fish still eating it is to wait. With pellets but no fish it pays at once.
    switch (lumareef::feeding_rules::feedingEnd(m_bFoodFinished, int(m_vecFood.size()), int(m_vecFish.size()), eaten, eating)) {
        case lumareef::feeding_rules::FeedingEnd::kWait: return;
        case lumareef::feeding_rules::FeedingEnd::kPayNow: fnFishFoodComplete(); return;
        case lumareef::feeding_rules::FeedingEnd::kFadeThenPay: break;
    }
    for (eng::Sprite* food : m_vecFood)
        if (food->getOpacity() > 0) food->runAction(eng::FadeOut::create(kPelletFade));
    // The wait equals the fade, so the pellets are gone before the coins come.
    runAction(eng::Sequence::create(eng::DelayTime::create(kPelletFade), call([this] { fnFishFoodComplete(); })));
    for (FishBase* fish : m_vecFish) fish->setFoodPellet(nullptr);
    // Later calls now wait, so the fade and the delayed payment are not started a second time;
    // fnFishFeeding clears it.
    m_bFoodFinished = true;
}

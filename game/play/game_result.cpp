// GameResult: the panel node; the reward, the counters and the layout arrive with the result flow.
#include "play/game_result.h"

// Without a frame node the board keeps the space between these two design heights.
namespace {
constexpr float kSpaceTop = 1040.f;
constexpr float kSpaceBottom = 440.f;
}  // namespace

void GameResult::fnShow(bool /*show*/) {}
void GameResult::fnTick(float /*dt*/) {}
int GameResult::fnResultUICenterValue() const { return static_cast<int>((kSpaceTop + kSpaceBottom) / 2.f); }
float GameResult::fnResultUISpaceHeight() const { return kSpaceTop - kSpaceBottom; }
void GameResult::fnPuzzleClearAtPayCoin(bool /*withOffer*/) {}
void GameResult::CBGetCoinBtn(eng::Ref* /*sender*/, eng::ui::Widget::TouchEventType /*type*/) {}
void GameResult::fnCoinUpdate() {}
eng::Vec2 GameResult::fnCoinActionPosition() const { return eng::Vec2(360.f, 1280.f); }

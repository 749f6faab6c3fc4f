// The hint refusal shared by the puzzle screens.
#include "play/puzzle_hint_refusal.h"

#include "data/game_data.h"
#include "popup/game_popup_mgr.h"

namespace lumareef {

namespace {
constexpr int kNothingTitle = 82;
constexpr int kNothingBody = 85;
// Half of the full opacity of 255.
constexpr float kCurtain = 127.5f;
}  // namespace

// Both texts are looked up by number on each call, so nothing is kept between refusals. It returns
// nothing: a caller can't tell from it whether the popup opened.
void showNoHintMessage() {
    GameData* data = GameData::getShareGameData();
    GamePopupMgr::getShareGamePopupMgr()->fnOneBtnMessagePopupShow(data->fnFindLanguageByIndex(kNothingTitle),
                                                                 data->fnFindLanguageByIndex(kNothingBody), kCurtain,
                                                                 false, false);
}

}  // namespace lumareef

// The checks of owned copies and of the level-up lock.
#include "soak/shop_check.h"

#include <algorithm>

#include "core/game_base.h"
#include "data/game_data.h"
#include "data/records/aquarium_records.h"
#include "engine/director.h"
#include "popup/game_popup_mgr.h"
#include "soak/game_session.h"

namespace soak {

// Watches how many copies of each variant the player owns, and how long the level-up lock stands
// with nothing under way to clear it. ShopChecks::check() counts with ownedCopies(), compares with
// the counts of the call before and, if none fell, passes the lock's state to LevelUpLockCheck. A
// variant is known by its place in the list, so names and counts must be added in the same order.
OwnedCopies ownedCopies(bool named) {
    OwnedCopies out;
    const GameData* data = GameData::sm_pGameData;
    if (data == nullptr) return out;
    for (const auto& fish : data->fnGetAquariumFishData())
        for (const tagAQUARIUMFISHCELL& cell : fish->arrCell) {
            if (named)
                out.names.push_back("fish " + std::to_string(int(fish->eKind)) + " " +
                                    std::to_string(int(cell.eColor)) + " " + std::to_string(int(cell.eSize)));
            // Moving a fish between stock and aquarium leaves the sum alone: 3 + 2 becomes 4 + 1.
            out.copies.push_back(int64_t(cell.nCount) + int64_t(cell.vecAquariumIn.size()));
        }
    for (const auto& deco : data->fnGetAquariumDecoData())
        for (const tagAQUARIUMDECOCELL& cell : deco->arrCell) {
            if (named)
                out.names.push_back("deco " + std::to_string(int(deco->eKind)) + " " +
                                    std::to_string(int(cell.eColor)));
            out.copies.push_back(int64_t(cell.nCount) + int64_t(cell.vecObject.size()));
        }
    return out;
}

std::string compareOwnedCopies(const OwnedCopies& before, const OwnedCopies& now) {
    // Equal sizes also keep the index below within both lists.
    if (before.copies.size() != now.copies.size()) return "";
    for (size_t i = 0; i < now.copies.size(); ++i) {
        if (now.copies[i] >= before.copies[i]) continue;
        const std::string name = i < now.names.size() ? now.names[i] : "variant " + std::to_string(i);
        return "the copies owned of " + name + " fell from " + std::to_string(before.copies[i]) + " to " +
               std::to_string(now.copies[i]);
    }
    return "";
}

std::string LevelUpLockCheck::observe(bool locked, bool flying, bool levelUpOpen) {
    // One frame with a flight, the popup or no lock starts the count over: 259 lone frames in a
    // row pass, the 260th fails.
    alone_ = locked && !flying && !levelUpOpen ? alone_ + 1 : 0;
    if (alone_ < kLimitFrames) return "";
    return "the level-up lock stayed set for " + std::to_string(alone_) +
           " frames without an experience flight or the level-up popup";
}

std::string ShopChecks::check() {
    // The records are read afresh behind the title (the start, a cloud reload): their copies start over there.
    if (GameSession::gameState() < int(eGAME_STATE_TITLE)) {
        owned_.reset();
    } else {
        OwnedCopies now = ownedCopies();
        // The names are made only for a failure's report.
        if (owned_ && !compareOwnedCopies(*owned_, now).empty())
            return compareOwnedCopies(*owned_, ownedCopies(true));
        // The reference follows the latest counts, so 5, 6, 5 fails although the count never fell
        // below the first one.
        owned_ = std::move(now);
    }
    const eng::Director* director = eng::Director::getInstance();
    const uint64_t frame = director != nullptr ? director->getTotalFrames() : 0;
    const GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    const GameBase* hub = GameBase::sm_pGameBase;
    // A second call within the same frame must not count it twice, as the lock's limit is in
    // frames.
    if (frame == lastFrame_ || popups == nullptr || hub == nullptr) return "";
    lastFrame_ = frame;
    const std::vector<ePOPUP_NUMBER>& stack = popups->getPopupStack();
    const bool levelUpOpen = std::find(stack.begin(), stack.end(), ePOPUP_NUMBER_LEVEL_UP) != stack.end();
    if (popups->getLevelUpLock()) ++lockFrames_;
    // An action count below kExpSpriteCount is taken as a flight still running.
    return lock_.observe(popups->getLevelUpLock(), hub->getExpActionCount() < GameBase::kExpSpriteCount, levelUpOpen);
}

}  // namespace soak

// The soak's aquarium events and checks.
#include "soak/soak_aquarium.h"

#include <sstream>
#include <utility>

#include "aquarium/aquarium.h"
#include "aquarium/deco/deco_base.h"
#include "aquarium/fish/fish_base.h"
#include "aquarium/panel/game_aquarium_ui.h"
#include "core/game_base.h"
#include "core/game_ui_mgr.h"
#include "data/aquarium_ownership.h"
#include "data/coin_credit.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "soak/game_session.h"

namespace soak {

namespace {

// Draws random touches and actions for the aquarium, carries the actions out on the running game,
// and checks the scene against the stored records. Drawing and carrying out go through
// quietAquarium, which gives nothing unless the aquarium is the current state with no popup open.
// An action travels as text, so a logged one can be carried out again. AquariumChecks::check
// compares the placements first, then feeds the idle fish check and the feeding pay check, which
// both count from call to call. Coins reach it through a listener set for the object's lifetime.
Aquarium* quietAquarium() {
    if (GameSession::gameState() != eGAME_STATE_AQUARIUM || GameBase::sm_pGameBase == nullptr) return nullptr;
    const GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    if (popups != nullptr && !popups->getPopupStack().empty()) return nullptr;
    return GameBase::sm_pGameBase->getAquarium();
}

// The bounds are in design points, and the edges count as on screen.
bool onScreen(eng::Vec2 design) { return design.x >= 0.f && design.x <= 720.f && design.y >= 0.f && design.y <= 1280.f; }

// Quarters of a point, as the soak's other touches, so the log replays exactly.
eng::Vec2 quarters(eng::Vec2 design) { return {float(int(design.x * 4.f)) / 4.f, float(int(design.y * 4.f)) / 4.f}; }

// A point in the node's parent space, as a design point.
eng::Vec2 designPoint(const eng::Node* node, eng::Vec2 local) {
    // A node without a parent has its position taken as a world position.
    const eng::Vec2 world = node->getParent() != nullptr ? node->getParent()->convertToWorldSpace(local) : local;
    return quarters(GameSession::worldToDesign(world));
}

eng::Vec2 designPoint(const eng::Node* node) { return designPoint(node, node->getPosition()); }

// The key doubles as the wording of a failure: kind 3, colour 1, size 2 gives fish 3 1 2.
// storedPlacements and scenePlacements must both build it here, or equal fish would not match.
std::string fishKey(int kind, int colour, int size) {
    return "fish " + std::to_string(kind) + " " + std::to_string(colour) + " " + std::to_string(size);
}
std::string decoKey(int kind, int colour) { return "deco " + std::to_string(kind) + " " + std::to_string(colour); }

}  // namespace

std::optional<eng::Vec2> nodeTouchPoint(const eng::Node* node) {
    if (node == nullptr || node->getParent() == nullptr) return std::nullopt;
    const eng::Rect box = node->getBoundingBox();
    // The bounding box is in the parent's space, which is the space designPoint converts from.
    const eng::Vec2 at = designPoint(node, {box.getMidX(), box.getMidY()});
    if (!onScreen(at)) return std::nullopt;
    return at;
}

// A decoration stands on its base: the middle of its box lies on it where the base point may not.
std::optional<eng::Vec2> decoTouchPoint(const DecoBase* deco) {
    // A falling decoration is still moving, so a point taken now could miss it.
    if (deco == nullptr || deco->getFalling()) return std::nullopt;
    return nodeTouchPoint(deco);
}

// Of 13 equal rolls, 0 to 3 touch a fish, 4 and 5 the feed button, 6 to 9 open water and 10 to 12
// a decoration. Nothing is returned when the chosen target is missing or off the screen.
std::optional<AquariumTouch> aquariumTouch(std::mt19937_64& random) {
    Aquarium* aquarium = quietAquarium();
    if (aquarium == nullptr) return std::nullopt;
    // Gives 0 to n - 1 and needs n to be at least 1, so lists are tested for being empty before
    // their size is passed in.
    auto below = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    const int roll = below(13);
    AquariumTouch touch;
    const std::vector<FishBase*>& fish = aquarium->getFishList();
    if (roll < 4 && !fish.empty()) {
        touch.at = designPoint(fish[size_t(below(int(fish.size())))]);
        if (!onScreen(touch.at)) return std::nullopt;
        return touch;
    }
    // With no fish listed, rolls 0 to 3 end up here as well, which raises the feed button from 2
    // rolls in 13 to 6.
    if (roll < 6) {
        const GameUIMgr* ui = GameUIMgr::sm_pGameUIMgr;
        const GameAquariumUI* panel = ui != nullptr ? ui->getGameAquariumUI() : nullptr;
        const eng::ui::Button* feed = panel != nullptr ? panel->getNodes().feedBtn : nullptr;
        if (feed == nullptr || !feed->isVisible()) return std::nullopt;
        touch.at = designPoint(feed);
        return touch;
    }
    // Open water, between the panel's bars: a knock, or a hold that blows bubbles.
    if (roll < 10) {
        touch.at = {float(40 + below(640)), float(300 + below(700))};
        // Rolls 8 and 9 hold for 30 to 119 frames; 6 and 7 are plain knocks.
        if (roll >= 8) touch.holdFrames = 30 + below(90);
        return touch;
    }
    // A decoration: tapped (its panel opens), or dragged a little (still a tap) or far (moved, no panel).
    const std::vector<DecoBase*>& decos = aquarium->getDecoList();
    if (decos.empty()) return std::nullopt;
    const std::optional<eng::Vec2> at = decoTouchPoint(decos[size_t(below(int(decos.size())))]);
    if (!at) return std::nullopt;
    touch.at = *at;
    if (roll == 10) return touch;
    // Roll 11 drags 4 points sideways, roll 12 between 60 and 159.
    const int reach = roll == 11 ? 4 : 60 + below(100);
    // Sideways the drag covers the full reach to the left or right, and up or down at most half of
    // it. A reach of 4 gives -2 to 2 in steps of a half, which fits the quarter points of the log.
    touch.by = {float(below(2) == 0 ? -reach : reach), float(below(2 * reach + 1) - reach) / 2.f};
    touch.holdFrames = 6 + below(20);
    return touch;
}

// Writes the action as words that applyAquariumAction reads back, such as fish 3 1 2 buy for row
// 3, colour 1, size 2. Rows and themes count from 1, places in the fish list from 0. An empty
// table or list gives no action.
std::optional<std::string> aquariumAction(std::mt19937_64& random) {
    Aquarium* aquarium = quietAquarium();
    GameData* data = GameData::sm_pGameData;
    if (aquarium == nullptr || data == nullptr) return std::nullopt;
    auto below = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    const char* where = below(2) == 0 ? "buy" : "inven";
    std::ostringstream out;
    // Four rolls in ten add a fish, two a decoration, three put a fish back and one changes the
    // theme.
    const int roll = below(10);
    if (roll < 4) {
        const int rows = data->fnAquariumFishDataSize(eCREATURE_EVENT_TYPE_NORMAL);
        if (rows == 0) return std::nullopt;
        out << "fish " << 1 + below(rows) << ' ' << 1 + below(3) << ' ' << 1 + below(3) << ' ' << where;
    } else if (roll < 6) {
        const int rows = data->fnAquariumDecoDataSize();
        if (rows == 0) return std::nullopt;
        out << "deco " << 1 + below(rows) << ' ' << 1 + below(3) << ' ' << where;
    } else if (roll < 9) {
        if (aquarium->getFishList().empty()) return std::nullopt;
        out << "inven " << below(int(aquarium->getFishList().size()));
    } else {
        const int themes = int(data->fnGetAquariumThemeData().size());
        if (themes == 0) return std::nullopt;
        out << "theme " << 1 + below(themes);
    }
    return out.str();
}

// Looks up the row, the cell or the fish again and drops the action when it is not there, because
// the text may name something the current game does not have.
void applyAquariumAction(const std::string& action) {
    Aquarium* aquarium = quietAquarium();
    if (aquarium == nullptr) return;
    GameBase* hub = GameBase::sm_pGameBase;
    GameData* data = GameData::getShareGameData();
    std::istringstream in(action);
    std::string word, where;
    // The inven and theme actions carry one number. Reading b then fails and leaves it 0, which
    // does no harm as the stream is not read again.
    int a = 0, b = 0, c = 0;
    in >> word >> a >> b;
    if (word == "fish") {
        in >> c >> where;
        tagAQUARIUMFISHDATA* fish = data->fnFindAquariumFishDataAtSortIndex(a, eCREATURE_EVENT_TYPE_NORMAL);
        tagAQUARIUMFISHCELL* cell = fish != nullptr ? lumareef::fishCell(*fish, b, c) : nullptr;
        if (cell == nullptr) return;
        // The inventory takes a copy out of stock, and puts it back when the aquarium refuses it.
        const bool fromStock = where == "inven";
        if (fromStock && cell->nCount <= 0) return;
        // The copy leaves the stock before the loading call, so the count is already lowered while
        // that call runs.
        if (fromStock) --cell->nCount;
        const bool placed = hub->fnFishLoading(fish, cell->eColor, cell->eSize,
                                               fromStock ? eWHERE_ADD_CREATURE_INVEN : eWHERE_ADD_CREATURE_BUY);
        if (fromStock && !placed) ++cell->nCount;
    } else if (word == "deco") {
        in >> where;
        tagAQUARIUMDECODATA* deco = data->fnFindAquariumDecoDataAtSortIndex(a);
        tagAQUARIUMDECOCELL* cell = deco != nullptr ? lumareef::decoCell(*deco, b) : nullptr;
        if (cell == nullptr) return;
        const bool fromStock = where == "inven";
        if (fromStock && cell->nCount <= 0) return;
        // The result of fnDecoLoading is not used here. A list that has not grown shows that the
        // decoration was refused, and the copy goes back into stock.
        const size_t before = aquarium->getDecoList().size();
        if (fromStock) --cell->nCount;
        hub->fnDecoLoading(deco, cell->eColor, {}, fromStock ? eWHERE_ADD_CREATURE_INVEN : eWHERE_ADD_CREATURE_BUY);
        if (fromStock && aquarium->getDecoList().size() == before) ++cell->nCount;
    } else if (word == "inven") {
        const std::vector<FishBase*>& fish = aquarium->getFishList();
        // The put-back popup opens from a fish's info panel, which a fish still in its arrival bubble has not.
        if (a >= 0 && size_t(a) < fish.size() && fish[size_t(a)]->getFishState() != eFISH_STATE_ARRIVE)
            aquarium->fnFishGotoInvenAction(fish[size_t(a)]);
    } else if (word == "theme") {
        if (data->fnFindAquariumBGDataAtIndex(eAQUARIUM_THEME(a)) == nullptr) return;
        // The choice is stored before the aquarium screen is asked for again, so it is in place
        // when that screen is built.
        GameUserData::getShareGameUserData()->fnAuariumThemeChange(eAQUARIUM_THEME(a));
        hub->fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);
    }
}

// Counts the copies the records place in the theme, by key: two fish alike in kind, colour and
// size make one entry of 2. Copies in stock or in other themes are not counted.
Placements storedPlacements(int theme) {
    Placements out;
    const GameData* data = GameData::sm_pGameData;
    if (data == nullptr) return out;
    for (const auto& fish : data->fnGetAquariumFishData())
        for (const tagAQUARIUMFISHCELL& cell : fish->arrCell)
            for (eAQUARIUM_THEME in : cell.vecAquariumIn)
                if (int(in) == theme) ++out[fishKey(int(fish->eKind), int(cell.eColor), int(cell.eSize))];
    for (const auto& deco : data->fnGetAquariumDecoData())
        for (const tagAQUARIUMDECOCELL& cell : deco->arrCell)
            for (const auto& copy : cell.vecObject)
                if (int(copy->eTheme) == theme) ++out[decoKey(int(deco->eKind), int(cell.eColor))];
    return out;
}

// Counts what stands in the scene under the same keys, so the two maps can be compared directly.
// Fish in the inventory state and items without a data record are left out.
Placements scenePlacements() {
    Placements out;
    const GameBase* hub = GameBase::sm_pGameBase;
    const Aquarium* aquarium = hub != nullptr ? hub->getAquarium() : nullptr;
    if (aquarium == nullptr) return out;
    for (const FishBase* fish : aquarium->getFishList())
        if (fish->getFishData() != nullptr && fish->getFishState() != eFISH_STATE_INVEN)
            ++out[fishKey(int(fish->getFishData()->eKind), int(fish->getColorKind()), int(fish->getSizeKind()))];
    for (const DecoBase* deco : aquarium->getDecoList())
        if (deco->getDecoData() != nullptr) ++out[decoKey(int(deco->getDecoData()->eKind), int(deco->getColorKind()))];
    return out;
}

// A scene without a floor is expected to show nothing, whatever the records hold.
Placements placementsToShow(const Placements& stored, bool sceneHasFloor) {
    return sceneHasFloor ? stored : Placements();
}

std::string comparePlacements(const Placements& stored, const Placements& scene) {
    auto count = [](const Placements& in, const std::string& key) {
        const auto found = in.find(key);
        return found == in.end() ? 0 : found->second;
    };
    // Both maps are walked, because a key found in just one of them is a difference too; the
    // missing side counts as 0. The first difference found is returned.
    for (const Placements* side : {&stored, &scene})
        for (const auto& [key, copies] : *side) {
            const int s = count(stored, key);
            const int n = count(scene, key);
            if (s != n)
                return "the records place " + std::to_string(s) + " of " + key + " but the scene shows " +
                       std::to_string(n);
        }
    return "";
}

std::string IdleFishCheck::observe(const std::map<const void*, bool>& running) {
    // Holds just the fish idle in this call. One that moved or left the list is not carried over
    // and starts from 1 the next time it stands still.
    std::map<const void*, int> idle;
    for (const auto& [fish, moving] : running) {
        if (moving) continue;
        const auto before = idle_.find(fish);
        const int frames = (before == idle_.end() ? 0 : before->second) + 1;
        if (frames >= kLimitFrames) {
            // The address is kept for comparison, so that check can find the fish in its list and
            // add its state.
            stalled_ = fish;
            return "a listed fish has run no action for a second";
        }
        idle[fish] = frames;
    }
    idle_ = std::move(idle);
    return "";
}

// Adds up the coins for as long as the same address is passed, and starts again from 0 when it
// changes. Coins that arrive with the change count for the new feeding. A sum of exactly
// kMostCoins still holds.
std::string FeedingPayCheck::observe(const void* feeding, int64_t feedingCoins) {
    if (feeding != feeding_) {
        feeding_ = feeding;
        paid_ = 0;
    }
    paid_ += feedingCoins;
    if (paid_ > kMostCoins) return "one feeding paid " + std::to_string(paid_) + " coins";
    return "";
}

AquariumChecks::AquariumChecks() {
    // The listener holds this object's address, so the object must stay where it is until the
    // destructor takes the listener away.
    lumareef::setCoinCreditListener([this](int coins, lumareef::CoinSource source) {
        if (source == lumareef::CoinSource::Feeding) feedingCoins_ += coins;
    });
}

AquariumChecks::~AquariumChecks() { lumareef::setCoinCreditListener({}); }

std::string AquariumChecks::check() {
    // Read and set back to 0 in one go, before the early return, so a coin is counted in one check
    // and not again in the next.
    const int64_t feedingCoins = std::exchange(feedingCoins_, 0);
    const GameBase* hub = GameBase::sm_pGameBase;
    const Aquarium* aquarium = hub != nullptr ? hub->getAquarium() : nullptr;
    // Without an aquarium the coins still go to the pay check, under a null feeding, and the idle
    // counts stay as they are.
    if (aquarium == nullptr) return feeding_.observe(nullptr, feedingCoins);
    if (GameSession::gameState() == eGAME_STATE_AQUARIUM) {
        const bool floor = aquarium->fnFirstCellSprite() != nullptr;
        // Asks for the theme the scene was built with, not the one chosen by the player, as the
        // two can differ until the screen is built again.
        const Placements shown = placementsToShow(storedPlacements(int(aquarium->getBuiltTheme())), floor);
        if (std::string differs = comparePlacements(shown, scenePlacements()); !differs.empty())
            return differs;
    }
    // A fish in its arrival bubble bobs by the tick until the player taps the bubble; a fish at the chest waits for
    // its exclamation balloon to move it on.
    constexpr int kChestWaitStep = 5;
    std::map<const void*, bool> running;
    for (const FishBase* fish : aquarium->getFishList()) {
        const eFISH_STATE state = fish->getFishState();
        // Fish skipped here are missing from the map, so their idle count starts afresh when they
        // leave these states.
        if (state == eFISH_STATE_INVEN || state == eFISH_STATE_ARRIVE) continue;
        const bool atChest =
            fish->getEMotion() == eMOTION_LIST_TREASURE && fish->getTreasureBoxConnectStep() == kChestWaitStep;
        running[fish] = atChest || fish->getNumberOfRunningActions() > 0;
    }
    if (std::string stopped = idle_.observe(running); !stopped.empty()) {
        // The stalled address is matched against the listed fish, and the details are read through
        // the list's own pointer.
        for (const FishBase* fish : aquarium->getFishList())
            if (fish == idle_.stalled())
                stopped += " (state " + std::to_string(int(fish->getFishState())) + ", emotion " +
                           std::to_string(int(fish->getEMotion())) + ")";
        return stopped;
    }
    // The address of the first piece of food stands for the feeding, and an empty list for none.
    const std::vector<eng::Sprite*>& food = aquarium->getFoodList();
    return feeding_.observe(food.empty() ? nullptr : food.front(), feedingCoins);
}

}  // namespace soak

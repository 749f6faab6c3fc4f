// The running game the frame benchmarks measure, on the built sample content: a later start with the tutorial
// finished, the day's entry popups closed, and then, for a puzzle benchmark, one stage of a puzzle kind entered
// through the curtain as the puzzle list does. One settings store per benchmark process, removed at its exit.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "aquarium/aquarium.h"
#include "base/game_enums.h"
#include "core/stand_in_host/shortcuts.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "popup/game_popup_mgr.h"
#include "soak/game_session.h"

namespace benchgame {

// A fresh temporary folder, removed when the process exits; one per process (the game's singletons are).
inline std::string freshDataDir(const std::string& name) {
    static const std::string dir = [&name] {
        std::string made = (std::filesystem::temp_directory_path() / ("lumareef-bench-" + name + "-XXXXXX")).string();
        if (mkdtemp(made.data()) == nullptr) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        });
        return made;
    }();
    return dir;
}

// The back key until no popup is open (each closing lets the next of the day's popups come).
inline void closePopups(soak::GameSession& game) {
    for (int i = 0; i < 40 && !GamePopupMgr::sm_pGamePopupMgr->getPopupStack().empty(); ++i) {
        game.backKey();
        for (int f = 0; f < 60; ++f) game.frame();
    }
}

// A later start with the tutorial finished, in the aquarium with no popup open.
inline std::unique_ptr<soak::GameSession> aquariumGame(const std::string& name) {
    soak::SessionOptions options;
    options.dataDir = freshDataDir(name);
    options.settings.push_back({"Tutorial", 10000});
    auto game = std::make_unique<soak::GameSession>(options);
    if (!game->runUntilState(eGAME_STATE_AQUARIUM, 5000)) std::abort();
    closePopups(*game);
    return game;
}

// The game of aquariumGame, entered into a puzzle kind's state on a stage of normal play, the curtain lifted.
inline std::unique_ptr<soak::GameSession> puzzleGame(const std::string& name, eGAME_STATE state, eGAME_NAME kind,
                                                     int stage) {
    auto game = aquariumGame(name);
    // Exactly the clears before the stage: a second game of the process finds the first one's clears stored.
    GameUserData* user = GameUserData::getShareGameUserData();
    while (user->fnGetGameClearCount(kind) < stage - 1) user->fnGameClearCountUpdate(kind);
    for (const auto& record : user->fnGetGameClearData())
        if (record->eGameName == kind) record->nClearCount = stage - 1;
    user->fnGameClearDataSave();
    hostsim::enterPuzzleState(state);
    if (!game->runUntilState(state, 600)) std::abort();
    for (int f = 0; f < 120; ++f) game->frame();
    return game;
}

// The sample's largest theme limits (theme 6): restored creatures, which no limit holds back.
inline constexpr int kMostFish = 18;
inline constexpr int kMostDecorations = 16;

// Fills the aquarium up to the largest limits with the sample's decorations, the last rows first so that every
// kind with an effect (glows, lamp, turning light, bubble column) is among them.
inline void fillAquarium(Aquarium* aquarium) {
    GameData* data = GameData::getShareGameData();
    for (int kind = 1; int(aquarium->getFishList().size()) < kMostFish && kind <= 40; ++kind)
        if (tagAQUARIUMFISHDATA* fish = data->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(kind)))
            aquarium->fnFishLoading(fish, eAQUARIUM_COLOR_KIND(1), eAQUARIUM_FISH_SIZE_KIND(1), eWHERE_ADD_CREATURE_LOAD);
    const int rows = data->fnAquariumDecoDataSize();
    for (int i = 0; int(aquarium->getDecoList().size()) < kMostDecorations && i < 4 * rows; ++i)
        if (tagAQUARIUMDECODATA* deco = data->fnFindAquariumDecoDataAtSortIndex(rows - i % rows))
            aquarium->fnDecoLoading(deco, eAQUARIUM_COLOR_KIND(1), eng::Vec2(float(40 * i), float(10 * i)),
                                    eWHERE_ADD_CREATURE_LOAD);
}

// Fish up to `count`, past the shop's limits: every kind in colour 1 and size 1 first, then the other colours and
// sizes in turn, as players who fill themes from the collection do. No decorations.
inline void fillFish(Aquarium* aquarium, int count) {
    GameData* data = GameData::getShareGameData();
    for (int variant = 0; variant < 9 && int(aquarium->getFishList().size()) < count; ++variant)
        for (int kind = 1; int(aquarium->getFishList().size()) < count && kind <= 40; ++kind)
            if (tagAQUARIUMFISHDATA* fish = data->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(kind)))
                aquarium->fnFishLoading(fish, eAQUARIUM_COLOR_KIND(variant % 3 + 1),
                                        eAQUARIUM_FISH_SIZE_KIND(variant / 3 + 1), eWHERE_ADD_CREATURE_LOAD);
}

inline void emptyAquarium(Aquarium* aquarium) {
    while (!aquarium->getFishList().empty()) aquarium->fnFishGotoInvenAction(aquarium->getFishList().back());
    while (!aquarium->getDecoList().empty()) aquarium->fnDecoGotoInven(aquarium->getDecoList().back());
}

}  // namespace benchgame

// GamePlayHexaGlow: the placement screen on the HexaGlow row and stage table.
#include "puzzles/hexa_glow/hexa_glow_screen.h"

#include "data/game_data.h"
#include "data/records/placement_stage_records.h"
#include "puzzles/hexa_glow/hexa_glow_rules.h"

namespace {

std::optional<lumareef::placement::Board> stageOf(int stage) {
    const tagHGMAPDATA* record = GameData::getShareGameData()->fnGetMapInfoAtStageNum_HexaGlow(stage);
    if (record == nullptr) return std::nullopt;
    return lumareef::hexa_glow::boardOf(*record);
}

}  // namespace

GamePlayHexaGlow::GamePlayHexaGlow() : PlacementScreen(lumareef::hexa_glow::kKind, eGAME_NAME_HEXA_GLOW, &stageOf) {}

// libFuzzer target: the HexaGlow, Square and Tangram stage readers and the plain Tangram colour table.
#include "stage_fuzz_support.h"

// Looks up HexaGlow and Square by stage number and reads the Tangram tables whole, then destroys
// the stage data and reads Tangram a second time.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The colour table is in the plain list, so it gets the payload unenciphered whatever the
    // first byte says.
    stagefuzz::run(data, size, {"data/HexaGlow.csv", "data/Square.csv", "data/TangramData.csv"}, {"data/TangramColor.csv"},
                   [](GameData& game) {
        for (int stage : stagefuzz::kStages) {
            game.fnGetMapInfoAtStageNum_HexaGlow(stage);
            if (auto* s = game.fnFindDataAtIndexForSquare(stage))
                for (const auto& piece : s->m_vecPiece) (void)piece->m_vecTrayOffset.size();
        }
        game.fnTangramDataRead();
        game.fnTangramColorRead();
        game.fnHexaMapDataDestroy();
        game.fnSquareDestroy();
        game.fnTangramDataDestroy();
        game.fnTangramDataRead();
    });
    return 0;
}

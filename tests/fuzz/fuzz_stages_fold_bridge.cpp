// libFuzzer target: the UnCross and RollerSplat line readers and the Folding and Bridge stage readers.
#include "stage_fuzz_support.h"

// Writes one input to all four files, runs the two line readers and looks up each stage number in
// the Folding and Bridge data. Both are then destroyed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    stagefuzz::run(data, size, {"data/uncross.csv", "data/rollersplat.csv", "data/Folding.csv", "data/BridgeMapData.csv"},
                   {}, [](GameData& game) {
        game.fnUncross_File_Load_Data();
        game.File_Load_Data_RollerSplat();
        for (int stage : stagefuzz::kStages) {
            if (auto* folding = game.fnGetFoldingMapData(stage))
                for (const auto& block : folding->m_vecObject) (void)block->m_vecSolutionPos.size();
            game.fnGetBridgeMapData(stage);
        }
        game.fnFoldingMapDataDestroy();
        game.fnBridgeDataDestroy();
        // Reads Folding again after its destroy, so a reload over dropped records is covered too.
        game.fnFodingMapDataRead();
    });
    return 0;
}

// libFuzzer target: the Hue (stages and locks), ColorTile and Sudoku stage readers.
#include "stage_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    stagefuzz::run(data, size, {"data/HueData.csv", "data/HueLockData.csv", "data/ColorTile.csv", "data/SudokuMapData.csv"},
                   {}, [](GameData& game) {
        for (int stage : stagefuzz::kStages) {
            if (auto* hue = game.fnGetHueStageInfo(stage)) game.fnGetHueLockInfo(hue->m_nLockIndex);
            game.fnGetColorTileDataAtStage(stage);
            game.fnGetSudokuMapData(stage);
        }
        game.fnHueGameDataDestroy();
        game.fnColorTileDataDestroy();
        game.fnSudokuMapDataDestroy();
        game.fnGetHueStageInfo(1);  // the locks are read a second time
    });
    return 0;
}

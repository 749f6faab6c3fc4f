// libFuzzer target: the Slide, Unblock and MazeDash stage readers.
#include "stage_fuzz_support.h"

// Looks up Slide and MazeDash by stage number, reads the Unblock file whole, destroys all three
// and reads MazeDash once more.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    stagefuzz::run(data, size, {"data/Slide.csv", "data/unblock.csv", "data/MazeRun.csv"}, {}, [](GameData& game) {
        for (int stage : stagefuzz::kStages) {
            game.fnFindDataAtIndexForSlide(stage);
            // A null lookup skips the walk; otherwise each sequence's order list is touched.
            if (auto* maze = game.fnGetMazeDashStageInfo(stage))
                for (const auto& sequence : maze->m_vecSequence) (void)sequence->m_vecOrder.size();
        }
        game.fnUnblockDataRead();
        game.fnSlideDestroy();
        game.fnUnblockDataDestroy();
        game.fnDestroyMazeDashData();
        game.fnReadMazeDashData();
    });
    return 0;
}

// libFuzzer target: the NumberLink, OneLine, Pipe and FillOneLine stage readers.
#include "stage_fuzz_support.h"

// Looks up each stage number in three of the families, reads the pipe data whole, then destroys
// all four and asks for one stage again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    stagefuzz::run(data, size, {"data/NumberLink.csv", "data/OneLine.csv", "data/pipedata.csv", "data/fillonline.csv"}, {},
                   [](GameData& game) {
        for (int stage : stagefuzz::kStages) {
            // The lookup can come back null; walking the dots otherwise touches each parsed
            // record.
            if (auto* s = game.fnGetCurrentBagicData(stage))
                for (const auto& dot : s->m_vecDotInfo) (void)dot->m_vecMapPos.size();
            game.fnGetOneLineMapInfoAtStageNum(stage);
            game.fnFillMapData(stage);
        }
        game.fnPipeReadData();
        game.fnDestroyNumberLinkData();
        game.fnOneLineDataDestroy();
        game.fnFillDestroyData();
        game.fnPipeDataDestroy();
        game.fnGetCurrentBagicData(1);  // and read again after the destroy
    });
    return 0;
}

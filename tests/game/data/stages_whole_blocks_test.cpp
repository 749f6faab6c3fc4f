// Every stage-file reader loads nothing from a file that is not whole cipher blocks: a cut or padded file must not
// read as a smaller stage set.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "stage_file_fixture.h"

using stagetest::csv;
using stagetest::encipher;

namespace {

// Feeds enciphered stage tables to the readers of the game data, whole and with one byte missing
// or added. The first test walks the table made by readers(): for each entry it writes the bytes,
// asks the entry's own check whether stage 1 came in, and compares the log with the expected
// message. The second test reloads one table over a cut file. The game data is a shared instance
// that keeps its tables, so a case must drop it before it can see its own file.
class WholeBlockStages : public stagetest::StageFiles {};

struct Reader {
    const char* name;
    // Content path of the table; the expected log message starts with this same path.
    const char* file;
    std::string text;  // a file with stage 1 (or, for the raw-line readers, one line)
    // Reads the table and answers whether stage 1 came in.
    std::function<bool(GameData&)> found;
    // Another file the reader needs whole (the locks are read only after stages).
    const char* otherFile = nullptr;
    // Plain text of otherFile, looked at only when otherFile is set.
    std::string otherText = {};
};

// Each text has to be a valid table in its reader's own column layout, because the whole-blocks
// case expects it to load. A text the reader rejects would fail that case and make the two damaged
// cases prove nothing.
std::vector<Reader> readers() {
    return {
        {"NumberLink", "data/NumberLink.csv", csv("stage,size_w,size_h,dot", {"1,3,3,0#1"}),
         [](GameData& d) { return d.fnGetCurrentBagicData(1) != nullptr; }},
        {"OneLine", "data/OneLine.csv", csv("stage,stageneme,bulb,line", {"1,first,0^34^^66,34#35#2^34#35^^5^1#2#1#9"}),
         [](GameData& d) { return d.fnGetOneLineMapInfoAtStageNum(1) != nullptr; }},
        {"Pipe", "data/pipedata.csv", csv("stage,w,h,data", {"1,3,2,0#0^1"}),
         [](GameData& d) {
             // The check runs the read itself and then takes a non-empty list as success, as there
             // is no lookup by stage number here.
             d.fnPipeReadData();
             return !d.fnGetPipeData().empty();
         }},
        {"FillOneLine", "data/fillonline.csv", csv("stage,w,h,data", {"1,4,3,0"}),
         [](GameData& d) { return d.fnFillMapData(1) != nullptr; }},
        {"HexaGlow", "data/HexaGlow.csv", csv("StageName,Stage,Lock,Data", {"s,1,-1,1$0$0"}),
         [](GameData& d) { return d.fnGetMapInfoAtStageNum_HexaGlow(1) != nullptr; }},
        {"Square", "data/Square.csv", csv("StageName,Stage,Lock,Data", {"s,1,-1,1$0$0"}),
         [](GameData& d) { return d.fnFindDataAtIndexForSquare(1) != nullptr; }},
        {"Tangram", "data/TangramData.csv", csv("stage,MapSizeW,MapSizeH,Data", {"1,2,2,0@1@3"}),
         [](GameData& d) {
             d.fnTangramDataRead();
             return !d.fnGetTangramData().empty();
         }},
        {"Slide", "data/Slide.csv", csv("stage,stageneme,SizeW,SizeH,Data", {"1,a,4,4,0#0#2#2#0#0#5#6#0#0"}),
         [](GameData& d) { return d.fnFindDataAtIndexForSlide(1) != nullptr; }},
        {"Unblock", "data/unblock.csv", csv("Goal,stage,size_w,size_h,data", {"0,1,3,3,1@1@0"}),
         [](GameData& d) {
             d.fnUnblockDataRead();
             return !d.fnGetUnblockData().empty();
         }},
        {"MazeDash", "data/MazeRun.csv",
         csv("Width,Height,MapIndex,Rotate,BlinkCount,LineCount,BoxCount,ArrowCount,GatewayCount,KeyboxCount,MapData,"
             "MapNumber,MapObjectData",
             {"3,2,1,90,1,2,3,4,5,6,,,"}),
         [](GameData& d) { return d.fnGetMazeDashStageInfo(1) != nullptr; }},
        {"Hue", "data/HueData.csv", csv("stage,w,h,lock_index,Color_0,Color_1,Color_2,Color_3", {"1,3,3,7,-1,-1,-1,-1"}),
         [](GameData& d) { return d.fnGetHueStageInfo(1) != nullptr; }},
        {"Hue locks", "data/HueLockData.csv", csv("lock_index,lock_w,lock_h,lock_pos", {"7,2,2,3"}),
         [](GameData& d) { return d.fnGetHueStageInfo(1) != nullptr && d.fnGetHueLockInfo(7) != nullptr; },
         "data/HueData.csv", csv("stage,w,h,lock_index,Color_0,Color_1,Color_2,Color_3", {"1,3,3,7,-1,-1,-1,-1"})},
        {"ColorTile", "data/ColorTile.csv", csv("stage,size_w,size_h,data", {"1,2,2,1@0#0"}),
         [](GameData& d) { return d.fnGetColorTileDataAtStage(1) != nullptr; }},
        {"Sudoku", "data/SudokuMapData.csv", csv("stage,MapSize,Data", {"1,6,0#0#0#1"}),
         [](GameData& d) { return d.fnGetSudokuMapData(1) != nullptr; }},
        {"UnCross", "data/uncross.csv", "h\r\na\r\n",
         [](GameData& d) {
             d.fnUncross_File_Load_Data();
             return !d.fnGetUnCrossLines().empty();
         }},
        {"RollerSplat", "data/rollersplat.csv", "h\r\nb\r\n",
         [](GameData& d) {
             d.File_Load_Data_RollerSplat();
             return !d.fnGetRollerSplatLines().empty();
         }},
        {"Folding", "data/Folding.csv", csv("stage,size_w,size_h,usetile,firsttile", {"1,2,2,0#1,0$2"}),
         [](GameData& d) { return d.fnGetFoldingMapData(1) != nullptr; }},
        {"Bridge", "data/BridgeMapData.csv", csv("stage,size,bridge,line", {"1,5,0,0"}),
         [](GameData& d) { return d.fnGetBridgeMapData(1) != nullptr; }},
    };
}

}  // namespace

// The whole-blocks case is the control: it shows that the same text does load, so a refusal in the
// other two cases comes from the size alone.
TEST_F(WholeBlockStages, AFileOneByteShortOrLongLoadsNoStage) {
    for (const Reader& r : readers()) {
        SCOPED_TRACE(r.name);
        const std::string cipher = encipher(r.text);
        struct Case {
            const char* name;
            std::string bytes;
            bool loads;
        };
        // For a cipher of 48 bytes the cases are 48, 47 and 49 bytes, so the remainders modulo 16
        // are 0, 15 and 1: both sides of a block boundary.
        const Case cases[] = {
            {"whole blocks", cipher, true},
            {"one byte short", cipher.substr(0, cipher.size() - 1), false},
            {"one byte long", cipher + "x", false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Without this the stage loaded by the whole-blocks case would still be in memory and
            // the cut file would seem to load.
            GameData::fnClassDestroy();
            world.writeContent(r.file, c.bytes);
            // The companion table is written whole in all three cases. For the Hue locks this lets
            // stage 1 load, so that only the lock lookup can turn the answer false.
            if (r.otherFile != nullptr) writeStage(r.otherFile, r.otherText);
            // Creates the instance before the log is cleared, so that lines written while it
            // starts are not counted below.
            data();
            world.clearLog();
            EXPECT_EQ(r.found(data()), c.loads);
            // The size is that of the damaged file: 47 bytes for a 48-byte cipher cut by one.
            const std::string line = "### " + std::string(r.file) + ": " + std::to_string(c.bytes.size()) +
                                     " bytes, not whole 16-byte cipher blocks ###";
            // Exactly one line is wanted for a damaged file, also where the check calls two
            // methods in a row.
            EXPECT_EQ(std::count(log().begin(), log().end(), line), c.loads ? 0 : 1) << line;
        }
    }
}

// A reader that frees its table before it reads is left with nothing, not with the stages of the file it replaced.
TEST_F(WholeBlockStages, ACutFileReadAgainLeavesTheFreedTableEmpty) {
    // Two stages, so that a leftover of either one would be seen.
    const std::string text = csv("stage,stageneme,SizeW,SizeH,Data", {"1,a,4,4,0", "2,b,4,4,0"});
    writeStage("data/Slide.csv", text);
    // Proves that the table was filled; otherwise the null results at the end would say nothing.
    ASSERT_NE(data().fnFindDataAtIndexForSlide(2), nullptr);
    const std::string cipher = encipher(text);
    world.writeContent("data/Slide.csv", cipher.substr(0, cipher.size() - 1));
    // Reloads on the living instance, with no fnClassDestroy, so the old stages can go only
    // through the reader's own freeing.
    data().fnLoadSlideMap();
    EXPECT_EQ(data().fnFindDataAtIndexForSlide(1), nullptr);
    EXPECT_EQ(data().fnFindDataAtIndexForSlide(2), nullptr);
}

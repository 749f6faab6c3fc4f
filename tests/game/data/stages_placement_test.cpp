// Tests of the piece-placement puzzles' stage files: HexaGlow, Square, Tangram and the Tangram colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "stage_file_fixture.h"

using stagetest::csv;
using stagetest::encipher;
using stagetest::Points;

namespace {

// Column line shared by HexaGlow.csv and Square.csv, which have the same layout. In Data "!" parts
// the pieces, "$" the parts of a piece and "#" the indices.
const char kPlacementHeader[] = "StageName,Stage,Lock,Data";
// Column line for TangramData.csv. Its Data column parts objects with "!", the parts of an object
// with "@" and the indices with "#".
const char kTangramHeader[] = "stage,MapSizeW,MapSizeH,Data";
// Column line for the colour table, which is written with writeContent and so stays plain text,
// unlike the stage files.
const char kTangramColorHeader[] = "index,R,G,B";

// Adds nothing to the shared fixture; it names the suite for the placement puzzles and inherits
// the file and log helpers.
class PlacementStages : public stagetest::StageFiles {};

// Looks for a whole line, so the wanted text has to include the ### marks.
bool contains(const eng::LogRing<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

// The parts are colour, fixed flag, board cells and tray cells. Boards are 9 wide for HexaGlow and
// 10 for Square; trays are 17 and 24. So 10 on a HexaGlow board and 18 on its tray both give
// (1,1). A fixed piece has its third part read on the tray width and put in both lists. An empty
// part vanishes: in "5$$10#11" the cells move into the place of the flag.
TEST_F(PlacementStages, PiecesByPartOnTheBoardAndTrayWidths) {
    struct Case {
        const char* name;
        bool square;
        const char* piece;
        int color;
        bool fixed;
        // Expected cells and offsets. HexaGlow pieces are compared with an empty offset list, as
        // their branch below does not fill it.
        Points board, tray, offsets;
    };
    // Square offsets take 75 per column and 86 per row, plus 43 in odd columns, measured from the
    // lowest row number in the leftmost column. For "2#25" the cells are (2,0) and (1,1), and
    // (1,1) is the origin at 86 + 43 = 129. Cell (2,0) then lies at (75, 0 - 129) = (75,-129).
    const Case cases[] = {
        {"HexaGlow piece", false, "3$0$10#11$18#19", 3, false, {{1, 1}, {2, 1}}, {{1, 1}, {2, 1}}, {}},
        {"HexaGlow fixed piece: tray cells twice", false, "2$1$18#19", 2, true, {{1, 1}, {2, 1}}, {{1, 1}, {2, 1}}, {}},
        {"a fixed piece ignores part 4", false, "2$1$18$5", 2, true, {{1, 1}}, {{1, 1}}, {}},
        {"negative indices are skipped", false, "4$0$-1#10$-3#18", 4, false, {{1, 1}}, {{1, 1}}, {}},
        {"an empty part moves the rest up", false, "5$$10#11", 5, false, {}, {}, {}},
        {"fixed only for the integer 1", false, "6$2$10$18", 6, false, {{1, 1}}, {{1, 1}}, {}},
        {"Square piece with offsets", true, "1$0$0$25#26#49", 1, false, {{0, 0}}, {{1, 1}, {2, 1}, {1, 2}},
         {{0, 0}, {75, -43}, {0, 86}}},
        {"Square fixed piece: no offsets", true, "2$1$25#26", 2, true, {{1, 1}, {2, 1}}, {{1, 1}, {2, 1}}, {}},
        {"Square piece without a tray part", true, "3$0$11", 3, false, {{1, 1}}, {}, {}},
        {"offsets from the lowest row of the leftmost column", true, "4$0$0$49#25", 4, false, {{0, 0}},
         {{1, 2}, {1, 1}}, {{0, 86}, {0, 0}}},
        {"odd tray columns sit 43 lower", true, "5$0$0$2#25", 5, false, {{0, 0}}, {{2, 0}, {1, 1}},
         {{75, -129}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::fnClassDestroy();
        const std::string row = std::string("name,1,-1,") + c.piece;
        // Both puzzles use the same row. Its lock column is -1, so the piece is the one thing that
        // varies between cases.
        writeStage(c.square ? "data/Square.csv" : "data/HexaGlow.csv", csv(kPlacementHeader, {row}));
        std::vector<const void*> pieces;
        int color = 0;
        bool fixed = false;
        Points board, tray, offsets;
        if (c.square) {
            const tagSQUAREMAPDATA* stage = data().fnFindDataAtIndexForSquare(1);
            ASSERT_NE(stage, nullptr);
            ASSERT_EQ(stage->m_vecPiece.size(), 1u);
            const tagSQUAREBASICOBJ& piece = *stage->m_vecPiece[0];
            // Copies the fields into shared variables, so one set of checks below serves both
            // puzzles.
            color = piece.m_nColor, fixed = piece.m_bFixed, board = piece.m_vecMapPos, tray = piece.m_vecTrayPos;
            offsets = piece.m_vecTrayOffset;
            EXPECT_FALSE(piece.m_bSelect);
        } else {
            const tagHGMAPDATA* stage = data().fnGetMapInfoAtStageNum_HexaGlow(1);
            ASSERT_NE(stage, nullptr);
            ASSERT_EQ(stage->m_vecPiece.size(), 1u);
            const tagHGBASICOBJ& piece = *stage->m_vecPiece[0];
            color = piece.m_nColor, fixed = piece.m_bFixed, board = piece.m_vecMapPos, tray = piece.m_vecTrayPos;
        }
        EXPECT_EQ(color, c.color);
        EXPECT_EQ(fixed, c.fixed);
        EXPECT_EQ(board, c.board);
        EXPECT_EQ(tray, c.tray);
        EXPECT_EQ(offsets, c.offsets);
    }
}

// Reads the same rows as HexaGlow and as Square. Lock 12 is (3,1) on width 9 and (2,1) on width
// 10, and the -1 before it is skipped. A stage name of -1 becomes empty, and empty lock and data
// columns still give a stage, just without locks or pieces.
TEST_F(PlacementStages, StageFieldsLocksLookupsAndLogLines) {
    const std::vector<std::string> rows = {"first,1,-1#12#3,1$0$0$0!2$1$18", "-1,2,,", "again,1,0,9$0$0$0"};
    writeStage("data/HexaGlow.csv", csv(kPlacementHeader, rows));
    writeStage("data/Square.csv", csv(kPlacementHeader, rows));

    const tagHGMAPDATA* hexa = data().fnGetMapInfoAtStageNum_HexaGlow(1);
    ASSERT_NE(hexa, nullptr);
    EXPECT_EQ(hexa->m_strStageName, "first");
    EXPECT_EQ(hexa->m_vecLock, (Points{{3, 1}, {3, 0}}));  // board width 9
    EXPECT_EQ(hexa->m_vecPiece.size(), 2u);
    const tagHGMAPDATA* hexaEmpty = data().fnGetMapInfoAtStageNum_HexaGlow(2);
    ASSERT_NE(hexaEmpty, nullptr);
    EXPECT_EQ(hexaEmpty->m_strStageName, "");
    EXPECT_TRUE(hexaEmpty->m_vecLock.empty());
    EXPECT_TRUE(hexaEmpty->m_vecPiece.empty());
    EXPECT_EQ(data().fnGetMapInfoAtStageNum_HexaGlow(3), nullptr);
    // Has to be checked before the first Square lookup, which logs when it loads.
    EXPECT_TRUE(log().empty());

    const tagSQUAREMAPDATA* square = data().fnFindDataAtIndexForSquare(1);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->m_strStageName, "first");
    EXPECT_EQ(square->m_vecLock, (Points{{2, 1}, {3, 0}}));  // board width 10
    EXPECT_EQ(square->m_vecPiece[0]->m_nColor, 1);
    EXPECT_EQ(data().fnFindDataAtIndexForSquare(3), nullptr);
    // Loading Square logs its own line and then that of the destroy method. Each appears once, so
    // the second lookup did not load again.
    EXPECT_EQ(log(), (std::vector<std::string>{"### fnLoadSquareMap ###", "### fnSquareDestroy ###"}));
}

// Points lie on a lattice of map width + 1, fine points on one of 8 * width + 1. On map width 2
// that is 3 and 17, so point 7 is (1,2) and fine point 20 is (3,1). Width 0 gives 1 for both,
// which puts index 4 at (0,4). The object parts are flag, piece number, points and fine points.
TEST_F(PlacementStages, TangramLatticesAndItsPlainColourTable) {
    writeStage("data/TangramData.csv",
               csv(kTangramHeader, {"1,2,3,0@4@7#0@20!3@@5", "2,1.5,1,1@1@5@27", "3,0,1,0@2@4@4", "1,9,9,"}));
    world.writeContent("data/TangramColor.csv", csv(kTangramColorHeader, {"1,10,20,30", "2,300,-1,256", "3,5", "1,0,0,0"}));
    // Tangram has no lookup that reads on first use. This one call reads the stages and then the
    // colours.
    data().fnTangramDataRead();
    const auto& stages = data().fnGetTangramData();
    // Stage 1 occurs twice and both rows are kept, so the checks below go by position in the file.
    ASSERT_EQ(stages.size(), 4u);

    const tagTANGRAMSTAGEDATA& two = *stages[0];
    EXPECT_EQ(two.m_MapSize, eng::Size(2.f, 3.f));
    ASSERT_EQ(two.m_vecObject.size(), 2u);
    EXPECT_FALSE(two.m_vecObject[0]->m_bFlag);
    EXPECT_EQ(two.m_vecObject[0]->m_nPiece, 4);
    EXPECT_EQ(two.m_vecObject[0]->m_vecPoint, (Points{{1, 2}, {0, 0}}));  // lattice 3 wide
    EXPECT_EQ(two.m_vecObject[0]->m_vecFinePoint, (Points{{3, 1}}));     // lattice 17 wide
    // "3@@5": the empty part vanishes, so 5 is the piece number and no points follow.
    EXPECT_TRUE(two.m_vecObject[1]->m_bFlag);
    EXPECT_EQ(two.m_vecObject[1]->m_nPiece, 5);
    EXPECT_TRUE(two.m_vecObject[1]->m_vecPoint.empty());

    // A width of 1.5: columns by the truncated lattice width, rows by the exact one.
    const tagTANGRAMOBJECTINFO& half = *stages[1]->m_vecObject[0];
    EXPECT_EQ(half.m_vecPoint, (Points{{1, 2}}));       // 5 mod 2, trunc(5 / 2.5)
    EXPECT_EQ(half.m_vecFinePoint, (Points{{1, 2}}));   // 27 mod 13, trunc(27 / 13)
    // A width of 0 is a one-point-wide lattice.
    EXPECT_EQ(stages[2]->m_vecObject[0]->m_vecPoint, (Points{{0, 4}}));
    EXPECT_EQ(stages[2]->m_vecObject[0]->m_vecFinePoint, (Points{{0, 4}}));

    const auto& colors = data().fnGetTangramColor();
    ASSERT_EQ(colors.size(), 4u);
    EXPECT_EQ(colors[0]->m_nIndex, 1);
    EXPECT_EQ(colors[0]->m_Color, eng::Color3B(10, 20, 30));
    // The components are cut to a byte: 300 - 256 = 44, -1 becomes 255 and 256 becomes 0.
    EXPECT_EQ(colors[1]->m_Color, eng::Color3B(44, 255, 0));  // low 8 bits
    EXPECT_EQ(colors[2]->m_Color, eng::Color3B(5, 0, 0));     // absent components are 0
    EXPECT_TRUE(log().empty());
}

// The colours are read once the stage file has given at least one stage. A missing stage file and
// one with just a header both leave the colour table empty, although the colour file is there from
// the start.
TEST_F(PlacementStages, TangramColoursWaitForAStageFile) {
    world.writeContent("data/TangramColor.csv", csv(kTangramColorHeader, {"1,10,20,30"}));
    data().fnTangramDataRead();  // no stage file
    EXPECT_TRUE(data().fnGetTangramColor().empty());
    writeStage("data/TangramData.csv", csv(kTangramHeader, {}));  // a header only
    data().fnTangramDataRead();
    EXPECT_TRUE(data().fnGetTangramColor().empty());
    writeStage("data/TangramData.csv", csv(kTangramHeader, {"1,2,2,"}));
    data().fnTangramDataRead();
    EXPECT_EQ(data().fnGetTangramColor().size(), 1u);
}

// The logged width is that of the fine lattice, 8 * width + 1: for -1 it is -7 and for -0.5 it is
// -3. Map width 0 still passes, as it gives 1.
TEST_F(PlacementStages, TangramLatticeWithoutAPositiveWidthIsSkipped) {
    writeStage("data/TangramData.csv", csv(kTangramHeader, {"1,-1,2,0@1@3", "2,-0.5,2,0@1@3", "3,2,2,0@1@3"}));
    data().fnTangramDataRead();
    ASSERT_EQ(data().fnGetTangramData().size(), 1u);
    // The skipped rows leave no gap, so stage 3 is the first entry.
    EXPECT_EQ(data().fnGetTangramData()[0]->m_nStage, 3);
    EXPECT_TRUE(contains(log(), "### data/TangramData.csv stage 1: width -7, record skipped ###"));
    EXPECT_TRUE(contains(log(), "### data/TangramData.csv stage 2: width -3, record skipped ###"));
}

// Loads three tables at version 3, rewrites the files at version 4 and destroys one table.
// HexaGlow and Square read themselves again on the next lookup and show 4. Tangram stays empty
// until it is read by hand, and the tables not destroyed keep version 3.
TEST_F(PlacementStages, EachDestroyEmptiesExactlyItsOwnTable) {
    struct Kind {
        const char* name;
        std::function<void(int)> write;
        std::function<int(GameData&)> mark;
        std::function<void(GameData&)> destroy;
    };
    // The version goes in as the colour of the piece, which the HexaGlow and Square probes read
    // back.
    const auto placementRow = [](int version) { return "s,1,-1," + std::to_string(version) + "$0$0"; };
    const std::vector<Kind> kinds = {
        {"HexaGlow", [&](int v) { writeStage("data/HexaGlow.csv", csv(kPlacementHeader, {placementRow(v)})); },
         [](GameData& d) { return d.fnGetMapInfoAtStageNum_HexaGlow(1)->m_vecPiece[0]->m_nColor; },
         [](GameData& d) { d.fnHexaMapDataDestroy(); }},
        {"Square", [&](int v) { writeStage("data/Square.csv", csv(kPlacementHeader, {placementRow(v)})); },
         [](GameData& d) { return d.fnFindDataAtIndexForSquare(1)->m_vecPiece[0]->m_nColor; },
         [](GameData& d) { d.fnSquareDestroy(); }},
        {"Tangram",
         [&](int v) {
             writeStage("data/TangramData.csv", csv(kTangramHeader, {"1,2,2,0@" + std::to_string(v)}));
             world.writeContent("data/TangramColor.csv", csv(kTangramColorHeader, {std::to_string(v) + ",1,2,3"}));
         },
         [](GameData& d) {
             // The stages and the colours go together.
             if (d.fnGetTangramData().empty()) return d.fnGetTangramColor().empty() ? -1 : -2;
             // Joins both tables in one number: piece 3 and colour index 3 give 33, which is the 3
             // * 11 expected below. A mix of versions would show as 34 or 43.
             return d.fnGetTangramData()[0]->m_vecObject[0]->m_nPiece * 10 + d.fnGetTangramColor()[0]->m_nIndex;
         },
         [](GameData& d) { d.fnTangramDataDestroy(); }},
    };
    const auto expectedMark = [](const Kind& kind, int v, bool emptied) {
        if (kind.name == std::string("Tangram")) return emptied ? -1 : v * 11;
        return v;
    };
    for (const Kind& destroyed : kinds) {
        SCOPED_TRACE(destroyed.name);
        GameData::fnClassDestroy();
        for (const Kind& kind : kinds) kind.write(3);
        // Needed before the probes and before the files are rewritten, as the Tangram probe does
        // not read the file itself.
        data().fnTangramDataRead();
        for (const Kind& kind : kinds) ASSERT_EQ(kind.mark(data()), expectedMark(kind, 3, false)) << kind.name;
        for (const Kind& kind : kinds) kind.write(4);
        destroyed.destroy(data());
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(kind.name);
            const bool emptied = &kind == &destroyed;
            EXPECT_EQ(kind.mark(data()), expectedMark(kind, emptied ? 4 : 3, emptied));
        }
    }
}

// Gives the same bytes to three stage readers and the colour reader: plain text, garbled bytes,
// cut ciphers and ciphers of odd texts. Among these are map sizes written as nan, inf and 1e30,
// indices at the limits of int and rows with missing columns.
TEST_F(PlacementStages, MalformedFilesGiveTheirFallbackWithoutHarm) {
    const std::string valid = csv(kPlacementHeader, {"a,1,5,1$0$0#1$0#1", "b,2,5,1$0$0#1$0#1"});
    const std::string cipher = encipher(valid);
    const std::vector<std::string> cases = {
        valid,
        std::string("\x13\x88\xff\x00\x41,\r\n\x7f\x80\x90\x01\x02\x03\x04\x05\x06\x07", 17),
        cipher.substr(0, cipher.size() - 3),
        cipher.substr(0, 16),
        encipher(valid.substr(0, valid.size() - 4)),
        encipher("StageName,Stage,Lock,Data\r\nx,1,,$$$!!!@@@###\r\nx,1\r\n,,,,,,,,\r\n\"1\r\n"),
        encipher("stage,MapSizeW,MapSizeH,Data\r\n1,nan,inf,1@1@2147483647#-2147483648@-5\r\n2,1e30,1,1@1@7@7\r\n"),
        encipher("stage,MapSizeW,MapSizeH,Data\r\n1,0,0,@@@\r\n1\r\n"),
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        for (const char* file : {"data/HexaGlow.csv", "data/Square.csv", "data/TangramData.csv"})
            world.writeContent(file, cases[i]);
        world.writeContent("data/TangramColor.csv", cases[i]);
        // Drops the tables of the case before, so the calls below read the bytes just written.
        GameData::fnClassDestroy();
        const tagHGMAPDATA* hexa = data().fnGetMapInfoAtStageNum_HexaGlow(1);
        const tagSQUAREMAPDATA* square = data().fnFindDataAtIndexForSquare(1);
        // HexaGlow and Square share one row layout, so the same bytes have to give stage 1 to both
        // or to neither.
        EXPECT_EQ(hexa != nullptr, square != nullptr);
        // A record that does come through holds only what its own row gave.
        if (hexa) {
            for (const auto& piece : hexa->m_vecPiece) EXPECT_LE(piece->m_vecTrayPos.size(), 2u);
        }
        // Called for its return alone: what the Tangram tables hold afterwards is not checked.
        data().fnTangramDataRead();
    }
}

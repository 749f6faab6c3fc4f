// libFuzzer target: the light puzzle's map files, deciphered with the content key and parsed, then played on.
// The first byte: bit 0 set, the rest is a plain map text to encipher (what the reader sees after deciphering),
// else the rest is the raw file; bits 1 to 3 pick the level 1 to 8, bits 4 and 5 the clear count.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "content_key.h"
#include "puzzles/all_light/all_light_map_file.h"
#include "puzzles/all_light/all_light_rules.h"
#include "stage_fuzz_support.h"

namespace al = lumareef::all_light;

namespace {

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "light map fuzz: %s\n", what);
    std::abort();
}

void checkFaults(const al::Map& map) {
    for (const std::string& fault : map.faults)
        check(fault.size() >= 8 && fault.starts_with("### ") && fault.ends_with(" ###"), "a fault line unmarked");
}

bool sameMap(const al::Map& a, const al::Map& b) {
    for (int i = 0; i < al::kCells; ++i)
        if (a.cells[size_t(i)].type != b.cells[size_t(i)].type || a.cells[size_t(i)].number != b.cells[size_t(i)].number)
            return false;
    return a.solution == b.solution && a.bulbCount == b.bulbCount && a.faults == b.faults;
}

void checkMap(const al::Map& map) {
    checkFaults(map);
    for (const al::MapCell& cell : map.cells)
        check(cell.type == al::kEmpty || cell.type == al::kBattery || cell.type == al::kBulb ||
                  cell.type == al::kQuestion || cell.type > al::kQuestionOn,
              "a cell read as a type the reader never stores");
    for (const al::Line& line : map.solution)
        check(al::onBoard(line.start) && al::onBoard(line.end), "a solution line off the board");
}

// What every board must hold after any step: no two wires crossing, undo entries naming placed wires only, a
// cleared board solved; and wires laid by touch end on occupied cells. The wires a build lays, and those a hint lays
// from a garbled solution, lie where the map's lines say.
struct Laid {
    std::vector<int> byBuild;
    bool byTouchOnly = true;
};

bool among(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

void checkBoard(const al::Game& game, const Laid& laid) {
    const auto& wires = game.wires();
    for (size_t i = 0; i < wires.size(); ++i) {
        if (laid.byTouchOnly && !among(laid.byBuild, wires[i].id))
            check(al::occupied(game.cell(wires[i].start).type) && al::occupied(game.cell(wires[i].end).type),
                  "a wire ends on an empty cell");
        for (size_t j = i + 1; j < wires.size(); ++j) {
            if (among(laid.byBuild, wires[i].id) && among(laid.byBuild, wires[j].id)) continue;
            check(!al::crosses(wires[i].start, wires[i].end, wires[j].start, wires[j].end), "two wires cross");
        }
    }
    for (int id : game.undoIds()) {
        bool placed = false;
        for (const al::Wire& wire : wires) placed = placed || wire.id == id;
        check(placed, "an undo entry names no placed wire");
    }
    if (game.getbClear()) check(game.solved(), "a cleared board that is not solved");
}

Laid laidBy(const al::Game& game, bool byTouchOnly) {
    Laid laid;
    for (const al::Wire& wire : game.wires()) laid.byBuild.push_back(wire.id);
    laid.byTouchOnly = byTouchOnly;
    return laid;
}

void settle(al::Game& game, const al::Step& step, const Laid& laid) {
    if (step.tutorialCheck) game.Tutorial_Check_End_Action();
    checkBoard(game, laid);
}

void drag(al::Game& game, const al::Line& line, const Laid& laid) {
    game.Check_Click_Map_Begin(al::centreOf(line.start));
    game.Check_Click_Map_Move(al::centreOf(line.end));
    settle(game, game.Check_Click_Map(1.f), laid);
}

void play(const al::Map& map, int level, int clearCount) {
    // The solution laid by touches (twice for a double), then every wire tapped off again.
    al::Game touched(map, level, clearCount);
    const Laid byTouch = laidBy(touched, true);
    if (touched.getNoTouch_For_Tuto()) touched.Tutorial_1Stage_PageEnd();
    for (const al::Line& line : map.solution) {
        for (int times = al::weightOf(line.kind) == 2 ? 2 : 1; times > 0; --times) drag(touched, line, byTouch);
        touched.Check_Line_Count();
        checkBoard(touched, byTouch);
    }
    // No undo button stands over a cleared board.
    for (size_t undos = touched.undoIds().size() + 1; undos > 0 && touched.undoButton() && !touched.getbClear(); --undos) {
        const size_t before = touched.undoIds().size();
        touched.Undo_LineInfo();
        checkBoard(touched, byTouch);
        // The fourth level refuses taking a wire back until the placed one is doubled.
        if (touched.tutorialStage() != 4) check(touched.undoIds().size() < before, "an undo that takes nothing back");
    }
    const auto wires = touched.wires();
    for (const al::Wire& wire : wires) {
        touched.Check_Click_Map_Begin(al::wireMiddle(wire.start, wire.end));
        settle(touched, touched.Check_Click_Map(1.f), byTouch);
    }

    // Hints alone: each line is corrected or shown once, and a wire outside the solution goes once, so the paid
    // hints end.
    al::Game hinted(map, level, clearCount);
    const Laid byHint = laidBy(hinted, false);
    const size_t bound = 2 * map.solution.size() + hinted.wires().size() + 1;
    size_t paid = 0;
    for (size_t hint = 0; hint < bound && !hinted.getbClear(); ++hint) {
        const al::HintResult result = hinted.Make_Hint_Line(true);
        checkBoard(hinted, byHint);
        if (!result.charged) break;
        check(result.index < int(map.solution.size()), "a hint names a line past the solution");
        ++paid;
    }
    check(paid < bound, "hints that are paid for without end");
    check(!hinted.Make_Hint_Line(false).charged, "a refused hint is charged");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const bool keyed = [] {
        stagefuzz::contentRoot();
        std::filesystem::create_directories(stagefuzz::contentRoot() / "data/map/1");
        // The reader deciphers with the build's own key.
        CHMXMLEncryptHelper::_instance.setKey(lumareef::kContentKey);
        return true;
    }();
    (void)keyed;
    static constexpr std::array<int, 4> kClearCounts{0, 7, 48, 49};
    const bool plain = (data[0] & 1) != 0;
    const int level = 1 + ((data[0] >> 1) & 7);
    const int clearCount = kClearCounts[size_t((data[0] >> 4) & 3)];
    const std::string payload(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string file = "data/map/1/" + std::to_string(level) + ".map";
    stagefuzz::writeFile(file.c_str(), plain ? stagefuzz::encipher(payload, lumareef::kContentKey) : payload);

    const al::Map map = al::readMap(level);
    checkMap(map);
    if (plain) {
        check(sameMap(map, payload.empty() ? al::missingMap(file) : al::parseMap(payload)),
              "a text reads otherwise enciphered than plain");
    } else if (payload.empty() || payload.size() % 16 != 0) {
        check(sameMap(map, al::missingMap(file)), "a file of no whole cipher blocks is not the missing map");
    }
    play(map, level, clearCount);
    eng::LogCapture::instance().clear();
    return 0;
}

// Every folder of the game includes only the folders its row of game/README.md names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Allowed = std::map<std::string, std::set<std::string>>;

// "| `data/` | ... | `base`, `aquarium` |" -> data: {base, aquarium}
Allowed readTable(const std::string& readme) {
    Allowed out;
    // The greedy middle part swallows the inner cells, so the second group is the text between the
    // last two bars: the `data/` row in the test below gives "data" and " `base`, `aquarium` ".
    // The whole line must match, and the first cell must be a backticked word ending in a slash,
    // which drops the heading and separator lines.
    const std::regex row(R"(^\| `(\w+)/` \|.*\|([^|]*)\|\s*$)");
    const std::regex name("`(\\w+)`");
    std::istringstream lines(readme);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch m;
        if (!std::regex_match(line, m, row)) continue;
        // Indexing creates the entry even when the last cell is empty. A folder that may include
        // nothing thus stays distinct from a folder with no row.
        std::set<std::string>& names = out[m[1].str()];
        // The regex iterator keeps pointers into the text it scans, so the cell needs a named
        // string that outlives the loop.
        const std::string list = m[2].str();
        for (std::sregex_iterator it(list.begin(), list.end(), name), end; it != end; ++it) names.insert((*it)[1].str());
    }
    return out;
}

std::string readFile(const fs::path& path) {
    // A file that can't be opened reads as an empty string, so a missing README yields an empty
    // table rather than an error here.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "folder/file.h: includes other/x.h" for each include of a game folder outside the allowed set.
std::vector<std::string> strayIncludes(const fs::path& gameDir, const Allowed& allowed) {
    // The directories on disk decide what counts as a game folder. An include such as
    // "engine/types.h" is skipped because game/ holds no folder of that name.
    std::set<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(gameDir))
        if (entry.is_directory()) folders.insert(entry.path().filename().string());
    std::vector<std::string> out;
    // Takes the first path component of a quoted include. Angle-bracket includes and quoted names
    // without a slash don't match and are never reported.
    const std::regex include(R"(^\s*#\s*include\s+"(\w+)/[^"]+")");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(gameDir)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        // For a file lying directly in gameDir the first component is its own file name, which
        // can't match a row read from the table, so its includes of game folders are all reported.
        const fs::path relative = fs::relative(entry.path(), gameDir);
        const std::string folder = relative.begin()->string();
        const auto row = allowed.find(folder);
        std::istringstream lines(readFile(entry.path()));
        std::string line;
        while (std::getline(lines, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1].str();
            if (target == folder || folders.count(target) == 0) continue;  // its own, or the platform's
            if (row == allowed.end() || row->second.count(target) == 0)
                out.push_back(relative.generic_string() + ": includes " + target + "/");
        }
    }
    return out;
}

TEST(FolderIncludes, TheTableReadsEveryRowAndItsNames) {
    const Allowed table = readTable(
        "| folder | holds | may include |\n|---|---|---|\n| `base/` | leaves | |\n"
        "| `data/` | tables, `GameData` | `base`, `aquarium` |\n| not a row |\n");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_TRUE(table.at("base").empty());
    EXPECT_EQ(table.at("data"), (std::set<std::string>{"base", "aquarium"}));
}

TEST(FolderIncludes, AFolderIncludingOneItsRowDoesNotNameIsCaught) {
    const fs::path game = fs::path(testing::TempDir()) / "folder_includes_game";
    fs::remove_all(game);
    fs::create_directories(game / "base");
    fs::create_directories(game / "core");
    // Of the three includes only core/ is stray: engine/ is no folder here and base/ is the file's
    // own. The temporary streams close at the end of each statement, so the text is on disk before
    // the scan.
    std::ofstream(game / "base" / "leaf.h") << "#include \"core/hub.h\"\n#include \"engine/types.h\"\n#include \"base/x.h\"\n";
    std::ofstream(game / "core" / "hub.h") << "#include \"base/leaf.h\"\n";
    const Allowed allowed{{"base", {}}, {"core", {"base"}}};
    EXPECT_EQ(strayIncludes(game, allowed), std::vector<std::string>{"base/leaf.h: includes core/"});
    fs::remove_all(game);
}

TEST(FolderIncludes, EveryGameFolderHasARowAndKeepsToIt) {
    const fs::path game = fs::path(LUMAREEF_SOURCE_DIR) / "game";
    const Allowed allowed = readTable(readFile(game / "README.md"));
    for (const fs::directory_entry& entry : fs::directory_iterator(game)) {
        if (!entry.is_directory()) continue;
        EXPECT_EQ(allowed.count(entry.path().filename().string()), 1u)
            << "game/README.md has no row for " << entry.path().filename();
    }
    // at() throws when the table has no base row, which ends the test before the scan.
    EXPECT_TRUE(allowed.at("base").empty()) << "base/ is the leaf every folder includes";
    for (const std::string& stray : strayIncludes(game, allowed)) ADD_FAILURE() << stray;
}

}  // namespace

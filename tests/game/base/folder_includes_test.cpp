// Every folder of the game includes only the folders its row of game/README.md names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Allowed = std::map<std::string, std::set<std::string>>;

// The names between backquotes in `text`.
std::vector<std::string> quotedNames(std::string_view text) {
    std::vector<std::string> out;
    for (size_t open = text.find('`'); open != std::string_view::npos; open = text.find('`', open)) {
        const size_t close = text.find('`', open + 1);
        if (close == std::string_view::npos) break;
        out.emplace_back(text.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return out;
}

// "| `data/` | ... | `base`, `aquarium` |" -> data: {base, aquarium}
Allowed readTable(const std::string& readme) {
    Allowed out;
    std::istringstream lines(readme);
    std::string line;
    while (std::getline(lines, line)) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        if (line.rfind("| `", 0) != 0 || line.back() != '|') continue;
        const size_t folderEnd = line.find("/` |");
        const size_t lastCell = line.rfind('|', line.size() - 2);
        if (folderEnd == std::string::npos || lastCell <= folderEnd) continue;
        std::set<std::string>& names = out[line.substr(3, folderEnd - 3)];
        for (std::string& name : quotedNames(std::string_view(line).substr(lastCell))) names.insert(std::move(name));
    }
    return out;
}

// "#include "core/x.h"" -> "core"; empty for anything else.
std::string includedFolder(const std::string& line) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return {};
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return {};
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || line[at] != '"') return {};
    const size_t slash = line.find('/', at + 1);
    const size_t quote = line.find('"', at + 1);
    if (slash == std::string::npos || quote == std::string::npos || slash > quote) return {};
    return line.substr(at + 1, slash - at - 1);
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "folder/file.h: includes other/x.h" for each include of a game folder outside the allowed set.
std::vector<std::string> strayIncludes(const fs::path& gameDir, const Allowed& allowed) {
    std::set<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(gameDir))
        if (entry.is_directory()) folders.insert(entry.path().filename().string());
    std::vector<std::string> out;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(gameDir)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const fs::path relative = fs::relative(entry.path(), gameDir);
        const std::string folder = relative.begin()->string();
        const auto row = allowed.find(folder);
        std::istringstream lines(readFile(entry.path()));
        std::string line;
        while (std::getline(lines, line)) {
            const std::string target = includedFolder(line);
            if (target.empty() || target == folder || folders.count(target) == 0) continue;  // its own, or the platform's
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
    std::ofstream(game / "base" / "leaf.h") << "#include \"core/hub.h\"\n#include \"engine/types.h\"\n#include \"base/x.h\"\n"
                                            << "// #include \"core/said.h\"\n#  include \"core/spaced.h\"\n";
    std::ofstream(game / "core" / "hub.h") << "#include \"base/leaf.h\"\n";
    const Allowed allowed{{"base", {}}, {"core", {"base"}}};
    EXPECT_EQ(strayIncludes(game, allowed),
              (std::vector<std::string>{"base/leaf.h: includes core/", "base/leaf.h: includes core/"}));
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
    EXPECT_TRUE(allowed.at("base").empty()) << "base/ is the leaf every folder includes";
    for (const std::string& stray : strayIncludes(game, allowed)) ADD_FAILURE() << stray;
}

}  // namespace

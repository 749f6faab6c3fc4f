// Damaged content for a soak session.
#include "soak/content_damage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "soak/game_session.h"
#include "soak/soak_io.h"

namespace soak {

namespace fs = std::filesystem;

namespace {

// Files of the content root a reader takes apart: tables, language texts and stage files.
std::vector<fs::path> damageableFiles(const fs::path& root) {
    std::vector<fs::path> files;
    for (const char* folder : {"data", "language"}) {
        // With an error code, a folder that cannot be opened gives an empty range instead of
        // throwing.
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ec))
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root));
    }
    // Directory order is unspecified; sorted, the same random draws pick the same files.
    std::sort(files.begin(), files.end());
    return files;
}

// One kind of damage a content file may come with; what was done, for the log.
std::string damageFile(const fs::path& file, std::mt19937_64& random) {
    // A draw from 0 to n - 1. For n == 0 the upper bound would wrap to the largest size_t, so that
    // case gives 0.
    auto below = [&random](size_t n) {
        return n == 0 ? size_t(0) : size_t(std::uniform_int_distribution<size_t>(0, n - 1)(random));
    };
    std::string bytes = readWhole(file.string());
    const std::string original = bytes;
    std::string what;
    switch (below(6)) {
    case 0: {
        // The + 1 lets the cut fall at the very end: a 10-byte file cut at 10 stays whole and is
        // caught by the comparison after the switch.
        const size_t at = below(bytes.size() + 1);
        bytes.resize(at);
        what = "cut at byte " + std::to_string(at);
        break;
    }
    case 1:
        // Positions may repeat and a byte may be given its old value, so fewer than eight bytes
        // can differ.
        for (int i = 0; i < 8 && !bytes.empty(); ++i) bytes[below(bytes.size())] = char(below(256));
        what = "eight bytes changed";
        break;
    case 2: {
        static const char* const kCells[] = {"-99999999999", "abc", "1e308", ",,,,", "\"", "-1"};
        const char* cell = kCells[below(std::size(kCells))];
        const size_t at = below(bytes.size() + 1);
        bytes.insert(at, cell);
        what = std::string("\"") + cell + "\" put in at byte " + std::to_string(at);
        break;
    }
    case 3: {
        // Erases from one newline up to the next, so "a\nb\nc" with the newlines at 1 and 3
        // becomes "a\nc". The first line is never the one taken, and without a second newline
        // nothing is erased.
        const size_t start = bytes.find('\n', below(bytes.size() + 1));
        const size_t end = start == std::string::npos ? start : bytes.find('\n', start + 1);
        if (end != std::string::npos) bytes.erase(start, end - start);
        what = "a line taken out";
        break;
    }
    case 4:
        bytes.clear();
        what = "emptied";
        break;
    default: {
        std::error_code ec;
        // Returns straight after the removal, because the write at the end would create the file
        // again.
        fs::remove(file, ec);
        return "removed";
    }
    }
    // A damage that happened to change nothing becomes a cut.
    if (bytes == original) {
        // An empty file has no byte to lose, so it gets one instead.
        bytes = original.empty() ? std::string("\x01") : original.substr(0, original.size() - 1);
        what += ", which changed nothing: cut by a byte instead";
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return what;
}

}  // namespace

std::string sessionContentRoot(const SessionPlan& plan, const std::string& dataDir, int logFd) {
    if (plan.contentDamage <= 0) return GameSession::builtContentRoot();
    const fs::path root = dataDir + ".content";
    std::error_code ec;
    // A copy left from an earlier run goes first: its damage would otherwise mix with this one's,
    // and the copy below does not overwrite existing files.
    fs::remove_all(root, ec);
    fs::copy(GameSession::builtContentRoot(), root, fs::copy_options::recursive, ec);
    // Seeded from the plan alone, so which files are picked and how they are damaged do not depend
    // on the session's own random draws.
    std::mt19937_64 random(mixSeed(plan.seed, 7, 7));
    std::vector<fs::path> files = damageableFiles(root);
    for (int i = 0; i < plan.contentDamage && !files.empty(); ++i) {
        const size_t pick = size_t(std::uniform_int_distribution<size_t>(0, files.size() - 1)(random));
        writeLine(logFd, "content " + files[pick].string() + " " + damageFile(root / files[pick], random));
        // A picked file leaves the list, so none is damaged twice; with 5 asked for and 3 files
        // found, the loop stops after 3.
        files.erase(files.begin() + long(pick));
    }
    return root.string();
}

}  // namespace soak

// ColorTile rules: the board of colour tiles, the laser tap, the move test, the repair and the wrong-tap penalty.
#include "puzzles/color_tile/color_tile_rules.h"

#include <algorithm>
#include <cmath>

#include "data/records/tile_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::color_tile {

namespace {

// Keeps a puzzle board in two forms at once, a flat colour array and a list of cells per colour,
// which the steps that change tiles update together. A tap looks from an empty cell to the first
// tile in each direction and removes those whose colours match; the stuck test tries the same
// selection on the empty cells without removing anything. The repair steps add partners, exchange
// colours or drop a whole group, and the penalty adds tiles. Random choices come from the caller's
// RandomSource, so the order of the draws is part of the result.
constexpr int kRight = 0;
constexpr int kDown = 1;
constexpr int kLeft = 2;
constexpr int kUp = 3;

// Does no bounds check: the result may lie off the board, so callers test it before reading a
// colour.
Cell stepped(Cell c, int direction) {
    return {c.column + kStep[size_t(direction)].column, c.row + kStep[size_t(direction)].row};
}

// The first tile from `from` (not included) towards `direction` while `inside` holds.
template <class Inside>
std::optional<Cell> firstTile(const Board& board, Cell from, int direction, Inside inside) {
    // The condition runs before colourAt, so a cell that `inside` refuses is never read.
    for (Cell c = stepped(from, direction); inside(c); c = stepped(c, direction))
        if (board.colourAt(c) != kEmpty) return c;
    return std::nullopt;
}

// The empty cells from `from` (not included) towards `direction`, up to the first tile or where `inside` ends.
template <class Inside>
void appendEmptyRun(const Board& board, Cell from, int direction, Inside inside, std::vector<Cell>& into) {
    for (Cell c = stepped(from, direction); inside(c) && board.colourAt(c) == kEmpty; c = stepped(c, direction))
        into.push_back(c);
}

// Partner tiles never go on the outer rows and columns: a tile there could not be lined up from both sides.
struct Inner {
    // On a board 5 columns wide this allows columns 1 to 3; with fewer than 3 columns or rows it
    // allows no cell.
    const Board& board;
    bool operator()(Cell c) const {
        return c.column >= 1 && c.row >= 1 && c.column <= board.size.columns - 2 && c.row <= board.size.rows - 2;
    }
};

struct OnBoard {
    const Board& board;
    bool operator()(Cell c) const { return board.contains(c); }
};

// Changes the colour array only; the caller must bring the groups into line, and the cell must be
// on the board.
void setColour(Board& board, Cell c, int colour) { board.colours[size_t(board.indexOf(c))] = colour; }

// Stage groups that share a colour end up merged here, which keeps one group per colour for
// groupOf to find.
void appendToGroup(Board& board, Cell c, int colour) {
    if (Group* group = board.groupOf(colour)) {
        group->cells.push_back(c);
        return;
    }
    board.groups.push_back({colour, {c}});
}

// Erasing shifts the later groups, so pointers from groupOf and group indices must not be used
// after this.
void dropEmptyGroups(Board& board) {
    std::erase_if(board.groups, [](const Group& g) { return g.cells.empty(); });
}

// Takes the first entry of `c` out of its group, deleting the group once it is empty.
void takeOutOfGroup(Board& board, Cell c, int colour) {
    Group* group = board.groupOf(colour);
    if (group == nullptr) return;
    const auto it = std::find(group->cells.begin(), group->cells.end(), c);
    if (it != group->cells.end()) group->cells.erase(it);
    dropEmptyGroups(board);
}

// After an exchange: the cell joins the group of its new colour in place of that group's first stale tile.
void settleExchanged(Board& board, Cell c) {
    const int colour = board.colourAt(c);
    if (colour == kEmpty) return;
    Group* group = board.groupOf(colour);
    if (group == nullptr) {
        board.groups.push_back({colour, {c}});
        return;
    }
    // A stale tile is one the group still lists although the array now gives it another colour. If
    // b turns from 2 to 1 and c from 1 to 2, group 1 still lists c; c goes out and b comes in.
    const auto stale = std::find_if(group->cells.begin(), group->cells.end(),
                                    [&](Cell t) { return board.colourAt(t) != colour; });
    if (stale != group->cells.end()) group->cells.erase(stale);
    group->cells.push_back(c);
}

template <class T>
const T& pick(const std::vector<T>& items, RandomSource& random) {
    // The list must not be empty, since the upper bound of the draw would be -1; callers test for
    // that first.
    return items[size_t(random.draw(0, int(items.size()) - 1))];
}

}  // namespace

int Board::tileCount() const {
    return int(std::count_if(colours.begin(), colours.end(), [](int c) { return c != kEmpty; }));
}

std::vector<Cell> Board::emptyCells() const {
    std::vector<Cell> cells;
    for (size_t i = 0; i < colours.size(); ++i)
        if (colours[i] == kEmpty) cells.push_back(cellAt(int(i)));
    return cells;
}

// The pointer goes stale once a group is added or erased.
Group* Board::groupOf(int colour) {
    for (Group& group : groups)
        if (group.colour == colour) return &group;
    return nullptr;
}

Board emptyBoard(BoardSize size) {
    Board board;
    // A refused size gives a default board without cells instead of a partly set one.
    if (size.columns < 1 || size.rows < 1) return board;
    board.size = size;
    board.colours.assign(size_t(size.columns) * size_t(size.rows), kEmpty);
    return board;
}

StageBoard boardOf(const tagCOLORTILESTAGEDATA& stage) {
    StageBoard out;
    // The fraction is cut off below, so the upper limit is kBoardSide + 1, exclusive: a side of
    // kBoardSide + 0.5 still counts as kBoardSide. Infinite and NaN sides are refused before the
    // conversion to int.
    const auto sideValid = [](float side) { return std::isfinite(side) && side >= 1.f && side < kBoardSide + 1.f; };
    out.sizeValid = sideValid(stage.m_Size.width) && sideValid(stage.m_Size.height);
    if (!out.sizeValid) return out;
    // The board has a column for each whole x from 0 up to w - 1.
    out.board = emptyBoard({int(stage.m_Size.width), int(stage.m_Size.height)});
    for (const auto& group : stage.m_vecColorTile) {
        if (group == nullptr) continue;
        if (group->m_nColor == kEmpty) {
            ++out.emptyColourGroups;
            continue;
        }
        // The first tile placed on a cell keeps it; later ones on the same cell, like those off
        // the board, are only counted.
        for (eng::Vec2 position : group->m_vecMapPos) {
            const Cell c = cellOf(position);
            if (!out.board.contains(c) || out.board.colourAt(c) != kEmpty) {
                ++out.skippedPositions;
                continue;
            }
            setColour(out.board, c, group->m_nColor);
            appendToGroup(out.board, c, group->m_nColor);
        }
    }
    return out;
}

int cellSizeOf(float viewScale, BoardSize size) {
    const int longer = std::max(size.columns, size.rows);
    // Written as a negated comparison so that a NaN scale also gives 0.
    if (longer < 1 || !(viewScale > 0.f)) return 0;
    return int(viewScale * float(kBoardSide) / float(longer));
}

std::array<std::optional<Cell>, kDirections> candidatesOf(const Board& board, Cell from) {
    std::array<std::optional<Cell>, kDirections> out;
    for (int d = 0; d < kDirections; ++d) out[size_t(d)] = firstTile(board, from, d, OnBoard{board});
    return out;
}

// Matches the nearest tiles by colour and leaves the board as it is. An occupied cell, one off the
// board, or one with no two nearest tiles alike gives an empty list.
std::vector<Removal> selectionAt(const Board& board, Cell from) {
    std::vector<Removal> chosen;
    if (!board.contains(from) || board.colourAt(from) != kEmpty) return chosen;
    const auto candidates = candidatesOf(board, from);
    std::optional<int> firstColour;
    int groupsFound = 0;
    for (int i = 0; i < kDirections; ++i) {
        if (!candidates[size_t(i)]) continue;
        const int colour = board.colourAt(*candidates[size_t(i)]);
        if (firstColour == colour) continue;
        std::vector<Removal> group;
        // Looking only at later directions finds each pair once. With colours 1, 2, 1, 2 in
        // directions 0 to 3, i = 0 finds direction 2 and i = 1 finds direction 3; as i itself is
        // added last, the list runs 2, 0, 3, 1.
        for (int j = i + 1; j < kDirections; ++j)
            if (candidates[size_t(j)] && board.colourAt(*candidates[size_t(j)]) == colour)
                group.push_back({*candidates[size_t(j)], j});
        if (group.empty()) continue;
        group.push_back({*candidates[size_t(i)], i});
        chosen.insert(chosen.end(), group.begin(), group.end());
        ++groupsFound;
        // Three or four of one colour take every candidate of that colour; two pairs take all four.
        if (group.size() >= 3 || groupsFound == 2) break;
        firstColour = colour;
    }
    return chosen;
}

std::vector<Removal> tap(Board& board, Cell from) {
    const std::vector<Removal> chosen = selectionAt(board, from);
    for (const Removal& removal : chosen) {
        // The group goes first because its colour is read from the array, which the next line
        // empties.
        takeOutOfGroup(board, removal.cell, board.colourAt(removal.cell));
        setColour(board, removal.cell, kEmpty);
    }
    return chosen;
}

// A board without tiles, or one without empty cells, also counts as stuck; a caller that needs to
// tell a cleared board apart has to check tileCount.
bool stuck(const Board& board) {
    for (size_t i = 0; i < board.colours.size(); ++i)
        if (board.colours[i] == kEmpty && !selectionAt(board, board.cellAt(int(i))).empty()) return false;
    return true;
}

// Gives each colour with a single tile a second one, placed so that both can be seen from one
// empty cell between or at the corner of them. A colour for which the draws find no room stays
// single, so the result may be shorter than the number of lone tiles.
std::vector<NewTile> addPartners(Board& board, RandomSource& random) {
    // The directions from the chosen cell that do not lead back to the lone tile, by the cell's side of it.
    struct Side {
        int walk;                     // from the lone tile towards the cell
        std::array<int, 3> onwards;   // from the cell
    };
    constexpr std::array<Side, 4> kSides = {{
        {kLeft, {kLeft, kDown, kUp}},
        {kRight, {kRight, kDown, kUp}},
        {kDown, {kLeft, kRight, kDown}},
        {kUp, {kLeft, kRight, kUp}},
    }};
    std::vector<NewTile> added;
    const Inner inner{board};
    for (size_t g = 0; g < board.groups.size(); ++g) {
        if (board.groups[g].cells.size() != 1) continue;
        const Cell lone = board.groups[g].cells.front();
        const int colour = board.groups[g].colour;
        std::vector<Cell> inLine;
        std::vector<size_t> sideOf;
        for (size_t s = 0; s < kSides.size(); ++s) {
            appendEmptyRun(board, lone, kSides[s].walk, inner, inLine);
            // Keeps sideOf parallel to inLine: two cells to the left and one to the right give 0,
            // 0, 1.
            sideOf.resize(inLine.size(), s);
        }
        if (inLine.empty()) continue;
        const size_t chosen = size_t(random.draw(0, int(inLine.size()) - 1));
        const int onwards = random.draw(0, 2);
        const Cell c = inLine[chosen];
        std::vector<Cell> targets;
        // Both runs start from empty ground and stop at the first tile, so from c the lone tile
        // and t are the nearest in their directions and a tap on c takes both.
        appendEmptyRun(board, c, kSides[sideOf[chosen]].onwards[size_t(onwards)], inner, targets);
        if (targets.empty()) continue;
        const Cell t = pick(targets, random);
        setColour(board, t, colour);
        board.groups[g].cells.push_back(t);
        added.push_back({t, colour});
    }
    return added;
}

std::optional<Exchange> exchangeOnce(Board& board, RandomSource& random) {
    const std::vector<Cell> empties = board.emptyCells();
    if (empties.empty()) return std::nullopt;
    constexpr std::array<int, 4> kLookOrder = {kLeft, kRight, kDown, kUp};
    const OnBoard onBoard{board};
    // Picks may repeat a cell. Only a cell that sees no tile at all leads to another try; the
    // other dead ends below give up at once.
    for (int attempt = 0; attempt < kExchangePicks; ++attempt) {
        const Cell e = pick(empties, random);
        std::vector<Cell> seen;
        std::vector<int> openSides;
        for (int d : kLookOrder) {
            if (const auto tile = firstTile(board, e, d, onBoard))
                seen.push_back(*tile);
            else
                openSides.push_back(d);
        }
        if (seen.empty()) continue;
        Exchange exchange;
        if (seen.size() == 1) {
            // The lone tile moves into one of the cell's empty lines.
            std::vector<Cell> free;
            for (int d : openSides) appendEmptyRun(board, e, d, onBoard, free);
            if (free.empty()) return std::nullopt;
            const Cell x = pick(free, random);
            const Cell t = seen.front();
            setColour(board, x, board.colourAt(t));
            setColour(board, t, kEmpty);
            exchange = {t, x};
        } else {
            // B takes A's colour from another tile C of it, so that a tap on e removes A and B.
            const std::vector<int> order = random.order(int(seen.size()));
            // Two different entries of the shuffled order, so a and b lie in different directions
            // from e.
            const Cell a = seen[size_t(order[0])];
            const Cell b = seen[size_t(order[1])];
            std::vector<Cell> others;
            if (const Group* group = board.groupOf(board.colourAt(a)))
                for (Cell t : group->cells)
                    if (t != a) others.push_back(t);
            if (others.empty()) return std::nullopt;
            const Cell c = pick(others, random);
            // Swapping the two colours leaves the number of tiles of each colour unchanged, unlike
            // adding a partner.
            const int oldB = board.colourAt(b);
            setColour(board, b, board.colourAt(c));
            setColour(board, c, oldB);
            exchange = {b, c};
        }
        // Both ends are settled after the array has its final colours, because stale entries are
        // recognised by comparing with it. In the one-tile case the first cell is now empty and is
        // passed over.
        settleExchanged(board, exchange.first);
        settleExchanged(board, exchange.second);
        for (Group& group : board.groups)
            std::erase_if(group.cells, [&](Cell t) { return board.colourAt(t) != group.colour; });
        dropEmptyGroups(board);
        return exchange;
    }
    return std::nullopt;
}

// Adds two tiles to an even tile count and three to an odd one, so a full penalty leaves an even
// total: 8 becomes 10, 9 becomes 12. With fewer than five empty cells it adds nothing and only
// sets a flag for the caller.
Penalty wrongTapPenalty(Board& board, RandomSource& random) {
    Penalty penalty;
    const std::vector<Cell> empties = board.emptyCells();
    if (empties.size() < 5) {
        penalty.clearTestNow = true;
        return penalty;
    }
    const std::vector<int> cellOrder = random.order(int(empties.size()));
    std::vector<int> odd, even;
    for (size_t g = 0; g < board.groups.size(); ++g) (board.groups[g].cells.size() % 2 ? odd : even).push_back(int(g));
    // Odd groups first, so that the board's colour counts tend towards even numbers.
    const size_t quota = board.tileCount() % 2 == 0 ? 2 : 3;
    size_t nextCell = 0;
    const auto fill = [&](const std::vector<int>& groups) {
        // Each group gets at most one tile per call. At most three cells are used and at least
        // five are empty, so nextCell stays within cellOrder.
        for (int k : random.order(int(groups.size()))) {
            if (penalty.added.size() == quota) return;
            const Cell c = empties[size_t(cellOrder[nextCell++])];
            Group& group = board.groups[size_t(groups[size_t(k)])];
            setColour(board, c, group.colour);
            group.cells.push_back(c);
            penalty.added.push_back({c, group.colour});
        }
    };
    fill(odd);
    if (penalty.added.size() < quota) fill(even);
    // Set when there are fewer groups than tiles to add, for example two colours with a quota of
    // three.
    penalty.clearTestLater = penalty.added.size() < quota;
    return penalty;
}

std::vector<Cell> removeRandomGroup(Board& board, RandomSource& random) {
    if (board.groups.empty()) return {};
    const auto g = board.groups.begin() + random.draw(0, int(board.groups.size()) - 1);
    // The cells are moved out before the group is erased, since they are still needed to empty the
    // array and as the result.
    std::vector<Cell> cells = std::move(g->cells);
    board.groups.erase(g);
    for (Cell c : cells) setColour(board, c, kEmpty);
    return cells;
}

// Gives two neighbouring numbers from 0 to 16. The ends have one neighbour each, so 0 goes with 1
// and 16 with 15, while 5 goes with 4 or 6.
std::pair<int, int> completionPair(RandomSource& random) {
    constexpr int kLast = 16;
    const int a = random.draw(0, kLast);
    if (a == 0) return {a, 1};
    if (a == kLast) return {a, kLast - 1};
    return {a, random.draw(0, 1) == 1 ? a - 1 : a + 1};
}

// Steps 0 to 2 have a cell; any other step gives no value, which also marks the end of the
// sequence.
std::optional<Cell> tutorialCell(int step) {
    constexpr std::array<Cell, 3> kTaps = {{{1, 3}, {3, 1}, {2, 2}}};
    if (step < 0 || step >= int(kTaps.size())) return std::nullopt;
    return kTaps[size_t(step)];
}

}  // namespace lumareef::color_tile

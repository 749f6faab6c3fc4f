// AStar: shortest four-way path between two cells of a small grid of free (0) and blocked cells.
#include "core/a_star.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/log.h"

using eng::Vec2;

namespace {

// Written once for every node freed; a fixed line, so it skips the formatter.
constexpr std::string_view kNodeReleased = "### NodeInfo release ###";

// Far beyond any board; keeps a mistaken size from exhausting memory.
constexpr int64_t kMaxCells = int64_t(1) << 24;

bool isWhole(float v) { return std::floor(v) == v; }

// Heap order: the top is the smallest g + h and, among equals, the node that joined the open list last.
constexpr auto laterFirst = [](const auto& a, const auto& b) { return a.f != b.f ? a.f > b.f : a.order < b.order; };

}  // namespace

AStar::~AStar() { Release(); }

void AStar::fnGetMap(int** cells, int width, int height) {
    if (width < 0 || height < 0 || int64_t(width) * height > kMaxCells) {
        eng::log("### AStar fnGetMap bad size %d x %d ###", width, height);
        width = 0;
        height = 0;
    }
    // The nodes of the last search may stand on cells the new grid lacks.
    Release();
    m_nWidth = width;
    m_nHeight = height;
    m_Grid.assign(size_t(width) * size_t(height), 0);
    m_Closed.assign(m_Grid.size(), 0);
    fnResetMap(cells);
}

void AStar::fnResetMap(int** cells) {
    if (!cells) return;
    for (int y = 0; y < m_nHeight; ++y) {
        if (!cells[y]) continue;
        std::copy(cells[y], cells[y] + m_nWidth, m_Grid.begin() + ptrdiff_t(y) * m_nWidth);
    }
}

void AStar::fnSetEnableTile(int x, int y, int value) {
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) {
        eng::log("### AStar fnSetEnableTile out of grid %d %d ###", x, y);
        return;
    }
    m_Grid[size_t(y) * m_nWidth + x] = value;
}

int AStar::getTile(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return -1;
    return m_Grid[size_t(y) * m_nWidth + x];
}

bool AStar::inGrid(float x, float y) const { return x >= 0.f && y >= 0.f && x < m_nWidth && y < m_nHeight; }

int AStar::manhattan(float x, float y, Vec2 goal) { return int(std::fabs(goal.x - x) + std::fabs(goal.y - y)); }

std::vector<Vec2> AStar::fnGetPath(Vec2 start, Vec2 goal) {
    Release();
    if (start == goal) return m_Path;
    if (!inGrid(goal.x, goal.y) || !isWhole(goal.x) || !isWhole(goal.y) || m_Grid[cellIndex(goal.x, goal.y)] != 0)
        return m_Path;
    // A start beyond the ring of cells around the grid has no neighbour to step to.
    if (!isWhole(start.x) || !isWhole(start.y) || !(start.x >= -1.f && start.x <= m_nWidth) ||
        !(start.y >= -1.f && start.y <= m_nHeight))
        return m_Path;

    m_Closed.assign(m_Grid.size(), 0);
    m_OpenOnCell.assign(m_Grid.size(), nullptr);
    m_nNextOrder = 0;
    Node& first = m_Nodes.emplace_back();
    first.info = {start.x, start.y, 0, manhattan(start.x, start.y, goal), nullptr};
    first.state = NodeState::kClosed;
    if (inGrid(start.x, start.y)) m_Closed[cellIndex(start.x, start.y)] = 1;

    std::vector<Vec2> reversed;
    for (const NodeInfo* node = FindPath(&first, goal); node && node->parent; node = node->parent)
        reversed.emplace_back(node->x, node->y);
    m_Path.assign(reversed.rbegin(), reversed.rend());
    return m_Path;
}

NodeInfo* AStar::FindPath(Node* node, Vec2 goal) {
    // One expansion per turn, in the order a recursion over the chosen node would take.
    for (;;) {
        if (node->info.x == goal.x && node->info.y == goal.y) return &node->info;

        for (const Vec2& step : m_Direction) {
            const float x = node->info.x + step.x;
            const float y = node->info.y + step.y;
            if (!inGrid(x, y) || m_Grid[cellIndex(x, y)] != 0) continue;
            AppOpenList(node, x, y, goal);
        }
        node = takeBestOpen();
        if (!node) return nullptr;
        // A second copy of an expanded cell is expanded again, as the first was.
        node->state = NodeState::kClosed;
        m_Closed[cellIndex(node->info.x, node->info.y)] = 1;
    }
}

void AStar::AppOpenList(Node* parent, float x, float y, Vec2 goal) {
    const int cell = cellIndex(x, y);
    if (m_Closed[cell]) {
        // The node is made and freed at once.
        eng::logLine(kNodeReleased);
        return;
    }
    const NodeInfo info{x, y, parent->info.g + 1, manhattan(x, y, goal), &parent->info};
    const int f = info.g + info.h;
    // The first open copy of the cell with a larger g + h leaves; copies as good or better stay.
    Node** tail = &m_OpenOnCell[size_t(cell)];
    bool replaced = false;
    while (*tail) {
        Node* open = *tail;
        if (!replaced && open->info.g + open->info.h > f) {
            *tail = open->nextOnCell;
            open->state = NodeState::kDropped;
            replaced = true;
            continue;
        }
        tail = &open->nextOnCell;
    }
    Node& node = m_Nodes.emplace_back();
    node.info = info;
    node.order = m_nNextOrder++;
    *tail = &node;
    m_OpenList.push_back({f, node.order, &node});
    std::push_heap(m_OpenList.begin(), m_OpenList.end(), laterFirst);
}

AStar::Node* AStar::takeBestOpen() {
    while (!m_OpenList.empty()) {
        std::pop_heap(m_OpenList.begin(), m_OpenList.end(), laterFirst);
        Node* node = m_OpenList.back().node;
        m_OpenList.pop_back();
        if (node->state == NodeState::kDropped) continue;
        Node** link = &m_OpenOnCell[size_t(cellIndex(node->info.x, node->info.y))];
        while (*link != node) link = &(*link)->nextOnCell;
        *link = node->nextOnCell;
        return node;
    }
    return nullptr;
}

void AStar::Release() {
    // A node dropped for a shorter copy of its cell was let go without a line.
    for (const Node& node : m_Nodes)
        if (node.state != NodeState::kDropped) eng::logLine(kNodeReleased);
    m_Nodes.clear();
    m_OpenList.clear();
    m_Path.clear();
}

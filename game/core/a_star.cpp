// AStar: shortest four-way path between two cells of a small grid of free (0) and blocked cells.
#include "core/a_star.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/log.h"

using eng::Vec2;

namespace {

// Far beyond any board; keeps a mistaken size from exhausting memory.
constexpr int64_t kMaxCells = int64_t(1) << 24;

bool isWhole(float v) { return std::floor(v) == v; }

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
    m_Closed.assign(m_Grid.size(), false);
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

    std::fill(m_Closed.begin(), m_Closed.end(), false);
    auto* first = new NodeInfo{start.x, start.y, 0, manhattan(start.x, start.y, goal), nullptr};
    m_CloseList.push_back(first);
    if (inGrid(start.x, start.y)) m_Closed[cellIndex(start.x, start.y)] = true;

    std::vector<Vec2> reversed;
    for (const NodeInfo* node = FindPath(first, goal); node && node->parent; node = node->parent)
        reversed.emplace_back(node->x, node->y);
    m_Path.assign(reversed.rbegin(), reversed.rend());
    return m_Path;
}

NodeInfo* AStar::FindPath(NodeInfo* node, Vec2 goal) {
    // One expansion per turn, in the order a recursion over the chosen node would take.
    for (;;) {
        if (node->x == goal.x && node->y == goal.y) return node;

        for (const Vec2& step : m_Direction) {
            const float x = node->x + step.x;
            const float y = node->y + step.y;
            if (!inGrid(x, y) || m_Grid[cellIndex(x, y)] != 0) continue;
            AppOpenList(new NodeInfo{x, y, node->g + 1, manhattan(x, y, goal), node});
        }
        if (m_OpenList.empty()) return nullptr;

        // Smallest g + h; among equals the one added last.
        auto best = m_OpenList.begin();
        int bestF = (*best)->g + (*best)->h;
        for (auto it = m_OpenList.begin(); it != m_OpenList.end(); ++it) {
            const int f = (*it)->g + (*it)->h;
            if (f <= bestF) {
                best = it;
                bestF = f;
            }
        }
        node = *best;
        m_OpenList.erase(best);
        m_CloseList.push_back(node);
        m_Closed[cellIndex(node->x, node->y)] = true;
    }
}

bool AStar::AppOpenList(NodeInfo* node) {
    if (m_Closed[cellIndex(node->x, node->y)]) {
        eng::log("### NodeInfo release ###");
        delete node;
        return true;
    }
    const int f = node->g + node->h;
    for (auto it = m_OpenList.begin(); it != m_OpenList.end(); ++it) {
        NodeInfo* open = *it;
        if (open->x == node->x && open->y == node->y && open->g + open->h > f) {
            // No node hangs off an open node, so the worse copy can go at once.
            m_OpenList.erase(it);
            delete open;
            break;
        }
    }
    m_OpenList.push_back(node);
    return true;
}

void AStar::Release() {
    for (NodeInfo* node : m_OpenList) {
        eng::log("### NodeInfo release ###");
        delete node;
    }
    for (NodeInfo* node : m_CloseList) {
        eng::log("### NodeInfo release ###");
        delete node;
    }
    m_OpenList.clear();
    m_CloseList.clear();
    m_Path.clear();
}

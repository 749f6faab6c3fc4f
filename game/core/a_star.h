// AStar: shortest four-way path between two cells of a small grid of free (0) and blocked cells.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/types.h"

// One search node; owned by the path finder from one search to the next.
struct NodeInfo {
    float x = 0.f;  // column, a whole number
    float y = 0.f;  // row, a whole number
    int g = 0;      // steps from the start
    int h = 0;      // Manhattan distance to the goal
    NodeInfo* parent = nullptr;
};

class AStar {
public:
    AStar() = default;
    ~AStar();
    AStar(const AStar&) = delete;
    AStar& operator=(const AStar&) = delete;

    // Replaces the grid by a copy of cells[y][x], width by height; null cells give an all-free
    // grid of that size. A negative or huge size gives an empty grid.
    void fnGetMap(int** cells, int width, int height);
    // Copies cells[y][x] into the current grid, same size; nothing for null cells.
    void fnResetMap(int** cells);
    // 0 frees the cell, anything else blocks it; cells outside the grid are ignored.
    void fnSetEnableTile(int x, int y, int value);
    // The cells of a shortest path, start left out and goal last; empty when start equals goal,
    // the goal is outside the grid or blocked, or no path exists. The start cell is not tested.
    std::vector<eng::Vec2> fnGetPath(eng::Vec2 start, eng::Vec2 goal);
    // Frees the nodes of the last search and forgets its path.
    void Release();

    int getWidth() const { return m_nWidth; }
    int getHeight() const { return m_nHeight; }
    // The cell's value; -1 outside the grid.
    int getTile(int x, int y) const;

private:
    // Where a made node stands: waiting in the open list, expanded, or taken out of the open list for
    // a copy of its cell with a smaller g + h.
    enum class NodeState : uint8_t { kOpen, kClosed, kDropped };
    struct Node {
        NodeInfo info;
        uint32_t order = 0;  // when it joined the open list
        NodeState state = NodeState::kOpen;
        Node* nextOnCell = nullptr;  // the next open node of the same cell, in insertion order
    };
    // A node's place in the open heap; a dropped node's entry stays until it comes to the top.
    struct OpenEntry {
        int f = 0;
        uint32_t order = 0;
        Node* node = nullptr;
    };

    // Best-first expansion from `start` until the goal or an empty open list (null).
    NodeInfo* FindPath(Node* start, eng::Vec2 goal);
    // Offers the neighbour (x, y) of `parent` to the open list.
    void AppOpenList(Node* parent, float x, float y, eng::Vec2 goal);
    // The open node with the smallest g + h, the one added last among equals; null when none is open.
    Node* takeBestOpen();
    bool inGrid(float x, float y) const;
    int cellIndex(float x, float y) const { return int(y) * m_nWidth + int(x); }
    static int manhattan(float x, float y, eng::Vec2 goal);

    std::deque<Node> m_Nodes;           // every node of the last search, the start first; stable addresses
    std::vector<OpenEntry> m_OpenList;  // binary heap on (g + h, later insertion first)
    std::vector<Node*> m_OpenOnCell;    // per grid cell: its first open node
    uint32_t m_nNextOrder = 0;
    std::vector<eng::Vec2> m_Path;
    // Neighbour steps (column, row) in the order the search tries them.
    std::array<eng::Vec2, 4> m_Direction{{{0.f, 1.f}, {1.f, 0.f}, {0.f, -1.f}, {-1.f, 0.f}}};
    std::vector<int> m_Grid;        // row-major, always m_nWidth * m_nHeight cells
    std::vector<uint8_t> m_Closed;  // per grid cell: a node on it has been expanded
    int m_nWidth = 0;
    int m_nHeight = 0;
};

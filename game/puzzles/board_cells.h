// Plain values of the puzzle rules: a board cell as whole column and row numbers, a board size in cells, a colour,
// and a point and size in design units for the rules that lay out or hit-test the board themselves.
#pragma once

#include <cstdint>

namespace lumareef {

struct Cell {
    int column = 0;
    int row = 0;
    bool operator==(const Cell&) const = default;
};

struct BoardSize {
    int columns = 0;
    int rows = 0;
    bool operator==(const BoardSize&) const = default;
};

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

struct PlanePoint {
    float x = 0.f;
    float y = 0.f;
    bool operator==(const PlanePoint&) const = default;
};

struct PlaneSize {
    float width = 0.f;
    float height = 0.f;
    bool operator==(const PlaneSize&) const = default;
};

}  // namespace lumareef

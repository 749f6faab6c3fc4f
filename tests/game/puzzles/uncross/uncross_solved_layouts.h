// The sample stages' solved layouts: one target per point, in layout units, in the order the points are first
// named in the stage's LineInfo.
#pragma once

#include <ostream>
#include <vector>

#include "puzzles/board_cells.h"

namespace uctest {

struct Solved {
    int stage;
    std::vector<lumareef::PlanePoint> targets;
    friend void PrintTo(const Solved& solved, std::ostream* os) { *os << "stage " << solved.stage; }
};

inline const std::vector<Solved>& solvedLayouts() {
    static const std::vector<Solved> layouts = {
        {1, {{100, 100}, {600, 100}, {600, 700}, {450, 300}}},
        {2, {{505, 632}, {213, 667}, {95, 344}, {314, 109}, {568, 288}}},
        {3, {{331, 708}, {551, 566}, {559, 266}, {347, 108}, {127, 250}, {119, 550}}},
        {4, {{356, 683}, {127, 513}, {190, 198}, {460, 174}, {562, 473}, {376, 428}}},
        {5, {{340, 400}, {340, 600}, {100, 200}, {220, 400}, {580, 400}, {580, 600}, {100, 600}, {220, 600},
             {100, 400}, {220, 200}, {340, 200}, {460, 600}, {460, 400}, {460, 200}, {580, 200}}},
    };
    return layouts;
}

}  // namespace uctest

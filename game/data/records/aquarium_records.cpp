// The fish and decoration records: each cell knows its colour (and, for fish, its size); a placed decoration
// copy goes back into stock.
#include "data/records/aquarium_records.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "data/aquarium_ownership.h"

// Cell order is size-major: i / 3 picks the size and i % 3 the colour, both shifted to start at 1.
// Cell 5 gets size 2 and colour 3.
tagAQUARIUMFISHDATA::tagAQUARIUMFISHDATA() {
    for (size_t i = 0; i < arrCell.size(); ++i) {
        arrCell[i].eSize = eAQUARIUM_FISH_SIZE_KIND(int(i / 3) + 1);
        arrCell[i].eColor = eAQUARIUM_COLOR_KIND(int(i % 3) + 1);
    }
}

void tagAQUARIUMFISHDATA::fnAddFish(eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size, eAQUARIUM_THEME theme,
                                    int count) {
    // Cells are found by their colour and size fields, not by index; a pair that matches no cell
    // changes nothing and notes no ownership change.
    for (tagAQUARIUMFISHCELL& cell : arrCell) {
        if (cell.eColor != colour || cell.eSize != size) continue;
        // A negative count is raised to 0 before the cast, which would otherwise turn it into a
        // huge size_t.
        cell.vecAquariumIn.insert(cell.vecAquariumIn.end(), size_t(std::max(count, 0)), theme);
        lumareef::noteOwnershipChange();
        return;
    }
}

void tagAQUARIUMFISHDATA::fnFishToGoInven(eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size,
                                          eAQUARIUM_THEME theme, int count) {
    for (tagAQUARIUMFISHCELL& cell : arrCell) {
        if (cell.eColor != colour || cell.eSize != size) continue;
        int left = count;
        // erase returns the element after the removed one, so the iterator steps forward only when
        // nothing is erased. With themes 1, 2, 1, 1 and two copies to take from theme 1, the list
        // ends as 2, 1.
        for (auto placed = cell.vecAquariumIn.begin(); placed != cell.vecAquariumIn.end() && left > 0;) {
            if (*placed == theme) {
                placed = cell.vecAquariumIn.erase(placed);
                --left;
            } else {
                ++placed;
            }
        }
        // The placed size is read after the erasures, so it counts just the copies still in an
        // aquarium.
        cell.nCount = lumareef::addedStock(cell.nCount, count, cell.vecAquariumIn.size());
        lumareef::noteOwnershipChange();
        return;
    }
}

tagAQUARIUMDECODATA::tagAQUARIUMDECODATA() {
    // Cells 0, 1, 2 take colours 1, 2, 3.
    for (size_t i = 0; i < arrCell.size(); ++i) arrCell[i].eColor = eAQUARIUM_COLOR_KIND(int(i) + 1);
}

bool tagAQUARIUMDECODATA::fnGoToInve(eAQUARIUM_COLOR_KIND colour, eAQUARIUM_THEME theme, eng::Vec2 position) {
    bool found = false;
    for (tagAQUARIUMDECOCELL& cell : arrCell) {
        if (cell.eColor != colour) continue;
        for (auto copy = cell.vecObject.begin(); copy != cell.vecObject.end(); ++copy) {
            const tagAQUARIUMDECOOBJECTINFO& info = **copy;
            // The stored position went through text and back, so it is matched within the float epsilon.
            if (info.eTheme != theme || std::fabs(info.Position.x - position.x) >= FLT_EPSILON ||
                std::fabs(info.Position.y - position.y) >= FLT_EPSILON)
                continue;
            // Neither info nor copy is used after this erase, and the break leaves the loop before
            // ++copy could run.
            cell.vecObject.erase(copy);
            cell.nCount = lumareef::addedStock(cell.nCount, 1, cell.vecObject.size());
            lumareef::noteOwnershipChange();
            found = true;
            break;
        }
    }
    return found;
}

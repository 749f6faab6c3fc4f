// Constructors of the fish and decoration records: each cell knows its colour (and, for fish, its size).
#include "data/records/aquarium_records.h"

tagAQUARIUMFISHDATA::tagAQUARIUMFISHDATA() {
    for (size_t i = 0; i < arrCell.size(); ++i) {
        arrCell[i].eSize = eAQUARIUM_FISH_SIZE_KIND(int(i / 3) + 1);
        arrCell[i].eColor = eAQUARIUM_COLOR_KIND(int(i % 3) + 1);
    }
}

tagAQUARIUMDECODATA::tagAQUARIUMDECODATA() {
    for (size_t i = 0; i < arrCell.size(); ++i) arrCell[i].eColor = eAQUARIUM_COLOR_KIND(int(i) + 1);
}

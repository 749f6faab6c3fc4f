// tagAQUARIUMBGCELLDATA: the cell holds no picture name yet, so no sprite and no floor are built.
#include "aquarium/aquarium_bg_cell_data.h"

void tagAQUARIUMBGCELLDATA::fnCreateDecoBGImg(eng::Node* /*parent*/, eAQUARIUM_THEME /*theme*/) {}
void tagAQUARIUMBGCELLDATA::fnCreateDecoArea(bool /*flag*/) {}

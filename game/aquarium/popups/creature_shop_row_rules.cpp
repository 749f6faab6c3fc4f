// The creature shop's rows after a refresh.
#include "aquarium/popups/creature_shop_row_rules.h"

#include <algorithm>

#include "base/text_format.h"

namespace lumareef::creature_shop {

namespace {

constexpr int32_t kArrowDecoKind = 1;
// Single-size fish also have their one button in this column, so the arrow can stand on them too.
constexpr int32_t kMediumColumn = 1;

// Fills in the lock bar and leaves the columns empty; both callers return right after it, so a
// locked row has no buy buttons.
void lockBar(RowView& view, const UnlockRule& rule, const RowFacts& facts) {
    view.locked = true;
    view.lockText = FilledText{text::kClearsMissing, clearsMissing(rule, facts.clears)};
    // The icon needs a rule tied to one puzzle kind that has a record. The shift makes room for
    // that icon, so it is set in the same branch.
    if (!rule.totalClears && facts.puzzleKindKnown) {
        view.puzzleIconKind = rule.puzzleKind;
        view.lockLabelShifted = facts.japanese;
    }
}

// A shown buy button: the waiting copies, or the price while none waits.
ColumnView buyColumn(int32_t column, int32_t cellIndex, const Cell& cell, int32_t price) {
    ColumnView c;
    c.column = column;
    c.cellIndex = cellIndex;
    c.buyShown = true;
    // Exactly one of stockText and price gets set. With 2 copies waiting and 3 placed, the button
    // shows 2, no price is set, and the badge reads "3 / 5".
    if (cell.stock >= 1) {
        c.stockText = FilledText{text::kStockOnButton, cell.stock};
    } else {
        c.price = price;
    }
    c.owned = ownedText(cell.placed, cell.owned());
    return c;
}

bool heldAny(const std::array<Cell, 3>& cells) {
    return std::any_of(cells.begin(), cells.end(), [](const Cell& c) { return c.exists && c.owned() > 0; });
}

}  // namespace

std::string ownedText(int32_t placed, int32_t owned) { return formatText("%d / %d", {placed, owned}); }

// Takes the first case that fits: a daily fish not held, another fish still locked, then the open
// row with its columns. A held fish skips both locks, even when its unlock rule is not met.
RowView fishRowView(const FishRow& row, const RowFacts& facts) {
    RowView view;
    const FishFacts& fish = row.fish;
    view.saleMark = facts.creatureOfTheWeek;
    const bool held = fish.held() || heldAny(row.cells);
    const Columns columns = fishColumns(fish.kind);
    if (fish.daily && !held) {
        // Nothing of a given-only fish is missing but the gift: its bar names the whole count.
        view.locked = true;
        view.lockText = FilledText{text::kClearsMissing, fish.unlock.count};
        return view;
    }
    if (!fish.daily && !held && !ruleMet(fish.unlock, facts.clears)) {
        view.background = kLockedRowBackground;
        lockBar(view, fish.unlock, facts);
        return view;
    }
    // A held daily fish keeps its background as built and gets no red dot, so it cannot claim the
    // first-purchase arrow either.
    if (!fish.daily) {
        view.bindRedDot = true;
        view.redDot = facts.unseen;
        view.background = fish.group == 1 ? kEventRowBackground : kRowBackground;
    }
    for (int32_t i = 0; i < columns.count; ++i) {
        const Column& column = columns.items[std::size_t(i)];
        // Cells run by size while columns run from large to small: column 0 shows size 3 and reads
        // cells[2], column 2 shows size 1 and reads cells[0].
        const int32_t cellIndex = int32_t(column.size) - 1;
        const Cell& cell = row.cells[std::size_t(cellIndex)];
        // A waiting copy of a letter-priced size is placed through the ordinary button.
        if (facts.eventRunning && cell.wordPrice && cell.stock < 1) {
            // buyShown stays false, so the arrow's search for a medium buy button passes this
            // column over.
            ColumnView word;
            word.column = column.column;
            word.cellIndex = cellIndex;
            word.wordColumn = true;
            word.owned = ownedText(cell.placed, cell.owned());
            view.columns.push_back(word);
            continue;
        }
        // Outside an event a letter-priced cell comes here too and shows its number price. The
        // price passed in is dropped when a copy waits.
        view.columns.push_back(buyColumn(column.column, cellIndex, cell, fishPrice(cell.price, facts.creatureOfTheWeek)));
    }
    return view;
}

bool ownsAny(const DecoRow& row) { return heldAny(row.cells); }

Rgb decoBuyColour(const DecoRow& row) {
    if (row.themes.empty()) return kDecoBuyButton;
    const bool here = std::find(row.themes.begin(), row.themes.end(), row.currentTheme) != row.themes.end();
    return here ? kThemeDecoBuyButtonHere : kThemeDecoBuyButtonElsewhere;
}

RowView decoRowView(const DecoRow& row, const RowFacts& facts) {
    RowView view;
    // Owning a copy in any colour keeps the row open even when the unlock rule is not met.
    if (!ruleMet(row.deco.unlock, facts.clears) && !ownsAny(row)) {
        view.background = kLockedRowBackground;
        lockBar(view, row.deco.unlock, facts);
        return view;
    }
    view.bindRedDot = true;
    view.redDot = facts.unseen;
    view.background = row.themes.empty() ? kRowBackground : kThemeRowBackground;
    // The theme layout builds only the middle column, the second colour.
    const int32_t first = row.themes.empty() ? 0 : 1;
    const int32_t last = row.themes.empty() ? 2 : 1;
    for (int32_t i = first; i <= last; ++i) {
        const Cell& cell = row.cells[std::size_t(i)];
        // A missing colour leaves its column empty instead of moving the others up: with cells 0
        // and 2 present, the buttons stand in columns 0 and 2.
        if (!cell.exists) continue;
        view.columns.push_back(buyColumn(i, i, cell, cell.price));
    }
    return view;
}

bool FirstPurchaseArrow::fishRow(const RowView& view, int32_t kind) {
    // The mark is tested along with the row's own conditions, so a row that does not qualify
    // leaves it for a later one.
    if (!view.redDot || kind == kTutorialFishKind || !mark_) return false;
    mark_ = false;
    // If the medium size is sold for letters during an event, its column is a word column: the
    // result is false, and with the mark already spent decoRow puts up no arrow either.
    return std::any_of(view.columns.begin(), view.columns.end(),
                       [](const ColumnView& c) { return c.column == kMediumColumn && c.buyShown; });
}

// Sees the kind alone, not the row's view, so whether the middle button is there at all is for the
// caller to check.
bool FirstPurchaseArrow::decoRow(int32_t kind) {
    if (kind != kArrowDecoKind || !mark_) return false;
    mark_ = false;
    return true;
}

}  // namespace lumareef::creature_shop

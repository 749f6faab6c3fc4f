// What a fish or decoration row of the creature shop shows after a refresh, from plain facts, and which row
// takes the one first-purchase arrow.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "aquarium/popups/creature_shop_lists_rules.h"
#include "aquarium/popups/creature_shop_payment_rules.h"
#include "aquarium/popups/creature_shop_tables_rules.h"

namespace lumareef::creature_shop {

// One sold variant (the third colour in one size, or one colour of a decoration).
struct Cell {
    bool exists = true;
    int32_t price = 0;
    bool wordPrice = false;  // paid in letters
    int32_t stock = 0;       // held, waiting in the inventory
    int32_t placed = 0;
    int32_t owned() const { return stock + placed; }
};

// The lock bar's text: a text number filled with one number.
struct FilledText {
    int32_t text = 0;
    int32_t value = 0;
    constexpr bool operator==(const FilledText&) const = default;
};

// One column's buy button after a refresh.
struct ColumnView {
    int32_t column = 0;
    int32_t cellIndex = 0;       // size − 1 for a fish, colour − 1 for a decoration
    // A letter-priced fish during an event with no copy waiting: the word button stands here instead, shown with
    // the row, without stock text or price.
    bool wordColumn = false;
    bool buyShown = false;
    std::optional<FilledText> stockText;  // shown instead of the price while copies wait
    std::optional<int32_t> price;         // the price node, shown while none waits
    std::optional<std::string> owned;     // "placed / owned"; none when the badge is hidden
};

struct RowView {
    bool locked = false;  // the lock bar shows; a tap reads this
    std::optional<FilledText> lockText;
    std::optional<int32_t> puzzleIconKind;  // the kind whose icon stands in the lock label
    bool lockLabelShifted = false;          // moved 25 right for the icon under Japanese
    std::optional<Rgb> background;          // none leaves it as built
    bool bindRedDot = false;                // the red dot follows the user data's new-and-unseen mark
    bool redDot = false;
    bool saleMark = false;
    std::vector<ColumnView> columns;
};

// The facts a row's refresh reads besides the record.
struct RowFacts {
    Clears clears;
    bool creatureOfTheWeek = false;
    bool unseen = false;              // the user data marks the creature new and unseen
    bool eventRunning = false;
    bool puzzleKindKnown = true;      // the unlock rule's puzzle kind has a record
    bool japanese = false;            // the label service's language is "ja"
};

struct FishRow {
    FishFacts fish;
    std::array<Cell, 3> cells{};  // the third colour, by size − 1
};
RowView fishRowView(const FishRow& row, const RowFacts& facts);

struct DecoRow {
    DecoFacts deco;
    std::vector<int32_t> themes;  // empty: any theme
    int32_t currentTheme = 0;
    std::array<Cell, 3> cells{};  // by colour − 1; a missing cell has exists false
};
bool ownsAny(const DecoRow& row);
RowView decoRowView(const DecoRow& row, const RowFacts& facts);
// Buy buttons of a one-or-more-theme decoration are greyed, though active, outside its themes.
Rgb decoBuyColour(const DecoRow& row);

// The guide's first-decoration mark puts one arrow up, on the first refreshed row that claims it; fish rows are
// refreshed before decoration rows.
class FirstPurchaseArrow {
public:
    explicit FirstPurchaseArrow(bool mark) : mark_(mark) {}
    // A fish row with its red dot up, not the tutorial's kind, claims the mark; the arrow needs the medium buy
    // button, but the mark is spent without it too.
    bool fishRow(const RowView& view, int32_t kind);
    // The decoration of Kind 1 claims the mark; its arrow stands on the middle column's buy button.
    bool decoRow(int32_t kind);
    bool mark() const { return mark_; }

private:
    bool mark_ = false;
};

// "%d / %d" of placed and owned copies.
std::string ownedText(int32_t placed, int32_t owned);

}  // namespace lumareef::creature_shop

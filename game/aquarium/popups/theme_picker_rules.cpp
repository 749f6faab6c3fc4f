// The theme picker's decisions over plain values.
#include "aquarium/popups/theme_picker_rules.h"

namespace lumareef::theme_picker {

// Each decision is a function of its arguments, and only the guard calls out, through the queries
// it is given. The same level rule runs through the look, the tap and the OK button: a theme is
// locked while the player's level is below its limit. Five themes give rows {0, 1}, {2, 3} and
// {4}.
std::vector<std::vector<ItemSpot>> themeRows(std::size_t themeCount) {
    std::vector<std::vector<ItemSpot>> rows;
    for (std::size_t first = 0; first < themeCount; first += kItemsPerRow) {
        std::vector<ItemSpot> row{{first, kLeftItemX, kItemY}};
        if (first + 1 < themeCount) row.push_back({first + 1, kRightItemX, kItemY});
        rows.push_back(std::move(row));
    }
    return rows;
}

ItemLook itemLook(int32_t limitLevel, int32_t level, int32_t theme, int32_t chosen) {
    ItemLook look;
    // Returning here leaves lock, marker and red dot off, even if this theme is the chosen one.
    if (limitLevel == kNotYetAvailableLevel) {
        look.notYetAvailable = true;
        return look;
    }
    // A theme at exactly the player's level is open.
    look.lockShown = limitLevel > level;
    look.bindRedDot = !look.lockShown;
    look.markerShown = theme == chosen;
    return look;
}

bool tighterNotYetLine(std::string_view language) { return language == "en" || language == "ko"; }

ThemeTap themeTap(int32_t limitLevel, int32_t levelAtUpdate) {
    // Tested first, or the 9999 would pass for an ordinary locked level and the theme would be
    // chosen.
    if (limitLevel == kNotYetAvailableLevel) return ThemeTap::Ignored;
    return levelAtUpdate < limitLevel ? ThemeTap::ChooseAndNotice : ThemeTap::Choose;
}

ThemeOk themeOk(const ThemeOkFacts& facts) {
    if (!facts.chosenInTable) return ThemeOk::Nothing;
    // The lock is tested before the current theme, so a locked theme gets the notice even when it
    // is current.
    if (facts.level < facts.limitLevel) return ThemeOk::UnlockNotice;
    return facts.chosen == facts.current ? ThemeOk::Close : ThemeOk::Change;
}

bool themeOkSound(ThemeOk ok) { return ok == ThemeOk::Close || ok == ThemeOk::Change; }

Guard guard(bool touchEnded, GuardSteps steps, GuardQueries& queries) {
    // Presses and moves stop here without a query, so they cannot end a guide.
    if (!touchEnded) return Guard::Feedback;
    if (steps.stackTop && !queries.onTop()) return Guard::Refused;
    if (!queries.tutorialAllows()) return Guard::Refused;
    if (steps.guide && !queries.guideAllows()) return Guard::Refused;
    if (queries.levelUpLock()) return Guard::Refused;
    return Guard::Acts;
}

}  // namespace lumareef::theme_picker

// Shared fixture of the content-table tests: small CSV tables written into a fresh world, and clear counts.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/game_enums.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "user_data_fixture.h"

namespace testdata {

// A table as the game's files hold it: a header row, then the rows, every line ending in CR-LF.
inline std::string csv(const std::string& header, std::initializer_list<std::string> rows) {
    std::string text = header + "\r\n";
    for (const std::string& row : rows) text += row + "\r\n";
    return text;
}

class ContentTablesTest : public UserDataTest {
protected:
    void writeTable(const std::string& file, const std::string& text) { world.writeContent("data/" + file, text); }

    static GameData* data() { return GameData::getShareGameData(); }

    // Clears of one kind, each counted through the clear table.
    static void addClears(eGAME_NAME game, int count) {
        for (int i = 0; i < count; ++i) user()->fnGameClearCountUpdate(game);
    }
};

}  // namespace testdata

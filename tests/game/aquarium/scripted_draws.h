// A draw source for the aquarium's plain rules that hands out scripted values in order and records each range
// asked for. Every value must lie in the range asked for; past the script it gives the range's lower end.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace aquariumtest {

struct ScriptedDraws {
    explicit ScriptedDraws(std::deque<int> scripted = {}) : values(std::move(scripted)) {}
    std::deque<int> values;
    std::vector<std::pair<int, int>> asked;

    std::function<int(int, int)> draw() {
        return [this](int lo, int hi) {
            asked.emplace_back(lo, hi);
            if (values.empty()) return lo;
            const int v = values.front();
            values.pop_front();
            EXPECT_GE(v, lo) << "draw " << asked.size();
            EXPECT_LE(v, std::max(lo, hi)) << "draw " << asked.size();
            return v;
        };
    }
};

}  // namespace aquariumtest

// Which events the word-event readers were handed; noted while those readers do not yet read their tables.
#pragma once

#include <cstdint>
#include <vector>

namespace lumareef {

struct WordEventReadProbe {
    std::vector<int32_t> letters;      // event index per fnWordEventDataRead call
    std::vector<int32_t> letterOrder;  // event index per fnEventWordRewardRead call
};

WordEventReadProbe& wordEventReadProbe();

}  // namespace lumareef

// Stage rows for the tests that enter the connection puzzle of state 18 as a plain puzzle state: each stage a
// source facing an empty tile, so that a build shows the panel and never clears by itself. The file is
// enciphered with the stage-file tests' key, which the stage reader takes until the test reset.
#pragma once

#include <string>
#include <vector>

#include "data/xml_encrypt_helper.h"
#include "game/data/stage_file_fixture.h"
#include "support/world.h"

namespace testkit {

inline void writeStandInPuzzleStages(const World& world, int stages = 60) {
    std::vector<std::string> rows;
    for (int stage = 1; stage <= stages; ++stage) rows.push_back(std::to_string(stage) + ",2,1,0#0^1#0^0#0^0#0^1#0");
    CHMXMLEncryptHelper::_instance.setKey(stagetest::kTestKey);
    world.writeContent("data/pipedata.csv", stagetest::encipher(stagetest::csv("stage,w,h,data", rows)));
}

}  // namespace testkit

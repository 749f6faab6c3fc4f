// Stage rows for the tests that enter the connection puzzle of state 18 and the sliding puzzle of state 15 as
// plain puzzle states: each stage a source facing an empty tile, or a start bulb and an end bulb with a gap
// between, so that a build shows the panel and never clears by itself. The files are enciphered with the
// stage-file tests' key, which the stage reader takes until the test reset.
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
    std::vector<std::string> slides;
    for (int stage = 1; stage <= stages; ++stage)
        slides.push_back(std::to_string(stage) + ",a,3,1,1#4#1#4#2#2#0#0#1#1^4#2#4#2#2#2#2#2#1#1");
    world.writeContent("data/Slide.csv",
                       stagetest::encipher(stagetest::csv("stage,stageneme,SizeW,SizeH,Data", slides)));
}

}  // namespace testkit

// Stage rows for the tests that enter the connection puzzle of state 18, the sliding puzzle of state 15 and the
// placement puzzles of states 13 and 16 as plain puzzle states: each stage a source facing an empty tile, a start
// bulb and an end bulb with a gap between, or pieces waiting in the tray, so that a build shows the panel and never
// clears by itself. The files are enciphered with the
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
    const auto placement = [&](const std::string& file, const std::string& name, const std::string& pieces) {
        std::vector<std::string> placed;
        for (int stage = 1; stage <= stages; ++stage)
            placed.push_back(name + " " + std::to_string(stage) + "," + std::to_string(stage) + ",-1," + pieces);
        world.writeContent(file, stagetest::encipher(stagetest::csv("StageName,Stage,Lock,Data", placed)));
    };
    placement("data/HexaGlow.csv", "Hexa", "1$0$12#21#30$2#19#36!2$0$13#22#31$6#23#40");
    placement("data/Square.csv", "Square", "1$0$33#34#43#44$25#26#49#50!2$0$35#36#45#46$29#30#53#54");
}

}  // namespace testkit

// Shared fixture of the games-service, terms, congratulation, review and opinion popup tests: numbered texts,
// the pictures these popups name, the recording host and the hub.
#pragma once

#include <string>
#include <vector>

#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "core/game_jni_helper.h"
#include "core/stand_in_host/stand_in_host.h"
#include "engine/ref.h"
#include "popup_fixture.h"

namespace popuptest {

// Every text these popups show, each as "T<number>", so that a wrong number shows.
inline void writeServiceLanguage(const testkit::World& world) {
    std::string csv = "Index,Text\r\n";
    for (int index : {2, 3, 23, 24, 45, 190, 268, 281, 282, 283, 284, 285, 286, 287, 288, 289, 290, 293, 660, 661,
                      662, 663, 671, 672})
        csv += std::to_string(index) + ",T" + std::to_string(index) + "\r\n";
    world.writeContent("language/Language_en.csv", csv);
}

// The frames the popups ask the loaded sheets for, on one extra sheet.
inline void loadServiceSheet(const testkit::World& world) {
    std::vector<testkit::SheetFrame> frames = {
        {"0.png", eng::Rect(0, 0, 32, 32)},
        {"1px.png", eng::Rect(32, 0, 4, 4)},
        {"SBA.png", eng::Rect(40, 0, 120, 60)},
        {"ico_congrats.png", eng::Rect(160, 0, 120, 120)},
        {"kor_clause_01.png", eng::Rect(0, 200, 40, 40)},    // tick
        {"kor_clause_02.png", eng::Rect(40, 200, 120, 40)},  // page button
        {"kor_clause_03.png", eng::Rect(0, 250, 500, 150)},  // privacy block
        {"kor_clause_04.png", eng::Rect(0, 400, 500, 150)},  // terms-of-service block
        {"kor_clause_05.png", eng::Rect(160, 200, 120, 40)},  // box
    };
    for (int i = 0; i < 5; ++i)
        frames.push_back({"ico_" + std::to_string(i) + ".png", eng::Rect(280.f + 48.f * float(i), 0, 48, 48)});
    testkit::writeSheet(world, "img/popup/plist/service.plist", "img/popup/plist/service.png", 512, 560, frames);
    GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist("img/popup/plist/service.plist",
                                                               "img/popup/plist/service.png");
}

class ServicePopupTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        writeServiceLanguage(world);
        loadServiceSheet(world);
        host.install();
        hub = GameBase::getShareGameBase();  // the hub is autoreleased; the test keeps it
    }

    // Opens the kind by its opener and lets the open animation end.
    GamePopupBase* open(ePOPUP_NUMBER kind) {
        openCaseFor(kind)->open(popups);
        settle();
        return popup(kind);
    }

    size_t buttonSounds() const { return plays(world, "sound/Button.ogg"); }

    // The calls the game handed to the host by that name, whether or not the host has the method.
    std::vector<tagHOSTCALL> bridgeCalls(const std::string& method) const {
        std::vector<tagHOSTCALL> out;
        for (const tagHOSTCALL& call : GameJniHelper::getShareGameJniHelper()->fnGetHostCalls())
            if (call.method == method) out.push_back(call);
        return out;
    }

    hostsim::StandInHost host;
    HostCallRecorder hostCallRecord;  // what bridgeCalls reads
    eng::RefPtr<GameBase> hub;
};

}  // namespace popuptest

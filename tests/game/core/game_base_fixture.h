// Shared fixture of the hub tests: a world with the hub in its scene, and readers of what the hub asked of others.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_base.h"
#include "core/game_jni_helper.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "popup/game_popup_mgr.h"
#include "support/world.h"

namespace hubtest {

// "method(arg, arg)" for every host call from `from` on; analytics other than the start time are left
// out, since the player records send their own.
inline std::vector<std::string> hostCallsFrom(size_t from) {
    std::vector<std::string> out;
    const auto& calls = GameJniHelper::getShareGameJniHelper()->fnGetHostCalls();
    for (size_t i = from; i < calls.size(); ++i) {
        const tagHOSTCALL& call = calls[i];
        if (call.method == "fnFirebaseLogJNI" && (call.args.empty() || call.args[0] != "Start_time")) continue;
        std::string text = call.method + "(";
        for (size_t a = 0; a < call.args.size(); ++a) text += (a ? ", " : "") + call.args[a];
        out.push_back(text + ")");
    }
    return out;
}

inline size_t hostCallCount() { return GameJniHelper::getShareGameJniHelper()->fnGetHostCalls().size(); }

inline std::vector<ePOPUP_NUMBER> popupRequestsFrom(size_t from) {
    const auto& requested = GamePopupMgr::getShareGamePopupMgr()->fnGetRequestedPopups();
    return {requested.begin() + std::ptrdiff_t(std::min(from, requested.size())), requested.end()};
}

inline size_t popupRequestCount() { return GamePopupMgr::getShareGamePopupMgr()->fnGetRequestedPopups().size(); }

// Direct children of the hub of one engine type name.
inline std::vector<eng::Node*> hubChildrenOfType(const char* type) {
    std::vector<eng::Node*> out;
    for (eng::Node* child : GameBase::getShareGameBase()->getChildren())
        if (std::string(child->typeName()) == type) out.push_back(child);
    return out;
}

class HubTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::LogCapture::instance().setEchoToStderr(false);
        hub = GameBase::getShareGameBase();
        world.scene()->addChild(hub);
        hub->setStateChangeObserver([this](eGAME_STATE from, eGAME_STATE to) {
            changes.push_back({long(eng::Director::getInstance()->getTotalFrames()), from, to});
        });
    }

    struct Change {
        long frame;
        eGAME_STATE from;
        eGAME_STATE to;
        bool operator==(const Change&) const = default;
    };

    // Goes through the states in order, directly.
    void goThrough(const std::vector<eGAME_STATE>& path) {
        for (eGAME_STATE state : path) hub->fnChangeState(state);
    }

    testkit::World world;
    HostCallRecorder hostCallRecord;  // what hostCallsFrom reads
    GameBase* hub = nullptr;
    std::vector<Change> changes;
};

}  // namespace hubtest

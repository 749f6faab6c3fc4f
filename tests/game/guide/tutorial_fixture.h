// Shared fixture of the tutorial tests: the guide figures' assets, the tutorial's texts, stand-in targets, and
// the tutorial manager on the hub with its stored step, reports and figures read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_base_managers.h"
#include "core/game_jni_helper.h"
#include "data/game_data.h"
#include "engine/label.h"
#include "engine/settings_store.h"
#include "guide/game_tutorial_mgr.h"
#include "guide_fixture.h"

namespace tutorialtest {

// The tutorial's texts beside the guides', marked by language.
inline void writeTutorialTexts(const testkit::World& world, const std::string& code) {
    std::string csv = "Index,Text\r\n157,first " + code + "\r\n";
    for (int index = 347; index <= 399; ++index)
        csv += std::to_string(index) + ",text " + std::to_string(index) + " " + code + "\r\n";
    world.writeContent("language/Language_" + code + ".csv", csv);
}

class TutorialTest : public guidetest::GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        for (const char* code : {"en", "de"}) writeTutorialTexts(world, code);
        GameData::getShareGameData()->fnChangeLanguage("en");
        flowtest::setTutorialFinished(false);
        tutorial = lumareef::hubTutorialMgr();
    }

    static int stored() { return eng::SettingsStore::instance().getIntegerForKey("Tutorial", -1); }

    // The labels of the tutorial's analytics so far.
    static std::vector<std::string> reports() {
        std::vector<std::string> out;
        for (const tagHOSTCALL& call : GameJniHelper::getShareGameJniHelper()->fnGetHostCalls())
            if (call.method == "fnFirebaseLogJNI" && call.args.size() > 2 && call.args[0] == "tutorial_event") {
                EXPECT_EQ(call.args[1], "tutorial_log");
                out.push_back(call.args[2]);
            }
        return out;
    }

    // Runs frames until the step is reached, at most `seconds`.
    bool runUntilStep(eTUTORIAL_NUM step, double seconds) {
        for (double t = 0.0; t < seconds && tutorial->getTutorialNum() != step; t += world.frameDt()) world.step();
        return tutorial->getTutorialNum() == step;
    }
    // Runs frames until the step animation has ended, at most `seconds`; the time it took.
    double runUntilIdle(double seconds) {
        double t = 0.0;
        for (; t < seconds && tutorial->getAction(); t += world.frameDt()) world.step();
        return t;
    }

    eng::Node* character() const { return tutorial->figures().character(); }
    eng::Vec2 at() const { return character()->getPosition(); }
    eng::Vec2 designPoint(float x, float y) const { return tutorial->figures().designPoint({x, y}); }
    std::string balloonText() const {
        const eng::Label* label = tutorial->figures().label();
        return label != nullptr ? label->getString() : "<none>";
    }
    bool balloonShown() const {
        const eng::Node* balloon = tutorial->figures().balloon();
        return balloon != nullptr && balloon->isVisible();
    }
    bool catcherShown() const {
        const eng::Node* catcher = tutorial->figures().catcher();
        return catcher != nullptr && catcher->isVisible();
    }
    const eng::Sprite* onlyArrow() const {
        return tutorial->arrows().size() == 1 ? tutorial->arrows().front().get() : nullptr;
    }

    GameTutorialMgr* tutorial = nullptr;
};

}  // namespace tutorialtest

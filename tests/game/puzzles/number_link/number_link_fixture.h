// Shared fixture of the NumberLink screen tests: the hub on the sample content, the screen entered at a stage,
// and touches on cells in design coordinates.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game_base.h"
#include "core/game_jni_helper.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/line_stage_records.h"
#include "engine/audio.h"
#include "engine/sprite.h"
#include "game/core/hub_flow_fixture.h"
#include "game/data/stage_file_fixture.h"
#include "puzzles/number_link/number_link_screen.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

namespace nltest {

using lumareef::Cell;

class NumberLinkTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        // The sample pack: stage file, sheet, texts.
        std::filesystem::copy(LUMAREEF_CONTENT_ROOT, world.contentRoot(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        FlowTest::SetUp();
        flowtest::setTutorialFinished(true);
        GameData::getShareGameData()->fnReadLanguageData();
    }

    // Replaces the sample stage file by these rows (enciphered with a key of the test's own).
    void writeStages(const std::vector<std::string>& rows) {
        CHMXMLEncryptHelper::_instance.setKey(stagetest::kTestKey);
        world.writeContent("data/NumberLink.csv", stagetest::encipher(stagetest::csv("stage,size_w,size_h,dot", rows)));
        GameData::getShareGameData()->fnDestroyNumberLinkData();
    }

    // Enters the NumberLink state at a stage number (the stage after that many clears).
    NumberLinkGamePlay* enter(int stage) {
        GameUserData* user = GameUserData::getShareGameUserData();
        for (int i = user->fnGetGameClearCount(eGAME_NAME_NUMBER_LINK); i < stage - 1; ++i)
            user->fnGameClearCountUpdate(eGAME_NAME_NUMBER_LINK);
        goThrough({eGAME_STATE_NUMBER_LINK});  // straight in: no aquarium-entry popup covers the board
        screen = hub->getNumberLinkGamePlay();
        world.step();
        return screen;
    }

    const lumareef::number_link::Game& game() const { return *screen->game(); }
    int tile(Cell c) const { return game().tileAt(c); }
    int colourAt(Cell c) const { return game().tiles()[static_cast<size_t>(tile(c))].colour; }
    std::vector<Cell> lineCells(int colour) const {
        std::vector<Cell> out;
        if (const auto* line = game().lineOf(colour))
            for (int t : line->cells) out.push_back(game().tiles()[static_cast<size_t>(t)].pos);
        return out;
    }

    // The design point of a cell's centre.
    eng::Vec2 at(Cell c) const {
        const eng::Sprite* sprite = screen->tiles()[static_cast<size_t>(tile(c))].m_pTile;
        const eng::Vec2 w = screen->boardNode()->convertToWorldSpace(sprite->getPosition());
        const eng::Vec2 o = world.designToWorld({0.f, 0.f});
        const eng::Vec2 u = world.designToWorld({1.f, 1.f});
        return {(w.x - o.x) / (u.x - o.x), (w.y - o.y) / (u.y - o.y)};
    }
    void down(Cell c) {
        world.touchDown(at(c));
        world.step();
    }
    void move(Cell c) {
        world.touchMove(at(c));
        world.step();
    }
    void up(Cell c) {
        world.touchUp(at(c));
        world.step();
    }
    // One touch along the cells, from the first to the last.
    void draw(const std::vector<Cell>& cells) {
        down(cells.front());
        for (size_t i = 1; i < cells.size(); ++i) move(cells[i]);
        up(cells.back());
    }
    void tapCell(Cell c) {
        down(c);
        up(c);
    }
    // Each colour's solved line, drawn in colour order.
    void solve() {
        for (const auto& pair : game().board().pairs) draw(pair.line);
    }

    int plays(const std::string& file) const {
        int n = 0;
        for (const eng::AudioCall& call : world.audioCalls())
            if (call.op == eng::AudioOp::PlayEffect && call.file == file) ++n;
        return n;
    }
public:
    struct Note {
        std::string file;
        float pitch = 0.f;
    };
protected:
    // The rising notes played so far (through the host's pitch player).
    std::vector<Note> notes() const {
        std::vector<Note> out;
        for (const tagHOSTCALL& call : GameJniHelper::getShareGameJniHelper()->fnGetHostCalls())
            if (call.method == "fnSoundPlayJNI" && call.args.size() == 2 && call.args[0].rfind("sound/foward", 0) == 0)
                out.push_back({call.args[0], std::stof(call.args[1])});
        return out;
    }

    NumberLinkGamePlay* screen = nullptr;
};

}  // namespace nltest

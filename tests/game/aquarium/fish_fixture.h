// Fish assets written at test time: a kind's normal and turn skeletons ("normal", "turn", "normal_end") and eyes
// for all nine colour and size variants, and the pictures of its bubble and balloons.
#pragma once

#include <cstdio>
#include <string>

#include "data/records/aquarium_records.h"
#include "support/world.h"

namespace fishtest {

constexpr float kSwimDuration = 1.f;       // s of "normal"
constexpr float kTurnDuration = 0.5f;      // s of "turn"
constexpr float kNormalEndDuration = 0.4f;  // s of "normal_end"
// The skeleton's box: 120 by 80 around its root.
constexpr float kBoxX = -60.f, kBoxY = -40.f, kBoxWidth = 120.f, kBoxHeight = 80.f;

inline std::string variantFolder(const tagAQUARIUMFISHDATA& fish, const char* colour, const char* size) {
    char folder[160];
    const char* f = fish.strFileName.c_str();
    std::snprintf(folder, sizeof folder, "img/aquarium/fish/%02d_%s/%s_%s_%s/", int(fish.eKind), f, f, colour, size);
    return folder;
}

struct FishAssets {
    bool normal = true;
    bool turn = true;
    bool eyes = true;
};

inline void writeFishAssets(const testkit::World& world, const tagAQUARIUMFISHDATA& fish, FishAssets what = {}) {
    char json[400];
    std::snprintf(json, sizeof json,
                  "{\"skeleton\": {\"x\": %g, \"y\": %g, \"width\": %g, \"height\": %g}, \"skins\": [\"default\"],"
                  " \"animations\": {\"normal\": {\"duration\": %g}, \"turn\": {\"duration\": %g},"
                  " \"normal_end\": {\"duration\": %g}}}",
                  double(kBoxX), double(kBoxY), double(kBoxWidth), double(kBoxHeight), double(kSwimDuration),
                  double(kTurnDuration), double(kNormalEndDuration));
    for (const char* colour : {"01", "02", "ad"}) {
        for (const char* size : {"s", "m", "l"}) {
            const std::string folder = variantFolder(fish, colour, size);
            const std::string base = fish.strFileName + "_" + colour + "_" + size;
            const std::string atlas = "page " + base + ".png\nregion body 0 0 120 80\n";
            if (what.normal) {
                world.writeContent(folder + "normal/" + base + ".json", json);
                world.writeContent(folder + "normal/" + base + ".atlas", atlas);
            }
            if (what.turn) {
                world.writeContent(folder + "turn/" + base + ".json", json);
                world.writeContent(folder + "turn/" + base + ".atlas", atlas);
            }
            if (what.eyes) world.writePng(folder + "normal/eye.png", 10, 10);
        }
    }
}

// The arrival bubble, its burst and the balloon parts.
inline void writeFishPictures(const testkit::World& world) {
    world.writePng("img/aquarium/fish/bubble_ani_1.png", 100, 100);
    world.writePng("img/aquarium/fish/bubble_ani_2.png", 100, 100);
    world.writePng("img/aquarium/ballon/b1.png", 20, 20);
    world.writePng("img/aquarium/ballon/b2.png", 30, 30);
    world.writePng("img/aquarium/ballon/b3.png", 140, 120);
    world.writePng("img/aquarium/ballon/2.png", 40, 40);
    world.writePng("img/aquarium/ballon/3.png", 40, 40);
    world.writePng("img/ui/aquarium/food.png", 40, 40);
}

}  // namespace fishtest

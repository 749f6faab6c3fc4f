// Image service cost: 1,000 sprites made through GameImageMgr from a loaded sheet, by bare frame name and by
// popup name (the redirect), and from picture files by name (the file lookup and the texture cache), each
// round's sprites freed with the pool. Target: a round well under 1 ms.
//
// Bench BM_1000SpritesFromSheetFrames: 1,000 sprites from a loaded sheet's frames by bare frame name, freed with the
//     pool. Target: well under 1 ms.
// Bench BM_1000SpritesThroughThePopupRedirect: the same through the popup sheets' names (the redirect). Target: well
//     under 1 ms.
// Bench BM_1000SpritesFromFilesByName: 1,000 sprites from picture files by name, as the bubbles and hearts are made
//     (the file lookup, the texture from the cache), freed with the pool.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/game_image_mgr.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"

namespace {

constexpr int kSprites = 1000;
constexpr int kFrames = 20;
constexpr char kPlist[] = "img/popup/plist/popup_01.plist";
constexpr char kTexture[] = "img/popup/plist/popup_01.png";

std::string frameName(int i) { return "frame_" + std::to_string(i) + ".png"; }

// A content root holding a 20-frame sheet; its texture goes straight into the cache, so no picture is decoded.
struct SheetRoot {
    SheetRoot() {
        eng::LogCapture::instance().setEchoToStderr(false);
        root = std::filesystem::temp_directory_path() / ("lumareef_image_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "img/popup/plist");
        std::string xml = R"(<plist version="1.0"><dict><key>frames</key><dict>)";
        for (int i = 0; i < kFrames; ++i)
            xml += "<key>" + frameName(i) + "</key><dict><key>frame</key><string>{{" + std::to_string(i % 5 * 50) +
                   "," + std::to_string(i / 5 * 50) + "},{48,48}}</string></dict>";
        xml += "</dict></dict></plist>";
        std::ofstream(root / kPlist) << xml;
        eng::FileUtils::instance().setContentRoot(root.string());

        eng::Image image;
        image.initWithColor(256, 256, eng::Color4B(255, 255, 255, 255));
        eng::TextureCache::instance().addImage(image, kTexture);
        GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist(kPlist, kTexture);
        for (int i = 0; i < kFrames; ++i) {
            names.push_back(frameName(i));
            popupNames.push_back("popup/common/" + frameName(i));
        }
    }
    ~SheetRoot() {
        eng::SpriteFrameCache::instance().removeSpriteFrames();
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
    std::vector<std::string> names;
    std::vector<std::string> popupNames;
};

void BM_1000SpritesFromSheetFrames(benchmark::State& state) {
    SheetRoot sheet;
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    for (auto _ : state) {
        for (int i = 0; i < kSprites; ++i)
            benchmark::DoNotOptimize(images->fnCreateImgAtCash(sheet.names[i % kFrames], false));
        eng::AutoreleasePool::instance().drain();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_1000SpritesFromSheetFrames)->Unit(benchmark::kMicrosecond);

void BM_1000SpritesThroughThePopupRedirect(benchmark::State& state) {
    SheetRoot sheet;
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    for (auto _ : state) {
        for (int i = 0; i < kSprites; ++i)
            benchmark::DoNotOptimize(images->fnCreateImg(sheet.popupNames[i % kFrames], false, false, false, false));
        eng::AutoreleasePool::instance().drain();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_1000SpritesThroughThePopupRedirect)->Unit(benchmark::kMicrosecond);

// Sprites made by file name, as the bubbles and hearts are: each asks whether its file exists, then takes
// its texture from the cache (put there beforehand, so the files' bytes are never read).
void BM_1000SpritesFromFilesByName(benchmark::State& state) {
    SheetRoot sheet;
    std::filesystem::create_directories(sheet.root / "img/aquarium/theme");
    eng::Image image;
    image.initWithColor(32, 32, eng::Color4B(255, 255, 255, 255));
    std::vector<std::string> files;
    for (int i = 0; i < kFrames; ++i) {
        files.push_back("aquarium/theme/picture_" + std::to_string(i) + ".png");
        std::ofstream(sheet.root / ("img/" + files.back())) << "a picture";
        eng::TextureCache::instance().addImage(image, "img/" + files.back());
    }
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    for (auto _ : state) {
        for (int i = 0; i < kSprites; ++i)
            benchmark::DoNotOptimize(images->fnCreateImg(files[size_t(i % kFrames)], false, false, false, false));
        eng::AutoreleasePool::instance().drain();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    eng::TextureCache::instance().removeAllTextures();
}
BENCHMARK(BM_1000SpritesFromFilesByName)->Unit(benchmark::kMicrosecond);

}  // namespace

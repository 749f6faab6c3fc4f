// Building many skeletons from one pair of files: a room of 300 fish of one kind.
//
// Bench BM_300SkeletonsFromOneFile: 300 skeleton nodes made from one skeleton file and its atlas, from an empty
//     skeleton cache.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/file_utils.h"
#include "engine/ref.h"
#include "skeleton/skeleton_animation.h"
#include "skeleton/skeleton_cache.h"

namespace {

namespace fs = std::filesystem;

// A skeleton file of 30 animations and an atlas of 40 regions, about the size of a creature's.
void writeFiles(const fs::path& root) {
    std::string json = R"({"skeleton": {"x": -60, "y": 0, "width": 120, "height": 80}, "skins": ["default", "gold"],
  "animations": {)";
    for (int i = 0; i < 30; ++i) {
        if (i > 0) json += ",";
        json += "\n    \"anim" + std::to_string(i) + "\": {\"duration\": " + std::to_string(0.5 + i * 0.25) +
                R"(, "bounds": {"x": -70, "y": -5, "width": 140, "height": 95}})";
    }
    json += "\n  }\n}\n";
    std::string atlas = "page fish.png\n";
    for (int i = 0; i < 40; ++i)
        atlas += "region part" + std::to_string(i) + " " + std::to_string(i * 16) + " 0 16 16\n";
    fs::create_directories(root / "img");
    std::ofstream(root / "img" / "fish.json") << json;
    std::ofstream(root / "img" / "fish.atlas") << atlas;
}

void BM_300SkeletonsFromOneFile(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "lumareef-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    writeFiles(pattern);
    eng::FileUtils::instance().setContentRoot(pattern);
    for (auto _ : state) {
        // From a cold cache each time: one read of each file, then 299 shared copies.
        skel::SkeletonCache::instance().clear();
        for (int i = 0; i < 300; ++i)
            benchmark::DoNotOptimize(skel::SkeletonAnimation::createWithJsonFile("img/fish.json", "img/fish.atlas"));
        eng::AutoreleasePool::instance().drain();
    }
    skel::SkeletonCache::instance().clear();
    std::error_code ec;
    fs::remove_all(pattern, ec);
}
BENCHMARK(BM_300SkeletonsFromOneFile)->Unit(benchmark::kMicrosecond);

}  // namespace

// The skeleton cache: each file read once per scale, shared immutable data, independent nodes, clear().
#include "skeleton/skeleton_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/file_utils.h"
#include "engine/ref.h"
#include "skeleton/skeleton_animation.h"
#include "skeleton_fixture.h"
#include "support/world.h"

using namespace skel;

namespace {

using skeltest::kAtlasFile;
using skeltest::kJsonFile;

// Checks what the skeleton cache shares between nodes and what it keeps apart. The cache is one
// instance for the whole process, so the fixture clears it before and after each test; the read
// counts and sizes then start from zero. Nodes are created through the ordinary creation call,
// which goes through the cache, and sharing is proved by comparing the addresses of the data they
// return. Rewriting a file or switching the content root then shows when the cache reads again.
class SkeletonCacheTest : public ::testing::Test {
protected:
    SkeletonCacheTest() {
        cache().clear();
        world.writeContent(kJsonFile, skeltest::kSkeletonJson);
        world.writeContent(kAtlasFile, skeltest::kAtlas);
    }
    ~SkeletonCacheTest() override { cache().clear(); }
    static SkeletonCache& cache() { return SkeletonCache::instance(); }
    static SkeletonAnimation* create(float scale = 1.f) {
        return SkeletonAnimation::createWithJsonFile(kJsonFile, kAtlasFile, scale);
    }

    testkit::World world;
};

TEST_F(SkeletonCacheTest, ThreeHundredSkeletonsReadEachFileOnceAndStayIndependent) {
    std::vector<eng::RefPtr<SkeletonAnimation>> fish;
    for (int i = 0; i < 300; ++i) {
        fish.emplace_back(create());
        ASSERT_NE(fish.back().get(), nullptr);
        world.scene()->addChild(fish.back().get());
    }
    // One read for the skeleton and one for the atlas, however many nodes are made; the two
    // entries are those same files.
    EXPECT_EQ(cache().fileReads(), 2u);
    EXPECT_EQ(cache().size(), 2u);
    // Equal addresses, not just equal contents: the first and last node refer to the same object.
    EXPECT_EQ(&fish[0]->getSkeletonData(), &fish[299]->getSkeletonData());
    EXPECT_EQ(&fish[0]->getAtlas(), &fish[299]->getAtlas());

    // Skins, tracks, time scales and poses are each node's own.
    ASSERT_TRUE(fish[0]->setSkin("normal"));
    fish[0]->setAnimation(0, "open", false);
    fish[1]->setAnimation(0, "turn", true);
    fish[1]->setTimeScale(2.f);
    world.step(4);
    EXPECT_EQ(fish[0]->getSkin(), "normal");
    EXPECT_EQ(fish[1]->getSkin(), "");
    EXPECT_EQ(fish[0]->getCurrent(0)->getAnimationName(), "open");
    // The same four frames advance the first node by 4/64 s and the second by 8/64 s, because its
    // time scale is 2. The third node has no track and keeps the setup box.
    EXPECT_EQ(fish[0]->getCurrent(0)->getTrackTime(), 4 * skeltest::kFrame);
    EXPECT_EQ(fish[1]->getCurrent(0)->getTrackTime(), 8 * skeltest::kFrame);
    EXPECT_EQ(fish[2]->getCurrent(0), nullptr);
    EXPECT_EQ(fish[0]->getPoseBounds(), eng::Rect(-40, -10, 160, 140));
    EXPECT_EQ(fish[2]->getPoseBounds(), eng::Rect(-20, 0, 120, 80));
}

TEST_F(SkeletonCacheTest, AnotherScaleOrContentRootReadsAgain) {
    const eng::RefPtr<SkeletonAnimation> normal(create(1.f));
    const eng::RefPtr<SkeletonAnimation> half(create(0.5f));
    const eng::RefPtr<SkeletonAnimation> halfAgain(create(0.5f));
    // The first node costs two reads, the half-size one a third for its rescaled skeleton, and the
    // repeat none. The atlas does not depend on the scale, so all of them share it.
    EXPECT_EQ(cache().fileReads(), 3u);  // the atlas once, the skeleton once per scale
    EXPECT_EQ(normal->getSkeletonData().getBounds(), eng::Rect(-20, 0, 120, 80));
    EXPECT_EQ(half->getSkeletonData().getBounds(), eng::Rect(-10, 0, 60, 40));
    EXPECT_EQ(&half->getSkeletonData(), &halfAgain->getSkeletonData());
    EXPECT_EQ(&normal->getAtlas(), &half->getAtlas());

    // The same names under another content root are other files.
    world.writeContent(std::string("other/") + kJsonFile, R"({"skeleton": {"width": 10, "height": 5}})");
    world.writeContent(std::string("other/") + kAtlasFile, "page shell.png\n");
    eng::FileUtils::instance().setContentRoot((world.contentRoot() / "other").string());
    // File names and scale match the first node exactly, so only the content root can tell the two
    // apart. Both files are read again, which brings the count from 3 to 5.
    const eng::RefPtr<SkeletonAnimation> other(create(1.f));
    EXPECT_EQ(cache().fileReads(), 5u);
    EXPECT_EQ(other->getSkeletonData().getBounds(), eng::Rect(0, 0, 10, 5));
    EXPECT_EQ(other->getAtlas().pages.at(0).image, "shell.png");
    // The older node keeps the atlas it was created with after the root has changed.
    EXPECT_EQ(normal->getAtlas().pages.at(0).image, "fish.png");
}

TEST_F(SkeletonCacheTest, ClearForgetsTheFilesButLeavesExistingSkeletonsWhole) {
    const eng::RefPtr<SkeletonAnimation> before(create());
    // The cache keeps what it read: a changed file shows only after a clear.
    world.writeContent(kJsonFile, R"({"skeleton": {"width": 10, "height": 5}, "animations": {"open": {"duration": 2}}})");
    // The file now says 2 s, but this node gets the cached 4 s, and the read count stays at 2.
    EXPECT_EQ(create()->findAnimation("open"), 4.f);
    EXPECT_EQ(cache().fileReads(), 2u);

    cache().clear();
    EXPECT_EQ(cache().size(), 0u);
    // Clearing resets the read counter as well as the entries, so the next creation counts from
    // zero up to 2 again.
    EXPECT_EQ(cache().fileReads(), 0u);
    const eng::RefPtr<SkeletonAnimation> after(create());
    EXPECT_EQ(cache().fileReads(), 2u);
    EXPECT_EQ(after->findAnimation("open"), 2.f);
    EXPECT_EQ(before->findAnimation("open"), 4.f);
    EXPECT_EQ(before->getSkeletonData().getBounds(), eng::Rect(-20, 0, 120, 80));
    // The rewritten file has no "turn", so this succeeds only because the older node still holds
    // the data it was created with, even though the cache has let go of it.
    EXPECT_NE(before->setAnimation(0, "turn", false), nullptr);
}

TEST_F(SkeletonCacheTest, BadFilesAreNotRememberedAndAreLoggedEachTime) {
    world.writeContent(kJsonFile, "{\"skeleton\": {");
    // The second attempt must fail with the same single line. A remembered failure could return
    // null without logging.
    for (int attempt = 0; attempt < 2; ++attempt) {
        world.clearLog();
        EXPECT_EQ(create(), nullptr);
        EXPECT_EQ(world.logLines(),
                  (std::vector<std::string>{"### skeleton img/fish/fish.json is malformed: not valid JSON ###"}));
    }
    // A failed skeleton does not throw away the good atlas read alongside it, so the later success
    // adds just one entry.
    EXPECT_EQ(cache().size(), 1u);  // the atlas only
    // Once the file is fixed it loads, with no clear needed.
    world.writeContent(kJsonFile, skeltest::kSkeletonJson);
    EXPECT_NE(create(), nullptr);
    EXPECT_EQ(cache().size(), 2u);
}

}  // namespace

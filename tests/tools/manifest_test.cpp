// Tests of the asset manifest's parser: every kind of entry, defaults, and the errors that fail the build.
#include "contentpack/manifest.h"

#include <gtest/gtest.h>

#include <string>

using contentpack::AlphaShape;
using contentpack::PixelPoint;
using contentpack::Manifest;
using contentpack::parseManifest;
using contentpack::Rgba;

// One manifest holds every kind of entry. Where members are optional, a sparse entry shows the
// defaults and a fuller one shows that given values replace them.
TEST(PackManifest, ReadsEveryKindWithItsDefaults) {
    // "note" is accepted at the top level and inside an entry, although other unknown members are
    // errors, as the next test shows.
    const char* text = R"({
      "note": "comments are allowed",
      "png": [
        {"path": "img/a.png", "width": 3, "height": 5},
        {"path": "img/b.png", "width": 720, "height": 1280, "colour": "#10203040", "alpha": "ellipse", "note": "x"},
        {"path": "img/c.png", "width": 720, "height": 1280, "alpha": "polygon", "polygon": [[0, 970], [720, 990.5], [720, 1280]]}
      ],
      "sheet": [{"plist": "img/ui/ui.plist", "texture": "img/ui/ui.png", "width": 64, "height": 32, "colour": "#FF8000",
                 "frames": [{"name": "a.png", "rect": [0, 0, 64, 32]}, {"name": "b.png", "rect": [10, 2, 4, 5]}]}],
      "particle": [
        {"path": "img/P/min.plist", "maxParticles": 10, "particleLifespan": 0.5},
        {"path": "img/P/full.plist", "textureFileName": "dot.png", "maxParticles": 800, "duration": 2.5,
         "particleLifespan": 2, "particleLifespanVariance": 0.25, "startParticleSize": 10,
         "startParticleSizeVariance": 1, "finishParticleSize": 0, "startColor": [1, 0.5, 0, 1],
         "finishColor": [0, 0, 1, 0.5]}
      ],
      "skeleton": [
        {"json": "img/s/a.json", "atlas": "img/s/a.atlas", "bounds": [-1.5, 0, 3, 4]},
        {"json": "img/s/b.json", "atlas": "img/s/b.atlas", "bounds": [0, 0, 10, 20], "skins": ["default", "normal"],
         "animations": {"open": {"duration": 4, "bounds": [-8, -1, 16, 14]}, "normal": 1.5}}
      ],
      "model": [{"path": "img/game/box.obj", "width": 1, "height": 2, "depth": 0.5}],
      "sound": ["sound/BGM.ogg"],
      "font": ["fonts/BMJUA_ttf.ttf"]
    })";
    Manifest m;
    std::string error;
    // Stops on failure, since everything below indexes into lists that would then be empty.
    ASSERT_TRUE(parseManifest(text, m, error)) << error;

    // Each list's size is asserted before its elements are read, because operator[] on a vector
    // checks no bounds. The entries keep the manifest's order.
    ASSERT_EQ(m.pngs.size(), 3u);
    EXPECT_EQ(m.pngs[0].path, "img/a.png");
    EXPECT_EQ(m.pngs[0].width, 3);
    EXPECT_EQ(m.pngs[0].height, 5);
    // Without "colour" a picture is opaque white, and without "alpha" its shape is the full
    // rectangle.
    EXPECT_EQ(m.pngs[0].colour, (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(m.pngs[0].shape, AlphaShape::Rect);
    // Eight digits are read in pairs as red, green, blue and alpha, so #10203040 ends in alpha
    // 0x40. With six digits alpha is 255, as the sheet's #FF8000 shows below.
    EXPECT_EQ(m.pngs[1].colour, (Rgba{0x10, 0x20, 0x30, 0x40}));
    EXPECT_EQ(m.pngs[1].shape, AlphaShape::Ellipse);
    EXPECT_TRUE(m.pngs[1].polygon.empty());
    EXPECT_EQ(m.pngs[2].shape, AlphaShape::Polygon);
    // Points are in pixels, may be fractional and may lie on the picture's far edges: x = 720 and
    // y = 1280 are accepted for a 720 by 1280 picture. Their order is kept.
    EXPECT_EQ(m.pngs[2].polygon, (std::vector<PixelPoint>{{0, 970}, {720, 990.5}, {720, 1280}}));

    ASSERT_EQ(m.sheets.size(), 1u);
    EXPECT_EQ(m.sheets[0].texture, "img/ui/ui.png");
    EXPECT_EQ(m.sheets[0].colour, (Rgba{255, 128, 0, 255}));
    ASSERT_EQ(m.sheets[0].frames.size(), 2u);
    EXPECT_EQ(m.sheets[0].frames[1].name, "b.png");
    // The rect is [10, 2, 4, 5], four different numbers, so any mix-up of x, y, width and height
    // would show. This frame also lies inside the first one, which fills the whole texture: frames
    // may overlap.
    EXPECT_EQ(m.sheets[0].frames[1].x, 10);
    EXPECT_EQ(m.sheets[0].frames[1].y, 2);
    EXPECT_EQ(m.sheets[0].frames[1].width, 4);
    EXPECT_EQ(m.sheets[0].frames[1].height, 5);

    ASSERT_EQ(m.particles.size(), 2u);
    // This entry gives just what is required: path, maxParticles and particleLifespan. The values
    // checked on it are the parser's defaults.
    const auto& least = m.particles[0];
    EXPECT_EQ(least.textureFileName, "");
    // The default is also the one negative duration a manifest may state; the next test has -2
    // refused.
    EXPECT_EQ(least.duration, -1.0);
    // Leaving the member out gives -1, which keeps it apart from a stated 0, as the second
    // particle shows.
    EXPECT_EQ(least.finishParticleSize, -1.0);
    EXPECT_EQ(least.startParticleSize, 32.0);
    EXPECT_EQ(least.startColor, (std::array<double, 4>{1, 1, 1, 1}));
    // Differs from the default start colour in alpha alone: white at alpha 1 becomes white at
    // alpha 0.
    EXPECT_EQ(least.finishColor, (std::array<double, 4>{1, 1, 1, 0}));
    const auto& full = m.particles[1];
    EXPECT_EQ(full.textureFileName, "dot.png");
    EXPECT_EQ(full.maxParticles, 800);
    EXPECT_EQ(full.duration, 2.5);
    // Written as the integer 2 in the manifest: members that hold a double accept whole numbers as
    // well as fractions.
    EXPECT_EQ(full.particleLifespan, 2.0);
    EXPECT_EQ(full.particleLifespanVariance, 0.25);
    EXPECT_EQ(full.startParticleSizeVariance, 1.0);
    // A stated 0 has to survive as 0. If the parser took it for a missing value, this would be -1.
    EXPECT_EQ(full.finishParticleSize, 0.0);
    EXPECT_EQ(full.startColor, (std::array<double, 4>{1, 0.5, 0, 1}));
    EXPECT_EQ(full.finishColor, (std::array<double, 4>{0, 0, 1, 0.5}));

    ASSERT_EQ(m.skeletons.size(), 2u);
    // A skeleton without "skins" gets a list of one, so the list is not empty in either case; a
    // stated empty list is an error.
    EXPECT_EQ(m.skeletons[0].skins, std::vector<std::string>{"default"});
    // The corner of the bounds may be negative. The limit of 0 applies to the size, as the case
    // with width -1 in the next test shows.
    EXPECT_EQ(m.skeletons[0].bounds.x, -1.5);
    EXPECT_TRUE(m.skeletons[0].animations.empty());
    const auto& b = m.skeletons[1];
    // Skins keep the order of the manifest, unlike the animations below.
    EXPECT_EQ(b.skins, (std::vector<std::string>{"default", "normal"}));
    ASSERT_EQ(b.animations.size(), 2u);
    // The manifest lists "open" first, yet "normal" comes out first, so code must not rely on the
    // written order of animations.
    EXPECT_EQ(b.animations[0].name, "normal");  // by name
    // The short form, a bare number, is the duration.
    EXPECT_EQ(b.animations[0].duration, 1.5);
    // An animation without bounds of its own is left without them; the skeleton's [0, 0, 10, 20]
    // is not copied in, so a user of the entry can tell the two cases apart.
    EXPECT_FALSE(b.animations[0].bounds.has_value());
    EXPECT_EQ(b.animations[1].name, "open");
    // The long form is an object with a duration and, here, bounds of its own.
    EXPECT_EQ(b.animations[1].duration, 4.0);
    // Asserted because the next line reads through the optional, which must hold a value.
    ASSERT_TRUE(b.animations[1].bounds.has_value());
    EXPECT_EQ(b.animations[1].bounds->width, 16.0);

    ASSERT_EQ(m.models.size(), 1u);
    // A model's sizes may be fractions, whereas a picture's must be whole: a width of 1.5 is
    // refused there.
    EXPECT_EQ(m.models[0].depth, 0.5);
    // Sounds and fonts are plain lists of paths, with no object around each one.
    EXPECT_EQ(m.sounds, std::vector<std::string>{"sound/BGM.ogg"});
    EXPECT_EQ(m.fonts, std::vector<std::string>{"fonts/BMJUA_ttf.ttf"});
}

TEST(PackManifest, MalformedManifestsNameTheEntryAndChangeNothing) {
    // These fragments hold members without the enclosing braces, so a case can append the member
    // under test. This one is a complete entry, and what a case adds to it is the fault.
    const std::string png = R"("path": "img/a.png", "width": 4, "height": 4)";
    // Leaves out the required "frames", so the fragment alone is already a case, and the other
    // cases add the frames they want to test.
    const std::string sheet = R"("plist": "img/s.plist", "texture": "img/s.png", "width": 64, "height": 64)";
    // Lacks particleLifespan in the same way. The cases about other members have to add a good
    // one, or the missing lifespan could be what is reported.
    const std::string particle = R"("path": "img/p.plist", "maxParticles": 5)";
    const std::string skeleton = R"("json": "img/k.json", "atlas": "img/k.atlas", "bounds": [0, 0, 1, 1])";
    struct Case {
        std::string text;
        // The start of the expected message, not all of it. It has to be long enough to name the
        // entry and the rule.
        std::string error;
    };
    // Messages open with the place of the fault: the kind, the entry's index from 0, then the
    // member, as in png[1].width for a second picture. Animations are named by their key instead.
    // Limits are tried just past the edge: widths 0 and 4097 against 1 to 4096, and a frame at x =
    // 60 that is 5 wide, ending at 65 in a texture of 64. The colour "1234567" has the right
    // length but no '#'. Where an entry has two faults, one is reported: the sheet with a wrong
    // plist suffix and no frames names the plist.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {"", "not valid JSON"},
        {"[]", "manifest: must be an object"},
        {R"({"pngs": []})", "manifest.pngs: unknown member"},
        {R"({"png": {}})", "png: must be an array"},
        {R"({"png": [7]})", "png[0]: must be an object"},
        {R"({"png": [{"path": "img/a.png", "height": 4}]})", "png[0].width: is required"},
        {R"({"png": [{"path": "img/a.png", "width": 0, "height": 4}]})",
         "png[0].width: must be an integer from 1 to 4096"},
        {R"({"png": [{"path": "img/a.png", "width": 4097, "height": 4}]})",
         "png[0].width: must be an integer from 1 to 4096"},
        {R"({"png": [{"path": "img/a.png", "width": 1.5, "height": 4}]})",
         "png[0].width: must be an integer from 1 to 4096"},
        {R"({"png": [{"path": "img/a.png", "width": 4, "height": "4"}]})",
         "png[0].height: must be an integer from 1 to 4096"},
        {R"({"png": [{)" + png + R"(, "heigth": 4}]})", "png[0].heigth: unknown member"},
        {R"({"png": [{"width": 4, "height": 4}]})", "png[0].path: is required"},
        {R"({"png": [{"path": 3, "width": 4, "height": 4}]})", "png[0].path: must be a string"},
        {R"({"png": [{"path": "img/a.jpg", "width": 4, "height": 4}]})",
         "png[0].path: \"img/a.jpg\" must end with .png"},
        {R"({"png": [{"path": "/img/a.png", "width": 4, "height": 4}]})",
         "png[0].path: \"/img/a.png\" must be a relative path"},
        {R"({"png": [{"path": "img\\a.png", "width": 4, "height": 4}]})",
         "png[0].path: \"img\\a.png\" must be a relative path"},
        {R"({"png": [{"path": "img/../a.png", "width": 4, "height": 4}]})",
         "png[0].path: \"img/../a.png\" has an empty"},
        {R"({"png": [{"path": "img//a.png", "width": 4, "height": 4}]})", "png[0].path: \"img//a.png\" has an empty"},
        {R"({"png": [{"path": "img/.a.png", "width": 4, "height": 4}]})", "png[0].path: \"img/.a.png\" has an empty"},
        {R"({"png": [{)" + png + R"(, "colour": "#12345"}]})", "png[0].colour: must be \"#RRGGBB\" or \"#RRGGBBAA\""},
        {R"({"png": [{)" + png + R"(, "colour": "#GG0000"}]})", "png[0].colour: must be"},
        {R"({"png": [{)" + png + R"(, "colour": "1234567"}]})", "png[0].colour: must be"},
        {R"({"png": [{)" + png + R"(, "alpha": "polygon"}]})", "png[0].polygon: is required with \"alpha\": \"polygon\""},
        {R"({"png": [{)" + png + R"(, "polygon": [[0, 0], [4, 0], [4, 4]]}]})", "png[0].polygon: needs \"alpha\""},
        {R"({"png": [{)" + png + R"(, "alpha": "polygon", "polygon": [[0, 0], [4, 0]]}]})",
         "png[0].polygon: must be a list of at least three [x, y] points"},
        {R"({"png": [{)" + png + R"(, "alpha": "polygon", "polygon": [[0, 0], [4, 0], [4]]}]})",
         "png[0].polygon[2]: must be [x, y]"},
        {R"({"png": [{)" + png + R"(, "alpha": "polygon", "polygon": [[0, 0], [4.5, 0], [4, 4]]}]})",
         "png[0].polygon[1]: lies outside the 4x4 picture"},
        {R"({"png": [{)" + png + R"(, "alpha": "circle"}]})", "png[0].alpha: must be \"rect\", \"ellipse\" or \"polygon\""},
        {R"({"png": [{)" + png + R"(}, {"path": "b.png"}]})", "png[1].width: is required"},
        {R"({"sheet": [{)" + sheet + R"(}]})", "sheet[0].frames: is required"},
        {R"({"sheet": [{)" + sheet + R"(, "frames": []}]})", "sheet[0].frames: must be a non-empty array"},
        {R"({"sheet": [{)" + sheet + R"(, "frames": [{"name": "a.png", "rect": [0, 0, 5, 5], "colour": "red"}]}]})",
         "sheet[0].frames[0].colour: must be \"#RRGGBB\" or \"#RRGGBBAA\""},
        {R"({"sheet": [{)" + sheet + R"(, "frames": [{"name": "a.png", "rect": [60, 0, 5, 5]}]}]})",
         "sheet[0].frames[0].rect: lies outside the 64x64 texture"},
        {R"({"sheet": [{)" + sheet + R"(, "frames": [{"name": "a.png", "rect": [0, 0, 0, 5]}]}]})",
         "sheet[0].frames[0].rect: must be [x, y, width, height] with"},
        {R"({"sheet": [{)" + sheet + R"(, "frames": [{"name": "a.png", "rect": [0, 0, 5]}]}]})",
         "sheet[0].frames[0].rect: must be [x, y, width, height] in whole pixels"},
        {R"({"sheet": [{)" + sheet + R"(, "frames": [{"name": "a.png", "rect": [0, 0, 5.5, 5]}]}]})",
         "sheet[0].frames[0].rect: must be [x, y, width, height] in whole pixels"},
        {R"({"sheet": [{)" + sheet + R"(, "frames": [{"name": "", "rect": [0, 0, 5, 5]}]}]})",
         "sheet[0].frames[0].name: must not be empty"},
        {R"({"sheet": [{)" + sheet + R"(, "frames": [{"name": "a.png", "rect": [0, 0, 5, 5], "colour": "#12"}]}]})",
         "sheet[0].frames[0].colour: must be"},
        {R"({"sheet": [{)" + sheet +
             R"(, "frames": [{"name": "a.png", "rect": [0, 0, 5, 5]}, {"name": "a.png", "rect": [5, 0, 5, 5]}]}]})",
         "sheet[0].frames[1].name: \"a.png\" is already a frame of this sheet"},
        {R"({"sheet": [{"plist": "img/s.png", "texture": "img/s.png", "width": 64, "height": 64, "frames": []}]})",
         "sheet[0].plist: \"img/s.png\" must end with .plist"},
        {R"({"particle": [{)" + particle + R"(}]})", "particle[0].particleLifespan: is required"},
        {R"({"particle": [{)" + particle + R"(, "particleLifespan": 0}]})",
         "particle[0].particleLifespan: must be a number above 0"},
        {R"({"particle": [{"path": "img/p.plist", "maxParticles": 0, "particleLifespan": 1}]})",
         "particle[0].maxParticles: must be an integer from 1 to 100000"},
        {R"({"particle": [{)" + particle + R"(, "particleLifespan": 1, "duration": -2}]})",
         "particle[0].duration: must be a number not below 0, or -1"},
        {R"({"particle": [{)" + particle + R"(, "particleLifespan": 1, "startColor": [1, 1, 1]}]})",
         "particle[0].startColor: must be [red, green, blue, alpha]"},
        {R"({"particle": [{)" + particle + R"(, "particleLifespan": 1, "finishColor": [1, 2, 1, 1]}]})",
         "particle[0].finishColor[1]: must be a number from 0 to 1"},
        {R"({"particle": [{)" + particle + R"(, "particleLifespan": 1, "emissionRate": 10}]})",
         "particle[0].emissionRate: unknown member"},
        {R"({"particle": [{)" + particle + R"(, "particleLifespan": 1, "textureFileName": "dot.jpg"}]})",
         "particle[0].textureFileName: \"dot.jpg\" must end with .png"},
        {R"({"skeleton": [{"json": "img/k.json", "atlas": "img/k.atlas"}]})", "skeleton[0].bounds: is required"},
        {R"({"skeleton": [{"json": "img/k.json", "atlas": "img/k.atlas", "bounds": [0, 0, -1, 1]}]})",
         "skeleton[0].bounds[2]: must be a number not below 0"},
        {R"({"skeleton": [{"json": "img/k.json", "atlas": "img/k.atlas", "bounds": {"x": 0}}]})",
         "skeleton[0].bounds: must be [x, y, width, height]"},
        {R"({"skeleton": [{"json": "img/k.atlas", "atlas": "img/k.atlas", "bounds": [0, 0, 1, 1]}]})",
         "skeleton[0].json: \"img/k.atlas\" must end with .json"},
        {R"({"skeleton": [{)" + skeleton + R"(, "skins": []}]})", "skeleton[0].skins: must be a non-empty array"},
        {R"({"skeleton": [{)" + skeleton + R"(, "skins": ["a", "a"]}]})",
         "skeleton[0].skins[1]: \"a\" is listed twice"},
        {R"({"skeleton": [{)" + skeleton + R"(, "animations": {"open": -1}}]})",
         "skeleton[0].animations.open: must be a number not below 0"},
        {R"({"skeleton": [{)" + skeleton + R"(, "animations": {"open": {"bounds": [0, 0, 1, 1]}}}]})",
         "skeleton[0].animations.open.duration: is required"},
        {R"({"skeleton": [{)" + skeleton + R"(, "animations": {"": 1}}]})",
         "skeleton[0].animations: an animation name must not be empty"},
        {R"({"skeleton": [{)" + skeleton + R"(, "animations": ["open"]}]})",
         "skeleton[0].animations: must be an object of name: duration"},
        {R"({"model": [{"path": "img/b.obj", "width": 1, "height": 1, "depth": 0}]})",
         "model[0].depth: must be a number above 0"},
        {R"({"model": [{"path": "img/b.obj", "width": 1, "height": 1}]})", "model[0].depth: is required"},
        {R"({"sound": ["music/BGM.ogg"]})", "sound[0]: \"music/BGM.ogg\" must lie under sound/"},
        {R"({"sound": "sound/BGM.ogg"})", "sound: must be an array"},
        {R"({"font": [3]})", "font[0]: must be a path string"},
        {R"({"font": ["fonts/../x.ttf"]})", "font[0]: \"fonts/../x.ttf\" has an empty"},
    };
    for (const Case& c : cases) {
        // The cases have no names, so the manifest text itself identifies the one that failed.
        SCOPED_TRACE(c.text);
        Manifest m;
        // Filled beforehand, so that a parser which cleared or overwrote its target before finding
        // the fault would be caught.
        m.sounds = {"sound/kept.ogg"};
        std::string error;
        EXPECT_FALSE(parseManifest(c.text, m, error));
        // Compares as many characters as the case gives. A message shorter than that is taken
        // whole and differs, and substr from 0 does not throw even on an empty one.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
        EXPECT_EQ(m.sounds, std::vector<std::string>{"sound/kept.ogg"});
        // Matters most where a good picture comes before a faulty one: the first entry was read
        // without error, yet it must not appear in the result. A new kind of entry has to keep to
        // this too, reaching the caller's manifest only once the whole text is accepted.
        EXPECT_TRUE(m.pngs.empty());
    }
}

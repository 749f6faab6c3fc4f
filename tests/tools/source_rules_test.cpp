// Tests of the layout rule: what each content source becomes in the content root.
#include "contentpack/source_rules.h"

#include <gtest/gtest.h>

using contentpack::planSource;
using contentpack::SourceAction;

TEST(PackSourceRules, CopyEncipherOrSkipByPath) {
    struct Case {
        const char* source;
        SourceAction action;
        const char* target;
        bool needsCrLf;
    };
    // Folder names match as whole first components, so database/ and stagesx/ are plain copies.
    // The leading stages/ is removed once: stages/stages/x.csv lands in stages/x.csv. The
    // extension is matched without regard to case, and CRLF is required of tables under data,
    // language and stages but not under img. A manifest counts as one at the root, while
    // img/assets.json is copied. A dot at the start of any path component, folder or file, skips
    // the source.
    const Case cases[] = {
        {"data/FishData.csv", SourceAction::Copy, "data/FishData.csv", true},
        {"data/UPPER.CSV", SourceAction::Copy, "data/UPPER.CSV", true},
        {"language/Language_pt_BR.csv", SourceAction::Copy, "language/Language_pt_BR.csv", true},
        {"stages/data/NumberLink.csv", SourceAction::Encipher, "data/NumberLink.csv", true},
        {"stages/data/map/1/3", SourceAction::Encipher, "data/map/1/3", false},
        {"stages/stages/x.csv", SourceAction::Encipher, "stages/x.csv", true},
        {"data/notes.txt", SourceAction::Copy, "data/notes.txt", false},
        {"img/title/logo.png", SourceAction::Copy, "img/title/logo.png", false},
        {"img/lists/table.csv", SourceAction::Copy, "img/lists/table.csv", false},
        {"database/x.csv", SourceAction::Copy, "database/x.csv", false},
        {"stagesx/a.csv", SourceAction::Copy, "stagesx/a.csv", false},
        {"stages", SourceAction::Copy, "stages", false},
        {"img/assets.json", SourceAction::Copy, "img/assets.json", false},
        {"assets.json", SourceAction::Manifest, "", false},
        {"README.md", SourceAction::Skip, "", false},
        {"stages/README.md", SourceAction::Skip, "", false},
        {".gitattributes", SourceAction::Skip, "", false},
        {"data/.FishData.csv.swp", SourceAction::Skip, "", false},
        {".cache/data/x.csv", SourceAction::Skip, "", false},
        {"stages/.hidden/x.csv", SourceAction::Skip, "", false},
    };
    for (const Case& c : cases) {
        // Names the source path in a failure, since the rows share the same checks.
        SCOPED_TRACE(c.source);
        const auto plan = planSource(c.source);
        EXPECT_EQ(plan.action, c.action);
        EXPECT_EQ(plan.target, c.target);
        EXPECT_EQ(plan.needsCrLf, c.needsCrLf);
    }
}

TEST(PackSourceRules, KindFoldersHoldTheirRowsStagesAndAssets) {
    struct Case {
        const char* source;
        SourceAction action;
        const char* target;
        const char* kind;
    };
    // The kinds/hue/ prefix is dropped from targets. PuzzleGameInfo and PuzzleHardStage exist once
    // for all kinds, so a kind folder supplies rows for them rather than a whole file, and a copy
    // of PuzzleGameInfo directly under data/ is rejected. Other folders, loose files and a bare
    // kinds/hue/data are rejected too, but README and dot files are skipped first. Skipped and
    // rejected sources carry neither target nor kind.
    const Case cases[] = {
        {"kinds/hue/data/PuzzleGameInfo.csv", SourceAction::KindRows, "data/PuzzleGameInfo.csv", "hue"},
        {"kinds/hue/data/PuzzleHardStage.csv", SourceAction::KindRows, "data/PuzzleHardStage.csv", "hue"},
        {"kinds/hue/data/HueColours.csv", SourceAction::Copy, "data/HueColours.csv", "hue"},
        {"kinds/hue/stages/data/HueData.csv", SourceAction::Encipher, "data/HueData.csv", "hue"},
        {"kinds/hue/assets.json", SourceAction::Manifest, "", "hue"},
        {"kinds/hue/README.md", SourceAction::Skip, "", ""},
        {"kinds/hue/.notes.swp", SourceAction::Skip, "", ""},
        {"kinds/README.md", SourceAction::Skip, "", ""},
        {"kinds/hue/img/tile.png", SourceAction::Reject, "", ""},
        {"kinds/hue/language/Language_en.csv", SourceAction::Reject, "", ""},
        {"kinds/hue/data", SourceAction::Reject, "", ""},
        {"kinds/hue/notes.txt", SourceAction::Reject, "", ""},
        {"kinds/notes.txt", SourceAction::Reject, "", ""},
        {"data/PuzzleGameInfo.csv", SourceAction::Reject, "", ""},
        {"data/GameStageLevelData.csv", SourceAction::Reject, "", ""},
        {"kindsx/data/PuzzleGameInfo.csv", SourceAction::Copy, "kindsx/data/PuzzleGameInfo.csv", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const auto plan = planSource(c.source);
        EXPECT_EQ(plan.action, c.action);
        EXPECT_EQ(plan.target, c.target);
        EXPECT_EQ(plan.kind, c.kind);
        // A reason is given exactly when the source is rejected; in the other cases it must be
        // empty.
        EXPECT_EQ(plan.reason.empty(), c.action != SourceAction::Reject) << plan.reason;
        // The flag is checked for these two actions, whose sources in this table are CSV files. An
        // enciphered source without that extension, such as the map file in the test above, does
        // not need CRLF.
        if (c.action == SourceAction::KindRows || c.action == SourceAction::Encipher) {
            EXPECT_TRUE(plan.needsCrLf);
        }
    }
}

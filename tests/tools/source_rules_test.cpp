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
        {"assets.json", SourceAction::Skip, "", false},
        {"README.md", SourceAction::Skip, "", false},
        {"stages/README.md", SourceAction::Skip, "", false},
        {".gitattributes", SourceAction::Skip, "", false},
        {"data/.FishData.csv.swp", SourceAction::Skip, "", false},
        {".cache/data/x.csv", SourceAction::Skip, "", false},
        {"stages/.hidden/x.csv", SourceAction::Skip, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const auto plan = planSource(c.source);
        EXPECT_EQ(plan.action, c.action);
        EXPECT_EQ(plan.target, c.target);
        EXPECT_EQ(plan.needsCrLf, c.needsCrLf);
    }
}

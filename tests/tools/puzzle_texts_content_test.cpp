// The puzzles' texts: the nothing-to-hint message, MazeDash's and Slide's tutorial captions.
#include <gtest/gtest.h>

#include "built_pack.h"

namespace {

TEST(PuzzleTextsContent, TheHintMessageAndTheTutorialCaptionsAreInEveryLanguage) {
    builtpack::useBuiltRoot();
    for (const char* code : builtpack::kLanguages) {
        SCOPED_TRACE(code);
        const std::map<int, std::string> rows = builtpack::languageRows(code);
        for (int index : {82, 85, 312, 460, 461, 462, 463}) {
            const std::optional<std::string> found = builtpack::text(rows, index);
            ASSERT_TRUE(found) << "text " << index << " is missing or empty";
            // Shown as it stands: no number goes in.
            EXPECT_EQ(found->find('%'), std::string::npos) << *found;
        }
    }
}

}  // namespace

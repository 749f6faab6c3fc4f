// content_pack <source folder> <output folder>: builds the content root with the build's content key, for the
// game's puzzle kinds.
#include <cstdio>

#include "base/game_enums.h"
#include "content_key.h"
#include "contentpack/pack.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: content_pack <content source folder> <content root to build>\n");
        return 2;
    }
    contentpack::PackReport report;
    std::string error;
    if (!contentpack::buildContentRoot(argv[1], argv[2], lumareef::kContentKey, lumareef::kPuzzleKindCount, report,
                                       error)) {
        std::fprintf(stderr, "content_pack: error: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// Fuzz target: any bytes as a stored outline file; an accepted one must write back and read back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/outline_file.h"

namespace {

// Each input is read once. A refusal ends the run as soon as its reason and the empty outline are
// confirmed, while an accepted outline has its triangles checked and is then written, read and
// written again. A broken expectation aborts the process, which the fuzzer takes as a crash and
// ties to the input.
void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "outline fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    lumareef::OutlineSource source;
    eng::PolygonInfo outline;
    std::string error;
    if (!lumareef::readOutlineFile(text, source, outline, error)) {
        check(!error.empty(), "a refusal without a reason");
        check(outline.vertices.empty() && outline.indices.empty(), "a refused file left an outline behind");
        return 0;
    }
    check(outline.indices.size() % 3 == 0, "a part of a triangle");
    for (const unsigned short index : outline.indices)
        check(index < outline.vertices.size(), "an index past the vertices");
    const std::string written = lumareef::writeOutlineFile(source, outline);
    lumareef::OutlineSource again;
    eng::PolygonInfo outlineAgain;
    check(lumareef::readOutlineFile(written, again, outlineAgain, error), "a written file does not read back");
    check(again == source && outlineAgain.vertices == outline.vertices && outlineAgain.indices == outline.indices &&
              outlineAgain.rect == outline.rect,
          "a file reads back otherwise than it was written");
    // Equal fields would not show that the writer is deterministic; comparing the two texts does,
    // down to the last byte.
    check(lumareef::writeOutlineFile(again, outlineAgain) == written, "writing is not stable");
    return 0;
}

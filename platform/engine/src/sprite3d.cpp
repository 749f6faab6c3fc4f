// Sprite3D: reads the vertex records of an .obj model for its bounds.
#include "engine/sprite3d.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/file_utils.h"
#include "engine/log.h"

namespace eng {

namespace {

// Scans the text of an .obj model for vertex positions and keeps their count and bounding box,
// ignoring other records such as faces and normals. init walks the file line by line, passes each
// vertex line to readNumbers, then derives the content size and anchor from the finished box. A
// model without a usable vertex fails to load, while a texture that cannot be read leaves the
// sprite without a change.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Up to `want` numbers separated by blanks from the start of `text`; stops at the first non-number.
int readNumbers(std::string_view text, float* out, int want) {
    int got = 0;
    size_t at = 0;
    while (got < want) {
        while (at < text.size() && isBlank(text[at])) ++at;
        if (at >= text.size()) break;
        // from_chars takes no leading '+'.
        if (text[at] == '+') ++at;
        const char* begin = text.data() + at;
        auto [end, ec] = std::from_chars(begin, text.data() + text.size(), out[got]);
        // A value out of float range also ends the reading. Numbers already stored in out stay
        // there, so callers must go by the returned count.
        if (ec != std::errc() || end == begin) break;
        at += size_t(end - begin);
        ++got;
    }
    return got;
}

}  // namespace

Sprite3D* Sprite3D::create(std::string_view objFile) { return createAutoreleased<Sprite3D>(objFile); }

Sprite3D* Sprite3D::create(std::string_view objFile, std::string_view textureFile) {
    Sprite3D* sprite = create(objFile);
    // A failed texture load is logged and the sprite is still returned.
    if (sprite != nullptr) sprite->setTexture(textureFile);
    return sprite;
}

bool Sprite3D::init(std::string_view objFile) {
    const std::string path(objFile);
    if (!FileUtils::instance().isFileExist(path)) {
        log("### Sprite3D: model \"%s\" not found ###", path.c_str());
        return false;
    }
    const std::string text = FileUtils::instance().getStringFromFile(path);
    size_t skipped = 0;
    size_t lineStart = 0;
    while (lineStart < text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        // The last line may lack a newline; lineStart then passes the end and the loop stops.
        if (lineEnd == std::string::npos) lineEnd = text.size();
        std::string_view line(text.data() + lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
        // The blank after 'v' keeps out "vt" and "vn" records.
        if (line.size() < 2 || line[0] != 'v' || !isBlank(line[1])) continue;
        float xyz[3];
        // "v 1 2" is counted as malformed, whereas anything after the third number is ignored.
        if (readNumbers(line.substr(2), xyz, 3) < 3) {
            ++skipped;
            continue;
        }
        const Vec3 v(xyz[0], xyz[1], xyz[2]);
        // The first vertex seeds both corners; starting from zero would wrongly pull the origin
        // into a box that lies away from it.
        if (vertexCount_ == 0) bounds_ = {v, v};
        bounds_.min = {std::min(bounds_.min.x, v.x), std::min(bounds_.min.y, v.y), std::min(bounds_.min.z, v.z)};
        bounds_.max = {std::max(bounds_.max.x, v.x), std::max(bounds_.max.y, v.y), std::max(bounds_.max.z, v.z)};
        ++vertexCount_;
    }
    if (skipped > 0) log("### Sprite3D: %zu malformed vertex lines skipped in \"%s\" ###", skipped, path.c_str());
    if (vertexCount_ == 0) {
        log("### Sprite3D: model \"%s\" has no vertices ###", path.c_str());
        return false;
    }
    // Depth plays no part in the size. For x from -1 to 3 the width is 4 and the anchor 1 / 4 =
    // 0.25; for x from 2 to 4 it is -1, outside the box. A flat side takes 0.5 to avoid dividing
    // by zero.
    const Size size(bounds_.max.x - bounds_.min.x, bounds_.max.y - bounds_.min.y);
    setContentSize(size);
    // The model stands and turns about its own origin: the anchor is that point of its box.
    setAnchorPoint({size.width > 0.f ? -bounds_.min.x / size.width : 0.5f,
                    size.height > 0.f ? -bounds_.min.y / size.height : 0.5f});
    return true;
}

void Sprite3D::setTexture(std::string_view textureFile) {
    Texture2D* texture = TextureCache::instance().addImage(textureFile);
    if (texture == nullptr) {
        log("### Sprite3D: texture \"%.*s\" cannot be read ###", int(textureFile.size()), textureFile.data());
        return;
    }
    texture_.reset(texture);
}

}  // namespace eng

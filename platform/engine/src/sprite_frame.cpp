// Sprite frames and the frame cache, with the reading of sprite-sheet property lists.
#include "engine/sprite_frame.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/log.h"
#include "engine/plist.h"

namespace eng {

namespace {

// Loads sprite sheets into a cache of named frames that share the sheet's texture. loadSheet reads
// the property list, finds the texture, turns each dictionary into this intermediate form whatever
// its format, and files the resulting frame under its name and aliases. Each entry remembers its
// sheet, so a whole sheet can be removed at once, and sheets_ makes a repeated load do nothing.
// Lookups return pointers the cache holds, so a caller who keeps one past removal must retain it.
struct SheetFrame {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    std::vector<std::string> aliases;
};

// A missing key reads as an empty string, as it reads as 0 or false in the two helpers below, so
// optional keys need no test by the caller.
std::string stringOf(const PlistValue& dict, std::string_view key) {
    const PlistValue* v = dict.find(key);
    return v ? v->asString() : std::string();
}

float numberOf(const PlistValue& dict, std::string_view key) {
    const PlistValue* v = dict.find(key);
    return v ? v->asFloat() : 0.f;
}

bool boolOf(const PlistValue& dict, std::string_view key) {
    const PlistValue* v = dict.find(key);
    return v && v->asBool();
}

// One frame dictionary; the keys tell the format apart. nullopt when none fits or the rectangle is empty.
std::optional<SheetFrame> readSheetFrame(const PlistValue& d) {
    SheetFrame f;
    // The order of the tests decides: a dictionary with both "textureRect" and "frame" is read as
    // format 3.
    if (d.find("textureRect")) {  // format 3
        f.rect = parsePlistRect(stringOf(d, "textureRect"));
        f.offset = parsePlistPoint(stringOf(d, "spriteOffset"));
        f.originalSize = parsePlistSize(stringOf(d, "spriteSourceSize"));
        f.rotated = boolOf(d, "textureRotated");
        if (const PlistValue* aliases = d.find("aliases"))
            for (const PlistValue& alias : aliases->asArray()) f.aliases.push_back(alias.asString());
    } else if (d.find("frame")) {  // formats 1 and 2
        f.rect = parsePlistRect(stringOf(d, "frame"));
        f.offset = parsePlistPoint(stringOf(d, "offset"));
        f.originalSize = parsePlistSize(stringOf(d, "sourceSize"));
        f.rotated = boolOf(d, "rotated");
    } else if (d.find("x") && d.find("width")) {  // format 0
        f.rect = Rect(numberOf(d, "x"), numberOf(d, "y"), numberOf(d, "width"), numberOf(d, "height"));
        f.offset = Vec2(numberOf(d, "offsetX"), numberOf(d, "offsetY"));
        // A negative original size is taken by its magnitude.
        f.originalSize = Size(std::fabs(numberOf(d, "originalWidth")), std::fabs(numberOf(d, "originalHeight")));
    } else {
        return std::nullopt;
    }
    // The negated test also rejects NaN sides.
    if (!(f.rect.size.width > 0.f && f.rect.size.height > 0.f)) return std::nullopt;
    // A missing or partly empty original size means the frame was not trimmed, so the rectangle's
    // own size serves.
    if (!(f.originalSize.width > 0.f && f.originalSize.height > 0.f)) f.originalSize = f.rect.size;
    return f;
}

// The texture named by the sheet itself, next to the sheet.
std::string textureOfSheet(std::string_view plist, const PlistDict& root) {
    std::string name;
    if (const auto it = root.find("metadata"); it != root.end()) {
        name = stringOf(it->second, "textureFileName");
        // The second key is a fallback for sheets that leave out the first.
        if (name.empty()) name = stringOf(it->second, "realTextureFileName");
    }
    if (name.empty()) {
        std::string own(plist);
        const size_t dot = own.rfind('.');
        const size_t slash = own.rfind('/');
        // A dot counts as an extension only after the last slash: "ui/hero.plist" gives
        // "ui/hero.png", but "v1.2/hero" keeps its directory and gives "v1.2/hero.png".
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) own.resize(dot);
        return own + ".png";
    }
    const size_t slash = plist.rfind('/');
    // The name is relative to the sheet: "hero.png" in "ui/hero.plist" becomes "ui/hero.png".
    return slash == std::string_view::npos ? name : std::string(plist.substr(0, slash + 1)) + name;
}

}  // namespace

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    auto* frame = new SpriteFrame();
    frame->texture_.reset(texture);
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    // The given original size is replaced by the rectangle's when neither of its sides is
    // positive; one positive side is enough to keep it.
    frame->originalSize_ = (originalSize.width > 0.f || originalSize.height > 0.f) ? originalSize : rect.size;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::clone() const {
    // The copy is a separate frame that shares the texture.
    return createWithTexture(texture_.get(), rect_, rotated_, offset_, originalSize_);
}

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache* cache = new SpriteFrameCache();  // never destroyed: sprites may outlive statics
    return *cache;
}

void SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist, std::string_view textureFile) {
    const std::string texture(textureFile);
    // A non-null pointer makes loadSheet use this texture; null makes it take the one the sheet
    // names.
    loadSheet(plist, &texture);
}

void SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist) { loadSheet(plist, nullptr); }

void SpriteFrameCache::loadSheet(std::string_view plist, const std::string* textureFile) {
    // Sheets are known by the path as spelled, so two spellings of one file count as two sheets.
    // The texture argument is ignored for a loaded sheet.
    if (isSpriteFramesWithFileLoaded(plist)) return;
    const std::string sheet(plist);
    const std::optional<PlistDict> root = loadPlistFile(plist);
    if (!root) {
        log("### SpriteFrameCache: cannot read the sheet %s ###", sheet.c_str());
        return;
    }
    const auto frames = root->find("frames");
    if (frames == root->end() || !frames->second.isDict()) {
        log("### SpriteFrameCache: the sheet %s has no frames ###", sheet.c_str());
        return;
    }
    const std::string textureName = textureFile ? *textureFile : textureOfSheet(plist, *root);
    Texture2D* texture = TextureCache::instance().addImage(textureName);
    if (texture == nullptr) {
        log("### SpriteFrameCache: cannot load the texture %s of the sheet %s ###", textureName.c_str(),
            sheet.c_str());
        return;
    }
    // Marked as loaded only once the list and the texture are both there, so a failed load can be
    // tried again. Single bad frames below do not undo it.
    sheets_.insert(sheet);
    for (const auto& [name, dict] : frames->second.asDict()) {
        const std::optional<SheetFrame> f = readSheetFrame(dict);
        if (!f) {
            log("### SpriteFrameCache: frame %s of the sheet %s is not understood ###", name.c_str(), sheet.c_str());
            continue;
        }
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, f->rect, f->rotated, f->offset, f->originalSize);
        // try_emplace keeps an existing entry: when two sheets use the same name, the first one
        // loaded wins.
        frames_.try_emplace(name, Entry{frame, sheet});
        // An alias leads to the same frame object, not to a copy.
        for (const std::string& alias : f->aliases) frames_.try_emplace(alias, Entry{frame, sheet});
    }
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(std::string_view plist) const {
    return sheets_.find(plist) != sheets_.end();
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view plist) {
    const auto it = sheets_.find(plist);
    if (it == sheets_.end()) return;
    // Copied before the erase, which destroys the string that the iterator refers to.
    const std::string sheet = *it;
    sheets_.erase(it);
    // Aliases carry the sheet as names do, so both go. A name already taken when this sheet was
    // loaded belongs to another entry and stays.
    std::erase_if(frames_, [&sheet](const auto& entry) { return entry.second.sheet == sheet; });
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, std::string_view name) {
    if (frame == nullptr) {
        log("### SpriteFrameCache: a null frame cannot be added ###");
        return;
    }
    // Unlike loading a sheet, this replaces an entry of the same name. The new entry is tied to no
    // sheet, so removing the sheet that supplied the old one leaves it in place.
    frames_.insert_or_assign(std::string(name), Entry{frame, std::string()});
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
    const auto it = frames_.find(name);
    if (it != frames_.end()) frames_.erase(it);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
    const auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.frame.get();
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    // Forgetting the sheets as well lets them be loaded again; otherwise loadSheet would return
    // early and their frames would stay missing.
    sheets_.clear();
}

}  // namespace eng

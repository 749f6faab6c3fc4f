// GameImageMgr: sprites from files, rectangles, outlines and cached frames; sheets, textures and effects.
#include "core/game_image_mgr.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/float_bits.h"
#include "data/game_data.h"
#include "data/outline_file.h"
#include "engine/draw_node.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/sprite_batch_node.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"

// Resolves picture names and builds nodes from them. File names get the img/ prefix from
// fnTransformToFitTheTheme, while names with popup/ are cut to a bare frame name and looked up in
// the sprite frame cache, so fnImageFileReadPlist has to load their sheet first. fnCreateImg,
// fnCreateImgAtCash and fnCreateImgRect hand the finished sprite to the game data for theme
// ornaments; the nine-slice functions do not. A sprite that cannot be made comes back as null, so
// callers have to test the result.
GameImageMgr* GameImageMgr::sm_pImageMgr = nullptr;

namespace {
// Adds the source squared to what is behind it: a channel of 0.5 adds 0.25, and black adds
// nothing.
constexpr eng::BlendFunc kAdditiveColour{eng::GL_SRC_COLOR, eng::GL_ONE};
// Adds the source weighted by its alpha: 0.8 at alpha 0.5 adds 0.4.
constexpr eng::BlendFunc kAdditiveAlpha{eng::GL_SRC_ALPHA, eng::GL_ONE};
// Outline tracing: how far the outline may stray from the alpha edge, and the transparent alpha; the same
// settings the packer traces stored outlines with.
constexpr float kPolygonEpsilon = lumareef::kOutlineEpsilon;
constexpr float kPolygonThreshold = lumareef::kOutlineThreshold;

bool fileExists(const std::string& path) { return !eng::FileUtils::instance().fullPathForFilename(path).empty(); }

// The outline stored beside the picture, when there is one traced from exactly this picture, rectangle and
// settings: it spares decoding and tracing the picture. False (to trace) when there is none; a damaged or
// stale one is logged.
bool storedOutline(const std::string& path, const eng::Rect& rect, const eng::Texture2D& texture,
                   eng::PolygonInfo& out) {
    const std::string file = lumareef::outlineFileFor(path);
    if (!fileExists(file)) return false;
    lumareef::OutlineSource source;
    // Read into a local, so that out stays untouched whenever the answer is false.
    eng::PolygonInfo outline;
    std::string error;
    if (!lumareef::readOutlineFile(eng::FileUtils::instance().getStringFromFile(file), source, outline, error)) {
        eng::log("### stored outline %s unreadable: %s; tracing the picture ###", file.c_str(), error.c_str());
        return false;
    }
    // An empty rectangle outlines the whole picture, as the trace takes it.
    const int width = texture.getPixelsWide(), height = texture.getPixelsHigh();
    const bool whole = !(rect.size.width > 0.f && rect.size.height > 0.f);
    // For a 256 by 128 texture, an empty rectangle is compared as (0, 0, 256, 128). A change of
    // size or tracing settings therefore sends the picture back to tracing until its outline is
    // stored anew.
    const lumareef::OutlineSource wanted{path, width, height,
                                         whole ? eng::Rect(0.f, 0.f, float(width), float(height)) : rect,
                                         kPolygonEpsilon, kPolygonThreshold};
    if (!(source == wanted)) {
        eng::log("### stored outline %s does not match the picture; tracing the picture ###", file.c_str());
        return false;
    }
    out = std::move(outline);
    return true;
}

// The key depends on the route: file sprites pass their img/ path, cached ones the bare frame
// name.
void attachThemeOrnaments(const std::string& name, eng::Sprite* sprite) {
    GameData::getShareGameData()->fnThemeFixingDecoCreate(name, sprite);
}
}  // namespace

GameImageMgr* GameImageMgr::createShareGameImageMgr() {
    if (sm_pImageMgr == nullptr) sm_pImageMgr = new GameImageMgr();
    return sm_pImageMgr;
}

// Tries the popup route first, then the file. The popup route makes no use of polygon and
// additiveAlpha, and on the file route additiveColour wins when both blends are asked for.
eng::Sprite* GameImageMgr::fnCreateImg(std::string name, bool additiveColour, bool polygon, bool additiveAlpha,
                                       bool skipPopupRedirect) {
    if (name.empty()) return nullptr;
    if (!skipPopupRedirect) {
        // Popup pictures live only in the popup sheets; the file is never tried for them.
        const std::string frame = fnPopupFolderImgCreateCheck(name);
        // A popup/ name without a .png part comes back empty and goes on to the file route.
        if (!frame.empty()) return fnCreateImgAtCash(frame, additiveColour);
    }
    const std::string path = fnTransformToFitTheTheme(name);
    if (!fileExists(path)) return nullptr;

    eng::Sprite* sprite = nullptr;
    if (polygon) {
        // Traces the picture on each call; stored outlines are consulted in fnCreateImgRect.
        const eng::PolygonInfo outline =
            eng::PolygonInfo::autoPolygon(path, eng::Rect::zero(), kPolygonEpsilon, kPolygonThreshold);
        sprite = eng::Sprite::create(outline, path);
    } else {
        sprite = eng::Sprite::create(path);
    }
    if (sprite == nullptr) {
        eng::log("### fnCreateImg nullptr file name = %s ###", path.c_str());
        return nullptr;
    }
    if (additiveColour) {
        sprite->setBlendFunc(kAdditiveColour);
    } else if (additiveAlpha) {
        sprite->setBlendFunc(kAdditiveAlpha);
    }
    attachThemeOrnaments(path, sprite);
    return sprite;
}

std::string GameImageMgr::fnPopupFolderImgCreateCheck(std::string name) const {
    if (name.find("popup/") == std::string::npos) return {};
    const std::string_view whole(name);
    size_t start = 0;
    while (start <= whole.size()) {
        // In the last part no slash is found; min turns npos into the length, so the next start
        // lies past the end and the loop stops. A trailing slash makes start equal to the length,
        // which substr still accepts.
        const size_t end = std::min(whole.find('/', start), whole.size());
        const std::string_view part = whole.substr(start, end - start);
        if (part.find(".png") != std::string_view::npos) return std::string(part);
        start = end + 1;
    }
    return {};
}

eng::Sprite* GameImageMgr::fnCreateImgAtCash(std::string name, bool additiveColour) {
    // A frame that is not loaded gives a quiet null here; the log below is left for a failed
    // creation.
    if (name.empty() || eng::SpriteFrameCache::instance().getSpriteFrameByName(name) == nullptr) return nullptr;
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(name);
    if (sprite == nullptr) {
        eng::log("### fnCreateImgAtCash nullptr file name = %s ###", name.c_str());
        return nullptr;
    }
    if (additiveColour) sprite->setBlendFunc(kAdditiveColour);
    attachThemeOrnaments(name, sprite);
    return sprite;
}

// Apply it once per name: ui/a.png becomes img/ui/a.png, and a second pass would give
// img/img/ui/a.png.
std::string GameImageMgr::fnTransformToFitTheTheme(std::string name) const { return "img/" + name; }

// Has no popup redirect, so the name is taken as a file even under popup/.
eng::Sprite* GameImageMgr::fnCreateImgRect(std::string name, eng::Rect rect, bool polygon) {
    if (name.empty()) return nullptr;
    const std::string path = fnTransformToFitTheTheme(name);
    if (!fileExists(path)) return nullptr;

    eng::log("### img rect x = %f, y = %f, w = %f, h = %f ###", double(rect.origin.x), double(rect.origin.y),
             double(rect.size.width), double(rect.size.height));
    eng::Sprite* sprite = nullptr;
    if (polygon) {
        // The texture's header gives its size; its pixels are decoded only if the outline has to be traced.
        const eng::Texture2D* texture = eng::TextureCache::instance().addImage(path);
        eng::PolygonInfo outline;
        if (texture != nullptr && !storedOutline(path, rect, *texture, outline))
            outline = eng::PolygonInfo::autoPolygon(texture->getImage(), rect, kPolygonEpsilon, kPolygonThreshold);
        sprite = eng::Sprite::create(outline, path);
    } else {
        sprite = eng::Sprite::create(path, rect);
    }
    if (sprite == nullptr) {
        eng::log("### fnCreateImg nullptr file name = %s ###", path.c_str());
        return nullptr;
    }
    attachThemeOrnaments(path, sprite);
    return sprite;
}

// The batch is not handed back; from here on it is reached through the parent, which owns it.
void GameImageMgr::fnCreateBatchNode(std::string name, eng::Node* parent) {
    if (parent == nullptr || name.empty()) return;
    if (eng::SpriteBatchNode* batch =
            eng::SpriteBatchNode::create(fnTransformToFitTheTheme(name), eng::SpriteBatchNode::kDefaultCapacity))
        parent->addChild(batch);
}

eng::Scale9Sprite* GameImageMgr::fnScale9SpriteCreateImg(std::string name, eng::Rect rect, eng::Rect capInsets,
                                                         bool additiveColour) {
    if (name.empty()) return nullptr;
    const std::string frame = fnPopupFolderImgCreateCheck(name);
    // A frame brings its own area, so rect counts for files alone.
    const bool fromFrame = !frame.empty();
    const std::string path = fromFrame ? std::string() : fnTransformToFitTheTheme(name);
    eng::Scale9Sprite* sprite = fromFrame ? eng::Scale9Sprite::createWithSpriteFrameName(frame, capInsets)
                                          : eng::Scale9Sprite::create(path, rect, capInsets);
    if (sprite == nullptr) {
        eng::log("### fnScale9SpriteCreateImg nullptr file name = %s ###", fromFrame ? name.c_str() : path.c_str());
        return nullptr;
    }
    if (additiveColour) sprite->setBlendFunc(kAdditiveColour);
    return sprite;
}

eng::Scale9Sprite* GameImageMgr::fnScale9SpriteCreateImgAtCash(std::string name, eng::Rect /*rect*/,
                                                               eng::Rect capInsets, bool additiveColour) {
    if (name.empty()) return nullptr;
    eng::Scale9Sprite* sprite = eng::Scale9Sprite::createWithSpriteFrameName(name, capInsets);
    if (sprite == nullptr) {
        eng::log("### fnScale9SpriteCreateImg nullptr file name = %s ###", name.c_str());
        return nullptr;
    }
    if (additiveColour) sprite->setBlendFunc(kAdditiveColour);
    return sprite;
}

eng::ParticleSystem* GameImageMgr::fnParticleCreateImg(std::string name) {
    return eng::ParticleSystemQuad::create(fnTransformToFitTheTheme(name));
}

// Both paths are used as given, without the img/ prefix. A sheet already loaded is left alone, and
// the log line with "fail" reports that case, not a read error.
void GameImageMgr::fnImageFileReadPlist(std::string plist, std::string texture) {
    eng::log("### fnImageFileReadPlist load %s ###", plist.c_str());
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::instance();
    if (cache.isSpriteFramesWithFileLoaded(plist)) {
        eng::log("### fnImageFileReadPlist fail load %s ###", plist.c_str());
        return;
    }
    cache.addSpriteFramesWithFile(plist, texture);
}

// Needs the same plist string as the load, since the cache is asked by that name.
void GameImageMgr::fnImageFileDestroyPlist(std::string plist) {
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::instance();
    if (cache.isSpriteFramesWithFileLoaded(plist)) cache.removeSpriteFramesFromFile(plist);
}

skel::SkeletonAnimation* GameImageMgr::fnCreateSpine(std::string jsonName, std::string atlasName, float scale) {
    skel::SkeletonAnimation* animation = skel::SkeletonAnimation::createWithJsonFile(
        fnTransformToFitTheTheme(jsonName), fnTransformToFitTheTheme(atlasName), scale);
    // Posing at time 0 gives callers valid bounds before the first frame.
    if (animation != nullptr) animation->update(0.f);
    return animation;
}

eng::Rect GameImageMgr::fnSpineSize(skel::SkeletonAnimation* animation) {
    return animation != nullptr ? animation->getBoundingBox() : eng::Rect::zero();
}

// Each call adds one more line node to the parent, and no method here removes it.
void GameImageMgr::fnSetDrawLineInfo(eng::Node* parent, eng::Vec2 from, eng::Vec2 to) {
    if (parent == nullptr) return;
    eng::DrawNode* line = eng::DrawNode::create();
    if (line == nullptr) return;
    line->setLineWidth(3.f);
    line->drawLine(from, to, eng::Color4F(0.f, 1.f, 0.f, 1.f));
    parent->addChild(line, 100000);
}

void GameImageMgr::fnGlobalZOrder(eng::Node* node, int z) {
    if (node == nullptr) return;
    // The aquarium panel asks every frame, mostly for the order the node already has.
    if (!lumareef::fnSameFloat(node->getGlobalZOrder(), float(z))) node->setGlobalZOrder(float(z));
    // Goes on to the children even when this node already has the order, since a child added later
    // may not.
    for (eng::Node* child : node->getChildren()) fnGlobalZOrder(child, z);
}

void GameImageMgr::fnTextureCacheAdd(std::string name) {
    eng::TextureCache::instance().addImage(fnTransformToFitTheTheme(name));
}

// Takes the same relative name as fnTextureCacheAdd, so both arrive at the same key.
void GameImageMgr::fnRemoveTextureCash(std::string name) {
    eng::TextureCache::instance().removeTextureForKey(fnTransformToFitTheTheme(name));
}

eng::Sprite3D* GameImageMgr::fnCreate3DSprite(std::string modelName, std::string textureName) {
    eng::Sprite3D* model = eng::Sprite3D::create(fnTransformToFitTheTheme(modelName));
    if (model != nullptr) model->setTexture(fnTransformToFitTheTheme(textureName));
    return model;
}

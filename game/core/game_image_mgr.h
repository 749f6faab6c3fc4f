// GameImageMgr: turns picture names under "img/" into engine nodes and loads or drops sprite sheets.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/sprite3d.h"
#include "engine/types.h"
#include "skeleton/skeleton_animation.h"

// Stateless; every creator gives an autoreleased node, or null when nothing was made.
class GameImageMgr {
public:
    // Inline: the frame asks for it inside its loops.
    static GameImageMgr* getShareGameImageMgr() {
        return sm_pImageMgr != nullptr ? sm_pImageMgr : createShareGameImageMgr();
    }
    static GameImageMgr* createShareGameImageMgr();
    static GameImageMgr* sm_pImageMgr;

    GameImageMgr() = default;
    GameImageMgr(const GameImageMgr&) = delete;
    GameImageMgr& operator=(const GameImageMgr&) = delete;

    // A sprite of "img/" + name. A missing file gives null silently, an unreadable one is logged.
    // A name under "popup/" comes from the loaded popup sheets by its file name unless skipPopupRedirect is set.
    eng::Sprite* fnCreateImg(std::string name, bool additiveColour, bool polygon, bool additiveAlpha,
                             bool skipPopupRedirect);
    // For a name containing "popup/": its first "/"-separated part that contains ".png"; "" otherwise.
    std::string fnPopupFolderImgCreateCheck(std::string name) const;
    // A sprite of the cached frame of that name; null, silently, when the cache lacks it.
    eng::Sprite* fnCreateImgAtCash(std::string name, bool additiveColour);
    // "img/" + name.
    std::string fnTransformToFitTheTheme(std::string name) const;
    // A sprite of a rectangle of the file "img/" + name (never redirected to a sheet). Outlined, it takes the
    // outline stored beside the picture (data/outline_file.h) when that matches the picture, the rectangle and
    // the trace settings, so the picture is not decoded; otherwise it traces the picture.
    eng::Sprite* fnCreateImgRect(std::string name, eng::Rect rect, bool polygon);
    // Adds a batch node of "img/" + name to the parent; nothing for a null parent or an empty name.
    void fnCreateBatchNode(std::string name, eng::Node* parent);
    // Nine-slice sprites; they get no theme ornaments.
    eng::Scale9Sprite* fnScale9SpriteCreateImg(std::string name, eng::Rect rect, eng::Rect capInsets,
                                               bool additiveColour);
    // From the cached frame of that name; rect is not used.
    eng::Scale9Sprite* fnScale9SpriteCreateImgAtCash(std::string name, eng::Rect rect, eng::Rect capInsets,
                                                     bool additiveColour);
    // A particle system from the ".plist" particle file "img/" + name.
    eng::ParticleSystem* fnParticleCreateImg(std::string name);
    // Loads the sheet's frames over the texture; both are full asset paths. A loaded sheet adds nothing.
    void fnImageFileReadPlist(std::string plist, std::string texture);
    void fnImageFileDestroyPlist(std::string plist);
    // A skeleton of "img/" + jsonName and "img/" + atlasName, posed at once so its bounds are valid.
    skel::SkeletonAnimation* fnCreateSpine(std::string jsonName, std::string atlasName, float scale);
    // The animation's bounding box; the zero rectangle for null.
    eng::Rect fnSpineSize(skel::SkeletonAnimation* animation);
    // The same global z-order on the node and all its descendants.
    void fnGlobalZOrder(eng::Node* node, int z);
    void fnTextureCacheAdd(std::string name);
    void fnRemoveTextureCash(std::string name);
    // A green line of width 3 from one point to the other on a new draw node, child of the parent at z-order
    // 100000; nothing for a null parent.
    void fnSetDrawLineInfo(eng::Node* parent, eng::Vec2 from, eng::Vec2 to);
    // A 3D model of "img/" + modelName with the texture "img/" + textureName.
    eng::Sprite3D* fnCreate3DSprite(std::string modelName, std::string textureName);
};

// GameCommonActionMgr: the effect node for rising bubbles, hearts, coin pick-ups and falling entrances.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/types.h"

class GameCommonActionMgr : public eng::Node {
public:
    // One fast rising bubble that the tick sways on a sine curve around its start x.
    struct tagFASTMOVEBUBBLE {
        // Its parent owns the sprite; the record's reference only keeps the pointer valid should the parent go first.
        eng::RefPtr<eng::Sprite> pBubble;
        int nAngle = 0;      // sway phase, degrees
        int nStep = 0;       // degrees per frame: 4..8, negative for direction 0
        int nAmplitude = 0;  // design units, 10..30
        float fOriginX = 0.f;
    };

    // Creates the node on first use. It keeps itself alive; the hub adds it as its child at z-order 0.
    // Inline: the frame asks for it inside its loops.
    static GameCommonActionMgr* getShareGameCommonActionMgr() {
        return sm_pGameCommonActionMgr != nullptr ? sm_pGameCommonActionMgr : createShareGameCommonActionMgr();
    }
    static GameCommonActionMgr* createShareGameCommonActionMgr();
    static GameCommonActionMgr* sm_pGameCommonActionMgr;

    ~GameCommonActionMgr() override = default;

    // Endless eased rise of a bubble already added to its parent, over the parent's area; hidden and
    // polled once a second while the low-memory mode is on.
    void fnCreateRepeatBubbleAction(eng::Node* bubble);
    // The aquarium background's variant: the final scale follows the screen, the rise is not eased.
    void fnCreateRepeatBubbleActionSound(eng::Node* bubble);
    // One fast swaying bubble rising by `rise` (0: the visible height + 50) over `duration` seconds.
    void fnFastUpBubble(eng::Node* parent, eng::Vec2 position, float duration, float direction, float scale,
                        float rise);
    // A heart rising and swaying to the left when flipped, to the right otherwise, then removed.
    void fnFastUpHeart(eng::Node* parent, eng::Vec2 position, bool flip);
    // A coin icon with "+amount" rising and fading, removed after 1 s; plays "sound/Coins".
    void fnGetCoinAction(eng::Node* parent, eng::Vec2 position, int amount);
    // The node drops from the top of the visible area back to where it stands, after `delay` seconds.
    void fnDownAction(eng::Node* node, float delay);
    // The end step of the effect sequences: removes the node from its parent with clean-up; nothing for null.
    void fnDestroyImg(eng::Node* node);

    // Sways the fast rising bubbles, one step per frame; removes those whose rise has ended.
    void fnTick(float dt);
    // Forgets every fast rising bubble; the bubbles keep rising where they are, no longer swayed or removed.
    void fnFastUpBubbleAllDestroy();
    void fnDestroy();

    const std::vector<tagFASTMOVEBUBBLE>& fnGetFastMoveBubbles() const { return m_vecFastMoveBubble; }

    const char* typeName() const override { return "GameCommonActionMgr"; }

private:
    void fnRepeatBubbleRise(eng::Node* bubble, bool background);

    // Held by value: the tick reads every record each frame, so they lie side by side.
    std::vector<tagFASTMOVEBUBBLE> m_vecFastMoveBubble;
    bool m_bBubbleSheet = false;  // the bubble picture's batch node was made; never cleared
    bool m_bHeartSheet = false;   // the heart picture's batch node was made; never cleared
};

// HeldSprite: a record's link to a sprite that the scene graph owns, safe to use after that owner has gone.
#pragma once

#include "engine/ref.h"
#include "engine/sprite.h"

namespace lumareef {

// The link retains the sprite, so the sprite is never freed under it; once the link is the sprite's last
// holder (whatever owned the sprite has gone) it lets the sprite go, and every later get() finds null.
class HeldSprite {
public:
    HeldSprite() = default;
    explicit HeldSprite(eng::Sprite* sprite) : m_pSprite(sprite) {}

    // The sprite, or null when none is held or only this link still held it.
    eng::Sprite* get() {
        if (m_pSprite && m_pSprite->getReferenceCount() == 1) m_pSprite.reset();
        return m_pSprite.get();
    }
    void reset(eng::Sprite* sprite = nullptr) { m_pSprite.reset(sprite); }

private:
    eng::RefPtr<eng::Sprite> m_pSprite;
};

}  // namespace lumareef

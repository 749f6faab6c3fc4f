// CreatureBase: what every fish and decoration shows when selected (info panel, name label), its move
// rectangle, its ID and the burst of a fish's arrival bubble.
#pragma once

#include <cstdint>
#include <string>

#include "engine/label.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/types.h"
#include "engine/ui/button.h"

class CreatureBase : public eng::Node {
public:
    static constexpr int32_t kCreatureKindFish = 1;
    static constexpr int32_t kCreatureKindDeco = 2;
    // A selected creature draws above the others.
    static constexpr int kSelectedZOrder = 10000;

    // Scaled to the screen (GameMath::fnScreenViewSizeScale); not autoreleased here, the subclass decides.
    CreatureBase();
    ~CreatureBase() override;

    // The info panel with its info and inventory buttons, hidden, and the hidden name label.
    virtual void fnUICreate(const std::string& invenPicture, const std::string& name);
    // Shows (with "sound/Select") or hides the info panel; a rotated creature first turns upright in 0.3 s.
    virtual void fnUIVIsible(bool show);
    // Puts the panel at the screen point the aquarium panel offers, upright whatever the creature's turn.
    virtual void fnUIPosition();
    // Replaces the name label by a new, hidden one.
    virtual void fnUICreatureNameChange(const std::string& name);
    // The burst of the arrival bubble after `delay` seconds; its duration (delay + 0.4 s), 0 without pictures.
    virtual float fnBubbleCreate(float delay);
    // True while a delayed show is pending, else whether the panel is visible; false without a panel.
    // Inline: asked for every creature every frame.
    virtual bool fnGetUIVisible() const { return m_bShowPending || (m_pInfoUI != nullptr && m_pInfoUI->isVisible()); }
    virtual void fnSetRect(const eng::Rect& rect) { m_MoveRect = rect; }
    virtual int32_t getID() const { return m_nID; }
    virtual void setID(int32_t id) { m_nID = id; }

    // Action callback of the burst.
    void fnBubbleSound();

    const eng::Rect& fnGetRect() const { return m_MoveRect; }
    int32_t getCreatureKind() const { return m_nCreatureKind; }
    eng::Sprite* getInfoUI() const { return m_pInfoUI; }
    eng::ui::Button* getInfoBtn() const { return m_pInfoBtn; }
    eng::ui::Button* getInvenBtn() const { return m_pInvenBtn; }
    eng::Label* getNameLabel() const { return m_pNameLabel; }

    const char* typeName() const override { return "CreatureBase"; }

protected:
    eng::Sprite* m_pInfoUI = nullptr;        // child of the creature
    eng::ui::Button* m_pInfoBtn = nullptr;   // child of the panel
    eng::ui::Button* m_pInvenBtn = nullptr;  // child of the panel
    eng::Label* m_pNameLabel = nullptr;      // child of the creature
    eng::Rect m_MoveRect;                    // in the parent's coordinates
    bool m_bShowPending = false;
    int32_t m_nCreatureKind = 0;
    int32_t m_nID = 0;

private:
    // The label's place: centred under the creature with a gap of 10 screen units.
    eng::Vec2 fnNameLabelPosition() const;
};

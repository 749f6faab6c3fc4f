// Aquarium: the aquarium scene layer with its theme, fish and decorations; lies under every screen.
#pragma once

#include "aquarium/aquarium_enums.h"
#include "data/aquarium_enums.h"
#include "engine/event.h"
#include "engine/scene.h"
#include "engine/types.h"

namespace eng::ui {
class Button;
}
struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;

class Aquarium : public eng::Layer {
public:
    // Full screen, anchored bottom-left, autoreleased: the hub's child link keeps it alive.
    Aquarium();
    ~Aquarium() override = default;

    void fnInit();
    // Every frame while the aquarium exists, in every state.
    void fnTick(float dt);
    // Adds a fish of that kind, colour and size; false when none is added.
    bool fnFishLoading(tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size,
                            eWHERE_ADD_CREATURE where);
    // Adds a decoration of that kind and colour at the position; false when none is added.
    bool fnDecoLoading(tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND colour, eng::Vec2 position,
                            eWHERE_ADD_CREATURE where);
    void fnFishFeeding(eng::ui::Button* button);
    // Rebuilds the creatures' name labels after a language change.
    void fnCreatureNameChange();
    void fnEMotionListSetting(eMOTION_LIST emotion);
    // Step 0..3 of the first fish's camera zoom; 0 while no zoom runs.
    int getZoominAction() const { return m_nZoominAction; }
    void fnTreasureBoxOpenActionStart();
    // Removes or rebuilds the water effects of the theme, by the low-memory mode switch.
    void fnBackGroundEffect(eAQUARIUM_THEME theme);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    const char* typeName() const override { return "Aquarium"; }

private:
    int m_nZoominAction = 0;
};

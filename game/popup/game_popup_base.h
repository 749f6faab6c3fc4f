// GamePopupBase: the layer under every popup, with its kind number and its close-animation flags.
#pragma once

#include "engine/scene.h"
#include "popup/popup_numbers.h"

class GamePopupBase : public eng::Layer {
public:
    // Full screen at the origin, autoreleased: the popup manager's child link keeps it alive.
    GamePopupBase();
    ~GamePopupBase() override = default;

    virtual void fnInit() {}

    void fnSetPopupNumber(ePOPUP_NUMBER number) { m_ePopupNumber = number; }
    ePOPUP_NUMBER getPopupNumber() const { return m_ePopupNumber; }
    // True while the close animation runs.
    virtual bool getCloseAction() const { return m_bCloseAction; }
    // The next hide is instant, keeps the object and skips the release.
    virtual void setCloseNoAction(bool on) { m_bCloseNoAction = on; }
    virtual bool getCloseNoAction() const { return m_bCloseNoAction; }

    const char* typeName() const override { return "GamePopupBase"; }

protected:
    ePOPUP_NUMBER m_ePopupNumber = ePOPUP_NUMBER_NONE;
    bool m_bCloseAction = false;
    bool m_bCloseNoAction = false;
};

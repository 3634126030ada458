#pragma once
#include "engine/core/Ref.h"

/// The screen's crosshair, as the player's state stack sees it. The heads-up display implements it and takes
/// the scene's slot when it is created, so the state stack shows the crosshair without knowing the display.
class ICrosshairDisplay {
public:
    virtual ~ICrosshairDisplay() = default;

    /// The display of the scene; null when there is none (the last one created wins).
    static ICrosshairDisplay* Current() { return current.Get(); }

    /// Shows or hides the crosshair (and with mouse and keyboard locks or frees the cursor).
    virtual void ToggleCrosshair(bool active) = 0;

protected:
    static inline engine::Ref<ICrosshairDisplay> current;
};

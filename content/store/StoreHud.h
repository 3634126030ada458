#pragma once

namespace engine {
class Transform;
}

class UIManager;

namespace Quillmarsh::Aislewise {

/// The store's part of the heads-up display: the day and time with the clock-speed switch, money and level, the
/// end-of-day summary, the skip dialog on its sliding panel, the on-screen keyboard, and the screen fader over
/// everything.
class StoreHud {
public:
    static constexpr const char* FaderName = "ScreenFader";

    /// Builds the panels under `panels` and hands them to `display`; the fader goes last under the display's root,
    /// over every other widget.
    static void Build(engine::Transform& panels, UIManager& display);
};

} // namespace Quillmarsh::Aislewise

#pragma once

class UIManager;

namespace engine {
class Transform;
}

namespace Quillmarsh::Aislewise {

class MissionTracker;

/// The mission tracker of the heads-up display, top left under the delivery timer: the goal's title and
/// progress, the reward key's cap (mouse and keyboard only), a collect button the tracker keeps hidden, and a
/// tab that slides the panel out to the left edge and back.
class MissionPanel {
public:
    static constexpr const char* RootName = "MissionTracker";
    static constexpr const char* TabName = "MissionTab";
    /// The tab's icons: the arrow that hides the panel and the one that brings it back.
    static constexpr const char* HideIcon = "Hud/TabHide";
    static constexpr const char* ShowIcon = "Hud/TabShow";

    static MissionTracker& Build(engine::Transform& panels, UIManager& display);
};

} // namespace Quillmarsh::Aislewise

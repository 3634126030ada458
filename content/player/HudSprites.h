#pragma once

namespace Quillmarsh::Aislewise {

/// The generated pictures of the heads-up display, registered by name: "Hud/Disc" (a soft-edged disc),
/// "Hud/Ring" (the hold progress ring), "Hud/Crosshair" (a dot with a dark rim that reads on any wall) and
/// "Hud/EmptyBox" (the box panel's icon for a box without a product).
class HudSprites {
public:
    static constexpr const char* Disc = "Hud/Disc";
    static constexpr const char* Ring = "Hud/Ring";
    static constexpr const char* Crosshair = "Hud/Crosshair";
    static constexpr const char* EmptyBox = "Hud/EmptyBox";

    /// Registers them once; later calls do nothing.
    static void RegisterAll();
};

} // namespace Quillmarsh::Aislewise

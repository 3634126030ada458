#pragma once

namespace Quillmarsh::Aislewise {

/// The traffic of the street in front of the store, shared by the store scene and the menu's view of the street:
/// one car spawner per lane, the near lane driven along +x and the far lane along -x, each starting out of sight
/// beyond one end of the site and driving past the other.
class StreetTraffic {
public:
    static constexpr const char* NearLaneName = "CarSpawner Near Lane";
    static constexpr const char* FarLaneName = "CarSpawner Far Lane";
    /// How far beyond the site's ends the cars appear and vanish, metres.
    static constexpr float Margin = 12.0f;

    /// Adds both spawners to the scene being built.
    static void Build();
};

} // namespace Quillmarsh::Aislewise

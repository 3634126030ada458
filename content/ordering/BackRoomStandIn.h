#pragma once

namespace Quillmarsh::Aislewise {

/// The back room as the site plan draws it (floor, outer walls, a doorway in the sales floor's back wall), laid
/// only where the store scene has not built one: the order computer and its delivery point stand there, and
/// without a floor the deliveries would fall through and the player could not reach the computer.
class BackRoomStandIn {
public:
    /// Call after the store and the computer are built; does nothing when the back room is already walkable.
    static void BuildWhereMissing();
};

} // namespace Quillmarsh::Aislewise

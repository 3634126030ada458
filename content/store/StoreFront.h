#pragma once

namespace Quillmarsh::Aislewise {

struct NightLights;

/// The store's front to the street: the two-leaf entrance doors, the open/closed sign beside them, the name
/// board on the fascia over the entrance with the roof camera that shows it while the store is renamed, the
/// canopy and the lamps either side of the doors.
class StoreFront {
public:
    static void Build(NightLights& night);
};

} // namespace Quillmarsh::Aislewise

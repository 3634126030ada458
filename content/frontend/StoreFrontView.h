#pragma once

namespace Quillmarsh::Aislewise {

/// The menu's background: the store front seen from the far pavement across the street, its windows lit, the
/// name board over the doors, the neighbouring houses, lamps and trees, under a day sky; the traffic drives
/// through it. Placed from the site plan, so it shows the street the store stands on.
class StoreFrontView {
public:
    /// Adds the view, with its camera (which carries the listener), to the scene being built.
    static void Build();
};

} // namespace Quillmarsh::Aislewise

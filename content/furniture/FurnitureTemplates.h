#pragma once

namespace Quillmarsh::Aislewise {

/// The furniture catalogue's pieces (ids 1 to 8): shelving units, fridges, a freezer and a storage rack. Each
/// root carries its catalogue fields, a box collider over the whole piece, an outline and the renderer that move
/// mode recolours; shelves and rack slots are child objects whose origin is the bottom centre of their box
/// collider, and every shelf carries its price label and product tag.
class FurnitureTemplates {
public:
    static void RegisterAll();
};

} // namespace Quillmarsh::Aislewise

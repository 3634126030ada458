#pragma once

namespace Quillmarsh::Aislewise {

/// The furniture catalogue's pieces: shelving units, a fridge, a freezer and a storage rack. Each root carries
/// its catalogue fields, a box collider over the whole piece and the renderer that move mode recolours; shelves
/// and rack slots are child objects whose origin is the bottom centre of their box collider.
class FurnitureTemplates {
public:
    static void RegisterAll();
};

} // namespace Quillmarsh::Aislewise

#pragma once

namespace Quillmarsh::Aislewise {

/// Registers everything the game builds in code: icons, product models, box and furniture templates. The
/// game calls it once before any scene loads; calling it again does nothing.
class Content {
public:
    static void RegisterAll();
};

} // namespace Quillmarsh::Aislewise

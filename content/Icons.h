#pragma once

namespace Quillmarsh::Aislewise {

/// Small generated pictures for listings, labels and boxes: "Icon/<product key>" for every product model and
/// "Icon/<furniture template>" for every furniture piece.
class Icons {
public:
    static void RegisterAll();
};

} // namespace Quillmarsh::Aislewise

#pragma once

namespace Quillmarsh::Aislewise {

/// The store's trash can, "TrashCan": a solid bin whose lid swallows thrown boxes.
class TrashCanTemplate {
public:
    static constexpr const char* Name = "TrashCan";
    static void Register();
};

} // namespace Quillmarsh::Aislewise

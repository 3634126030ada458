/*
 * Reads a list of template names and checks each against the world's registered templates, so the
 * templates must be registered before the asset is read.
 */
#include "game/core/TemplateList.h"

#include "engine/core/World.h"

namespace Quillmarsh::Aislewise {

bool TemplateList::ReadAsset(engine::AssetReader& reader, TemplateList& out) {
    for (const engine::AssetReader& element : reader.Array("templates")) {
        const std::string name = element.AsString();
        if (name.empty())
            continue; // AsString has reported the mistyped element.
        if (!engine::World::HasTemplate(name)) {
            reader.Error("templates", "unknown template '" + name + "'");
            continue;
        }
        out.Templates.push_back(name);
    }
    // Valid names are kept even when others fail, so the list counts only if this returns true.
    return !reader.HasErrors();
}

} // namespace Quillmarsh::Aislewise

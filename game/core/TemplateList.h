#pragma once
#include "engine/serial/JsonAssetReader.h"

#include <string>
#include <vector>

namespace Quillmarsh::Aislewise {

/// A data asset naming registered templates ("Furnitures", "Boxes"): catalogues of objects that are built in
/// code rather than described in data. An unknown name rejects the file.
class TemplateList {
public:
    std::vector<std::string> Templates;

    static bool ReadAsset(engine::AssetReader& reader, TemplateList& out);
};

} // namespace Quillmarsh::Aislewise

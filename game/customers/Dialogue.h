#pragma once
#include "engine/serial/JsonAssetReader.h"

#include <string>
#include <vector>

namespace Quillmarsh::Aislewise {

/// Lines a customer may say, one picked at random. Overpriced lines may hold "{product}", which the customer
/// replaces by the product's name.
class Dialogue {
public:
    struct Line {
        std::string Text;
    };

    std::vector<Line> lines;

    /// A uniformly chosen line's text; the empty string (with a warning) when there is none.
    std::string GetRandomLine() const;

    static bool ReadAsset(engine::AssetReader& reader, Dialogue& out);
};

} // namespace Quillmarsh::Aislewise

/*
 * Fills a list of text lines from an asset and hands one back at random.
 */
#include "game/customers/Dialogue.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Quillmarsh::Aislewise {

std::string Dialogue::GetRandomLine() const {
    if (lines.empty()) {
        engine::Log::Warning("Dialogue list is empty.");
        return {};
    }
    // The upper bound is exclusive: with three lines the index is 0, 1 or 2.
    const int index = engine::Random::Range(0, static_cast<int>(lines.size()));
    return lines[static_cast<size_t>(index)].Text;
}

bool Dialogue::ReadAsset(engine::AssetReader& reader, Dialogue& out) {
    for (const engine::AssetReader& line : reader.Objects("lines"))
        out.lines.push_back({line.String("text")});
    return !reader.HasErrors();
}

} // namespace Quillmarsh::Aislewise

#pragma once
#include "engine/serial/NrbfGraph.h"

#include <cstdint>
#include <vector>

namespace engine::nrbf {

/// Turns a Graph into one binary remoting stream. The layout follows the runtime's own formatter, so its
/// reader takes the stream as it would take its own: the root first, then every referenced object once at top
/// level in the order first met; strings and value types written in place where first met; each layout
/// described in full once and referred to by id afterwards; identical strings shared by id.
class Writer {
public:
    /// The graph must be well formed (the root set, every value matching its declared type, references
    /// inside the graph); a breach is a programmer error and asserts.
    static std::vector<uint8_t> Write(const Graph& graph);
};

} // namespace engine::nrbf

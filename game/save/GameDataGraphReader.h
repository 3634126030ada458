#pragma once
#include "engine/base/Result.h"
#include "engine/serial/NrbfGraph.h"
#include "game/save/GameData.h"

#include <string>

namespace Quillmarsh::Aislewise {

/// Turns the object graph of a save file into a GameData, holding every record to the game's classes: each
/// class with exactly its members and member types, every count within its array, each record reached once,
/// and a null only where the game itself writes one. Members are found through the position each one has in
/// its class description, worked out once per description, and the place of a value in the file is spelt
/// out only for the error line of a read that fails.
class GameDataGraphReader {
public:
    /// A failure's reason is one line saying what is wrong and where.
    static engine::Result<GameData> Read(const engine::nrbf::Graph& graph);
};

} // namespace Quillmarsh::Aislewise

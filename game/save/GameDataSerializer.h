#pragma once
#include "engine/base/Result.h"
#include "game/save/GameData.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Quillmarsh::Aislewise {

/// Turns a GameData into the save file's binary remoting stream and back, with the class names, member
/// names and member order of the game's records, and the common runtime's list, hash-set and comparer
/// classes around them, so the runtime's own formatter reads and writes the same bytes.
///
/// Reading is strict: only those classes are accepted, each with exactly its members and member types;
/// every count is checked against its array; a record may be referred to only once; a null is accepted only
/// where the game itself writes one (a furniture piece's name and lists, the mission). Anything else is
/// refused with one line saying what is wrong.
class GameDataSerializer {
public:
    using ReadResult = engine::Result<GameData>;

    static std::vector<uint8_t> ToBytes(const GameData& data);
    static ReadResult FromBytes(std::span<const uint8_t> bytes);
};

} // namespace Quillmarsh::Aislewise

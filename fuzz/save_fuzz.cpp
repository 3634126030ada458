// Feeds arbitrary bytes to the save-file reader. Besides crashes, hangs and leaks, it checks that whatever is
// accepted survives a write and a second read unchanged, at the stream level and at the saved-game level.
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"
#include "game/save/GameDataSerializer.h"

#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool condition, const char* what, const std::string& detail = {}) {
    if (!condition) {
        std::fprintf(stderr, "save_fuzz: %s %s\n", what, detail.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);

    const engine::nrbf::ReadResult stream = engine::nrbf::Reader::Read(bytes);
    if (stream.Ok()) {
        const std::vector<uint8_t> written = engine::nrbf::Writer::Write(stream.Value());
        const engine::nrbf::ReadResult again = engine::nrbf::Reader::Read(written);
        Check(again.Ok(), "a rewritten stream was refused:", again.Error());
        Check(engine::nrbf::Writer::Write(again.Value()) == written, "a rewritten stream changed on its second write");
    }

    using Quillmarsh::Aislewise::GameDataSerializer;
    const GameDataSerializer::ReadResult game = GameDataSerializer::FromBytes(bytes);
    if (game.Ok()) {
        const std::vector<uint8_t> saved = GameDataSerializer::ToBytes(game.Value());
        const GameDataSerializer::ReadResult again = GameDataSerializer::FromBytes(saved);
        Check(again.Ok(), "a re-saved game was refused:", again.Error());
        Check(GameDataSerializer::ToBytes(again.Value()) == saved, "a re-saved game changed on its second save");
    } else {
        Check(!game.Error().empty(), "a refusal without a reason");
    }
    return 0;
}

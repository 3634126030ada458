#pragma once
#include "engine/serial/NrbfGraph.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine::nrbf {

/// Reads the format's basic items from bytes, checking every length against the bytes left. The first failure
/// is kept as "byte N: reason"; every read returns false on failure and leaves the output unspecified.
class Cursor {
public:
    explicit Cursor(std::span<const uint8_t> bytes) : bytes(bytes) {}

    /// Records the reason at the current byte (the first one only) and returns false.
    bool Fail(std::string message);
    /// False (with the reason) when fewer than `count` bytes are left.
    bool Need(size_t count) { return bytes.size() - position >= count || TooShort(count); }
    size_t Left() const { return bytes.size() - position; }
    bool AtEnd() const { return position == bytes.size(); }
    /// Steps back over bytes just read, so a refusal points at the value that caused it.
    void Back(size_t count) { position -= count; }
    const std::string& Error() const { return error; }

    bool Read8(uint8_t& out) {
        if (!Need(1)) {
            return false;
        }
        out = bytes[position++];
        return true;
    }
    bool Read32(int32_t& out);
    /// A 32-bit count in 0..maximum; `what` names it in the reason.
    bool ReadCount(const char* what, int32_t maximum, int32_t& out);
    /// A 32-bit id other than 0.
    bool ReadId(const char* what, int32_t& out);
    /// A length-prefixed UTF-8 string; invalid sequences become U+FFFD.
    bool ReadText(std::string& out);
    /// A primitive value of that type as the stream stores it (decimals as their text).
    bool ReadPrimitive(PrimitiveType type, Value& out);
    /// A primitive type code; `valueOnly` refuses Null and String, which no value is stored as.
    bool ReadPrimitiveCode(PrimitiveType& out, bool valueOnly);
    bool ReadBinaryType(BinaryType& out);

    /// Cuts a text from the stream for an error line, so a hostile one cannot make the line huge.
    static std::string Shown(std::string_view text);

private:
    /// The failure of Need, kept out of line so the check itself costs a comparison.
    bool TooShort(size_t count);
    bool ReadLengthPrefixed(std::span<const uint8_t>& out);
    bool ReadChar(Value& out);

    std::span<const uint8_t> bytes;
    size_t position = 0;
    std::string error;
};

} // namespace engine::nrbf

/*
 * Decodes the stream's basic items, such as integers, ids, counts, texts, primitives and type
 * codes, from a byte span at one moving position. Reads check the bytes left through Need before
 * they touch them, then advance; a refusal first steps back to the offending value, so that Fail
 * records its offset. Only the first reason is kept, but a failure does not block later reads, so
 * the caller must stop at the first false.
 */
#include "engine/serial/NrbfCursor.h"

#include <fmt/format.h>

namespace engine::nrbf {
namespace {

// Bytes that are not UTF-8 become U+FFFD, as the runtime's own reader decodes them, so a damaged name still
// loads and reads the same in both.
std::string DecodeUtf8(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        const uint8_t lead = bytes[i];
        int extra = 0;
        uint32_t code = 0;
        uint32_t minimum = 0;
        if (lead < 0x80) {
            text.push_back(static_cast<char>(lead));
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, code = lead & 0x1Fu, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, code = lead & 0x0Fu, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, code = lead & 0x07u, minimum = 0x10000;
        } else {
            extra = -1;
        }
        // The sequence's last byte is at i + extra, so that index must exist; a sequence cut off
        // by the end of the text is invalid.
        bool valid = extra > 0 && i + static_cast<size_t>(extra) < bytes.size();
        if (valid) {
            for (int k = 1; k <= extra; ++k) {
                const uint8_t next = bytes[i + static_cast<size_t>(k)];
                if ((next & 0xC0) != 0x80) {
                    valid = false;
                    break;
                }
                code = (code << 6) | (next & 0x3Fu);
            }
        }
        // Refuses codes written with more bytes than they need, codes past the Unicode range and
        // surrogates. C0 80 decodes to 0, below the two-byte minimum of 0x80, so it is invalid.
        if (valid && (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) {
            valid = false;
        }
        if (valid) {
            text.append(reinterpret_cast<const char*>(bytes.data() + i), static_cast<size_t>(extra) + 1);
            i += static_cast<size_t>(extra) + 1;
        } else {
            // Only one byte is skipped, so decoding resumes at the very next one and a valid
            // character after a damaged lead survives. C0 80 therefore gives two replacement
            // characters.
            text.append("\xEF\xBF\xBD");
            ++i;
        }
    }
    return text;
}

// Ids, counts and every fixed-size value go through here: sizes of 4 and 8 get loops the compiler unrolls.
uint64_t LittleEndian(const uint8_t* at, int size) {
    // The caller must have checked that `size` bytes exist, at most 8 of them. The lowest byte
    // comes first: 2C 01 00 00 gives 0x12C, which is 300.
    const auto assemble = [at](int count) {
        uint64_t bits = 0;
        for (int i = 0; i < count; ++i) {
            bits |= uint64_t{at[i]} << (8 * i);
        }
        return bits;
    };
    switch (size) {
    case 4:
        return assemble(4);
    case 8:
        return assemble(8);
    default:
        return assemble(size);
    }
}

bool IsAscii(std::span<const uint8_t> bytes) {
    // Collects the bits of all bytes and tests once at the end, with no branch per byte. Empty
    // input counts as ASCII.
    uint8_t high = 0;
    for (const uint8_t byte : bytes) {
        high |= byte;
    }
    return high < 0x80;
}

} // namespace

std::string Cursor::Shown(std::string_view text) {
    constexpr size_t limit = 80;
    return text.size() <= limit ? std::string(text) : std::string(text.substr(0, limit)) + "...";
}

bool Cursor::Fail(std::string message) {
    // Later failures are often consequences of the first, so they never overwrite it. The offset
    // is the position at this moment, which is why callers step back before calling.
    if (error.empty()) {
        error = fmt::format("byte {}: {}", position, message);
    }
    return false;
}

bool Cursor::TooShort(size_t count) {
    return Fail(fmt::format("the stream ends early ({} more bytes needed, {} left)", count, bytes.size() - position));
}

bool Cursor::Read32(int32_t& out) {
    if (!Need(4)) {
        return false;
    }
    out = static_cast<int32_t>(static_cast<uint32_t>(LittleEndian(bytes.data() + position, 4)));
    position += 4;
    return true;
}

bool Cursor::ReadCount(const char* what, int32_t maximum, int32_t& out) {
    if (!Read32(out)) {
        return false;
    }
    if (out < 0 || out > maximum) {
        // Read32 has moved past the count; stepping back makes the reason name the count's first
        // byte. Refusing negative values here also lets a caller use the count as a size.
        Back(4);
        return Fail(fmt::format("{} {} is outside 0..{}", what, out, maximum));
    }
    return true;
}

bool Cursor::ReadId(const char* what, int32_t& out) {
    if (!Read32(out)) {
        return false;
    }
    if (out == 0) {
        Back(4);
        return Fail(fmt::format("{} is 0, which no object may have", what));
    }
    return true;
}

bool Cursor::ReadLengthPrefixed(std::span<const uint8_t>& out) {
    uint32_t length = 0;
    // Seven bits per byte, lowest group first, with the high bit set while more follow: 96 01
    // gives 0x16 + (1 << 7) = 150.
    for (int shift = 0;; shift += 7) {
        uint8_t part;
        if (!Read8(part)) {
            return false;
        }
        // A fifth byte has room for three bits only, which keeps the length below 2^31. A value of
        // 7 or less also has no continuation bit, so the loop ends here at the latest.
        if (shift == 28 && part > 0x07) {
            return Fail("a string length is longer than the format allows");
        }
        length |= uint32_t{part & 0x7Fu} << shift;
        if ((part & 0x80) == 0) {
            break;
        }
    }
    // Checked before the span is cut, so a length larger than the remaining input is refused
    // without allocating anything.
    if (!Need(length)) {
        return false;
    }
    // A view into the input, not a copy; ReadText makes the owned string.
    out = bytes.subspan(position, length);
    position += length;
    return true;
}

bool Cursor::ReadText(std::string& out) {
    std::span<const uint8_t> raw;
    if (!ReadLengthPrefixed(raw)) {
        return false;
    }
    // Class and member names, numbers and the game's own texts are plain ASCII, which is its own UTF-8: copied
    // whole, they spare the byte-by-byte decoding every description and decimal would otherwise pay.
    if (IsAscii(raw)) {
        out.assign(reinterpret_cast<const char*>(raw.data()), raw.size());
    } else {
        out = DecodeUtf8(raw);
    }
    return true;
}

bool Cursor::ReadPrimitive(PrimitiveType type, Value& out) {
    switch (type) {
    case PrimitiveType::Decimal: {
        const size_t start = position;
        std::string text;
        if (!ReadText(text)) {
            return false;
        }
        engine::Decimal number;
        if (!engine::Decimal::TryParse(text, number)) {
            // The text's length varies, so the saved start is restored instead of stepping back a
            // fixed count; the reason then points at the length prefix.
            position = start;
            return Fail(fmt::format("decimal text \"{}\" is not a decimal number", Shown(text)));
        }
        out = Value::Decimal(number);
        return true;
    }
    case PrimitiveType::Char:
        return ReadChar(out);
    case PrimitiveType::Boolean: {
        uint8_t flag;
        if (!Read8(flag)) {
            return false;
        }
        out = Value::Bool(flag != 0);
        return true;
    }
    default:
        break;
    }
    // The cases above have their own encoding; what remains is read as a fixed number of bytes,
    // and size 0 marks a type that has none.
    const int size = PrimitiveSize(type);
    if (size == 0) {
        return Fail(fmt::format("{} is not a primitive value the stream can hold", PrimitiveName(type)));
    }
    if (!Need(static_cast<size_t>(size))) {
        return false;
    }
    uint64_t bits = LittleEndian(bytes.data() + position, size);
    position += static_cast<size_t>(size);
    // Signed types narrower than 64 bits are sign-extended: an Int16 stored as FE FF becomes
    // 0xFFFFFFFFFFFFFFFE, still -2, where the plain bits would read as 65534. Other types keep
    // their bits as read, with zeros above.
    switch (type) {
    case PrimitiveType::SByte:
        bits = static_cast<uint64_t>(int64_t{static_cast<int8_t>(bits)});
        break;
    case PrimitiveType::Int16:
        bits = static_cast<uint64_t>(int64_t{static_cast<int16_t>(bits)});
        break;
    case PrimitiveType::Int32:
        bits = static_cast<uint64_t>(int64_t{static_cast<int32_t>(bits)});
        break;
    default:
        break;
    }
    out = Value::Make(type, bits);
    return true;
}

bool Cursor::ReadChar(Value& out) {
    uint8_t lead;
    if (!Read8(lead)) {
        return false;
    }
    // Counts the continuation bytes from the lead. Four-byte sequences are refused, since they
    // encode characters beyond U+FFFF, which do not fit one 16-bit char.
    int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : -1;
    if (extra < 0) {
        Back(1);
        return Fail("a char is not valid UTF-8");
    }
    uint32_t code = extra == 0 ? lead : extra == 1 ? (lead & 0x1Fu) : (lead & 0x0Fu);
    for (int k = 0; k < extra; ++k) {
        uint8_t next;
        if (!Read8(next)) {
            return false;
        }
        if ((next & 0xC0) != 0x80) {
            Back(1);
            return Fail("a char is not valid UTF-8");
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC, the euro
        // sign.
        code = (code << 6) | (next & 0x3Fu);
    }
    out = Value::Make(PrimitiveType::Char, code);
    return true;
}

bool Cursor::ReadPrimitiveCode(PrimitiveType& out, bool valueOnly) {
    uint8_t code;
    if (!Read8(code)) {
        return false;
    }
    // The code is validated before the cast below, so the enumeration never receives a number that
    // IsValidPrimitive refuses.
    if (!IsValidPrimitive(code) || (valueOnly && (code == static_cast<uint8_t>(PrimitiveType::Null) ||
                                                  code == static_cast<uint8_t>(PrimitiveType::String)))) {
        Back(1);
        return Fail(fmt::format("{} is not a primitive type code", code));
    }
    out = static_cast<PrimitiveType>(code);
    return true;
}

bool Cursor::ReadBinaryType(BinaryType& out) {
    uint8_t code;
    if (!Read8(code)) {
        return false;
    }
    // PrimitiveArray serves as the highest accepted code, so this bound depends on the order of
    // the enumeration's values.
    if (code > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
        Back(1);
        return Fail(fmt::format("{} is not a member type code", code));
    }
    out = static_cast<BinaryType>(code);
    return true;
}

} // namespace engine::nrbf

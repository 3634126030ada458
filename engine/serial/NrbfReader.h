#pragma once
#include "engine/base/Result.h"
#include "engine/serial/NrbfGraph.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine::nrbf {

/// Bounds that keep a hostile stream from taking much memory or stack: each is checked before anything is
/// allocated for the item it limits.
struct ReadLimits {
    size_t MaxObjects = size_t{1} << 18;
    /// Elements of one array.
    int32_t MaxArrayLength = int32_t{1} << 20;
    /// Class members and array elements of all objects together; runs of nulls count, so a few bytes cannot
    /// claim millions of slots.
    size_t MaxTotalValues = size_t{1} << 20;
    /// Members of one class description.
    int32_t MaxMembers = 256;
    /// Members of all class descriptions together.
    size_t MaxLayoutMembers = size_t{1} << 16;
    /// Objects written in place inside other objects, counted from the top level.
    int MaxDepth = 32;
};

struct ReadOptions {
    /// Decides which classes may appear, by full name and library name (empty for system classes). A class
    /// it refuses ends the read as soon as its description has been read. Unset accepts every class.
    std::function<bool(std::string_view name, std::string_view library)> IsClassAllowed;
    ReadLimits Limits;
};

/// The objects read, with every reference resolved; a failure's reason is one line saying what is wrong and at
/// which byte.
using ReadResult = Result<Graph>;

/// Reads one binary remoting stream into a Graph. Strict: the header must be the format's, every record
/// complete, every id unique and every reference defined; the stream must end with its end record and
/// nothing after it. Arrays must be single-dimensional and zero-based, and classes must carry their member
/// types. Never throws and never trusts a length or count it has not checked against the bytes left and the
/// limits.
class Reader {
public:
    static ReadResult Read(std::span<const uint8_t> bytes, const ReadOptions& options = {});
};

} // namespace engine::nrbf

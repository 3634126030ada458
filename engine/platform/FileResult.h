#pragma once
#include <string>

namespace engine {

/// The outcome of a file or folder operation at the edge of the game: empty `error` means success.
struct FileResult {
    std::string error;
    /// How many files the operation touched (deleted, written).
    int count = 0;

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }

    static FileResult Failure(std::string reason) { return FileResult{std::move(reason), 0}; }
};

} // namespace engine

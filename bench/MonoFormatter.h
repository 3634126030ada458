#pragma once
// Where the benchmarks find Mono and the formatter program that times the runtime's own binary formatter on a save
// file: AISLEWISE_MONO and AISLEWISE_INTEROP_EXE, or else /usr/bin/mono and the program tests/interop compiles
// into the build tree next to the benchmarks' folder.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace mono_formatter {

/// The variable's value, or `fallback` when it is unset or empty.
inline std::string FromEnvironment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::string(value) : fallback;
}

inline std::string Mono() {
    return FromEnvironment("AISLEWISE_MONO", "/usr/bin/mono");
}

inline std::string InteropProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string built =
        error ? std::string() : (self.parent_path().parent_path() / "tests/interop/Aislewise.exe").string();
    return FromEnvironment("AISLEWISE_INTEROP_EXE", built);
}

} // namespace mono_formatter

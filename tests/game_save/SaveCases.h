#pragma once
#include "game/save/GameData.h"

#include <string>

namespace save_cases {

/// A new game as the configuration defaults would start it. Must stay identical to tests/interop's "empty".
Quillmarsh::Aislewise::GameData EmptyGame();
/// A store exercising every shape the file can take. Must stay identical to tests/interop's "full".
Quillmarsh::Aislewise::GameData FullGame();
/// Every stored field as text: decimals with their scale, floats as bit patterns, absent members as "null",
/// so two records print alike exactly when the file would hold the same values.
std::string Dump(const Quillmarsh::Aislewise::GameData& data);

} // namespace save_cases

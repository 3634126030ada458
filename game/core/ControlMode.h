#pragma once
#include <cstdint>

namespace Quillmarsh::Aislewise {

/// Which input scheme the game uses.
enum class ControlMode : int32_t {
    /// Touch controls: on-screen joystick, look area and buttons.
    Mobile = 0,
    /// Mouse and keyboard.
    PC = 1,
};

} // namespace Quillmarsh::Aislewise

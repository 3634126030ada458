#pragma once
#include <string_view>

namespace Quillmarsh::Aislewise {

inline constexpr std::string_view kPlayerTemplate = "Player";

/// Registers the "Player" template: a 1.8 m capsule character controller with its feet at the root's origin,
/// on the configuration's player layer, with the footstep source and the player controller; a "PlayerCamera"
/// pitch pivot at eye height carrying the view's virtual camera, and under it the "HoldPoint" where boxes are
/// carried. Footsteps are the clips registered under the footstep names when the template is built, so the
/// game's sounds must be registered first.
void RegisterPlayerTemplate();

} // namespace Quillmarsh::Aislewise

#pragma once
#include "engine/anim/AnimatorController.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillmarsh::Aislewise {

/// The shoppers: jointed figures of four kinds, each walking on a navigation agent, with a hand that holds the
/// picked product and the note or card held out at the checkout.
class CustomerTemplates {
public:
    /// The template names, one per kind.
    static const std::vector<std::string>& Names();
    /// Walking through "IsMoving", paying through "IsPaying", the three picks with their "OnPick" event.
    static std::shared_ptr<const engine::AnimatorController> Controller();
    static void RegisterAll();
};

} // namespace Quillmarsh::Aislewise

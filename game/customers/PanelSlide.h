#pragma once
#include <functional>

namespace engine::ui {
class RectTransform;
}

// The slide the register and the terminal share: in to anchored y 0, and back out to where the panel rests.
namespace Quillmarsh::Aislewise::PanelSlide {

/// Slides in over 0.5 s; `onOpened` runs when the slide ends, never when a later slide stopped it first.
void In(engine::ui::RectTransform& rect, std::function<void()> onOpened);
/// Slides back to `restingY` over 0.5 s, stopping a slide still running.
void Out(engine::ui::RectTransform& rect, float restingY);

} // namespace Quillmarsh::Aislewise::PanelSlide

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine::ui {
class Image;
}

namespace Quillmarsh::Aislewise {

/// A full-screen black image that fades its scene into view at the first frame and to black on request,
/// taking every click while the screen is dark or darkening. A fade cuts short the one still running, whose
/// action then never runs.
class ScreenFader : public engine::Component {
public:
    /// Fades to black; the widgets beneath take no clicks from this call on.
    void FadeIn(float duration, std::function<void()> action = nullptr);
    /// Fades into view; clicks reach the widgets beneath once it is done.
    void FadeOut(float duration, std::function<void()> action = nullptr);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::ui::Image> image;
};

} // namespace Quillmarsh::Aislewise

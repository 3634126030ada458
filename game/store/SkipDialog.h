#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

#include <functional>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

/// The night's offer to skip to the next opening: an on-screen button in the mobile mode, a key otherwise.
class SkipDialog : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::ui::Button> skipButton;
    engine::KeyCode skipKey = engine::KeyCode::Z;
    /// Shown only with mouse and keyboard.
    engine::Ref<engine::ui::Image> keyIcon;
    engine::Ref<engine::GameObject> message;
    engine::Ref<engine::GameObject> button;

    /// Shows the prompt; a skip calls `onSkip` once, clicks and hides the dialog.
    void Show(std::function<void()> onSkip);
    /// Forgets the callback and hides the prompt.
    void Hide();
    /// Shows or hides the prompt's text and button while the dialog stays up.
    void HideSkipUi();
    bool IsShown() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void SkipTheDay();

    std::function<void()> onSkip;
    bool isMobileControl = false;
};

} // namespace Quillmarsh::Aislewise

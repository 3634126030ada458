#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Camera;
class Transform;
} // namespace engine
namespace engine::ui {
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

/// A customer's speech bubble on the heads-up display: follows its speaker for `showTime` seconds of game
/// time, then destroys itself. It goes with its speaker when the speaker is destroyed first.
class ChatBubble : public engine::Component {
public:
    /// Seconds the bubble lives.
    float showTime = 5.0f;

    /// Starts showing `chat` over `speaker`; the time already shown is kept.
    void Show(const std::string& chat, engine::Transform& speaker);

    /// Seconds shown so far.
    float Timer() const { return timer; }
    /// The line shown; empty before `Show`.
    const std::string& Text() const;
    /// Whether the background and the line are drawn this frame.
    bool IsVisible() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Camera* cam();

    engine::Ref<engine::ui::RectTransform> rect;
    engine::Ref<engine::ui::Image> bubble;
    engine::Ref<engine::ui::Text> chatText;
    engine::Ref<engine::Transform> speaker;
    engine::Ref<engine::Camera> m_cam;
    float timer = 0.0f;
    bool hasSpeaker = false;
};

} // namespace Quillmarsh::Aislewise

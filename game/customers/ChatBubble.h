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
class Text;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

/// A customer's speech bubble on the heads-up display: follows its speaker for `showTime` seconds of game
/// time, then destroys itself.
class ChatBubble : public engine::Component {
public:
    /// Seconds the bubble lives.
    float showTime = 5.0f;

    /// Starts showing `chat` over `speaker`.
    void Show(const std::string& chat, engine::Transform& speaker);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::ui::Image> bubble;
    engine::Ref<engine::ui::Text> chatText;
    engine::Ref<engine::Transform> speaker;
    engine::Ref<engine::Camera> m_cam;
    float timer = 0.0f;
};

} // namespace Quillmarsh::Aislewise

#include "game/customers/ChatBubble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quillmarsh::Aislewise {

void ChatBubble::Awake() {
    rect = engine::Ref<engine::ui::RectTransform>(GetComponent<engine::ui::RectTransform>());
    bubble = engine::Ref<engine::ui::Image>(GetComponent<engine::ui::Image>());
    chatText = engine::Ref<engine::ui::Text>(GetComponentInChildren<engine::ui::Text>(true));
    if (engine::ui::Image* image = bubble.Get())
        image->SetEnabled(false);
    if (engine::ui::Text* label = chatText.Get())
        label->text.clear();
}

void ChatBubble::Show(const std::string& chat, engine::Transform& who) {
    if (engine::ui::Image* image = bubble.Get())
        image->SetEnabled(true);
    if (engine::ui::Text* label = chatText.Get())
        label->text = chat;
    speaker = engine::Ref<engine::Transform>(&who);
    hasSpeaker = true;
}

const std::string& ChatBubble::Text() const {
    static const std::string none;
    const engine::ui::Text* label = chatText.Get();
    return label ? label->text : none;
}

bool ChatBubble::IsVisible() const {
    const engine::ui::Image* image = bubble.Get();
    return image && image->IsEnabled();
}

engine::Camera* ChatBubble::cam() {
    if (!m_cam)
        m_cam = engine::Ref<engine::Camera>(engine::Camera::Main());
    return m_cam.Get();
}

void ChatBubble::LateUpdate() {
    const engine::Transform* who = speaker.Get();
    if (!who) {
        // A bubble left without its speaker would hang on the screen for good.
        if (hasSpeaker)
            engine::Destroy(&GetGameObject());
        return;
    }
    if (engine::Camera* view = cam()) {
        const engine::Vector3 screen = view->WorldToScreenPoint(who->Position() + engine::Vector3{0, 2, 0});
        if (engine::ui::RectTransform* r = rect.Get())
            r->SetScreenPosition({screen.x, screen.y});
        const bool inFront = screen.z > 0.0f;
        if (engine::ui::Image* image = bubble.Get())
            image->SetEnabled(inFront);
        if (engine::ui::Text* label = chatText.Get())
            label->SetEnabled(inFront);
    }
    timer += engine::Time::deltaTime;
    if (timer >= showTime)
        engine::Destroy(&GetGameObject());
}

} // namespace Quillmarsh::Aislewise

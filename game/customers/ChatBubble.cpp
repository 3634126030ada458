#include "game/customers/ChatBubble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/input/Screen.h"
#include "game/player/UIManager.h"

#include <algorithm>
#include <vector>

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

namespace {

/// Screen pixels kept free between a bubble and the screen's edge or a readout.
constexpr float Margin = 8.0f;

/// Where a bubble of `size` goes so that its pivot sits over `anchor` as near as the screen allows: wholly on the
/// screen and pushed below any readout it would cover (the readouts hang from the top edge).
engine::Vector2 BubbleCorner(engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 size,
                             const std::vector<engine::ui::Rect>& keepClear) {
    const engine::Vector2 screen{static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
    const auto clampToScreen = [&](engine::Vector2 corner) {
        corner.x = std::clamp(corner.x, Margin, std::max(Margin, screen.x - size.x - Margin));
        corner.y = std::clamp(corner.y, Margin, std::max(Margin, screen.y - size.y - Margin));
        return corner;
    };
    engine::Vector2 corner = clampToScreen(anchor - pivot * size);
    for (const engine::ui::Rect& readout : keepClear) {
        const engine::ui::Rect bubbleRect{corner.x - Margin, corner.y - Margin, size.x + 2 * Margin,
                                          size.y + 2 * Margin};
        if (bubbleRect.Overlaps(readout))
            corner.y = std::min(corner.y, readout.y - size.y - Margin);
    }
    return clampToScreen(corner);
}

} // namespace

void ChatBubble::LateUpdate() {
    const engine::Transform* who = speaker.Get();
    if (!who) {
        // A bubble left without its speaker would hang on the screen for good.
        if (hasSpeaker)
            engine::Destroy(&GetGameObject());
        return;
    }
    if (engine::Camera* view = cam()) {
        const engine::Vector3 head = view->WorldToScreenPoint(who->Position() + engine::Vector3{0, 2, 0});
        // The bubble shows while the speaker's body is in the view: held at the screen's edge it would belong to
        // nobody the player can see.
        const engine::Vector3 body = view->WorldToScreenPoint(who->Position() + engine::Vector3{0, 1, 0});
        const bool inView = head.z > 0.0f && body.z > 0.0f && body.x >= 0.0f &&
                            body.x <= static_cast<float>(engine::Screen::width) && body.y >= 0.0f &&
                            body.y <= static_cast<float>(engine::Screen::height) &&
                            who->GetGameObject().IsActiveInHierarchy();
        if (engine::ui::RectTransform* r = rect.Get(); r && inView) {
            const engine::ui::Rect shown = r->ScreenRect();
            std::vector<engine::ui::Rect> keepClear;
            if (const UIManager* display = UIManager::Instance())
                keepClear = display->ReadoutScreenRects();
            const engine::Vector2 corner =
                BubbleCorner({head.x, head.y}, r->pivot, shown.Size(), keepClear);
            r->SetScreenPosition(corner + r->pivot * shown.Size());
        }
        if (engine::ui::Image* image = bubble.Get())
            image->SetEnabled(inView);
        if (engine::ui::Text* label = chatText.Get())
            label->SetEnabled(inView);
    }
    timer += engine::Time::deltaTime;
    if (timer >= showTime)
        engine::Destroy(&GetGameObject());
}

} // namespace Quillmarsh::Aislewise

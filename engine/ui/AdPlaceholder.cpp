/*
 * Builds a hidden overlay once and then mirrors the ad service's state onto it each frame. Awake
 * creates a canvas, a backdrop button and a caption beneath this object. LateUpdate shows or hides
 * that root and refreshes the countdown. A click only asks the service to close; the overlay
 * disappears when a later update sees that the ad has ended.
 */
#include "engine/ui/AdPlaceholder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/LocalAdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <fmt/format.h>

namespace engine::ui {

// A found service is remembered in the public field; while that field is empty, every call
// searches the scene again.
LocalAdService* AdPlaceholder::Service() {
    if (!service)
        service = World::Current().FindObjectOfType<LocalAdService>();
    return service.Get();
}

// Reports the overlay, not the service, so it can trail the service until the next LateUpdate. It
// is false before Awake has built the overlay.
bool AdPlaceholder::IsShowing() const {
    return overlay && overlay->IsActiveSelf();
}

void AdPlaceholder::Awake() {
    GameObject* root = GameObject::Create("AdPlaceholder", &GetTransform());
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;

    GameObject* backdrop = GameObject::Create("AdBackdrop", &root->GetTransform());
    backdrop->AddComponent<RectTransform>()->StretchToParent();
    auto* image = backdrop->AddComponent<Image>();
    image->color = Color{0.06f, 0.07f, 0.09f, 0.96f};
    auto* button = backdrop->AddComponent<Button>();
    button->colors.highlighted = button->colors.pressed = Color::white;
    // The listener captures a `Ref` and tests it on each click, so it does not rely on a raw
    // `this`.
    Ref<AdPlaceholder> self(this);
    button->onClick.AddListener(*this, [self] {
        if (self)
            if (LocalAdService* s = self->Service())
                s->Close();
    });

    GameObject* label = GameObject::Create("AdCaption", &backdrop->GetTransform());
    label->AddComponent<RectTransform>()->StretchToParent(40, 40, 40, 40);
    auto* text = label->AddComponent<Text>();
    text->alignment = TextAlignment::Center;
    text->fontSize = 56;
    text->fontStyle = FontStyle::Bold;
    // The caption covers most of the backdrop, so it must not catch the pointer itself, or clicks
    // on it would miss the button's graphic.
    text->raycastTarget = false;
    caption = text;

    // Only this child root is switched off, never the component's own object, so LateUpdate keeps
    // running and can show it again.
    root->SetActive(false);
    overlay = root;
}

void AdPlaceholder::LateUpdate() {
    GameObject* root = overlay.Get();
    if (!root)
        return;
    LocalAdService* s = Service();
    bool showing = s && s->IsShowing();
    // The active state is touched only when it changes.
    if (root->IsActiveSelf() != showing)
        root->SetActive(showing);
    if (showing)
        if (Text* t = caption.Get()) {
            // Rounds up so the count reaches 0 only when the time is used up: 2.3 seconds left
            // shows 3. The clamp stops it going negative.
            int left = static_cast<int>(std::ceil(std::max(0.0f, s->showSeconds - s->ShowingSeconds())));
            t->text = fmt::format("Advertisement\n<size=45%><color=#B8C0CC>Click anywhere to close ({} s)", left);
        }
}

} // namespace engine::ui
